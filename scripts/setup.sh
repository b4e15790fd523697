# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the project's commands, and by you: the package lists, installing what is missing, and
# building. Defines them and nothing else: the shell's options and folder stay as they were.
# Debian and Ubuntu only; uses sudo for apt-get when not run as root.

# What building and running the calculator need: compiler, build tools, Qt with its German
# translation (built into the program, cut down by a Python script), the X11 library the window
# sets its task-bar state with, and a font to show its captions.
# shellcheck disable=SC2034 # for the commands that source this file
build_packages=(cmake ninja-build g++ qt6-base-dev qt6-translations-l10n python3-minimal libxcb1-dev
                fonts-dejavu-core)

# What the tests need besides, by what they drive or read.
# shellcheck disable=SC2034 # for the commands that source this file
test_packages=(
    xvfb xauth xdotool x11-utils imagemagick python3-xlib      # the real window on an X server
    openbox                                                    # a real window manager
    weston qt6-wayland                                         # a Wayland compositor, Qt's plugin
    dbus-daemon dbus-bin dbus-x11 at-spi2-core python3-pyatspi # session and accessibility bus
    orca locales                                               # the screen reader, in German
    desktop-file-utils dpkg-dev file lintian appstream         # installation and Debian package
    binutils-mingw-w64-x86-64                                  # the Windows resources
    clang-14 libclang-rt-14-dev                                # the sanitizer build
    diffoscope faketime                                        # two releases compared
    shellcheck                                                 # the shell scripts
)

# What building the Windows program needs besides: MinGW-w64, Debian's Qt source (apt-get source
# unpacks it with dpkg-source) and perl for its configure; NSIS for the installer; and for
# running both, Wine on a private X server with a window manager, the locales Wine takes the
# user's locale from, and Wine's own fonts: its Tahoma stands where Windows has its dialog font,
# which Wine would otherwise replace with a serif. osslsigncode signs a release, and openssl makes
# the throwaway certificate that its checks sign with.
# shellcheck disable=SC2034 # for the commands that source this file
windows_packages=(
    g++-mingw-w64-x86-64-posix dpkg-dev perl nsis osslsigncode openssl
    wine64 fonts-wine locales xvfb xauth xdotool x11-utils imagemagick python3-xlib openbox
    xclip # the user's session reads texts through the clipboard
)

# install_missing [APT-GET OPTION...] PACKAGE...: installs those not installed yet. With
# MORVELANT_LIST_PACKAGES set, only prints the packages asked for, one a line, and installs nothing.
install_missing() {
    local options=()
    while [[ ${1-} == -* ]]; do
        options+=("$1")
        shift
    done
    if [ -n "${MORVELANT_LIST_PACKAGES-}" ]; then
        printf '%s\n' "$@"
        return
    fi
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        -o DPkg::Lock::Timeout=600 "${options[@]}" "${missing[@]}"
}

# build BUILD_DIR BUILD_TYPE [TARGET] [CMAKE OPTION...]: configures and builds TARGET, or all, of
# this source tree.
build() {
    local build_dir=$1 build_type=$2 target=${3-all}
    shift $(($# < 3 ? $# : 3))
    cmake -S "$(dirname "${BASH_SOURCE[0]}")/.." -B "$build_dir" -G Ninja \
          -DCMAKE_BUILD_TYPE="$build_type" "$@"
    cmake --build "$build_dir" --target "$target"
}

if ! command -v dpkg-query >/dev/null; then
    echo "This set-up needs Debian or Ubuntu (apt-get)." >&2
    return 1
fi
