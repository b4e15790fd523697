# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by windows.sh: builds Qt for Windows from Debian's own Qt source, once, into a cache
# outside the source tree, and prints nothing but its progress. Sets qt_windows to the folder
# Qt was installed into.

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
    [ -n "$found" ] || { echo "No Debian archive in the apt sources to take Qt's source from." >&2; exit 1; }
    local apt_options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/sources.list.d"
                       -o "Dir::State::Lists=$apt/lists" -o Debug::NoLocking=1)
    apt-get "${apt_options[@]}" update -qq
    (cd "$qt_work" && apt-get "${apt_options[@]}" source -qq "qt6-base=$qt_version")
}

build_qt_windows() {
    [ -f "$qt_windows/lib/cmake/Qt6/qt.toolchain.cmake" ] && return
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
    cmake --build "$build" --parallel "$(nproc)"
    cmake --install "$build"
    rm -rf "$qt_work"
}
