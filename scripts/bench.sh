#!/usr/bin/env bash
# Installs what is missing, builds in Release into build-bench/ and prints every benchmark
# figure: the micro-benchmarks, then start-up and peak memory of the calculator beside the
# minimal Qt window, on the offscreen platform and under Xvfb. Not part of the test command.
# usage: bash scripts/bench.sh [RUNS]   (alternating start-up runs of each program; default 21)

source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
build_dir=build-bench
install_missing "${build_packages[@]}" libbenchmark-dev xvfb xauth
build "$build_dir" Release all -DMORVELANT_BENCHMARKS=ON

runs=${1:-21}
bench=$PWD/$build_dir/bench
calculator=$PWD/$build_dir/morvelant

echo
echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')," \
    "load average $(cut -d' ' -f1-3 /proc/loadavg), $(date -u '+%Y-%m-%d %H:%M UTC')"
echo
"$bench/micro_benchmarks" --benchmark_color=false

# The calculator against the floor, then against the window with one label; the platform,
# then the command that provides its display, if any.
compare_startup() {
    local platform=$1
    shift
    for reference in minimal_window minimal_text_window; do
        echo
        "$@" "$bench/startup_launcher" "$platform" "$runs" "$bench/libexpose_report.so" \
            "$calculator" "$bench/$reference"
    done
}

compare_startup offscreen
compare_startup xcb xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp"
