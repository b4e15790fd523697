#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a release of the commit checked out, into dist/: the source archive, the Debian package,
# morvelant.exe, the installer, this version's changelog entry and SHA256SUMS of them. The times
# in them are the commit's (SOURCE_DATE_EPOCH), so that the same commit gives the same bytes in
# any folder, at any time, under any umask (docs/packaging.md: how, and what is checked of it).
# Refuses a tree with changes that are not committed. Builds anew into build-release/ and
# build-release-windows/, without the tests.
# With a certificate (MORVELANT_SIGN_PKCS12 and MORVELANT_SIGN_PASSWORD_FILE) it signs
# morvelant.exe, the uninstaller in the installer and the installer, and writes their signatures
# beside them; with MORVELANT_SIGNATURES naming a folder of such signatures, from a signed release
# of the same commit, it attaches those instead and gives the same signed files, without the key.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/windows.sh
source scripts/signing.sh

# refuse_uncommitted_changes: fails where the tree is not the commit, since the release would
# claim to be the commit.
refuse_uncommitted_changes() {
    local changes
    changes=$(git status --porcelain)
    [ -z "$changes" ] && return
    echo "The tree has changes that are not committed; a release is made only of a commit:" >&2
    echo "$changes" >&2
    exit 1
}

# linux_release: the Debian package, built for the tests' build type: the package strips the
# program, and what is left is what the tests ran. CPack gives the package's members the modes
# of the files it wrote, so those follow the umask.
linux_release() {
    build build-release RelWithDebInfo installed_files -DBUILD_TESTING=OFF
    (cd build-release && umask 022 && cpack -G DEB)
}

# source_archive VERSION: the commit's files, as git stores them, with the commit's time.
source_archive() {
    git archive --format=tar --prefix="morvelant-$1/" HEAD | gzip -9n >"dist/morvelant-$1.tar.gz"
}

# changelog_entry VERSION: the changelog's newest entry, the one of this version.
changelog_entry() {
    sed '/^ -- /q' build-release/packaging/versioned/changelog >"dist/morvelant-$1-changelog.txt"
}

refuse_uncommitted_changes
# A certificate given by half ends the release before building.
signing_requested || true
install_missing --no-install-recommends "${build_packages[@]}" "${windows_packages[@]}"
began=$SECONDS
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
# The checksums list the files in the same order under any locale.
export LC_ALL=C.UTF-8
rm -rf build-release build-release-windows dist
linux_release
windows_build build-release-windows installer -DBUILD_TESTING=OFF
read -r version _ <build-release/version.txt
mkdir dist
source_archive "$version"
cp build-release/morvelant_"$version"_amd64.deb build-release-windows/morvelant.exe \
   build-release-windows/morvelant-"$version"-setup.exe dist/
changelog_entry "$version"
signed_windows_files build-release-windows "$version" dist
(cd dist && sha256sum -- * >SHA256SUMS)
echo "== release $version of $(git rev-parse HEAD) in dist/ ($((SECONDS - began)) s):"
cat dist/SHA256SUMS
