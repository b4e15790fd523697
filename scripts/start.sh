#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running need, builds the calculator with the files it is installed
# with (icons, compressed documents), but not the tests, and starts it.
# MORVELANT_LIST_PACKAGES=1 prints the packages it installs, and does nothing else.
# Without Recommends: those would bring in GTK, D-Bus and the accessibility bus, which the
# calculator does without.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/setup.sh
install_missing --no-install-recommends "${build_packages[@]}"
[ -z "${MORVELANT_LIST_PACKAGES-}" ] || exit 0
build build RelWithDebInfo installed_files
exec build/morvelant
