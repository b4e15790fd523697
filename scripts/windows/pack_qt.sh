#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the cache's Qt for Windows into the archive that qt.sh looks for, for a CI cache or a
# mirror to keep: FOLDER/qt-windows-VERSION-KEY.tar.xz, and its line in FOLDER/SHA256SUMS (a line
# of an earlier archive of the same name is replaced). Builds or unpacks Qt first where the cache
# has none. The archive holds the same bytes for the same Qt: its files in name order, with one
# time, owner and mode each.
# usage: pack_qt.sh FOLDER
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: pack_qt.sh FOLDER" >&2; exit 2; }
folder=$(realpath -m "$1")
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source scripts/windows/qt.sh
build_qt_windows

name=$(basename "$qt_windows")
archive=$folder/$name.tar.xz
mkdir -p "$folder"
echo "Packing $qt_windows into $archive"
tar --create --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner --mode=u+rw,go+r-w \
    --directory="$(dirname "$qt_windows")" "$name" | xz -9 --threads=1 >"$archive.new"
mv "$archive.new" "$archive"

sums=$folder/SHA256SUMS
hash=$(sha256sum <"$archive" | cut -d' ' -f1)
{
    [ -f "$sums" ] && awk -v name="$name.tar.xz" '$2 != name && $2 != "*" name' "$sums"
    echo "$hash  $name.tar.xz"
} >"$sums.new"
mv "$sums.new" "$sums"
echo "$hash  $name.tar.xz"
