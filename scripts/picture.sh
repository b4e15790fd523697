#!/usr/bin/env bash
# Builds, then draws the window offscreen into docs/window.png.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing "${build_packages[@]}"
build build RelWithDebInfo window_picture
QT_QPA_PLATFORM=offscreen build/window_picture docs/window.png
echo "Wrote docs/window.png"
