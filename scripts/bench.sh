#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds in Release into build-bench/ and prints every benchmark
# figure: the micro-benchmarks, then start-up and peak memory of the calculator beside the
# minimal Qt windows, on the offscreen platform and under Xvfb, where other desktop calculators
# run beside them. Not part of the test command.
# usage: bash scripts/bench.sh [RUNS]   (round-robin start-up runs of each program; default 21)

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/setup.sh
build_dir=build-bench
# Desktop calculators a user might open instead, timed beside ours.
peers=(galculator speedcrunch kcalc qalculate-gtk)
install_missing "${build_packages[@]}" libbenchmark-dev xvfb xauth dbus-daemon "${peers[@]}"
build "$build_dir" Release all -DMORVELANT_BENCHMARKS=ON

runs=${1:-21}
bench=$PWD/$build_dir/bench
calculator=$PWD/$build_dir/morvelant

homes=$PWD/$build_dir/homes

load() {
    echo "load average $(cut -d' ' -f1-3 /proc/loadavg) at $(date -u '+%H:%M UTC')"
}

echo
echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')," \
    "$(date -u '+%Y-%m-%d'), $(load)"
echo
"$bench/micro_benchmarks" --benchmark_color=false

# The calculator, then the reference whose ratios have targets (the window with one label), then
# the empty window, the floor of any Qt window. Qt 6 programs only: the offscreen platform shows
# no window to anyone, so the launcher learns of the expose from a shim inside the program.
echo
load
"$bench/startup_launcher" offscreen "$runs" "$bench/libexpose_report.so" "$homes" \
    "$calculator" "$bench/minimal_text_window" "$bench/minimal_window"

# The same under Xvfb, in one run with the other calculators, on a session bus of their own as on
# a desktop.
echo
load
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" \
    dbus-run-session -- "$bench/startup_launcher" xcb "$runs" "$bench/libexpose_report.so" "$homes" \
    "$calculator" "$bench/minimal_text_window" "$bench/minimal_window" "${peers[@]}"
load
