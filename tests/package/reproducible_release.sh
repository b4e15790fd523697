#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two releases of one commit (scripts/release.sh), each in a clone of its own in another folder,
# the second under another umask and with the clock a year and a month on, give the same bytes:
# the same SHA256SUMS, every file of dist/, and the program before it is stripped. Where a file
# differs, diffoscope shows where. Checks the commit checked out, not changes that are not
# committed. Skips (77) where Qt for Windows is not at hand, except in CI (CI=true), where that
# fails.
# usage: reproducible_release.sh SOURCE_DIR VERSION
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"
# File lists in one order, whatever the locale.
export LC_ALL=C
source=$(cd "$1" && pwd)
version=$2
commit=$(git -C "$source" rev-parse HEAD)

# qt_for_windows_in_cache: unpacks Qt for Windows into the cache, where the clones find it, from
# the archive beside the source tree; fails where there is neither.
qt_for_windows_in_cache() {
    (
        cd "$source"
        # shellcheck source=/dev/null # its functions' own variables are not this script's
        source scripts/windows.sh
        windows_qt_at_hand || exit 1
        # shellcheck source=/dev/null # its functions' own variables are not this script's
        source scripts/windows/qt.sh
        build_qt_windows
    )
}

# release FOLDER UMASK [COMMAND...]: a release of the commit in a clone in FOLDER, made under that
# umask, through COMMAND where given; its output goes to FOLDER.log and is shown on failure.
release() {
    local folder=$1 mask=$2
    shift 2
    git clone --quiet --shared --no-checkout "$source" "$folder"
    git -C "$folder" checkout --quiet --detach "$commit"
    if ! (cd "$folder" && umask "$mask" && "$@" bash scripts/release.sh) >"$folder.log" 2>&1; then
        tail -n 40 "$folder.log"
        return 1
    fi
    sed -n '/^== release/,$p' "$folder.log"
}

# alike PATH: whether the file PATH is the same in both clones; where not, diffoscope shows where,
# in its first 300 lines: where it cannot look inside a file, it compares hex dumps of all of it.
alike() {
    cmp -s "$first/$1" "$second/$1" && return
    diffoscope --no-progress --text - --text-color never "$first/$1" "$second/$1" | head -n 300 || true
    return 1
}

# refuses_uncommitted_changes: whether a release of a changed tree fails, saying why, before it
# touches the release made before.
refuses_uncommitted_changes() {
    echo "# a change" >>"$first/README.md"
    ! (cd "$first" && bash scripts/release.sh) >"$work/refused.log" 2>&1 \
        && grep -q "not committed" "$work/refused.log" && [ -f "$first/dist/SHA256SUMS" ]
}

if ! qt_for_windows_in_cache; then
    if [ "${CI-}" = true ]; then
        echo "FAIL no Qt for Windows: CI makes the releases"
        exit 1
    fi
    echo "SKIP no Qt for Windows: bash scripts/windows.sh builds it"
    exit 77
fi
[ -z "$(git -C "$source" status --porcelain)" ] \
    || echo "NOTE the tree has changes that are not committed; this checks commit $commit without them"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
first=$work/first/morvelant
second=$work/second/elsewhere/morvelant-again
mkdir -p "$(dirname "$first")" "$(dirname "$second")"
release "$first" 022
release "$second" 002 faketime -f +400d

# Every file of both dist/, SHA256SUMS among them.
for name in $( (ls "$first/dist"; ls "$second/dist") | sort -u); do
    check "the same $name" alike "dist/$name"
done
check "the same program before stripping" alike build-release/morvelant
expected=(SHA256SUMS morvelant-"$version"-changelog.txt morvelant-"$version"-setup.exe
          morvelant-"$version".tar.gz morvelant.exe morvelant_"$version"_amd64.deb)
check "dist/ holds the release's files" [ "$(ls "$first/dist")" = "$(printf '%s\n' "${expected[@]}")" ]
# shellcheck disable=SC2016 # the inner shell expands them
check "SHA256SUMS lists every other file of dist/ with its checksum" \
    bash -c 'cd "$1" && sha256sum --quiet --strict -c SHA256SUMS && [ "$(wc -l <SHA256SUMS)" -eq 5 ]' \
    - "$first/dist"
check "the source archive is of the commit" \
    [ "$(gzip -dc "$first/dist/morvelant-$version.tar.gz" | git get-tar-commit-id)" = "$commit" ]
check "the changelog entry is of this version" \
    grep -q "^morvelant ($version) " "$first/dist/morvelant-$version-changelog.txt"
check "a tree with changes that are not committed is refused" refuses_uncommitted_changes
finish
