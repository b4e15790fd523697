#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows files signed as a release signs them (scripts/signing.sh), with a throwaway
# self-signed certificate made here: osslsigncode verifies the program file, the installer and
# the uninstaller that the installer installs under Wine, each signed with SHA-256 at the time
# given; the password reaches osslsigncode on no command line; the signatures written apart,
# attached to the unsigned files of the same build, give the signed files byte for byte.
# Skips as windows.sh does.
# usage (under tests/lib/x_server.sh): signing.sh BUILD_WINDOWS_DIR VERSION
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/windows_build.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/signing.sh"
use_windows_build "$1" "$2"
version=$2
use_own_wine_prefix

# A certificate for this run alone, and its password in a file, as a release gets them.
password="Wegwerf-$RANDOM$RANDOM"
printf '%s\n' "$password" >"$work/password"
openssl req -x509 -newkey rsa:2048 -nodes -subj "/CN=Morvelant Testsignatur" -days 30 \
    -keyout "$work/key.pem" -out "$work/certificate.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/certificate.pem" -name Morvelant \
    -passout "file:$work/password" -out "$work/certificate.p12"
rm "$work/key.pem"

# osslsigncode through a wrapper that notes each command line it is given.
mkdir "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\nexec /usr/bin/osslsigncode "$@"\n' \
    "$work/command_lines" >"$work/bin/osslsigncode"
chmod +x "$work/bin/osslsigncode"

# A commit's time: 2026-03-01 12:00:00 UTC.
export SOURCE_DATE_EPOCH=1772366400
signed=$work/signed attached=$work/attached unsigned=$work/unsigned
mkdir "$signed" "$attached" "$unsigned"
(
    export PATH=$work/bin:$PATH
    MORVELANT_SIGN_PKCS12=$work/certificate.p12 MORVELANT_SIGN_PASSWORD_FILE=$work/password \
        signed_windows_files "$build" "$version" "$signed"
    MORVELANT_SIGNATURES=$signed signed_windows_files "$build" "$version" "$attached"
    signed_windows_files "$build" "$version" "$unsigned"
) >"$work/signing.log" 2>&1 || { cat "$work/signing.log"; exit 1; }

# verified FILE: osslsigncode accepts FILE's signature, trusting the throwaway certificate, and
# it is signed with SHA-256 at the commit's time.
verified() {
    local report
    report=$(osslsigncode verify -CAfile "$work/certificate.pem" -in "$1" 2>&1) || { echo "$report" | tail -n 5; return 1; }
    grep -q '^Signature verification: ok' <<<"$report" &&
        grep -q 'Message digest algorithm *: SHA256' <<<"$report" &&
        grep -q "Signing time: Mar  1 12:00:00 2026 GMT" <<<"$report"
}
fails() { ! "$@"; }

setup=morvelant-$version-setup.exe
check "osslsigncode verifies the signed morvelant.exe" verified "$signed/morvelant.exe"
check "and the signed installer" verified "$signed/$setup"
check "the signed installer installs" wine "$signed/$setup" /S '/D=C:\Signiert'
check "the program it installs is the signed one" cmp "$signed/morvelant.exe" "$drive_c/Signiert/morvelant.exe"
check "osslsigncode verifies the uninstaller it installs" verified "$drive_c/Signiert/uninstall.exe"
cp "$signed/morvelant.exe" "$work/changed.exe"
printf 'x' | dd of="$work/changed.exe" bs=1 seek=4096 conv=notrunc status=none
check "a program file changed after signing fails" fails verified "$work/changed.exe"
check "the password is on no command line that osslsigncode got" \
    fails grep -qF "$password" "$work/command_lines"
check "nor in the output" fails grep -qF "$password" "$work/signing.log"
check "the signatures are written apart from the files" \
    is "$(cd "$signed" && ls ./*.sig)" \
    "$(printf './%s\n' morvelant-"$version"-setup.exe.sig morvelant-"$version"-uninstall.exe.sig morvelant.exe.sig)"
for name in morvelant.exe "$setup" morvelant.exe.sig "$setup.sig" "morvelant-$version-uninstall.exe.sig"; do
    check "the signatures attached to the unsigned build give the same $name" \
        cmp "$signed/$name" "$attached/$name"
done
check "without a certificate nothing is signed" is "$(ls -A "$unsigned")" ""
finish
