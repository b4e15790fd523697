#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where: the program, its desktop entry, its icons, its software
# centre listing, its manual page and its licence and changelog.
# usage: install.sh BUILD_DIR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"
build=$1

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

entry=$prefix/share/applications/morvelant.desktop
metainfo=$prefix/share/metainfo/example.morvelant.morvelant.metainfo.xml
entry_value() { sed -n "s/^$1=//p" "$entry"; }
metainfo_value() { sed -n "s|^ *<$1[^>]*>\(.*\)</$1>|\1|p" "$metainfo"; }
image_size() { identify -format '%w x %h' "$1"; }
has_keyword() { tr ';' '\n' <<<"$(entry_value Keywords)" | grep -qx "$1"; }

check "program installed in bin" test -x "$prefix/bin/morvelant"
check "desktop entry passes desktop-file-validate" desktop-file-validate "$entry"
check "entry is named Morvelant" is "$(entry_value Name)" Morvelant
check "entry has a German comment" is "$(entry_value Comment)" \
    "Energie, Gewicht oder Geschwindigkeit eines Geschosses berechnen"
check "entry's generic name is Energierechner" is "$(entry_value GenericName)" Energierechner
for keyword in Energie Joule Geschoss Geschwindigkeit Gewicht Rechner; do
    check "entry is found by the keyword $keyword" has_keyword "$keyword"
done
check "entry is a calculator among the utilities" is "$(entry_value Categories)" "Utility;Calculator;"
check "entry starts the installed program" test -x "$prefix/bin/$(entry_value Exec)"
# The icon test checks the build's images against the drawn ones pixel by pixel.
for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$(entry_value Icon).png
    check "entry's icon installed at ${size}x${size}" test -f "$icon"
    check "that icon is $size x $size pixels" is "$(image_size "$icon")" "$size x $size"
    check "that icon is the build's checked image" \
        cmp -s "$icon" "$build/packaging/morvelant-$size.png"
done

check "software centre listing passes appstreamcli validate" \
    appstreamcli validate --no-net "$metainfo"
check "listing launches the installed entry" \
    test -f "$prefix/share/applications/$(metainfo_value launchable)"
check "listing shows the entry's icon" is "$(metainfo_value icon)" "$(entry_value Icon)"
check "listing is under GPL-3.0-or-later" is "$(metainfo_value project_license)" GPL-3.0-or-later

check "manual page installed, compressed" gzip -t "$prefix/share/man/man1/morvelant.1.gz"
check "copyright file installed" test -f "$prefix/share/doc/morvelant/copyright"
check "changelog installed, compressed" gzip -t "$prefix/share/doc/morvelant/changelog.gz"

finish
