# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/windows.sh and tests/package/reproducible_release.sh: puts Qt for Windows
# into a cache outside the source tree, once, and prints nothing but its progress. Unpacks it from
# an archive of the same Qt built with the same options where one is at hand; else builds it from
# Debian's own Qt source. Sets qt_windows to the folder Qt was installed into.

# Static, release, only what the calculator uses. Debian took wintab out of its Qt source, so
# the tablet events go too.
qt_windows_options=(
    -xplatform win32-g++ -static -static-runtime -release
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-jpeg -no-feature-tabletevent
    -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz
)

# The host Qt that runs moc and rcc must be the same version as the one built.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_key=$(printf '%s\n' "$qt_version" "${qt_windows_options[@]}" | sha256sum | cut -c1-12)
cache=${MORVELANT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/morvelant}
qt_windows=$cache/qt-windows-${qt_version//[:+~]/_}-$qt_key
qt_work=$cache/work-$qt_key
# Where archives of it are looked for: a folder of your choice, then the folder shared beside the
# clone. Each holds qt-windows-VERSION-KEY.tar.xz (the name of the cache's folder) and SHA256SUMS.
qt_archive_folders=(${MORVELANT_QT_ARCHIVES:+"$MORVELANT_QT_ARCHIVES"} "$PWD/../shared/qt-windows")

# A private apt set-up with the system's own Debian archives as source archives, so that the
# system's apt sources stay as they are.
fetch_qt_source() {
    local apt=$qt_work/apt
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial"
    local found=
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -e "$file" ] || continue
        grep -q '^Types:.*\bdeb\b' "$file" || continue
        sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt/sources.list.d/$(basename "$file")"
        found=1
    done
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$apt/sources.list.d/system.list"
        [ -s "$apt/sources.list.d/system.list" ] && found=1
    fi
    [ -n "$found" ] || { echo "No Debian archive in the apt sources to take Qt's source from." >&2; return 1; }
    local apt_options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/sources.list.d"
                       -o "Dir::State::Lists=$apt/lists" -o Debug::NoLocking=1)
    apt-get "${apt_options[@]}" update -qq
    (cd "$qt_work" && apt-get "${apt_options[@]}" source -qq "qt6-base=$qt_version")
}

qt_windows_built() { [ -f "$qt_windows/lib/cmake/Qt6/qt.toolchain.cmake" ]; }

# qt_windows_archive: prints the archive of this Qt whose hash its folder's SHA256SUMS confirms;
# fails where there is none.
qt_windows_archive() {
    local name folder expected actual
    name=$(basename "$qt_windows").tar.xz
    for folder in "${qt_archive_folders[@]}"; do
        [ -f "$folder/$name" ] || continue
        expected=$(awk -v name="$name" '$2 == name || $2 == "*" name { print $1 }' \
                   "$folder/SHA256SUMS" 2>/dev/null)
        actual=$(sha256sum <"$folder/$name" | cut -d' ' -f1)
        if [ -n "$expected" ] && [ "$expected" = "$actual" ]; then
            echo "$folder/$name"
            return
        fi
        echo "Ignoring $folder/$name: its hash is not the one in $folder/SHA256SUMS" >&2
    done
    return 1
}

qt_windows_at_hand() { qt_windows_built || qt_windows_archive >/dev/null; }

# relocate_qt_windows FOLDER OLD_PREFIX NEW_PREFIX: Qt's installed text files name the folder it
# was installed into; the toolchain file loads mingw.cmake from there. They are made to name the
# new folder instead.
relocate_qt_windows() {
    local folder=$1 old=$2 new=$3
    local old_pattern new_text
    old_pattern=$(printf '%s' "$old" | sed 's/[]\/$*.^[|]/\\&/g')
    new_text=$(printf '%s' "$new" | sed 's/[\/&|]/\\&/g')
    grep -rlIZF -- "$old" "$folder" | xargs -0 -r sed -i "s|$old_pattern|$new_text|g"
    # qmake's paths are relative: the host's Qt from the binaries, the data from the host's Qt.
    sed -i -e "s|^HostPrefix=.*|HostPrefix=$(realpath -m --relative-to="$new/bin" /usr)|" \
           -e "s|^HostData=.*|HostData=$(realpath -m --relative-to=/usr "$new")|" \
        "$folder/bin/target_qt.conf"
}

# unpack_qt_windows ARCHIVE: unpacks into a folder of its own in the cache and renames that into
# place once whole, so that an unpacking cut short is never taken for a Qt.
unpack_qt_windows() {
    local archive=$1 name unpacked old
    name=$(basename "$qt_windows")
    echo "Unpacking Qt $qt_version for Windows from $archive into $qt_windows"
    rm -rf "$qt_windows".unpacking-* # what a run cut short left
    unpacked=$(mktemp -d "$qt_windows.unpacking-XXXXXX")
    tar -xJf "$archive" -C "$unpacked"
    old=$(sed -n 's|^set(__qt_initially_configured_toolchain_file "\(.*\)/mingw.cmake")$|\1|p' \
          "$unpacked/$name/lib/cmake/Qt6/qt.toolchain.cmake")
    [ -n "$old" ] || { echo "$archive holds no Qt toolchain file that names its folder" >&2; return 1; }
    relocate_qt_windows "$unpacked/$name" "$old" "$qt_windows"
    # What an earlier build cut short left there goes.
    rm -rf "$qt_windows"
    mv -T "$unpacked/$name" "$qt_windows"
    rm -rf "$unpacked"
}

# build_qt_windows: unpacks or builds Qt for Windows where the cache has none. Two runs at once:
# one does it, the other waits for it.
build_qt_windows() {
    qt_windows_built && return
    mkdir -p "$cache"
    local lock
    exec {lock}>"$qt_windows.lock"
    if ! flock -n "$lock"; then
        echo "Waiting for another run that puts Qt for Windows into $qt_windows"
        # A build from source takes about an hour.
        flock -w 7200 "$lock" || { echo "Qt for Windows was not there after two hours" >&2; return 1; }
    fi
    qt_windows_built || put_qt_windows
    exec {lock}>&-
}

put_qt_windows() {
    local archive
    if archive=$(qt_windows_archive); then
        unpack_qt_windows "$archive"
        return
    fi
    echo "Building Qt $qt_version for Windows into $qt_windows (about an hour on two cores)"
    mkdir -p "$qt_work"
    local source
    source=$(find "$qt_work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    if [ -z "$source" ]; then
        fetch_qt_source
        source=$(find "$qt_work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
    fi
    local build=$qt_work/build
    # Qt's own toolchain file goes on to load this one, so it stays beside the installed Qt.
    local toolchain=$qt_windows/mingw.cmake
    mkdir -p "$build" "$qt_windows"
    cat >"$toolchain" <<TOOLCHAIN
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TOOLCHAIN
    if [ ! -f "$build/build.ninja" ]; then
        (cd "$build" && "$source/configure" -prefix "$qt_windows" "${qt_windows_options[@]}" \
            -qt-host-path /usr -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
    fi
    # A build that fails keeps its work for the next run and installs nothing; an install cut
    # short is no Qt.
    cmake --build "$build" --parallel "$(nproc)" || return 1
    cmake --install "$build" || { rm -rf "$qt_windows"; return 1; }
    rm -rf "$qt_work"
}
