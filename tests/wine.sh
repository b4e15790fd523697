#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine, in the Wine prefix $WINEPREFIX, else in the Windows build's
# own (build-windows/wine-prefix), never the user's ~/.wine; made on first use. Debian's wine64
# runs 64-bit programs, and so is every program of the Windows build.
# usage: wine.sh PROGRAM.exe [ARGUMENT...]
set -euo pipefail
export WINEPREFIX=${WINEPREFIX:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build-windows/wine-prefix}
# No Mono or Gecko: nothing here needs them, and Wine would ask to download them.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEDEBUG=${WINEDEBUG:--all}
# Qt's offscreen platform on Windows reads fonts from a folder of its own; the host's DejaVu
# serves, as on Linux.
if [ "${QT_QPA_PLATFORM-}" = offscreen ]; then
    export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-/usr/share/fonts/truetype/dejavu}
fi
# Wine keeps the Linux side's QT_ variables from Windows programs; the same names with WINE in
# front reach them (QT_QPA_PLATFORM, QT_SCALE_FACTOR and the like, set by the tests).
for name in $(compgen -e); do
    [[ $name == QT_* ]] && export "WINE$name=${!name}"
done
wine=/usr/lib/wine/wine64
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    "$wine" wineboot --init >/dev/null 2>&1
    /usr/lib/wine/wineserver -w
fi
exec "$wine" "$@"
