#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package from `cpack -G DEB`: its contents, whether Debian's package checker lintian
# accepts it, and whether its dependencies are right. Installs it with dpkg into a throwaway
# root over a copy of the host's package database, so that the host's packages stay as they are,
# runs the installed program on the X server and checks that every shared object that the
# running program needs comes from a package that the dependencies bring in, none of them a
# development package; then removes the package again. Runs as any user.
# usage (under tests/lib/x_server.sh): debian_package.sh BUILD_DIR VERSION
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_window.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/packages.sh"
build=$1 version=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(echo "$work"/morvelant_*.deb)
contents=$(dpkg-deb --contents "$deb")

field() { dpkg-deb --field "$deb" "$1"; }
holds() { grep -qE -- " \./$1\$" <<<"$contents"; }

check "package morvelant" is "$(field Package)" morvelant
check "version $version" is "$(field Version)" "$version"
check "maintainer with an address" is "$(field Maintainer)" "Morvelant <info@morvelant.example>"
check "recommends Qt's Wayland plugin" is "$(field Recommends)" qt6-wayland
check "holds the program" holds usr/bin/morvelant
check "holds the desktop entry" holds usr/share/applications/morvelant.desktop
for size in 16 32 48 64 128 256; do
    check "holds the $size x $size icon" \
        holds "usr/share/icons/hicolor/${size}x${size}/apps/morvelant.png"
done
check "holds the software centre listing" \
    holds usr/share/metainfo/example.morvelant.morvelant.metainfo.xml
check "holds the manual page" holds usr/share/man/man1/morvelant.1.gz
check "holds the copyright file" holds usr/share/doc/morvelant/copyright
check "holds the changelog" holds usr/share/doc/morvelant/changelog.gz
echo "     Depends: $(field Depends)"
# Only errors and warnings fail; lintian's notes (I:) are shown but pass. --allow-root: the test
# runs as root in CI, where lintian would otherwise warn about that.
check "lintian reports no error and no warning" \
    lintian --allow-root --fail-on error,warning --display-info "$deb"

# A root of our own with a copy of the host's package database: dpkg checks the package's
# dependencies against what the host has installed, and writes only into the copy. No
# maintainer scripts or triggers run, and dpkg logs nowhere.
root=$work/root
mkdir -p "$root/var/lib"
tar -C /var/lib --exclude=lock --exclude=lock-frontend --exclude=Lock -c dpkg | tar -C "$root/var/lib" -x
dpkg_in_root() {
    dpkg --root="$root" --force-not-root --force-script-chrootless --no-triggers --log=/dev/null \
        "$@" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; return 1; }
}
check "dpkg -i installs it against the host's packages" dpkg_in_root --install "$deb"
program=$root/usr/bin/morvelant

# The packages that the dependencies bring in, the package itself included, as the copy of the
# database knows them; apt reads it and writes no cache.
apt_options=(-o "Dir::State::status=$root/var/lib/dpkg/status" -o Dir::Cache::pkgcache=
             -o Dir::Cache::srcpkgcache=)
brought_in=$(brought_in_by morvelant)

all_needed_objects_brought_in() {
    local needed missing
    mapfile -t needed < <(needed_objects "$program" | sort -u)
    missing=$(owners "${needed[@]}" | sort -u | comm -23 - <(echo "$brought_in"))
    [ -z "$missing" ] || { echo "     not brought in: $missing"; return 1; }
}
no_development_package() { ! grep -q -- '-dev$' <<<"$brought_in"; }

start_program "$program"
check "the installed program paints its window" eventually 15 window_painted
check "what the installed program needs, its dependencies bring in" all_needed_objects_brought_in
check "no development package among them" no_development_package
request_close
check "the installed program ends on WM_DELETE_WINDOW with status 0" ends_by_itself 20

check "dpkg -r removes it" dpkg_in_root --remove morvelant
check "nothing left of the program" test ! -e "$program"
finish
