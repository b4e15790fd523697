#!/usr/bin/env bash
# What `cmake --install` puts where: the program, its desktop entry and its icons.
# usage: install.sh BUILD_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
build=$1

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

entry=$prefix/share/applications/morvelant.desktop
entry_value() { sed -n "s/^$1=//p" "$entry"; }
image_size() { identify -format '%w x %h' "$1"; }
is() { [ "$1" = "$2" ]; }

check "program installed in bin" test -x "$prefix/bin/morvelant"
check "desktop entry passes desktop-file-validate" desktop-file-validate "$entry"
check "entry is named Morvelant" is "$(entry_value Name)" Morvelant
check "entry has a German comment" is "$(entry_value Comment)" \
    "Energie, Gewicht oder Geschwindigkeit eines Geschosses berechnen"
check "entry is a calculator among the utilities" is "$(entry_value Categories)" "Utility;Calculator;"
check "entry starts the installed program" test -x "$prefix/bin/$(entry_value Exec)"
# The icon test checks the build's images against the drawn ones pixel by pixel.
for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$(entry_value Icon).png
    check "entry's icon installed at ${size}x${size}" test -f "$icon"
    check "that icon is $size x $size pixels" is "$(image_size "$icon")" "$size x $size"
    check "that icon is the build's checked image" \
        cmp -s "$icon" "$build/desktop/morvelant-$size.png"
done

finish
