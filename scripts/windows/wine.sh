#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine, in the Wine prefix $WINEPREFIX, else in the Windows build's
# own (build-windows/wine-prefix), never the user's ~/.wine; made on first use, and again where an
# older run left it broken. Debian's wine64 runs 64-bit programs, and so is every program of the
# Windows build.
# usage: wine.sh PROGRAM.exe [ARGUMENT...]
set -euo pipefail
export WINEPREFIX=${WINEPREFIX:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build-windows/wine-prefix}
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

# A prefix is whole once wineboot has put the system's DLLs in place; wineboot cut short, or run
# on a loaded machine, can leave the registry without them.
whole_prefix() {
    [ -f "$1/system.reg" ] && [ -f "$1/drive_c/windows/system32/kernel32.dll" ]
}

# The prefix is made in a folder of its own and renamed into place only when whole. Steps that
# need it at once take turns: one makes it, the others wait for it.
make_prefix() {
    local lock made
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec {lock}>"$WINEPREFIX.lock"
    flock -w 600 "$lock" || { echo "wine.sh: no Wine prefix in $WINEPREFIX after 10 minutes" >&2; exit 1; }
    if whole_prefix "$WINEPREFIX"; then
        exec {lock}>&- # the program run next must not hold the lock
        return
    fi
    if [ -e "$WINEPREFIX" ] && [ ! -f "$WINEPREFIX/system.reg" ] &&
        [ -n "$(ls -A "$WINEPREFIX")" ]; then
        echo "wine.sh: $WINEPREFIX is neither empty nor a Wine prefix; leaving it be" >&2
        exit 1
    fi
    rm -rf "$WINEPREFIX".new-*
    # Twice at most: once was seen to fail on a loaded machine. Wine's processes must not hold
    # the lock. Whether wineboot made a whole prefix is known only once its processes have ended.
    local attempt
    for attempt in 1 2; do
        made=$(mktemp -d "$WINEPREFIX.new-XXXXXX")
        WINEPREFIX=$made "$wine" wineboot --init >/dev/null 2>&1 {lock}>&- || true
        WINEPREFIX=$made /usr/lib/wine/wineserver -w {lock}>&-
        whole_prefix "$made" && break
        echo "wine.sh: wineboot left no kernel32.dll in $made" >&2
        rm -rf "$made"
        [ "$attempt" = 1 ] || exit 1
    done
    # Wine's own fonts (fonts-wine), Tahoma among them, in the Fonts folder where Windows keeps
    # its fonts: Debian's Wine does not find them where the package puts them.
    if [ -d /usr/share/wine/fonts ]; then
        mkdir -p "$made/drive_c/windows/Fonts"
        ln -sf /usr/share/wine/fonts/* "$made/drive_c/windows/Fonts/"
    fi
    # ClearType, as Windows has it unless told otherwise. With Wine's own default, grey
    # smoothing, and with none, Qt's text in Tahoma loses its narrow letters (i, l, t).
    WINEPREFIX=$made "$wine" reg add 'HKCU\Control Panel\Desktop' /v FontSmoothingType \
        /t REG_DWORD /d 2 /f >/dev/null 2>&1 {lock}>&- || true
    WINEPREFIX=$made /usr/lib/wine/wineserver -w {lock}>&-
    if [ -e "$WINEPREFIX" ]; then
        echo "wine.sh: $WINEPREFIX was broken; made again" >&2
    fi
    rm -rf "$WINEPREFIX"
    mv -T "$made" "$WINEPREFIX"
    exec {lock}>&-
}
whole_prefix "$WINEPREFIX" || make_prefix
exec "$wine" "$@"
