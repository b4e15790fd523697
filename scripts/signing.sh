#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Authenticode signatures of the Windows files with osslsigncode: SHA-256, signed at the commit's
# time (SOURCE_DATE_EPOCH) without a time-stamp server, so that signing one commit twice gives
# the same bytes. The certificate and key come as a PKCS#12 file (MORVELANT_SIGN_PKCS12), its
# password as a file (MORVELANT_SIGN_PASSWORD_FILE), which osslsigncode reads itself: the
# password is on no command line and in no log. Each signature is also written apart from its
# file (detached); attaching it to the unsigned file of a build of the same commit gives the
# signed file byte for byte, without the key (docs/packaging.md: Signing a release).
# Sourced (by release.sh and the checks), it defines its functions; as a command, makensis runs
# it on the uninstaller before storing it in the installer:
# usage: signing.sh sign|attach SIGNATURE FILE

# sign_file FILE SIGNATURE: signs FILE in place and writes its signature to SIGNATURE.
sign_file() {
    osslsigncode sign -pkcs12 "$MORVELANT_SIGN_PKCS12" -readpass "$MORVELANT_SIGN_PASSWORD_FILE" \
        -h sha256 -n Morvelant -time "$SOURCE_DATE_EPOCH" -in "$1" -out "$1.signed" >/dev/null
    mv -f "$1.signed" "$1"
    rm -f "$2"
    osslsigncode extract-signature -pem -in "$1" -out "$2" >/dev/null
}

# attach_signature FILE SIGNATURE: puts the detached SIGNATURE (PKCS#7, PEM) into the unsigned
# FILE, in place. osslsigncode checks the signature as it attaches it; trusting the signature's
# own certificate there, that check is whether the signature is one of this very file, and
# whether to trust the certificate stays the user's question (osslsigncode verify).
attach_signature() {
    local certificates
    certificates=$(mktemp)
    openssl pkcs7 -in "$2" -print_certs -out "$certificates"
    osslsigncode attach-signature -CAfile "$certificates" -sigin "$2" -in "$1" -out "$1.signed" \
        >/dev/null || { rm -f "$certificates" "$1.signed"; return 1; }
    rm -f "$certificates"
    mv -f "$1.signed" "$1"
}

# put_signature sign|attach FILE SIGNATURE: signs FILE, writing SIGNATURE, or attaches SIGNATURE
# to it.
put_signature() {
    case $1 in
        sign) sign_file "$2" "$3" ;;
        attach) attach_signature "$2" "$3" ;;
    esac
}

# signing_requested: whether a certificate is given; ends the script, saying why, where only
# half of it is.
signing_requested() {
    [ -n "${MORVELANT_SIGN_PKCS12-}" ] || [ -n "${MORVELANT_SIGN_PASSWORD_FILE-}" ] || return 1
    if [ ! -f "${MORVELANT_SIGN_PKCS12-}" ] || [ ! -f "${MORVELANT_SIGN_PASSWORD_FILE-}" ]; then
        echo "Signing needs both MORVELANT_SIGN_PKCS12 and MORVELANT_SIGN_PASSWORD_FILE, each naming a file." >&2
        exit 1
    fi
}

# signed_windows_files BUILD_DIR VERSION OUT_DIR: with a certificate, signs BUILD_DIR's
# morvelant.exe, the uninstaller and the installer into OUT_DIR, their signatures beside them;
# with MORVELANT_SIGNATURES naming a folder of those signatures, attaches them instead and copies
# them beside the files. Without either it does nothing. The installer is made again from the
# signed program file, its uninstaller signed as makensis stores it.
signed_windows_files() {
    local build=$1 version=$2 out mode signatures
    out=$(cd "$3" && pwd)
    if signing_requested; then
        mode=sign signatures=$out
    elif [ -n "${MORVELANT_SIGNATURES-}" ]; then
        mode=attach signatures=$(cd "$MORVELANT_SIGNATURES" && pwd)
    else
        return 0
    fi
    local script
    script=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/signing.sh
    local program=morvelant.exe.sig uninstaller=morvelant-$version-uninstall.exe.sig
    local setup=morvelant-$version-setup.exe.sig installer=$out/morvelant-$version-setup.exe
    cp "$build/morvelant.exe" "$out/morvelant.exe"
    put_signature "$mode" "$out/morvelant.exe" "$signatures/$program"
    makensis -V2 -INPUTCHARSET UTF8 -DPROGRAM_FILE="$out/morvelant.exe" -DINSTALLER_FILE="$installer" \
        -DFINALIZE_UNINSTALLER="bash \"$script\" $mode \"$signatures/$uninstaller\"" \
        "$build/packaging/morvelant.nsi"
    put_signature "$mode" "$installer" "$signatures/$setup"
    [ "$signatures" = "$out" ] || cp "$signatures/$program" "$signatures/$uninstaller" "$signatures/$setup" "$out/"
}

[ "${BASH_SOURCE[0]}" = "$0" ] || return 0
set -euo pipefail
case ${1-} in
    sign | attach) put_signature "$1" "$3" "$2" ;;
    *) echo "usage: signing.sh sign|attach SIGNATURE FILE" >&2; exit 2 ;;
esac
