#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the two commands from a fresh Debian 12. Makes a Debian 12 root with debootstrap once
# (DIR/base), then for each command a copy of it holding a fresh clone of the current branch:
#   start: `bash scripts/start.sh` on the offscreen platform, timed until the calculator runs with
#          its platform plugin loaded, then ended;
#   test:  `CI=true bash scripts/test.sh`, timed to its end, with the moment its first test starts.
# Writes DIR/NAME.log, DIR/NAME-installed.txt (the packages the command added to the fresh root)
# and DIR/times.txt. Leaves nothing mounted. Not part of the test command: it downloads a system.
# usage (as root): bash scripts/time_fresh_install.sh [DIR [start|test]...]   (DIR: /work/chroots)
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$repo/tests/lib/checks.sh" # eventually
dir=${1:-/work/chroots}
shift $(($# > 0))
commands=("$@")
[ ${#commands[@]} -gt 0 ] || commands=(start test)
# The mirror this machine's apt uses (its first source), so that the root holds the same Debian.
machine_mirror() {
    cat /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null |
        sed -n 's/^URIs: *\([^ ]*\).*/\1/p; s/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\).*/\2/p' |
        head -n 1 || true
}
mirror=${MORVELANT_MIRROR:-$(machine_mirror)}
branch=$(git -C "$repo" rev-parse --abbrev-ref HEAD)
mkdir -p "$dir"

mounted=()
unmount_all() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}"; done
    mounted=()
}
trap unmount_all EXIT
mount_at() {
    mount "$@"
    mounted+=("${*: -1}")
}

# fresh_root NAME: DIR/NAME as a copy of the fresh base root, with the clone in /root/morvelant.
fresh_root() {
    local root=$dir/$1
    if grep -qF " $root/" /proc/mounts; then
        echo "Something is still mounted under $root; unmount it first." >&2
        exit 1
    fi
    [ -d "$dir/base" ] || debootstrap bookworm "$dir/base" "$mirror" >"$dir/debootstrap.log"
    rm -rf "$root"
    cp -a "$dir/base" "$root"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    git clone -q --branch "$branch" "$repo" "$root/root/morvelant"
    # Qt for Windows's archive beside the clone, as beside this one, for the Windows tier.
    if [ -d "$repo/../shared/qt-windows" ]; then
        mkdir -p "$root/root/shared"
        cp -a "$repo/../shared/qt-windows" "$root/root/shared/"
    fi
    mount_at -t proc proc "$root/proc"
    mount_at -t sysfs sysfs "$root/sys"
    mount_at --bind /dev "$root/dev"
    mount --make-private "$root/dev" # what is mounted under it stays out of this machine's /dev
    mount_at --bind /dev/pts "$root/dev/pts"
    mount_at -t tmpfs shm "$root/dev/shm"
    # shellcheck disable=SC2016 # dpkg-query's format, not the shell's
    chroot "$root" dpkg-query -W -f='${Package}\n' | sort >"$dir/$1-before.txt"
}

# in_root NAME VAR=VALUE...: runs the command in /root/morvelant of DIR/NAME, with a clean
# environment and only the variables given; the command's process keeps the pid of this call.
in_root() {
    local root=$dir/$1
    shift
    exec chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"
}

record_installed() {
    # shellcheck disable=SC2016 # dpkg-query's format, not the shell's
    chroot "$dir/$1" dpkg-query -W -f='${Package}\n' | sort |
        comm -13 "$dir/$1-before.txt" - >"$dir/$1-installed.txt"
}

# megabytes NAME: what the command downloaded and what the packages it installed take on disk.
megabytes() {
    local root=$dir/$1 installed_kb
    # shellcheck disable=SC2016 # dpkg-query's format, not the shell's
    installed_kb=$(xargs chroot "$root" dpkg-query -W -f='${Installed-Size}\n' <"$dir/$1-installed.txt" |
        awk '{ sum += $1 } END { print sum }')
    echo "$(du -cm "$root"/var/cache/apt/archives/*.deb | tail -1 | cut -f1) MB downloaded," \
        "$((installed_kb / 1024)) MB installed"
}

# installing_seconds NAME BEGIN: how long after BEGIN the command, done installing, began to
# configure (when CMake made build/). The package log does not tell: the tests run dpkg too.
installing_seconds() { echo "$(($(stat -c %W "$dir/$1/root/morvelant/build") - $2))"; }

# record_time NAME BEGIN SECONDS
record_time() {
    echo "$1: $3 s, of which installing $(installing_seconds "$1" "$2") s" \
        "($(wc -l <"$dir/$1-installed.txt") packages, $(megabytes "$1"); $(date -u '+%F %H:%M UTC'))" |
        tee -a "$dir/times.txt"
}

elapsed_since() { echo "$(($(date +%s) - $1))"; }

time_start() {
    fresh_root start
    local begin pid
    begin=$(date +%s)
    (in_root start QT_QPA_PLATFORM=offscreen bash -c 'cd /root/morvelant && exec bash scripts/start.sh') \
        >"$dir/start.log" 2>&1 &
    pid=$!
    # start.sh ends by exec'ing the program, so this pid becomes the calculator.
    # shellcheck disable=SC2317 # called through eventually
    plugin_loaded() { grep -q '/platforms/libqoffscreen\.so' "/proc/$pid/maps" 2>/dev/null; }
    # shellcheck disable=SC2317 # called through eventually
    ended() { ! kill -0 "$pid" 2>/dev/null; }
    # shellcheck disable=SC2317 # called through eventually
    plugin_loaded_or_ended() { plugin_loaded || ended; }
    eventually 3600 plugin_loaded_or_ended || { echo "start.sh ran for an hour without the calculator." >&2; exit 1; }
    if ! plugin_loaded; then
        tail -30 "$dir/start.log"
        echo "start.sh ended before the calculator ran." >&2
        exit 1
    fi
    local took
    took=$(elapsed_since "$begin")
    # Started for good once its main thread waits in its event loop for something to happen.
    # shellcheck disable=SC2317 # called through eventually
    waits_for_events() { grep -q poll "/proc/$pid/wchan" 2>/dev/null; }
    eventually 60 waits_for_events ||
        { echo "The calculator ended, or did not come to wait for events, right after starting." >&2; exit 1; }
    kill "$pid"
    wait "$pid" || true
    record_installed start
    unmount_all
    record_time start "$begin" "$took"
}

time_test() {
    fresh_root test
    local begin status=0 tests_began=""
    begin=$(date +%s)
    (in_root test CI=true bash -c 'cd /root/morvelant && exec bash scripts/test.sh') \
        >"$dir/test.log" 2>&1 &
    local pid=$!
    # Notes when the first test begins, on the way to the end of test.sh.
    # shellcheck disable=SC2317 # called through eventually
    test_ended() {
        if [ -z "$tests_began" ] && grep -q '^Test project' "$dir/test.log"; then
            tests_began=$(elapsed_since "$begin")
        fi
        ! kill -0 "$pid" 2>/dev/null
    }
    # Twice the time CI gives the test command.
    eventually 10800 test_ended || { echo "test.sh still ran after three hours; ended." >&2; kill "$pid"; }
    wait "$pid" || status=$?
    local took
    took=$(elapsed_since "$begin")
    record_installed test
    unmount_all
    record_time test "$begin" "$took"
    echo "test: installing and building took ${tests_began:-?} s before the first test;" \
        "test.sh ended with status $status" | tee -a "$dir/times.txt"
}

for command in "${commands[@]}"; do
    "time_$command"
done
