#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two releases of one commit (scripts/release.sh), each in a clone of its own in another folder,
# the second under another umask, with the clock a year and a month on and signed with a
# throwaway certificate, give the same bytes: every file of dist/ but the signed ones, the
# unsigned program file and installer, and the program before it is stripped. Signing the first
# release's files as the second was signed gives the second's signed files and signatures, and
# so does attaching the second's signatures to the first's unsigned files. Where a file differs,
# diffoscope shows where. Checks the commit checked out, not changes that are not committed.
# Skips (77) where Qt for Windows is not at hand, except in CI (CI=true), where that fails.
# usage: reproducible_release.sh SOURCE_DIR VERSION
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/checks.sh"
# File lists in one order, whatever the locale.
export LC_ALL=C
source=$(cd "$1" && pwd)
version=$2
commit=$(git -C "$source" rev-parse HEAD)

# qt_for_windows_in_cache: unpacks Qt for Windows into the cache, where the clones find it, from
# the archive beside the source tree; fails where there is neither.
qt_for_windows_in_cache() {
    # shellcheck disable=SC2016 # run by that bash
    bash -c 'cd "$1" && source scripts/windows.sh && windows_qt_at_hand || exit 1
             source scripts/windows/qt.sh && build_qt_windows' - "$source"
}

# release FOLDER UMASK [COMMAND...]: a release of the commit in a clone in FOLDER, made under that
# umask, through COMMAND where given; its output goes to FOLDER.log and is shown on failure.
release() {
    local folder=$1 mask=$2
    shift 2
    git clone --quiet --shared --no-checkout "$source" "$folder"
    git -C "$folder" checkout --quiet --detach "$commit"
    if ! (cd "$folder" && umask "$mask" && "$@" bash scripts/release.sh) >"$folder.log" 2>&1; then
        tail -n 40 "$folder.log"
        return 1
    fi
    sed -n '/^== release/,$p' "$folder.log"
}

# alike PATH [OTHER_PATH]: whether the file PATH in the first clone is the same as the file
# OTHER_PATH (else PATH) in the second; where not, diffoscope shows where, in its first 300 lines:
# where it cannot look inside a file, it compares hex dumps of all of it.
alike() {
    same_files "$first/$1" "$second/${2-$1}"
}
same_files() {
    cmp -s "$1" "$2" && return
    diffoscope --no-progress --text - --text-color never "$1" "$2" | head -n 300 || true
    return 1
}

# lists_every_other_file DIST: whether DIST's SHA256SUMS gives the checksum of each other file.
lists_every_other_file() {
    local files=("$1"/*)
    (cd "$1" && sha256sum --quiet --strict -c SHA256SUMS) && [ "$(wc -l <"$1/SHA256SUMS")" -eq $((${#files[@]} - 1)) ]
}
not_signed() { ! osslsigncode verify -in "$1" >/dev/null 2>&1; }

# throwaway_certificate: a self-signed certificate and key for this run alone, as a PKCS#12 file
# with its password in a file, as a release gets them.
throwaway_certificate() {
    printf 'Wegwerf-%s\n' "$RANDOM$RANDOM" >"$work/password"
    openssl req -x509 -newkey rsa:2048 -nodes -subj "/CN=Morvelant Testsignatur" -days 30 \
        -keyout "$work/key.pem" -out "$work/certificate.pem" 2>/dev/null
    openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/certificate.pem" -name Morvelant \
        -passout "file:$work/password" -out "$work/certificate.p12"
}

# windows_files_signed OUT [VARIABLE=VALUE...]: the first release's Windows files, signed as
# release.sh signs them, with those variables, into OUT.
windows_files_signed() {
    local out=$1
    shift
    mkdir "$out"
    # shellcheck disable=SC2016 # run by that bash
    (cd "$first" && env "$@" SOURCE_DATE_EPOCH="$(git log -1 --format=%ct)" bash -c \
        'source scripts/signing.sh && signed_windows_files build-release-windows "$1" "$2"' \
        - "$version" "$out") >"$out.log" 2>&1 || { tail -n 20 "$out.log"; return 1; }
}

# refuses_uncommitted_changes: whether a release of a changed tree fails, saying why, before it
# touches the release made before.
refuses_uncommitted_changes() {
    echo "# a change" >>"$first/README.md"
    ! (cd "$first" && bash scripts/release.sh) >"$work/refused.log" 2>&1 \
        && grep -q "not committed" "$work/refused.log" && [ -f "$first/dist/SHA256SUMS" ]
}

if ! qt_for_windows_in_cache; then
    if [ "${CI-}" = true ]; then
        echo "FAIL no Qt for Windows: CI makes the releases"
        exit 1
    fi
    echo "SKIP no Qt for Windows: bash scripts/windows.sh builds it"
    exit 77
fi
[ -z "$(git -C "$source" status --porcelain)" ] \
    || echo "NOTE the tree has changes that are not committed; this checks commit $commit without them"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
first=$work/first/morvelant
second=$work/second/elsewhere/morvelant-again
mkdir -p "$(dirname "$first")" "$(dirname "$second")"
throwaway_certificate
signing=(MORVELANT_SIGN_PKCS12="$work/certificate.p12" MORVELANT_SIGN_PASSWORD_FILE="$work/password")
release "$first" 022
release "$second" 002 faketime -f +400d env "${signing[@]}"

setup=morvelant-$version-setup.exe
signatures=(morvelant-"$version"-setup.exe.sig morvelant-"$version"-uninstall.exe.sig morvelant.exe.sig)
# Every file of dist/ but the signed ones and their checksums; the unsigned ones as they were
# built for the signed release.
for path in "$first"/dist/*; do
    name=${path##*/}
    case $name in
        morvelant.exe | "$setup") check "the same unsigned $name" alike "dist/$name" "build-release-windows/$name" ;;
        SHA256SUMS) ;;
        *) check "the same $name" alike "dist/$name" ;;
    esac
done
check "the same program before stripping" alike build-release/morvelant
expected=(SHA256SUMS morvelant-"$version"-changelog.txt "$setup"
          morvelant-"$version".tar.gz morvelant.exe morvelant_"$version"_amd64.deb)
check "dist/ holds the release's files" [ "$(ls "$first/dist")" = "$(printf '%s\n' "${expected[@]}")" ]
check "a signed release's dist/ holds the signatures besides" \
    [ "$(ls "$second/dist")" = "$(printf '%s\n' "${expected[@]}" "${signatures[@]}" | sort)" ]
for folder in "$first" "$second"; do
    check "SHA256SUMS lists every other file of dist/ with its checksum" \
        lists_every_other_file "$folder/dist"
done
check "without a certificate morvelant.exe is not signed" not_signed "$first/dist/morvelant.exe"
# Signing, and attaching the signed release's signatures, each to the first release's files.
windows_files_signed "$work/signed" "${signing[@]}"
windows_files_signed "$work/attached" MORVELANT_SIGNATURES="$second/dist"
for name in morvelant.exe "$setup" "${signatures[@]}"; do
    check "signed again, the same signed $name" same_files "$work/signed/$name" "$second/dist/$name"
    check "its signature attached, the same signed $name" \
        same_files "$work/attached/$name" "$second/dist/$name"
done
check "the source archive is of the commit" \
    [ "$(gzip -dc "$first/dist/morvelant-$version.tar.gz" | git get-tar-commit-id)" = "$commit" ]
check "the changelog entry is of this version" \
    grep -q "^morvelant ($version) " "$first/dist/morvelant-$version-changelog.txt"
check "a tree with changes that are not committed is refused" refuses_uncommitted_changes
finish
