# shellcheck shell=bash
# Sourced by the tools' scripts: the environment they need, set here rather than taken from
# the caller, so that they run the same from a desktop's terminal, from CI and from `env -i`.
# Usage: source tools/environment.sh [test|user]
#   test  always the locale C.UTF-8 (which every Debian has), and none of the caller's
#         display or Wine settings: the tests make their own;
#   user  the caller's locale when it is a UTF-8 one (the panel and the programs it opens
#         speak the user's language), else C.UTF-8.
# Both: the system's program folders first on PATH, HOME, USER and LOGNAME from the user's
# account where they are missing, TMPDIR only when it names a folder that can be written.

brennik_locale_is_utf8() {
    [ "$(locale charmap 2>/dev/null)" = UTF-8 ]
}

brennik_environment() {  # brennik_environment test|user
    # Wine turns file names to UTF-16 through the locale, iconv reads it, the tests write
    # Japanese names: without a UTF-8 locale they fail.
    if [ "$1" = test ] || ! brennik_locale_is_utf8; then
        export LC_ALL=C.UTF-8 LANG=C.UTF-8
        unset LANGUAGE
    fi
    if [ "$1" = test ]; then
        unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM WINEPREFIX WINEARCH
    fi

    # The system's folders first, then the caller's own; never the current folder (an empty
    # entry or "."), which bash's default PATH ends with when it is started without one.
    local folder caller=() system=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
    IFS=: read -r -a caller <<<"${PATH:-}"
    PATH=$system
    for folder in "${caller[@]}"; do
        [ -z "$folder" ] || [ "$folder" = . ] || PATH=$PATH:$folder
    done
    export PATH

    if [ -z "${HOME:-}" ] || [ ! -d "$HOME" ]; then
        HOME=$(getent passwd "$(id -u)" | cut -d: -f6)
        [ -d "${HOME:-/nonexistent}" ] || HOME=/tmp
        export HOME
    fi
    if [ -z "${USER:-}" ]; then
        USER=$(id -un)
        export USER
    fi
    [ -n "${LOGNAME:-}" ] || export LOGNAME="$USER"
    if [ -n "${TMPDIR:-}" ] && { [ ! -d "$TMPDIR" ] || [ ! -w "$TMPDIR" ]; }; then
        unset TMPDIR
    fi
}

brennik_environment "${1:-test}"
