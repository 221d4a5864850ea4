# shellcheck shell=bash
# Harness of the Wine end-to-end cases: brennik.exe copied into a throwaway folder with its own
# "設定.txt", started under Wine's X11 driver on the private Xvfb display and in the throwaway
# prefix that run.sh prepared, and driven with xdotool. The gestures, the settings file's
# records and the waits are those of the Linux harness (tests/e2e/harness.sh, sourced here);
# what differs under Wine is defined again below. Environment, set by run.sh:
#   DISPLAY, WINEPREFIX      the display and the prefix (fonts and COM stand-ins in place)
#   BRENNIK_EXE              the program to test
#   E2E_BARE_WINDOW          the bare one-button window (tests/e2e-wine/tools/bare_window.cpp)
#   E2E_WINDOW_TEXT          reads what the panel's controls and message boxes show
#   E2E_PROBE                the probe program (tests/platform/windows/com/standin/probe.cpp)
#   E2E_ARTIFACTS            folder for screenshots (optional)
#
# Wine's X11 driver runs "unmanaged" here (HKCU\Software\Wine\X11 Driver, Managed=N): Wine
# draws the window's frame itself, so the frame's close is a click on the title bar's close
# button, as on Windows, and a window the program destroys is unmapped at once. (Managed,
# Wine waits about 2 s for a window manager that is not there before it lets the window go.)
# The X window is then the whole frame: points of the client area are offset by the frame's
# border and caption, which find_panel_window reads from the window's size.

e2e_wine_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/harness.sh
source "$e2e_wine_here/../e2e/harness.sh"

X_WINDOW=$e2e_wine_here/tools/x_window.py
DRAG_SOURCE=$e2e_wine_here/tools/drag_source.py
# Debian's own Python, the one python3-gi is installed for.
SYSTEM_PYTHON=/usr/bin/python3

# The name of the window start_panel waits for.
PANEL_NAME='^Brennik$'
# The panel's client area at 96 DPI.
CLIENT_W=505
CLIENT_H=296

# win_path PATH: the Windows form of an absolute path, as Wine gives it (drive Z: is /).
win_path() {
    local path=${1//\//\\}
    echo "Z:$path"
}

describe_state() {
    local pid
    for pid in "$PANEL_PID" "$SOURCE_PID"; do
        [ -n "$pid" ] || continue
        if [ -e "/proc/$pid" ]; then
            echo "   process $pid: $(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null) $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
        else
            echo "   process $pid: gone"
        fi
    done
    timeout 5 xwininfo -root -children 2>&1 | grep -E '^ +0x.*"' | grep -v '"Default IME"' |
        sed 's/^ */   window /' || true
    if [ -n "$E2E_DIR" ] && [ -n "$PANEL_PID" ] && [ -e "/proc/$PANEL_PID" ]; then
        read_window_text 2>/dev/null && grep -v ': $' "$E2E_DIR/window-text.txt" | sed 's/^/   shows /'
    fi
    [ -s "${STANDIN_LOG:-}" ] && sed 's/^/   stand-in log: /' "$STANDIN_LOG"
    true
}

cleanup_wine() {
    local rc=$?
    local pid
    for pid in "$SOURCE_PID" "$PANEL_PID"; do
        if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    done
    for pid in "$SOURCE_PID" "$PANEL_PID"; do
        if [ -n "$pid" ]; then wait "$pid" 2>/dev/null || true; fi
    done
    # Whatever the case started inside Wine (stand-in servers, probes, message boxes).
    wineserver -k 2>/dev/null || true
    if [ -n "$E2E_DIR" ]; then
        if [ "$rc" -eq 0 ]; then
            rm -rf "$E2E_DIR"
        else
            echo "kept for inspection: $E2E_DIR" >&2
        fi
    fi
    exit "$rc"
}

# setup: a throwaway folder with a copy of the program, a stand-in Notepad.exe beside it (the
# program's folder is searched first for a program started by its bare name), and the
# stand-ins' log; the display and the prefix are run.sh's.
setup() {
    [[ -n ${DISPLAY:-} && -n ${WINEPREFIX:-} ]] || fail "run the cases through run.sh"
    E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/brennik-wine-case.XXXXXX")
    trap cleanup_wine EXIT
    trap 'exit 143' TERM
    trap 'exit 130' INT
    APP=$E2E_DIR/app
    mkdir -p "$APP"
    if [ -n "${BRENNIK_EXE:-}" ]; then
        cp "$BRENNIK_EXE" "$APP/brennik.exe"
    fi
    cp "$E2E_PROBE" "$APP/Notepad.exe"
    SETTINGS=$APP/設定.txt
    STANDIN_LOG=$E2E_DIR/standin.log
    : >"$STANDIN_LOG"
    standin_orders Log "$(win_path "$STANDIN_LOG")"
}

# standin_orders NAME VALUE: one of the orders the stand-ins and the probe read afresh on
# every call (tests/platform/windows/com/standin/standin_protocol.h); a number is a REG_DWORD.
standin_orders() {
    local type=REG_SZ
    [[ $2 =~ ^[0-9]+$ ]] && type=REG_DWORD
    # The first Wine command of a case can meet the previous case's wineserver on its way
    # out (run.sh stops it between the cases): then it is tried again.
    local attempt
    for attempt in 1 2 3; do
        wine reg add 'HKCU\Software\Brennik\StandIn' /v "$1" /t "$type" /d "$2" /f \
            >>"$E2E_DIR/reg.log" 2>&1 && return 0
        echo "attempt $attempt failed" >>"$E2E_DIR/reg.log"
        sleep 0.5
    done
    fail "could not set the stand-ins' order $1"
}

# start_panel: starts the copied program in its folder under Wine and waits until its window
# is mapped.
start_panel() {
    [ -f "$APP/brennik.exe" ] || fail "no brennik.exe to start (BRENNIK_EXE)"
    (cd "$APP" && exec wine ./brennik.exe) >"$E2E_DIR/panel.log" 2>&1 </dev/null &
    PANEL_PID=$!
    wait_until "$E2E_TIMEOUT" "the window \"Brennik\" with a client area of 505x296, mapped" \
        find_panel_window
    note "panel pid $PANEL_PID window $WID, client area at $WX,$WY"
}

# find_panel_window: the program's mapped window named PANEL_NAME whose frame holds a client area of
# 505x296 (a message box has the same caption); sets WID, WX, WY (the client area's top left
# on the screen), FRAME_X, FRAME_Y, FRAME_W, BORDER.
find_panel_window() {
    panel_running || fail "the panel ended before showing its window"
    local id border
    for id in $(xdotool search --all --onlyvisible --pid "$PANEL_PID" --name "$PANEL_NAME" \
        2>/dev/null); do
        window_ready "$id" || continue
        border=$(((WIN_W - CLIENT_W) / 2))
        if [ "$border" -ge 0 ] && [ $((WIN_H - CLIENT_H - border)) -ge "$border" ]; then
            WID=$id FRAME_X=$WIN_X FRAME_Y=$WIN_Y FRAME_W=$WIN_W BORDER=$border
            WX=$((WIN_X + border)) WY=$((WIN_Y + WIN_H - CLIENT_H - border))
            return 0
        fi
    done
    return 1
}

# The frame's close: a click on the close button at the right end of Wine's title bar.
close_from_frame() {
    move_to $((FRAME_X + FRAME_W - BORDER - 9)) $((FRAME_Y + BORDER + 8))
    sleep 0.03
    xdotool mousedown 1
    sleep 0.05
    xdotool mouseup 1
}

close_window() { "$X_WINDOW" close "$1" || fail "could not send WM_DELETE_WINDOW to $1"; }

# await_panel_end: the program ends, and with exit code 0.
await_panel_end() {
    wait_until "$E2E_TIMEOUT" "the program to end" panel_not_running
    local rc=0
    wait "$PANEL_PID" || rc=$?
    PANEL_PID=""
    [ "$rc" -eq 0 ] || fail "the program ended with exit code $rc"
}

# focus_panel: keys go to the window that has the focus; give it to the panel's.
focus_window() { xdotool windowfocus --sync "$1" || fail "could not focus window $1"; }

# ---------------------------------------------------------------------------------------------
# What the window shows, read from inside Wine

# read_window_text: the controls' captions, the box's state and the message boxes' texts, as
# e2e_window_text writes them, into $E2E_DIR/window-text.txt.
read_window_text() {
    wine "$E2E_WINDOW_TEXT" "$(win_path "$E2E_DIR/window-text.txt")" >>"$E2E_DIR/window-text.log" \
        2>&1 </dev/null
}

# shown WHAT: the value one line of it gives ("slot 3", "mode", "stay open", "message").
shown() {
    read_window_text || fail "the panel's window could not be read"
    sed -n "s/^$1: //p" "$E2E_DIR/window-text.txt" | tr -d '\r'
}

# assert_captions: the slot buttons show CAPTION[0..39].
assert_captions() {
    read_window_text || fail "the panel's window could not be read"
    local expected found
    expected=$(for i in $(seq 0 39); do printf 'slot %d: %s\n' "$i" "${CAPTION[i]}"; done)
    found=$(grep '^slot ' "$E2E_DIR/window-text.txt" | tr -d '\r')
    if [ "$expected" != "$found" ]; then
        diff <(echo "$expected") <(echo "$found") | sed 's/^/   /' >&2
        fail "the slot buttons' captions ($1); < expected, > shown"
    fi
}

# ---------------------------------------------------------------------------------------------
# Message boxes

# find_message_box: a mapped window "Brennik" of the panel that is not the panel's; sets BOX_WID.
find_message_box() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$PANEL_PID" --name '^Brennik$' 2>/dev/null); do
        if [ "$id" != "$WID" ]; then
            BOX_WID=$id
            return 0
        fi
    done
    return 1
}

# dismiss_message_box: Return on the focused box presses its OK button. (The key goes to the
# focus: sent to the box's window, its release would find the window gone.)
dismiss_message_box() {
    focus_window "$BOX_WID"
    xdotool key Return
    wait_until "$E2E_TIMEOUT" "the message box to close" message_box_gone
}

# ---------------------------------------------------------------------------------------------
# The stand-ins' log

standin_lines() { tr -d '\r' <"$STANDIN_LOG"; }

# standin_calls: the calls the COM stand-ins saw: without the probe's lines and without the
# interface queries that marshalling makes on its own.
standin_calls() { standin_lines | grep -v -e '^probe ' -e ' qi ' || true; }

standin_has() { standin_lines | grep -q -x -F -- "$1"; }

await_standin_line() {  # await_standin_line LINE
    wait_until "$E2E_TIMEOUT" "the stand-ins' log to show: $1" standin_has "$1"
}

# assert_lines WHAT FOUND EXPECTED-LINES...: FOUND (text) is exactly these lines.
assert_lines() {
    local what=$1 found=$2 expected
    shift 2
    expected=$(printf '%s\n' "$@")
    [ "$found" = "$expected" ] && return 0
    diff <(echo "$expected") <(echo "$found") | sed 's/^/   /' >&2
    fail "$what; < expected, > found"
}

# ---------------------------------------------------------------------------------------------
# A drag from a GTK window (another toolkit than the panel's)

start_drag_source() {
    "$SYSTEM_PYTHON" "$DRAG_SOURCE" "$@" >"$E2E_DIR/source.log" 2>&1 &
    SOURCE_PID=$!
    wait_until "$E2E_TIMEOUT" "the drag source window, mapped" find_source_window
}

# window_part FILE X Y WIDTH HEIGHT: that part of the panel's client area, as the screen shows
# it now, as a PNG file.
window_part() {
    import -window root -crop "$4x$5+$((WX + $2))+$((WY + $3))" +repage "$1" ||
        fail "could not take a picture of the window"
}

# pixels_differing A B: how many pixels of two pictures of one size differ (beyond a tenth of
# each colour's range).
pixels_differing() {
    local count
    # compare ends with 1 when the pictures differ, which is an answer here.
    count=$(compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1) || true
    echo "${count%%[^0-9]*}"
}

# screenshot_window NAME: the panel's window (frame included) as NAME.png in E2E_ARTIFACTS.
screenshot_window() {
    [ -n "${E2E_ARTIFACTS:-}" ] || return 0
    mkdir -p "$E2E_ARTIFACTS"
    import -window "$WID" "$E2E_ARTIFACTS/$1.png" || note "screenshot failed"
}
