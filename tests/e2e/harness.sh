# shellcheck shell=bash
# End-to-end harness: runs the real panel on a private Xvfb display and drives it like a person.
# Sourced by cases.sh. Needs bash, Xvfb, xdotool, xwininfo, xprop, iconv, cmp, for the screen
# reader's case dbus-daemon, at-spi2-core and python3-pyatspi, and the two helpers
# built beside the tests (e2e_send_delete, e2e_drag_source). Environment, set by ctest:
#   BRENNIK_PROGRAM   the program file to test
#   E2E_SEND_DELETE   closes a window as a title bar does (WM_DELETE_WINDOW)
#   E2E_DRAG_SOURCE   another program that drags files or text through XDND
#   E2E_STARTUP_LISTENER  records the startup notification messages on the display
#   E2E_ARTIFACTS     folder for screenshots (optional)

set -euo pipefail

E2E_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_TIMEOUT=${E2E_TIMEOUT:-30}  # seconds any single wait may take (generous: a busy machine)
E2E_START=$EPOCHREALTIME

# Geometry of the panel's client area, in pixels.
SLOT_W=89
SLOT_H=25

fail() {
    echo "FAIL at $(elapsed): $*" >&2
    describe_state >&2
    exit 1
}

# elapsed: seconds since the case started, to the millisecond.
elapsed() {
    local now=${EPOCHREALTIME/[.,]/} start=${E2E_START/[.,]/}
    local ms=$(((now - start) / 1000))
    printf '%d.%03ds' $((ms / 1000)) $((ms % 1000))
}

note() { echo "-- $(elapsed) $*"; }

# describe_state: what a failure leaves behind: the processes and the windows on the display.
describe_state() {
    local pid
    for pid in "$PANEL_PID" "$SOURCE_PID" "$XVFB_PID"; do
        [ -n "$pid" ] || continue
        if [ -e "/proc/$pid" ]; then
            echo "   process $pid: $(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null) $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
        else
            echo "   process $pid: gone"
        fi
    done
    if [ -n "${DISPLAY:-}" ] && [ -n "$XVFB_PID" ]; then
        timeout 5 xwininfo -root -children 2>&1 | grep -E '^ +0x' | sed 's/^ */   window /' || true
    fi
}

# shellcheck source=tests/support/wait_until.sh
source "$E2E_HERE/../support/wait_until.sh"

# ---------------------------------------------------------------------------------------------
# Set-up and clean-up

E2E_DIR=""
XVFB_PID=""
PANEL_PID=""
SOURCE_PID=""
BUS_PID=""

cleanup() {
    local rc=$?
    local pid
    for pid in "$SOURCE_PID" "$PANEL_PID" "$XVFB_PID"; do
        if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    done
    for pid in "$SOURCE_PID" "$PANEL_PID" "$XVFB_PID"; do
        if [ -n "$pid" ]; then wait "$pid" 2>/dev/null || true; fi
    done
    # The private session bus; AT-SPI's bus and registry, which it started, end with it.
    if [ -n "$BUS_PID" ]; then kill "$BUS_PID" 2>/dev/null || true; fi
    if [ -n "$E2E_DIR" ]; then
        if [ "$rc" -eq 0 ]; then
            rm -rf "$E2E_DIR"
        else
            echo "kept for inspection: $E2E_DIR" >&2
            [ -f "$E2E_DIR/panel.log" ] && sed 's/^/panel: /' "$E2E_DIR/panel.log" >&2
        fi
    fi
    exit "$rc"
}

# start_display: starts Xvfb on a free display number of its own choosing.
start_display() {
    local numfile=$E2E_DIR/display
    Xvfb -displayfd 9 -noreset -nolisten tcp -screen 0 1024x768x24 9>"$numfile" \
        >"$E2E_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_until "$E2E_TIMEOUT" "Xvfb to report its display" grep -q '^[0-9][0-9]*$' "$numfile"
    DISPLAY=":$(cat "$numfile")"
    export DISPLAY
    wait_until "$E2E_TIMEOUT" "Xvfb to accept clients" xwininfo -root >/dev/null 2>&1
    note "display $DISPLAY"
}

# setup: a temporary folder with a copy of the program, a recording xdg-open, a display.
setup() {
    [ -x "${BRENNIK_PROGRAM:-}" ] || fail "BRENNIK_PROGRAM is not an executable: ${BRENNIK_PROGRAM:-}"
    E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/brennik-e2e.XXXXXX")
    trap cleanup EXIT
    trap 'exit 143' TERM
    trap 'exit 130' INT
    mkdir -p "$E2E_DIR/app" "$E2E_DIR/bin" "$E2E_DIR/home" "$E2E_DIR/runtime"
    chmod 700 "$E2E_DIR/runtime"
    cp "$BRENNIK_PROGRAM" "$E2E_DIR/app/"
    SETTINGS=$E2E_DIR/app/設定.txt
    OPEN_LOG=$E2E_DIR/xdg-open.log
    : >"$OPEN_LOG"
    install_recording_xdg_open 0
    export PATH="$E2E_DIR/bin:$PATH"
    export HOME=$E2E_DIR/home XDG_RUNTIME_DIR=$E2E_DIR/runtime LC_ALL=C.UTF-8
    export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=0 NO_AT_BRIDGE=1
    unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
    start_display
}

# install_recording_xdg_open CODE: an xdg-open that appends each argument on a line of its own
# to the log, and the launch tokens of its environment to LAUNCH_LOG (one line for each call),
# then exits with CODE.
install_recording_xdg_open() {
    LAUNCH_LOG=$E2E_DIR/xdg-open.tokens
    cat >"$E2E_DIR/bin/xdg-open" <<EOF
#!/bin/sh
for a in "\$@"; do printf '%s\n' "\$a" >>'$OPEN_LOG'; done
printf 'DESKTOP_STARTUP_ID=%s XDG_ACTIVATION_TOKEN=%s\n' "\${DESKTOP_STARTUP_ID-}" \
    "\${XDG_ACTIVATION_TOKEN-}" >>'$LAUNCH_LOG'
exit $1
EOF
    chmod +x "$E2E_DIR/bin/xdg-open"
}

# install_holding_xdg_open: an xdg-open that logs its arguments like the recording one, then
# waits until the file opener.go exists in the case's folder and exits with 0.
install_holding_xdg_open() {
    cat >"$E2E_DIR/bin/xdg-open" <<EOF
#!/bin/sh
for a in "\$@"; do printf '%s\n' "\$a" >>'$OPEN_LOG'; done
i=0
while [ ! -e '$E2E_DIR/opener.go' ] && [ \$i -lt 1500 ]; do sleep 0.02; i=\$((i + 1)); done
exit 0
EOF
    chmod +x "$E2E_DIR/bin/xdg-open"
}

# ---------------------------------------------------------------------------------------------
# The settings file: CAPTION[i] and TARGET[i] (i = 0..39) in UTF-8, written as the panel writes
# it: 40 records "i","caption","path", CR LF, code page 932.

declare -a CAPTION TARGET

clear_slots() {
    local i
    for i in $(seq 0 39); do
        CAPTION[i]=""
        TARGET[i]=""
    done
}

# settings_bytes: prints the records of CAPTION and TARGET in code page 932.
settings_bytes() {
    local i
    for i in $(seq 0 39); do
        printf '"%d","%s","%s"\r\n' "$i" "${CAPTION[i]}" "${TARGET[i]}"
    done | iconv -f UTF-8 -t CP932
}

write_settings() { settings_bytes >"$SETTINGS"; }

# expect_file FILE: the expected bytes from CAPTION and TARGET, kept for comparisons.
expect_file() { settings_bytes >"$1"; }

settings_equal() { cmp -s "$SETTINGS" "$1"; }

# decoded FILE: the settings file as UTF-8 text, line ends shown as <CR>.
decoded() { iconv -f CP932 -t UTF-8 "$1" 2>&1 | sed 's/\r$/<CR>/'; }

# show_settings_difference EXPECTED: the differing records, for a failure message.
show_settings_difference() {
    diff <(decoded "$1") <(decoded "$SETTINGS") | sed 's/^/   /' >&2 || true
}

# assert_settings EXPECTED WHAT: the settings file holds exactly the bytes of EXPECTED.
assert_settings() {
    if ! settings_equal "$1"; then
        echo "settings file differs ($2); < expected, > found:" >&2
        show_settings_difference "$1"
        fail "settings file: $2"
    fi
}

# await_settings EXPECTED WHAT: waits until the settings file holds the bytes of EXPECTED.
await_settings() {
    local end=$((SECONDS + E2E_TIMEOUT))
    until settings_equal "$1"; do
        if [ "$SECONDS" -ge "$end" ]; then
            assert_settings "$1" "$2"
        fi
        sleep 0.02
    done
}

# ---------------------------------------------------------------------------------------------
# The panel process and its window

panel_running() {
    [ -n "$PANEL_PID" ] && [ -e "/proc/$PANEL_PID" ] &&
        ! grep -q '^[0-9]* ([^)]*) Z' "/proc/$PANEL_PID/stat" 2>/dev/null
}

# start_panel [unprivileged]: starts the copied program in its folder and waits until its window
# can take input. With unprivileged, a root run starts it as the user nobody, so that file
# permissions hold for it.
start_panel() {
    local as=()
    if [ "${1:-}" = unprivileged ] && [ "$(id -u)" -eq 0 ]; then
        chmod 755 "$E2E_DIR"
        chown -R 65534:65534 "$E2E_DIR/home" "$E2E_DIR/runtime"
        as=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
    fi
    (cd "$E2E_DIR/app" && exec "${as[@]}" ./"$(basename "$BRENNIK_PROGRAM")") \
        >"$E2E_DIR/panel.log" 2>&1 &
    PANEL_PID=$!
    await_panel_window
}

await_panel_window() {
    wait_until "$E2E_TIMEOUT" "the window \"Brennik\" of 505x296, mapped" find_panel_window
    note "panel pid $PANEL_PID window $WID at $WX,$WY"
}

# start_panel_behind_a_message: starts the program, whose start-up shows a message before its
# window; waits for the box (BOX_WID).
start_panel_behind_a_message() {
    (cd "$E2E_DIR/app" && exec ./"$(basename "$BRENNIK_PROGRAM")") >"$E2E_DIR/panel.log" 2>&1 &
    PANEL_PID=$!
    wait_until "$E2E_TIMEOUT" "a message box of the panel" find_message_box
}

# find_panel_window: the program's mapped window "Brennik" of 505x296 (a message box has the same
# caption); sets WID, WX, WY.
find_panel_window() {
    panel_running || fail "the panel ended before showing its window"
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$PANEL_PID" --name '^Brennik$' 2>/dev/null); do
        if window_ready "$id" && [ "$WIN_W" = 505 ] && [ "$WIN_H" = 296 ]; then
            WID=$id WX=$WIN_X WY=$WIN_Y
            return 0
        fi
    done
    return 1
}

# window_ready ID: the window is mapped; sets WIN_X, WIN_Y (screen), WIN_W, WIN_H.
window_ready() {
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    grep -q 'Map State: IsViewable' <<<"$info" || return 1
    WIN_X=$(sed -n 's/.*Absolute upper-left X: *\(-*[0-9]*\).*/\1/p' <<<"$info")
    WIN_Y=$(sed -n 's/.*Absolute upper-left Y: *\(-*[0-9]*\).*/\1/p' <<<"$info")
    WIN_W=$(sed -n 's/^ *Width: *\([0-9]*\)$/\1/p' <<<"$info")
    WIN_H=$(sed -n 's/^ *Height: *\([0-9]*\)$/\1/p' <<<"$info")
}

# await_panel_end: waits for the program to end and checks that it ended cleanly.
await_panel_end() {
    wait_until "$E2E_TIMEOUT" "the program to end" panel_not_running
    local rc=0
    wait "$PANEL_PID" || rc=$?
    PANEL_PID=""
    [ "$rc" -eq 0 ] || fail "the program ended with exit code $rc"
}

panel_not_running() { ! panel_running; }

# assert_panel_stays SECONDS: the program is still running with its window after SECONDS.
assert_panel_stays() {
    sleep "$1"
    panel_running || fail "the program ended although it should stay"
    xwininfo -id "$WID" 2>/dev/null | grep -q 'Map State: IsViewable' ||
        fail "the window is gone although the program should stay"
}

# close_window WID: what the close button of a title bar does: WM_DELETE_WINDOW.
close_window() { "$E2E_SEND_DELETE" "$1" || fail "could not send WM_DELETE_WINDOW to $1"; }

close_from_frame() { close_window "$WID"; }

# find_message_box: a mapped window of the program other than the panel's (BOX_WID).
find_message_box() {
    panel_running || fail "the panel ended before showing a message"
    BOX_WID=$(xdotool search --all --onlyvisible --pid "$PANEL_PID" --name '.' 2>/dev/null |
        grep -v -x "${WID:-none}" | head -n 1)
    [ -n "$BOX_WID" ]
}

message_box_gone() { ! xwininfo -id "$BOX_WID" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# panel_window_id: the program's window of 505x296, mapped or not yet (a message at start-up
# comes before it is shown).
panel_window_id() {
    local id info
    for id in $(xdotool search --all --pid "$PANEL_PID" --name '^Brennik$' 2>/dev/null); do
        info=$(xwininfo -id "$id" 2>/dev/null) || continue
        if grep -q '^ *Width: 505$' <<<"$info" && grep -q '^ *Height: 296$' <<<"$info"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# assert_box_belongs_to_panel: the message box BOX_WID is transient for the panel's window, so
# that a window manager keeps it over the window; notes where its centre is (BOX_CX, BOX_CY).
assert_box_belongs_to_panel() {
    local panel transient
    panel=$(panel_window_id) || fail "no window of the panel"
    transient=$(xprop -id "$BOX_WID" WM_TRANSIENT_FOR 2>/dev/null |
        sed -n 's/.*window id # \(0x[0-9a-fA-F]*\).*/\1/p')
    { [ -n "$transient" ] && [ "$((transient))" -eq "$((panel))" ]; } ||
        fail "the message box is transient for '${transient:-nothing}', not the panel's window $panel"
    window_ready "$BOX_WID" || fail "the message box is not mapped"
    BOX_CX=$((WIN_X + WIN_W / 2))
    BOX_CY=$((WIN_Y + WIN_H / 2))
    note "message box $BOX_WID of the panel's window $panel, centred at $BOX_CX,$BOX_CY"
}

# assert_box_was_over_window: the box's centre lay within the panel's mapped window (WX, WY).
assert_box_was_over_window() {
    { [ "$BOX_CX" -ge "$WX" ] && [ "$BOX_CX" -lt $((WX + 505)) ] &&
        [ "$BOX_CY" -ge "$WY" ] && [ "$BOX_CY" -lt $((WY + 296)) ]; } ||
        fail "the message box's centre $BOX_CX,$BOX_CY lay outside the panel's window at $WX,$WY"
}

# ---------------------------------------------------------------------------------------------
# A screen reader's view (AT-SPI)

# start_accessibility_bus: a private session bus for the panel and the reader; it starts
# AT-SPI's own bus and registry when they are first asked for. The panel started afterwards
# has its accessibility bridge on.
start_accessibility_bus() {
    local started
    started=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 2>"$E2E_DIR/bus.log") ||
        fail "no session bus: $(cat "$E2E_DIR/bus.log")"
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$started")
    BUS_PID=$(sed -n 2p <<<"$started")
    export DBUS_SESSION_BUS_ADDRESS
    unset QT_ACCESSIBILITY NO_AT_BRIDGE
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    note "session bus $BUS_PID"
}

# read_accessible ARGS...: tools/read_accessible.py on the panel (dump, or press NAME).
read_accessible() {
    timeout 60 /usr/bin/python3 "$E2E_HERE/tools/read_accessible.py" "$PANEL_PID" "$@" \
        2>>"$E2E_DIR/reader.log" || fail "the screen reader's view: $(tail -n 5 "$E2E_DIR/reader.log")"
}

# ---------------------------------------------------------------------------------------------
# Points of the window, relative to its client area, and the gestures of a person

# slot_point I: the centre of slot button I (column I div 8, row I mod 8).
slot_point() {
    local col=$(($1 / 8)) row=$(($1 % 8))
    echo "$((16 + 96 * col + SLOT_W / 2)) $((8 + 32 * row + SLOT_H / 2))"
}
discard_point() { echo "$((16 + 249 / 2)) $((264 + 25 / 2))"; }
check_point() { echo "$((280 + 8)) $((264 + 8))"; }
mode_point() { echo "$((304 + 44)) $((264 + 12))"; }
close_point() { echo "$((400 + 44)) $((264 + 12))"; }

# Absolute screen point of a window-relative point.
POINTER_X=0
POINTER_Y=0
# Each xdotool call ends with a round trip to the server, so the events of consecutive calls
# arrive in order. (--sync would hang on a move to where the pointer already is.)
move_to() {  # move_to X Y: absolute screen coordinates
    xdotool mousemove "$1" "$2"
    POINTER_X=$1
    POINTER_Y=$2
}

# glide_to X Y: moves the pointer in small steps, as a hand does.
glide_to() {
    local x0=$POINTER_X y0=$POINTER_Y steps=8 k
    for k in $(seq 1 "$steps"); do
        move_to $((x0 + ($1 - x0) * k / steps)) $((y0 + ($2 - y0) * k / steps))
        sleep 0.02
    done
}

# in_window X Y: the absolute point of a point of the panel's client area.
in_window() { echo "$((WX + $1)) $((WY + $2))"; }

# click_at X Y (window-relative): press and release in place.
click_at() {
    # shellcheck disable=SC2046
    move_to $(in_window "$1" "$2")
    sleep 0.03
    xdotool mousedown 1
    sleep 0.05
    xdotool mouseup 1
    sleep 0.05
}

# drag_between X1 Y1 X2 Y2 (window-relative): press at the first point, glide, release.
drag_between() {
    # shellcheck disable=SC2046
    move_to $(in_window "$1" "$2")
    sleep 0.03
    xdotool mousedown 1
    sleep 0.05
    # shellcheck disable=SC2046
    glide_to $(in_window "$3" "$4")
    sleep 0.05
    xdotool mouseup 1
    sleep 0.05
}

# shellcheck disable=SC2046
click_slot() { click_at $(slot_point "$1"); }
# double_click_slot I: two clicks on the slot, as quick as a double click.
double_click_slot() {
    # shellcheck disable=SC2046
    move_to $(in_window $(slot_point "$1"))
    sleep 0.03
    xdotool click --repeat 2 --delay 120 1
    sleep 0.05
}
# shellcheck disable=SC2046
drag_slot_to_slot() { drag_between $(slot_point "$1") $(slot_point "$2"); }
# shellcheck disable=SC2046
drag_slot_to_discard() { drag_between $(slot_point "$1") $(discard_point); }
# shellcheck disable=SC2046
click_mode_button() { click_at $(mode_point); }
# shellcheck disable=SC2046
click_stay_open_box() { click_at $(check_point); }
# shellcheck disable=SC2046
click_close_button() { click_at $(close_point); }

# screenshot NAME: the whole screen as NAME.png in E2E_ARTIFACTS, when that is set.
screenshot() {
    [ -n "${E2E_ARTIFACTS:-}" ] || return 0
    mkdir -p "$E2E_ARTIFACTS"
    import -window root "$E2E_ARTIFACTS/$1.png" || note "screenshot failed"
}

# ---------------------------------------------------------------------------------------------
# The recording xdg-open

# open_log_is EXPECTED-LINES...: the log holds exactly these lines.
open_log_is() {
    local expected
    expected=$(printf '%s\n' "$@")
    [ "$(cat "$OPEN_LOG")" = "$expected" ]
}

assert_open_log() {
    open_log_is "$@" && return 0
    echo "xdg-open was called with:" >&2
    sed 's/^/   [/; s/$/]/' "$OPEN_LOG" >&2
    echo "expected:" >&2
    printf '   [%s]\n' "$@" >&2
    fail "xdg-open arguments"
}

await_open_log() {  # await_open_log EXPECTED-LINES...: waits until something was opened
    wait_until "$E2E_TIMEOUT" "xdg-open to be called" test -s "$OPEN_LOG"
    sleep 0.1  # a second call, which would be a fault, has time to show
    assert_open_log "$@"
}

assert_nothing_opened() {
    [ ! -s "$OPEN_LOG" ] || {
        sed 's/^/   [/; s/$/]/' "$OPEN_LOG" >&2
        fail "xdg-open was called although nothing should open"
    }
}

# ---------------------------------------------------------------------------------------------
# A drag from another program

# start_drag_source ARGS...: shows the drag source (files, or --text TEXT) at the top left.
start_drag_source() {
    "$E2E_DRAG_SOURCE" "$@" >"$E2E_DIR/source.log" 2>&1 &
    SOURCE_PID=$!
    wait_until "$E2E_TIMEOUT" "the drag source window, mapped" find_source_window
}

find_source_window() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$SOURCE_PID" --name '^drag source$' \
        2>/dev/null); do
        if window_ready "$id"; then
            SX=$WIN_X SY=$WIN_Y
            return 0
        fi
    done
    return 1
}

source_lines() { grep -c "$1" "$E2E_DIR/source.log" || true; }
drag_accepted() { [ "$(source_lines '^target answers [1-9]')" -gt "$ANSWERS_BEFORE" ]; }
drag_ended() { [ "$(source_lines '^drag ended')" -gt "$ENDS_BEFORE" ]; }

# drag_file_to_slot I [refusal-ok]: press on the drag source, move over the bare screen (where
# nothing accepts), then straight over slot I; wait there until the panel has accepted the drag
# (with refusal-ok: at most half a second), pause and release.
# shellcheck disable=SC2046
drag_file_to_slot() { drag_file_to "slot $1" $(slot_point "$1") "${2:-}"; }

# drag_file_to WHAT X Y [refusal-ok]: the same over a point of the panel's client area.
drag_file_to() {
    ANSWERS_BEFORE=$(source_lines '^target answers [1-9]')
    ENDS_BEFORE=$(source_lines '^drag ended')
    move_to $((SX + 40)) $((SY + 30))
    sleep 0.05
    xdotool mousedown 1
    sleep 0.1
    glide_to $((SX + 40)) $((SY + 300))
    sleep 0.1
    ! drag_accepted || fail "something accepted the drag before it reached the panel"
    # shellcheck disable=SC2046
    move_to $(in_window "$2" "$3")
    if [ "${4:-}" = refusal-ok ]; then
        local k
        for k in $(seq 1 25); do  # half a second
            ! drag_accepted || break
            sleep 0.02
        done
    else
        wait_until "$E2E_TIMEOUT" "the panel to accept the drag over $1" drag_accepted
    fi
    sleep 0.05
    xdotool mouseup 1
    wait_until "$E2E_TIMEOUT" "the drag source to see its drag end" drag_ended
    note "drag over $1: $(tail -n 1 "$E2E_DIR/source.log")"
}
