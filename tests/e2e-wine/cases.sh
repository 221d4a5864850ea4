#!/usr/bin/env bash
# End-to-end cases of brennik.exe under Wine. Usage: cases.sh CASE (one of the case_* functions
# below) with the environment run.sh sets; cases.sh --list names them. Run them with
#   tests/e2e-wine/run.sh BUILD-MINGW [CASE...]
# start_panel is the Wine harness's, without arguments, not the Linux one it replaces.
# shellcheck disable=SC2119
here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" = --list ]; then
    sed -n "s/^case_\([a-z_0-9]*\)() {.*/\1/p" "$0"
    exit 0
fi
# shellcheck source=tests/e2e-wine/harness.sh
source "$here/harness.sh"

# A settings file with a slot for each way of opening, its paths as Wine names them, with
# blanks and Japanese characters; each target exists unless said otherwise.
fill_slots() {
    DATA="$E2E_DIR/資料 フォルダ"
    mkdir -p "$DATA/ツール フォルダ" "$DATA/メモ 帳" "$DATA/ポータル"
    clear_slots
    # A program; ツール.exe is what an unquoted command line would start instead.
    PROGRAM="$DATA/ツール フォルダ/記録 プローブ.exe"
    cp "$E2E_PROBE" "$PROGRAM"
    cp "$E2E_PROBE" "$DATA/ツール.exe"
    set_slot 0 "記録プローブ" "$PROGRAM"
    set_slot 3 "やること" "$DATA/メモ 帳/やること 一覧.TXT"
    set_slot 5 "予算 2024" "$DATA/予算 2024.XLS"
    set_slot 7 "お知らせ" "$DATA/お知らせ 第1回.doc"
    set_slot 12 "社内ポータル" "$DATA/ポータル/index.Htm"
    # Opened through the shell's association: the probe is registered for this extension.
    set_slot 20 "予算表" "$DATA/予算表 2024.brennikprobe"
    set_slot 39 "無いツール" "$DATA/無いツール.exe"
    local i
    for i in 3 5 7 12 20; do
        printf 'probe\r\n' >"${UNIX_PATH[i]}"
    done
    write_settings
    ORIGINAL=$E2E_DIR/original.txt
    cp "$SETTINGS" "$ORIGINAL"
}

declare -a UNIX_PATH
set_slot() {  # set_slot I CAPTION UNIX-PATH: the slot holds the path in Wine's form
    CAPTION[$1]=$2
    TARGET[$1]=$(win_path "$3")
    UNIX_PATH[$1]=$3
}

swap_slots() {  # swap_slots I J: what a saved swap does to the records
    local c=${CAPTION[$1]} t=${TARGET[$1]}
    CAPTION[$1]=${CAPTION[$2]}
    TARGET[$1]=${TARGET[$2]}
    CAPTION[$2]=$c
    TARGET[$2]=$t
}

# The probe's lines when it was started as the program PATH with the command line CMDLINE and
# the given arguments.
probe_lines() {  # probe_lines PROGRAM CMDLINE ARG...
    local program=$1 cmdline=$2 k=1
    shift 2
    echo "probe start module=$program show=1"
    echo "probe cmdline=$cmdline"
    for arg in "$@"; do
        echo "probe arg$k=$arg"
        k=$((k + 1))
    done
    echo "probe end"
}

assert_probe_lines() {  # assert_probe_lines WHAT PROGRAM CMDLINE ARG...
    local what=$1 expected
    shift
    expected=$(probe_lines "$@")
    await_standin_line "probe end"
    mapfile -t lines <<<"$expected"
    assert_lines "$what" "$(standin_lines)" "${lines[@]}"
}

# ---------------------------------------------------------------------------------------------
# Start-up

# The captions of the settings file stand on their buttons at start-up (slot numbers down each
# column); entering edit mode changes only the mode button. The pictures of docs/ come from here.
case_captions_from_the_settings_file() {
    clear_slots
    local i names=(経費精算 週報 議事録 見積書.final 社内ポータル 電卓 "" "" 売上集計 作業手順書 メモ
        "" "" "" "" "" "Budget Q3" README "" "" "" "" "" "" 写真)
    for i in "${!names[@]}"; do
        [ -z "${names[i]}" ] || set_slot "$i" "${names[i]}" "$DATA/${names[i]}.pdf"
    done
    set_slot 39 "最後の枠" "$DATA/最後の枠.png"
    write_settings
    cp "$SETTINGS" "$ORIGINAL"
    start_panel
    assert_captions "at start-up"
    [ "$(shown mode)" = "" ] || fail "the mode button has a caption at start-up"
    [ "$(shown close)" = "閉じる" ] || fail "the close button does not show 閉じる"
    screenshot_window windows-normal-mode
    click_mode_button
    [ "$(shown mode)" = "登録" ] || fail "the mode button does not show 登録 in edit mode"
    assert_captions "in edit mode"
    move_to 0 0  # the pointer off the window
    sleep 0.2
    screenshot_window windows-edit-mode
    close_from_frame
    await_panel_end
    assert_settings "$ORIGINAL" "starting and closing from the frame must not write the file"
}

# Another program saves the settings file (a new file renamed over it) while the panel shows
# it: slot 7's caption changes without a click.
case_caption_follows_the_changed_file() {
    start_panel
    CAPTION[7]="お知らせ 第2回"
    settings_bytes >"$E2E_DIR/saved-elsewhere.txt"
    mv "$E2E_DIR/saved-elsewhere.txt" "$SETTINGS"
    wait_until 15 "slot 7 to show ${CAPTION[7]}" slot_shows 7 "${CAPTION[7]}"
    assert_captions "after the file changed"
    close_from_frame
    await_panel_end
}

slot_shows() { [ "$(shown "slot $1")" = "$2" ]; }

# ---------------------------------------------------------------------------------------------
# Normal mode: opening

# A click on a program's slot starts it by its whole path, with window style 1, and the panel
# ends; the settings file is not written.
case_program_slot_starts_it_and_ends() {
    start_panel
    screenshot_window normal-mode
    click_slot 0
    assert_probe_lines "the program's start" "${TARGET[0]}" "\"${TARGET[0]}\""
    await_panel_end
    assert_settings "$ORIGINAL" "opening must not write the file"
}

# With the stay-open box ticked the panel stays after each opening, and ends from the frame.
case_stay_open_box_keeps_panel() {
    start_panel
    [ "$(shown 'stay open')" = 0 ] || fail "the stay-open box is ticked at start-up"
    click_stay_open_box
    [ "$(shown 'stay open')" = 1 ] || fail "a click on the stay-open box did not tick it"
    click_slot 0
    await_standin_line "probe end"
    assert_panel_stays 1
    click_slot 3
    wait_until "$E2E_TIMEOUT" "Notepad to start" standin_has "probe arg1=${TARGET[3]}"
    assert_panel_stays 1
    close_from_frame
    await_panel_end
    assert_settings "$ORIGINAL" "opening must not write the file"
}

# A text file goes to "Notepad.exe" with the path in quotation marks; the Notepad.exe beside the
# program is the one started, before Wine's own.
case_text_slot_starts_notepad_beside_the_program() {
    start_panel
    click_slot 3
    assert_probe_lines "Notepad's start" "$(win_path "$APP/Notepad.exe")" \
        "Notepad.exe \"${TARGET[3]}\"" "${TARGET[3]}"
    await_panel_end
}

# The calls the COM stand-ins see for one route, as the launcher's tests over COM expect them.
route_calls() {  # route_calls ROUTE PATH
    case $1 in
        spreadsheet)
            printf '%s\n' \
                'Excel.Application create' \
                'Excel.Application get Workbooks lcid=1024 names-lcid=1024 ()' \
                'Workbooks create' \
                "Workbooks call Open lcid=1033 names-lcid=1033 (bstr:\"$2\")" \
                'Workbook create' \
                'Workbook release' \
                'Workbooks release' \
                'Excel.Application put Visible lcid=1033 names-lcid=1033 (bool:True)' \
                'Excel.Application release'
            ;;
        document)
            printf '%s\n' \
                'Word.Application create' \
                'Word.Application get Documents lcid=1024 names-lcid=1024 ()' \
                'Documents create' \
                "Documents call Open lcid=1024 names-lcid=1024 (bstr:\"$2\")" \
                'Document create' \
                'Documents release' \
                'Word.Application put Visible lcid=1024 names-lcid=1024 (bool:True)' \
                'Word.Application release' \
                'Document release'
            ;;
        web-page)
            printf '%s\n' \
                'InternetExplorer.Application create' \
                "InternetExplorer.Application call Navigate lcid=1024 names-lcid=1024 (bstr:\"$2\")" \
                'InternetExplorer.Application put Visible lcid=1024 names-lcid=1024 (bool:True)' \
                'InternetExplorer.Application release'
            ;;
    esac
}

# The typed interface a route asks its server for, as the stand-in logs the query.
route_query() {
    case $1 in
        spreadsheet) echo 'Excel.Application qi {000208D5-0000-0000-C000-000000000046}' ;;
        document) echo 'Word.Application qi {00020970-0000-0000-C000-000000000046}' ;;
        web-page) echo '' ;;
    esac
}

# route_reaches_its_server ROUTE SLOT: a click on the slot makes the route's stand-in server
# see exactly its calls, then the panel ends.
route_reaches_its_server() {
    local route=$1 slot=$2 expected
    expected=$(route_calls "$route" "${TARGET[slot]}")
    start_panel
    click_slot "$slot"
    await_standin_line "$(tail -n 1 <<<"$expected")"
    sleep 0.2  # a call after the last, which would be a fault, has time to show
    mapfile -t lines <<<"$expected"
    assert_lines "the $route route's calls" "$(standin_calls)" "${lines[@]}"
    local query
    query=$(route_query "$route")
    [ -z "$query" ] || standin_has "$query" || fail "the $route route did not ask for: $query"
    await_panel_end
    assert_settings "$ORIGINAL" "opening must not write the file"
}

case_spreadsheet_route_reaches_excel() { route_reaches_its_server spreadsheet 5; }
case_document_route_reaches_word() { route_reaches_its_server document 7; }
case_web_page_route_reaches_the_browser() { route_reaches_its_server web-page 12; }

# The fallback goes through Wine's own WScript.Shell: "Run" opens the file with the program its
# type is registered to (the probe), waits until that has ended, and only then the panel ends.
case_fallback_runs_through_the_script_shell() {
    standin_orders ProbeSleepMs 3000
    start_panel
    click_slot 20
    await_standin_line "probe arg1=${TARGET[20]}"
    assert_panel_stays 1  # "Run" is still waiting for the probe
    standin_has "probe end" && fail "the probe ended early; the wait shows nothing"
    await_panel_end
    # The panel ended after the probe: its last line was written before "Run" returned.
    assert_lines "the probe's lines when the panel has ended" "$(standin_lines)" \
        "probe start module=$(win_path "$E2E_PROBE") show=1" \
        "probe cmdline=\"$(win_path "$E2E_PROBE")\" \"${TARGET[20]}\"" \
        "probe arg1=${TARGET[20]}" "probe end"
}

# While "Run" waits for the probe, which shows a window of its own in front, a click on the
# mode button and one on the program's slot are dropped for good: nothing else was started,
# the file is as it was, and the panel ends after the probe as before.
case_clicks_during_a_run_are_not_carried_out() {
    standin_orders ProbeSleepMs 3000
    standin_orders ProbeWindow 1
    start_panel
    click_slot 20
    await_standin_line "probe arg1=${TARGET[20]}"
    click_mode_button
    click_slot 0
    await_panel_end
    assert_lines "the probe's lines when the panel has ended" "$(standin_lines)" \
        "probe start module=$(win_path "$E2E_PROBE") show=1" \
        "probe cmdline=\"$(win_path "$E2E_PROBE")\" \"${TARGET[20]}\"" \
        "probe arg1=${TARGET[20]}" "probe end"
    assert_settings "$ORIGINAL" "a click during the wait must not save or change the file"
}

# After a waited-for "Run" whose program showed a window in front, the focus is back on the
# slot that was clicked: Shift+Tab then Space opens the slot before it.
case_focus_returns_to_the_slot_after_a_run() {
    set_slot 19 "記録プローブ" "$PROGRAM"
    write_settings
    standin_orders ProbeSleepMs 1000
    standin_orders ProbeWindow 1
    start_panel
    click_stay_open_box
    click_slot 20
    await_standin_line "probe end"
    assert_panel_stays 0.5
    : >"$STANDIN_LOG"
    xdotool key shift+Tab
    sleep 0.1
    xdotool key space
    assert_probe_lines "the start of the slot before the one clicked" "${TARGET[19]}" \
        "\"${TARGET[19]}\""
    assert_panel_stays 0.3
    close_from_frame
    await_panel_end
}

# failure_keeps_the_panel SLOT TEXT [LAST-CALL]: a click on the slot brings up a message box
# captioned "Brennik" whose text holds TEXT (and the COM stand-ins' last call is LAST-CALL); the
# panel stays whatever the box says, and goes on working once the box is dismissed: a click on
# the program's slot starts it and the panel ends.
failure_keeps_the_panel() {
    local slot=$1 text=$2 last=${3:-} message
    start_panel
    click_slot "$slot"
    wait_until "$E2E_TIMEOUT" "a message box of the panel" find_message_box
    message=$(shown message)
    [[ $message == *"$text"* ]] || fail "the message does not say: $text; it says: $message"
    if [ -n "$last" ]; then
        assert_lines "the stand-ins' last call" "$(standin_calls | tail -n 1)" "$last"
    fi
    dismiss_message_box
    assert_panel_stays 0.5
    : >"$STANDIN_LOG"
    standin_orders Fail ""
    click_slot 0
    await_standin_line "probe end"
    await_panel_end
    assert_settings "$ORIGINAL" "a failed opening must not write the file"
}

# A program that cannot be started: the message names it.
case_failed_start_shows_a_message_and_the_panel_stays() {
    failure_keeps_the_panel 39 "「${TARGET[39]}」を起動できません"
}

# A workbook Excel cannot open: the message names the file; by then Excel has been released.
case_failed_workbook_shows_a_message_and_the_panel_stays() {
    standin_orders Fail Workbooks.Open
    failure_keeps_the_panel 5 "「${TARGET[5]}」を開けませんでした" "Excel.Application release"
}

# visible_windows_of_the_panel: how many windows the panel's process shows (its own, its boxes,
# and any box Wine's shell would put up for it).
visible_windows_of_the_panel() {
    xdotool search --all --onlyvisible --pid "$PANEL_PID" --name '.*' 2>/dev/null | wc -l
}

# A fallback target on a drive that is not there: the panel's own message names it, the shell
# shows no box of its own, nothing is started, and the panel stays.
case_missing_fallback_target_shows_only_the_panels_message() {
    CAPTION[21]="なし"
    TARGET[21]='C:\ない\なし.zzz'
    write_settings
    cp "$SETTINGS" "$ORIGINAL"
    start_panel
    click_slot 21
    wait_until "$E2E_TIMEOUT" "a message box of the panel" find_message_box
    local message
    message=$(shown message)
    [[ $message == *"「${TARGET[21]}」を開けませんでした"* ]] ||
        fail "the message does not name the target; it says: $message"
    sleep 0.5  # a box of the shell's own would show by now
    [ "$(visible_windows_of_the_panel)" -eq 2 ] ||
        fail "besides the panel and its message, $(($(visible_windows_of_the_panel) - 2)) window(s) show"
    dismiss_message_box
    assert_panel_stays 0.5
    [ -z "$(standin_lines)" ] || fail "something was started: $(standin_lines)"
    close_from_frame
    await_panel_end
}

# The pointer resting on a slot brings up its tooltip, a window of the panel's own beside the
# panel; the screenshot shows it with the stay-open box's focus mark (Shift+Tab from slot 0).
case_resting_pointer_shows_a_tooltip() {
    start_panel
    focus_window "$WID"
    xdotool key shift+Tab
    # shellcheck disable=SC2046
    move_to $(in_window $(slot_point 12))
    wait_until "$E2E_TIMEOUT" "a tooltip window of the panel" tooltip_shown
    screenshot tooltip-and-focus-mark
    close_from_frame
    await_panel_end
}

# Components taken from the prefix and put back at the end of the case, whatever its outcome.
STANDIN_SERVER=$(dirname "$E2E_PROBE")/brennik_standin_server.exe
remove_office_and_browser() {
    # The prefix's own association of .htm, if it has one, is kept to be put back.
    if wine reg query 'HKCR\.htm' >>"$E2E_DIR/reg.log" 2>&1; then
        wine reg export 'HKCR\.htm' "$(win_path "$E2E_DIR/htm.reg")" /y >>"$E2E_DIR/reg.log" 2>&1 ||
            fail "could not keep the .htm association"
    fi
    trap 'rc=$?; put_back_office_and_browser; (exit $rc); cleanup_wine' EXIT
    local key
    for key in 'HKCR\CLSID\{00024500-0000-0000-C000-000000000046}' 'HKCR\Word.Application' \
        'HKCR\InternetExplorer.Application'; do
        wine reg delete "$key" /f >>"$E2E_DIR/reg.log" 2>&1 || fail "could not remove $key"
    done
    # The types open with the probe, as they would with the programs Windows associates.
    for key in 'HKCR\.xls' 'HKCR\.doc' 'HKCR\.htm'; do
        wine reg add "$key" /ve /d Brennik.Probe /f >>"$E2E_DIR/reg.log" 2>&1 ||
            fail "could not associate $key"
    done
}
put_back_office_and_browser() {
    {
        wine reg delete 'HKCR\.xls' /f
        wine reg delete 'HKCR\.doc' /f
        wine reg delete 'HKCR\.htm' /f
        if [ -f "$E2E_DIR/htm.reg" ]; then
            wine reg import "$(win_path "$E2E_DIR/htm.reg")"
        fi
        wine "$STANDIN_SERVER" /RegServer
    } >>"$E2E_DIR/reg.log" 2>&1
}

# Without Excel, Word and the browser object, a spreadsheet, a document and a web page open with
# the programs associated with their types (the probe), with window style 1; no message shows.
case_association_opens_without_office_or_the_browser() {
    remove_office_and_browser
    start_panel
    click_stay_open_box
    local slot
    for slot in 5 7 12; do
        : >"$STANDIN_LOG"
        click_slot "$slot"
        assert_probe_lines "slot $slot opened with its associated program" \
            "$(win_path "$E2E_PROBE")" "\"$(win_path "$E2E_PROBE")\" \"${TARGET[slot]}\"" \
            "${TARGET[slot]}"
        find_message_box && fail "a message shows: $(shown message)"
        assert_panel_stays 0.2
    done
    close_from_frame
    await_panel_end
}

# tooltip_shown: besides the panel's window, one more of its windows shows.
tooltip_shown() {
    [ "$(xdotool search --all --onlyvisible --pid "$PANEL_PID" 2>/dev/null | grep -cvx "$WID")" -ge 1 ]
}

# ---------------------------------------------------------------------------------------------
# Edit mode

# A swap and a clear change only the buttons until edit mode is left, which saves them.
case_swap_and_clear_saved_on_leaving_edit_mode() {
    start_panel
    click_mode_button
    [ "$(shown mode)" = "登録" ] || fail "the mode button does not show 登録 in edit mode"
    click_slot 3  # opens nothing in edit mode
    drag_slot_to_slot 0 12
    drag_slot_to_discard 5
    swap_slots 0 12
    CAPTION[5]=""
    TARGET[5]=""
    assert_captions "after a swap and a clear in edit mode"
    screenshot_window edit-mode
    assert_settings "$ORIGINAL" "a swap or a clear alone must not write the file"
    expect_file "$E2E_DIR/edited.txt"
    click_mode_button
    await_settings "$E2E_DIR/edited.txt" "records 0 and 12 exchanged, record 5 emptied"
    [ "$(shown mode)" = "" ] || fail "the mode button keeps a caption in normal mode"
    assert_panel_stays 0.3
    close_from_frame
    await_panel_end
    assert_settings "$E2E_DIR/edited.txt" "closing from the frame must not save again"
    [ ! -s "$STANDIN_LOG" ] || fail "something was opened in edit mode"
}

# 閉じる saves the arrangement shown, in edit mode without leaving it first, and ends.
case_close_button_saves_and_ends() {
    start_panel
    click_mode_button
    drag_slot_to_slot 7 39
    swap_slots 7 39
    expect_file "$E2E_DIR/swapped.txt"
    click_close_button
    await_panel_end
    assert_settings "$E2E_DIR/swapped.txt" "閉じる saves records 7 and 39 exchanged"
}

# 閉じる with nothing changed ends without writing: the file keeps its bytes and its time.
case_close_button_writes_nothing_unchanged() {
    touch -d '2001-02-03 04:05:06' "$SETTINGS"
    local before
    before=$(stat -c %Y "$SETTINGS")
    start_panel
    click_close_button
    await_panel_end
    assert_settings "$ORIGINAL" "閉じる with nothing changed keeps the records"
    [ "$(stat -c %Y "$SETTINGS")" -eq "$before" ] || fail "閉じる wrote the unchanged settings file"
}

# assert_close_question: the box BOX_WID asks whether to close without saving, with はい and
# いいえ (Japanese whatever Wine's language), いいえ the default.
assert_close_question() {
    local message
    message=$(shown message)
    [[ $message == *"保存できませんでした。保存せずに閉じますか？" ]] ||
        fail "the question does not ask to close without saving; it says: $message"
    [ "$(shown buttons)" = "はい|いいえ" ] || fail "the question's buttons are: $(shown buttons)"
    [ "$(shown default)" = "いいえ" ] || fail "the question's default is: $(shown default)"
}

# A read-only settings file: 閉じる after a swap asks whether to close without saving. いいえ
# (Return, the default) and Esc keep the panel and its arrangement; はい (Tab to it, Space) ends
# it. The file keeps its records.
case_read_only_file_asks_before_closing() {
    chmod 444 "$SETTINGS"
    start_panel
    click_mode_button
    drag_slot_to_slot 7 39
    swap_slots 7 39
    local key
    for key in Return Escape; do
        click_close_button
        wait_until "$E2E_TIMEOUT" "the question of the panel" find_message_box
        assert_close_question
        [ "$key" = Escape ] || screenshot read-only-file-question
        focus_window "$BOX_WID"
        xdotool key "$key"
        wait_until "$E2E_TIMEOUT" "the question to close" message_box_gone
        assert_panel_stays 0.3
        assert_captions "the arrangement kept after $key"
    done
    click_close_button
    wait_until "$E2E_TIMEOUT" "the question of the panel" find_message_box
    focus_window "$BOX_WID"
    xdotool key --delay 20 Tab space
    await_panel_end
    chmod 644 "$SETTINGS"
    assert_settings "$ORIGINAL" "closing without saving must leave the file whole"
}

# Closing from the frame after an unsaved swap ends the panel and saves nothing.
case_frame_close_saves_nothing() {
    start_panel
    click_mode_button
    drag_slot_to_slot 0 20
    swap_slots 0 20
    assert_captions "after a swap"
    close_from_frame
    await_panel_end
    assert_settings "$ORIGINAL" "closing from the frame must not save"
}

# A file dragged from a GTK window through XDND onto slot 30 in edit mode becomes its target at
# once, under the path Wine gives it (drive Z:); leaving edit mode keeps it.
case_file_dragged_from_gtk_is_registered() {
    local dropped="$E2E_DIR/ドロップ 元/議事録 第2回.final.xls"
    mkdir -p "$(dirname "$dropped")"
    : >"$dropped"
    start_panel
    click_mode_button
    start_drag_source "$dropped"
    drag_file_to_slot 30
    CAPTION[30]="議事録 第2回.final"
    TARGET[30]=$(win_path "$dropped")
    expect_file "$E2E_DIR/dropped.txt"
    await_settings "$E2E_DIR/dropped.txt" "record 30 takes the dropped file"
    assert_captions "after the drop"
    click_mode_button
    sleep 0.3
    assert_settings "$E2E_DIR/dropped.txt" "leaving edit mode keeps the dropped file"
    close_from_frame
    await_panel_end
}

# ---------------------------------------------------------------------------------------------
# The harness itself, against the bare one-button window: a file dragged from the GTK window
# arrives with its Wine path, a click on the button ends the window, so does the frame's close.
case_bare_window_takes_click_drop_and_close() {
    local dropped="$E2E_DIR/ドロップ 元/議事録 第2回.txt" drops=$E2E_DIR/drops.txt
    mkdir -p "$(dirname "$dropped")"
    : >"$dropped"
    start_bare_window "$(win_path "$drops")"
    start_drag_source "$dropped"
    drag_file_to "the bare window" 250 150
    wait_until "$E2E_TIMEOUT" "the drop to be logged" test -s "$drops"
    assert_lines "the dropped path" "$(cat "$drops")" "$(win_path "$dropped")"
    click_at $((16 + 44)) $((8 + 12))
    await_panel_end
    start_bare_window
    close_from_frame
    await_panel_end
}

start_bare_window() {  # start_bare_window [DROP-LOG]
    (cd "$E2E_DIR" && exec wine "$E2E_BARE_WINDOW" "$@") >"$E2E_DIR/bare.log" 2>&1 </dev/null &
    PANEL_PID=$!
    PANEL_NAME='^bare window$'
    wait_until "$E2E_TIMEOUT" "the bare window, mapped" find_panel_window
}

main() {
    local name=${1:-}
    declare -F "case_$name" >/dev/null || fail "no such case: $name"
    setup
    [ -z "${BRENNIK_EXE:-}" ] || fill_slots
    "case_$name"
    note "passed: $name"
}

main "$@"
