#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds, then draws the window offscreen at scale 1 into docs/window.png and at scale 2 into
# docs/window-scale2.png.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/setup.sh
install_missing "${build_packages[@]}"
build build RelWithDebInfo window_picture

# draw SCALE FILE: the window at that scale factor, at the logical DPI of 96.
draw() {
    env -u QT_FONT_DPI -u QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$1" \
        build/tools/window_picture "$2"
    echo "Wrote $2"
}
draw 1 docs/window.png
draw 2 docs/window-scale2.png
