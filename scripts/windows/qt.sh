# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/windows.sh and tests/package/reproducible_release.sh: puts Qt for Windows
# into a cache outside the source tree, once, and prints nothing but its progress. Unpacks it from
# an archive of the same Qt built with the same options where one is at hand; else builds it from
# Debian's own Qt source. Sets qt_windows to the folder Qt was installed into.

# Static and release, optimised for size, each function and datum in a section of its own so that
# the linker drops what the program never reaches, and only what the calculator uses: its window
# with fields, option buttons, push buttons, labels and frames, the field's context menu, the
# message box, the native Windows style, accessibility, Qt's translations, the PNG and XPM images
# (the icon, the README's picture), and the offscreen platform its tests run on. The ICO reader
# stays for the tests, which read the program's .ico with it; the program links no image-format
# plugin. Debian took wintab out of its Qt source, so the tablet events go too.
qt_windows_options=(
    -xplatform win32-g++ -static -static-runtime -release -optimize-size -gc-binaries
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-tabletevent
    -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz
    # Core
    -no-feature-mimetype-database -no-feature-sharedmemory -no-feature-systemsemaphore
    -no-feature-jalalicalendar -no-feature-islamiccivilcalendar -no-feature-hijricalendar
    -no-feature-proxymodel -no-feature-stringlistmodel
    # Gui: image formats, documents, the Direct2D platform plugin. Direct2D itself stays: without
    # it Qt's Windows fonts lose their DirectWrite engine, which draws the text at high DPI.
    -no-feature-jpeg -no-feature-gif -no-feature-imageformat_ppm
    -no-feature-imageformat_xbm -no-feature-movie -no-feature-picture -no-feature-pdf
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-textodfwriter
    -no-feature-direct2d1_1 -no-feature-vulkan -no-feature-systemtrayicon
    -no-feature-filesystemmodel
    -no-feature-undocommand -no-feature-undostack -no-feature-undogroup
    # Widgets and dialogs the window does not show. Qt's widgets library itself needs the main
    # window, its tool bar and menu bar (its compatibility file includes their headers), the
    # scroll area with its scroll bar and slider (its gestures) and the item views' base (the
    # styles take QHash through it); the native Windows style needs the tab bar and widget, the
    # list, table and tree views, the text edit and the input dialog with its combo box, spin box
    # and stacked widget (it includes their headers or asks for their classes).
    -no-feature-style-stylesheet -no-feature-columnview -no-feature-treewidget
    -no-feature-listwidget -no-feature-tablewidget -no-feature-datawidgetmapper
    -no-feature-completer -no-feature-fscompleter -no-feature-undoview
    -no-feature-commandlinkbutton -no-feature-datetimeedit -no-feature-calendarwidget
    -no-feature-textbrowser -no-feature-syntaxhighlighter -no-feature-splashscreen
    -no-feature-splitter -no-feature-formlayout -no-feature-lcdnumber -no-feature-fontcombobox
    -no-feature-toolbox -no-feature-dockwidget -no-feature-mdiarea -no-feature-statusbar
    -no-feature-statustip -no-feature-progressbar -no-feature-dial -no-feature-scroller
    -no-feature-graphicsview -no-feature-graphicseffect -no-feature-rubberband
    -no-feature-sizegrip -no-feature-keysequenceedit -no-feature-colordialog
    -no-feature-filedialog -no-feature-fontdialog -no-feature-progressdialog
    -no-feature-errormessage -no-feature-wizard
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
        # A build from source takes about half an hour.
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
    echo "Building Qt $qt_version for Windows into $qt_windows (about half an hour on two cores)"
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
