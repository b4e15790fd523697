# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that ask which Debian packages hold the files the program uses.

apt_options=()

# brought_in_by PACKAGE...: the installed packages that these and their Depends bring in, themselves
# included; Recommends and Suggests are not followed. apt_options, where set, go to apt-cache.
brought_in_by() {
    apt-cache "${apt_options[@]}" depends --recurse --installed --no-recommends --no-suggests \
        --no-conflicts --no-breaks --no-replaces --no-enhances "$@" | grep -v -e '^ ' -e '^<' | sort -u
}

# both_names: each file named on its line under both its names, as /lib is /usr/lib here and
# dpkg knows each file under one of the two.
both_names() { sed -E 'p; s#^/usr(/lib/)#\1#; t; s#^#/usr#'; }
# owners FILE...: the packages that hold the files, and a note for each file that none holds.
owners() {
    local owned
    owned=$(printf '%s\n' "$@" | both_names | xargs -d '\n' dpkg-query --search 2>/dev/null || true)
    # shellcheck disable=SC2001 # per line, which ${owned//…} cannot do
    printf '%s\n' "$@" | sort -u | comm -23 - <(sed 's/^.*: //' <<<"$owned" | both_names | sort -u) |
        sed 's/.*/(no package holds &)/'
    sed 's/: \/.*//; s/:[a-z0-9]*$//' <<<"$owned"
}
# needed_objects PROGRAM: the shared objects that the running PROGRAM (program_pid) needs: its own
# libraries and those of the Qt plugins it has loaded, with the plugins themselves. Libraries that
# Qt opens only where they are present (such as libXcursor, for cursor themes) need not be
# brought in, and are left out.
needed_objects() {
    local plugins object
    # shellcheck disable=SC2154 # program_pid: the program that x_window.sh started last
    plugins=$(grep -oE '/[^ ]+/qt6/plugins/[^ ]+\.so$' "/proc/$program_pid/maps" | sort -u)
    echo "$plugins"
    for object in "$1" $plugins; do
        ldd "$object" | grep -oE '=> /[^ ]+' | cut -c4-
    done
}
