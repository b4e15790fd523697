# Sourced by the start and test commands: installs what is missing, then configures and builds.
# Debian and Ubuntu only; uses sudo for apt-get when not run as root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

install_missing() {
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
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

if ! command -v dpkg-query >/dev/null; then
    echo "This set-up needs Debian or Ubuntu (apt-get)." >&2
    exit 1
fi

# The bench command sets build_dir, build_type, extra_packages and extra_options first.
install_missing cmake ninja-build g++ qt6-base-dev fonts-dejavu-core ${extra_packages-}
# For the window's X11 task-bar state, and for the tests of the real window, the installation,
# the Debian package and the Windows resources.
install_missing libxcb1-dev xvfb xauth xdotool x11-utils imagemagick python3-xlib \
    desktop-file-utils dpkg-dev binutils-mingw-w64-x86-64

cmake -S . -B "${build_dir:-build}" -G Ninja -DCMAKE_BUILD_TYPE="${build_type:-RelWithDebInfo}" \
    ${extra_options-}
cmake --build "${build_dir:-build}"
