#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows resources of the program file, read back from the program file itself or from the
# resource script compiled as a Windows build compiles it: German version information and an
# icon of two 16-colour images.
# usage: windows_resource.sh MORVELANT.rc|MORVELANT.exe VERSION NUMBERS
#   VERSION as the program states it, NUMBERS the project's three numbers, dot-separated; both
#   from CMakeLists.txt
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"
source_file=$1 version=$2
# A resource holds four numbers, the last one 0, as "A, B, C, 0".
numbers="${3//./, }, 0"

if [[ $source_file == *.exe ]]; then
    read_back=$(x86_64-w64-mingw32-windres -i "$source_file" -O rc)
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    # The host's preprocessor serves: the script needs no Windows headers.
    x86_64-w64-mingw32-windres --preprocessor=cpp -i "$source_file" -o "$work/morvelant.res"
    read_back=$(x86_64-w64-mingw32-windres -i "$work/morvelant.res" -O rc)
fi

contains() { grep -qF -- "$1" <<<"$read_back"; }
count() { grep -cF -- "$1" <<<"$read_back" || true; }

check "resources are German (Germany)" is "$(count 'LANGUAGE 7, 1')" 1
check "file version $numbers" contains " FILEVERSION $numbers"
check "product version $numbers" contains " PRODUCTVERSION $numbers"
check "an application" contains ' FILETYPE 0x1'
check "strings in German, Unicode" contains 'BLOCK "040704b0"'
check "translation German, Unicode" contains 'VALUE "Translation", 0x407, 1200'
check "FileVersion $version" contains "VALUE \"FileVersion\", \"$version\""
check "ProductVersion $version" contains "VALUE \"ProductVersion\", \"$version\""
check "ProductName Morvelant" contains 'VALUE "ProductName", "Morvelant"'
check "InternalName Morvelant" contains 'VALUE "InternalName", "Morvelant"'
check "one icon group" is "$(count 'RT_GROUP_ICON */')" 1
check "the group holds two images" contains '/* Has 2 elements.  */'
# Each element: width, height, colours, planes 1, 4 bits a pixel.
check "a 32 x 32 image of 16 colours" contains '"\040\040\020\000", 1, 4,'
check "a 16 x 16 image of 16 colours" contains '"\020\020\020\000", 1, 4,'
check "both images are stored" is "$(count 'RT_ICON */')" 2

finish
