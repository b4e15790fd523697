# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that run the program under a user locale that the system need not have:
# private locales, built from Debian's sources (package locales) without touching the system's.

# make_locales DIR LOCALE...: DIR/LOCALE.UTF-8 for each, such as de_DE; for LOCPATH=DIR.
make_locales() {
    local dir=$1 locale
    shift
    mkdir -p "$dir"
    for locale in "$@"; do
        localedef -i "$locale" -f UTF-8 "$dir/$locale.UTF-8" 2>/dev/null
    done
}
