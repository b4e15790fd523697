#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs shellcheck over every shell script of the source tree, found by its name (*.sh) or its
# #! line, so that a script added is checked too. Its settings are in .shellcheckrc; what it would
# find but is right is disabled at its line, with the reason.
# usage: shellcheck.sh SOURCE_DIR
set -euo pipefail
cd "$1"

# shell_script FILE: whether the file is a shell script.
shell_script() {
    [[ $1 == *.sh ]] || head -n 1 "$1" | grep -Eq '^#!.*[/ ](ba|da)?sh([[:space:]]|$)'
}

scripts=()
while IFS= read -r -d '' file; do
    shell_script "$file" && scripts+=("$file")
done < <(find . \( -path ./.git -o -path './build*' -o -path ./dist \) -prune -o -type f -print0 | sort -z)
echo "shellcheck $(shellcheck --version | sed -n 's/^version: //p') over ${#scripts[@]} scripts"
shellcheck --external-sources "${scripts[@]}"
echo "no findings"
