# shellcheck shell=bash
# A private X display and a throwaway Wine prefix on it, for the Wine end-to-end cases (run.sh)
# and the start-up benchmark (bench/wine-startup.sh). Sourced; the caller calls
# wine_session_end on exit (trap).
#   wine_session_start WORK LOGS: Xvfb on a display number of its own choosing (-displayfd;
#       -noreset spares each client the server's reset when the last one has gone), then a
#       prefix in WORK/prefix with Wine's X11 driver (tools/wine-prefix.sh: the panel's font
#       drawn with IPA P Gothic, the wineserver stopped after the boot), with Wine's own fonts
#       added. Exports DISPLAY, WINEPREFIX, WINEDEBUG, WINEDLLOVERRIDES.
# Returns non-zero with a message on standard error when a step fails (the step's output is in
# LOGS/wine-session.log).

WINE_SESSION_XVFB=""
WINE_SESSION_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

wine_session_step() {  # wine_session_step COMMAND...
    "$@" >>"$WINE_SESSION_LOG" 2>&1 || {
        echo "$1 $2 failed, see $WINE_SESSION_LOG" >&2
        return 1
    }
}

wine_session_start() {
    local work=$1
    WINE_SESSION_LOG=$2/wine-session.log
    : >"$WINE_SESSION_LOG"
    Xvfb -displayfd 9 -noreset -nolisten tcp -screen 0 1024x768x24 9>"$work/display" \
        >>"$WINE_SESSION_LOG" 2>&1 &
    WINE_SESSION_XVFB=$!
    for _ in $(seq 1 500); do
        grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null && break
        sleep 0.02
    done
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
    xwininfo -root >/dev/null 2>&1 || {
        echo "Xvfb did not start, see $WINE_SESSION_LOG" >&2
        return 1
    }
    export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    wine_session_step "$WINE_SESSION_ROOT/tools/wine-prefix.sh" "$WINEPREFIX" x11 || return 1
    # Wine's own fonts, where this Wine looks for them: Marlett draws the title bar's buttons,
    # Tahoma is the message boxes' font, which takes the Japanese characters it lacks from
    # IPA P Gothic.
    local font
    for font in marlett.ttf tahoma.ttf tahomabd.ttf; do
        [ ! -f "/usr/share/wine/fonts/$font" ] ||
            cp "/usr/share/wine/fonts/$font" "$WINEPREFIX/drive_c/windows/Fonts/"
    done
    wine_session_step wine reg add \
        'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
        /v Tahoma /t REG_MULTI_SZ /d 'ipagp.ttf,IPAPGothic' /f || return 1
}

# wine_session_set KEY NAME VALUE: a text value in the prefix's registry.
wine_session_set() {
    wine_session_step wine reg add "$1" /v "$2" /d "$3" /f
}

wine_session_end() {
    wineserver -k 2>/dev/null || true
    if [ -n "$WINE_SESSION_XVFB" ]; then
        kill "$WINE_SESSION_XVFB" 2>/dev/null || true
        wait "$WINE_SESSION_XVFB" 2>/dev/null || true
    fi
}
