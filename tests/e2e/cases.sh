#!/usr/bin/env bash
# End-to-end cases of the panel. Usage: cases.sh CASE (one of the case_* functions below), with
# the environment that harness.sh names; ctest sets it (`ctest -L e2e`). By hand, e.g.:
#   BRENNIK_PROGRAM=build/src/window/brennik E2E_SEND_DELETE=build/tests/e2e/e2e_send_delete \
#   E2E_DRAG_SOURCE=build/tests/e2e/e2e_drag_source bash tests/e2e/cases.sh click_opens_and_ends
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/harness.sh
source "$here/harness.sh"

# A settings file with a few slots in use, paths with blanks and Japanese characters; the files
# exist but are not executable, so every opening goes to xdg-open.
fill_slots() {
    DOCS="$E2E_DIR/資料 フォルダ"
    mkdir -p "$DOCS"
    clear_slots
    CAPTION[0]="経費精算"
    TARGET[0]="$DOCS/経費精算 2026年.pdf"
    CAPTION[3]="週報"
    TARGET[3]="$DOCS/週報 第3週.odt"
    CAPTION[5]="作業手順書"
    TARGET[5]="$DOCS/作業 手順書.pdf"
    CAPTION[7]="Budget Q3"
    TARGET[7]="$DOCS/Budget Q3.ods"
    CAPTION[12]="古い資料"
    TARGET[12]="$DOCS/古い資料.pdf"
    CAPTION[39]="最後の枠"
    TARGET[39]="$DOCS/最後の枠.png"
    local i
    for i in 0 3 5 7 12 39; do
        : >"${TARGET[i]}"
    done
    write_settings
    ORIGINAL=$E2E_DIR/original.txt
    cp "$SETTINGS" "$ORIGINAL"
}

swap_slots() {  # swap_slots I J: what a saved swap does to the records
    local c=${CAPTION[$1]} t=${TARGET[$1]}
    CAPTION[$1]=${CAPTION[$2]}
    TARGET[$1]=${TARGET[$2]}
    CAPTION[$2]=$c
    TARGET[$2]=$t
}

# A plain click on a slot with a caption opens its target and ends the panel.
case_click_opens_and_ends() {
    start_panel
    click_slot 5
    await_open_log "${TARGET[5]}"
    await_panel_end
    assert_settings "$ORIGINAL" "opening must not write the file"
}

# With the stay-open box ticked a click opens the slot and the panel stays for the next one.
case_stay_open_box_keeps_panel() {
    start_panel
    click_stay_open_box
    click_slot 7
    await_open_log "${TARGET[7]}"
    assert_panel_stays 1
    click_slot 0
    await_open_log "${TARGET[7]}" "${TARGET[0]}"
    assert_panel_stays 0.3
    close_from_frame
    await_panel_end
    assert_settings "$ORIGINAL" "opening must not write the file"
}

# One press, one opening, with the stay-open box ticked: a double click on a slot opens it
# once, and so does Return held down on the focused slot (the keyboard's repeat) a while later;
# a click on another slot opens it, and one back on the first slot opens that again.
case_one_press_one_opening() {
    start_panel
    click_stay_open_box
    double_click_slot 7
    await_open_log "${TARGET[7]}"
    sleep 0.5
    assert_open_log "${TARGET[7]}"
    # The click gave slot 7 the focus.
    xdotool windowfocus --sync "$WID"
    xdotool keydown Return
    sleep 1.2
    xdotool keyup Return
    sleep 0.5
    assert_open_log "${TARGET[7]}" "${TARGET[7]}"
    click_slot 0
    click_slot 7
    await_open_log "${TARGET[7]}" "${TARGET[7]}" "${TARGET[0]}" "${TARGET[7]}"
    assert_panel_stays 0.3
    close_from_frame
    await_panel_end
    assert_settings "$ORIGINAL" "opening must not write the file"
}

# Pressing on slot 3 and releasing over slot 7 opens slot 7.
case_release_on_other_slot_opens_it() {
    start_panel
    drag_slot_to_slot 3 7
    await_open_log "${TARGET[7]}"
    await_panel_end
}

# A swap in edit mode reaches the file when edit mode is left; 閉じる then has nothing to save.
case_swap_saved_on_leaving_edit_mode() {
    start_panel
    click_mode_button
    click_slot 0  # opens nothing in edit mode
    drag_slot_to_slot 3 7
    sleep 0.3
    screenshot swap-in-edit-mode
    assert_settings "$ORIGINAL" "a swap alone must not write the file"
    swap_slots 3 7
    expect_file "$E2E_DIR/swapped.txt"
    click_mode_button
    await_settings "$E2E_DIR/swapped.txt" "records 3 and 7 exchanged"
    assert_panel_stays 0.3
    click_close_button
    await_panel_end
    assert_settings "$E2E_DIR/swapped.txt" "閉じる keeps the arrangement saved"
    assert_nothing_opened
}

# A slot dragged onto the discard area in edit mode is saved empty when edit mode is left.
case_clear_on_discard_area_saved() {
    start_panel
    click_mode_button
    drag_slot_to_discard 5
    sleep 0.3
    assert_settings "$ORIGINAL" "a clear alone must not write the file"
    # A cleared slot is saved without caption and path.
    CAPTION[5]=""
    TARGET[5]=""
    expect_file "$E2E_DIR/cleared.txt"
    click_mode_button
    await_settings "$E2E_DIR/cleared.txt" "record 5 emptied"
    assert_panel_stays 0.3
    close_from_frame
    await_panel_end
    assert_nothing_opened
}

# Closing from the frame after an unsaved swap ends the panel and leaves the file as it was.
case_frame_close_discards_swap() {
    start_panel
    click_mode_button
    drag_slot_to_slot 3 7
    sleep 0.3
    close_from_frame
    await_panel_end
    assert_settings "$ORIGINAL" "closing from the frame must not save"
    assert_nothing_opened
}

# A file dragged from another program through XDND onto slot 12 in edit mode becomes its target
# at once; leaving edit mode keeps it (so the button shows the new caption); a click opens it.
case_file_dropped_from_other_program() {
    local dropped_dir="$E2E_DIR/ドロップ 元"
    local dropped="$dropped_dir/議事録 第2回.txt"
    mkdir -p "$dropped_dir"
    : >"$dropped"
    start_panel
    click_mode_button
    start_drag_source "$dropped"
    drag_file_to_slot 12
    CAPTION[12]="議事録 第2回"
    TARGET[12]=$dropped
    expect_file "$E2E_DIR/dropped.txt"
    await_settings "$E2E_DIR/dropped.txt" "record 12 takes the dropped file"
    screenshot file-dropped-on-slot-12
    click_mode_button
    sleep 0.3
    assert_settings "$E2E_DIR/dropped.txt" "saving keeps the new caption of button 12"
    click_slot 12
    await_open_log "$dropped"
    await_panel_end
}

# A folder (no extension) dropped on a slot in edit mode takes the folder's whole name.
case_folder_dropped_takes_its_name() {
    local folder="$E2E_DIR/写真 2026.夏/旅行 アルバム"
    mkdir -p "$folder"
    start_panel
    click_mode_button
    start_drag_source "$folder"
    drag_file_to_slot 39
    CAPTION[39]="旅行 アルバム"
    TARGET[39]=$folder
    expect_file "$E2E_DIR/dropped.txt"
    await_settings "$E2E_DIR/dropped.txt" "record 39 takes the folder"
    click_mode_button
    sleep 0.3
    assert_settings "$E2E_DIR/dropped.txt" "saving keeps the new caption of button 39"
    close_from_frame
    await_panel_end
}

# A dropped name that code page 932 cannot hold is refused with a message; nothing changes,
# neither the button (leaving edit mode saves the old caption) nor the file.
case_unstorable_dropped_name_refused() {
    local dropped="$E2E_DIR/한국어 메모.txt"
    : >"$dropped"
    start_panel
    click_mode_button
    start_drag_source "$dropped"
    drag_file_to_slot 12
    wait_until "$E2E_TIMEOUT" "a message box of the panel" find_message_box
    screenshot unstorable-name-message
    close_window "$BOX_WID"
    wait_until "$E2E_TIMEOUT" "the message box to close" message_box_gone
    assert_settings "$ORIGINAL" "a refused drop must not write the file"
    click_mode_button
    sleep 0.3
    assert_settings "$ORIGINAL" "button 12 keeps its caption"
    close_from_frame
    await_panel_end
}

# 閉じる in normal mode with nothing changed ends without writing: the file keeps its bytes and
# its time.
case_close_button_writes_nothing_unchanged() {
    touch -d '2001-02-03 04:05:06' "$SETTINGS"
    local before
    before=$(stat -c %Y "$SETTINGS")
    start_panel
    click_close_button
    await_panel_end
    assert_settings "$ORIGINAL" "閉じる with nothing changed keeps the records"
    [ "$(stat -c %Y "$SETTINGS")" -eq "$before" ] || fail "閉じる wrote the unchanged settings file"
    assert_nothing_opened
}

# In edit mode, a slot released over the mode button, 閉じる, the stay-open box, the background
# or outside the window changes nothing: the mode stays (the next drag swaps), nothing is saved.
case_edit_mode_ignores_releases_elsewhere() {
    start_panel
    click_mode_button
    touch -d '2001-02-03 04:05:06' "$SETTINGS"
    local before
    before=$(stat -c %Y "$SETTINGS")
    # shellcheck disable=SC2046
    drag_between $(slot_point 3) $(mode_point)
    # shellcheck disable=SC2046
    drag_between $(slot_point 3) $(close_point)
    # shellcheck disable=SC2046
    drag_between $(slot_point 3) $(check_point)
    # shellcheck disable=SC2046
    drag_between $(slot_point 3) 300 150
    # shellcheck disable=SC2046
    drag_between $(slot_point 3) 600 -100
    assert_panel_stays 0.3
    [ "$(stat -c %Y "$SETTINGS")" -eq "$before" ] || fail "the settings file was written"
    drag_slot_to_slot 3 7
    swap_slots 3 7
    expect_file "$E2E_DIR/swapped.txt"
    click_mode_button
    await_settings "$E2E_DIR/swapped.txt" "records 3 and 7 exchanged: edit mode had stayed"
    close_from_frame
    await_panel_end
    assert_nothing_opened
}

# Tab to slot 3 and Space opens it as a click does, and the panel ends.
case_keyboard_opens_a_slot() {
    start_panel
    xdotool windowfocus --sync "$WID"
    xdotool key --delay 20 Tab Tab Tab space
    await_open_log "${TARGET[3]}"
    await_panel_end
    assert_settings "$ORIGINAL" "opening must not write the file"
}

# In normal mode Ctrl+arrows and Delete do nothing; Tab to the mode button and Space switch to
# edit mode, where Ctrl+Down and Ctrl+Right move slot 3's caption with the focus and Delete
# clears where it landed; leaving edit mode saves it.
case_keyboard_edits_slots() {
    start_panel
    xdotool windowfocus --sync "$WID"
    xdotool key --delay 20 ctrl+Down ctrl+Right Delete
    local tabs
    tabs=$(printf 'Tab %.0s' $(seq 1 40))
    # shellcheck disable=SC2086
    xdotool key --delay 5 $tabs space
    # From the mode button past 閉じる and the stay-open box round to slot 0, then to slot 3.
    xdotool key --delay 20 Tab Tab Tab Tab Tab Tab
    xdotool key --delay 20 ctrl+Down ctrl+Right
    sleep 0.2
    screenshot keyboard-in-edit-mode
    assert_settings "$ORIGINAL" "gestures alone must not write the file"
    xdotool key --delay 20 ctrl+Up Delete
    click_mode_button
    # 3 -> 4 -> 12 (古い資料 back to 4), then 12 -> 11 and cleared there.
    local old_caption=${CAPTION[12]} old_target=${TARGET[12]}
    CAPTION[3]=""
    TARGET[3]=""
    CAPTION[4]=$old_caption
    TARGET[4]=$old_target
    CAPTION[12]=""
    TARGET[12]=""
    expect_file "$E2E_DIR/edited.txt"
    await_settings "$E2E_DIR/edited.txt" "slot 3 moved to 11 and cleared, 12 moved to 4"
    close_from_frame
    await_panel_end
    assert_nothing_opened
}

# Dropped text is ignored; of several dropped files only the first is registered.
case_drops_other_than_one_file() {
    local first="$E2E_DIR/受信/第一 報告.pdf" second="$E2E_DIR/受信/第二 報告.pdf"
    mkdir -p "$E2E_DIR/受信"
    : >"$first"
    : >"$second"
    start_panel
    click_mode_button
    start_drag_source --text "$E2E_DIR/受信/テキスト.txt"
    drag_file_to_slot 20 refusal-ok
    sleep 0.3
    assert_settings "$ORIGINAL" "dropped text changes nothing"
    kill "$SOURCE_PID"
    wait "$SOURCE_PID" 2>/dev/null || true
    start_drag_source "$first" "$second"
    drag_file_to_slot 20
    CAPTION[20]="第一 報告"
    TARGET[20]=$first
    expect_file "$E2E_DIR/dropped.txt"
    await_settings "$E2E_DIR/dropped.txt" "record 20 takes the first file only"
    click_mode_button
    sleep 0.3
    assert_settings "$E2E_DIR/dropped.txt" "saving keeps the new caption of button 20"
    close_from_frame
    await_panel_end
}

# A drop after an unsaved swap replaces what the receiving button shows, at once, and writes
# with it the other half of the swap, the record the swap moved away from the receiving slot
# (else the file would lack it until the save); the caption swapped onto the other button
# keeps its path, and the save then has nothing left to change.
case_drop_after_unsaved_swap() {
    local dropped="$E2E_DIR/新しい 議題.txt"
    : >"$dropped"
    start_panel
    click_mode_button
    drag_slot_to_slot 3 7  # buttons: 3 "Budget Q3", 7 "週報"
    start_drag_source "$dropped"
    drag_file_to_slot 7  # button 7 "新しい 議題"; records 7 and 3 rewritten at once
    local budget=${CAPTION[7]} budget_target=${TARGET[7]}
    CAPTION[7]="新しい 議題"
    TARGET[7]=$dropped
    CAPTION[3]=$budget
    TARGET[3]=$budget_target
    expect_file "$E2E_DIR/dropped.txt"
    await_settings "$E2E_DIR/dropped.txt" "records 7 and 3 take the drop and the swap"
    click_mode_button
    sleep 0.3
    assert_settings "$E2E_DIR/dropped.txt" "button 3 keeps its caption with its path"
    close_from_frame
    await_panel_end
}

# Two files of one name, 見積書.xlsx and 見積書.pdf, dropped on two slots: each keeps its own
# path through a swap and the save, and a click opens the one the button shows.
case_twins_keep_their_own_paths() {
    local folder="$E2E_DIR/見積 2026"
    mkdir -p "$folder"
    : >"$folder/見積書.xlsx"
    : >"$folder/見積書.pdf"
    start_panel
    click_mode_button
    start_drag_source "$folder/見積書.xlsx"
    drag_file_to_slot 20
    CAPTION[20]="見積書"
    TARGET[20]="$folder/見積書.xlsx"
    expect_file "$E2E_DIR/first.txt"
    await_settings "$E2E_DIR/first.txt" "record 20 takes the .xlsx"
    kill "$SOURCE_PID"  # only once the panel has fetched the dropped data
    wait "$SOURCE_PID" 2>/dev/null || true
    start_drag_source "$folder/見積書.pdf"
    drag_file_to_slot 21
    CAPTION[21]="見積書"
    TARGET[21]="$folder/見積書.pdf"
    expect_file "$E2E_DIR/dropped.txt"
    await_settings "$E2E_DIR/dropped.txt" "records 20 and 21 take their own files"
    drag_slot_to_slot 20 21
    swap_slots 20 21
    expect_file "$E2E_DIR/swapped.txt"
    click_mode_button
    await_settings "$E2E_DIR/swapped.txt" "records 20 and 21 exchanged with their paths"
    click_slot 20
    await_open_log "$folder/見積書.pdf"
    await_panel_end
}

# Another program edits the file while the panel is open: it renames slot 0 and adds slot 2. The
# panel swaps 3 and 7; 閉じる keeps both the other program's edits and the swap.
case_other_programs_edit_survives_close() {
    start_panel
    click_mode_button
    drag_slot_to_slot 3 7
    CAPTION[0]="経費精算 改訂"
    TARGET[0]="$DOCS/経費精算 2026年 改訂.pdf"
    CAPTION[2]="新しい 資料"
    TARGET[2]="$DOCS/新しい 資料.pdf"
    write_settings
    swap_slots 3 7
    expect_file "$E2E_DIR/merged.txt"
    click_close_button
    await_panel_end
    assert_settings "$E2E_DIR/merged.txt" "the other program's edits and the swap"
    assert_nothing_opened
}

# A settings file that cannot be written: 閉じる asks whether to close without saving, over the
# panel's window. いいえ (Return, the default) and a box closed from its frame keep the panel;
# はい (Tab to it, Space) ends it. The file keeps its records.
case_unwritable_file_asks_before_closing() {
    chmod 444 "$SETTINGS"
    chmod 555 "$E2E_DIR/app"
    start_panel unprivileged
    click_mode_button
    drag_slot_to_slot 3 7
    click_close_button
    wait_until "$E2E_TIMEOUT" "the question of the panel" find_message_box
    assert_box_belongs_to_panel
    screenshot unwritable-file-question
    xdotool windowfocus --sync "$BOX_WID"
    xdotool key Return
    wait_until "$E2E_TIMEOUT" "the question to close" message_box_gone
    assert_panel_stays 0.3
    click_close_button
    wait_until "$E2E_TIMEOUT" "the question of the panel" find_message_box
    close_window "$BOX_WID"
    wait_until "$E2E_TIMEOUT" "the question to close" message_box_gone
    assert_panel_stays 0.3
    click_close_button
    wait_until "$E2E_TIMEOUT" "the question of the panel" find_message_box
    xdotool windowfocus --sync "$BOX_WID"
    xdotool key --delay 20 Tab space
    await_panel_end
    chmod 755 "$E2E_DIR/app"
    assert_settings "$ORIGINAL" "closing without saving must leave the file whole"
}

# Executable targets are started as programs, with no arguments and without xdg-open: by the
# program route ("exe") without waiting, by the fallback route waiting until they end; the exit
# code of a program that ran is not a failure.
case_program_slots_start_programs() {
    local marks=$E2E_DIR/marks
    mkdir -p "$marks"
    CAPTION[8]="ツール"
    TARGET[8]="$DOCS/ツール 起動.exe"
    CAPTION[9]="バックアップ"
    TARGET[9]="$DOCS/夜間 バックアップ.sh"
    cat >"${TARGET[8]}" <<EOF
#!/bin/sh
echo "\$0|\$#" >'$marks/tool'
EOF
    cat >"${TARGET[9]}" <<EOF
#!/bin/sh
: >'$marks/started'
sleep 1
: >'$marks/done'
exit 3
EOF
    chmod +x "${TARGET[8]}" "${TARGET[9]}"
    write_settings
    start_panel
    click_stay_open_box
    click_slot 8
    wait_until "$E2E_TIMEOUT" "the program of slot 8 to run" test -s "$marks/tool"
    [ "$(cat "$marks/tool")" = "${TARGET[8]}|0" ] ||
        fail "slot 8 ran as [$(cat "$marks/tool")], expected [${TARGET[8]}|0]"
    assert_panel_stays 0.3
    click_stay_open_box  # clear again: the next opening ends the panel
    click_slot 9
    wait_until "$E2E_TIMEOUT" "the program of slot 9 to start" test -e "$marks/started"
    panel_running || fail "the panel ended before the program of slot 9 had ended"
    await_panel_end
    [ -e "$marks/done" ] || fail "the panel ended before the program of slot 9 had ended"
    assert_nothing_opened
}

# While the fallback route waits for what it started, the window takes no input: a click on
# another slot, the mode button and a close from the frame made meanwhile are dropped, not
# carried out once the wait is over.
case_input_during_a_wait_is_dropped() {
    install_holding_xdg_open
    start_panel
    click_stay_open_box
    click_slot 0
    wait_until "$E2E_TIMEOUT" "xdg-open to be called" test -s "$OPEN_LOG"
    click_slot 5
    click_mode_button
    close_from_frame
    sleep 0.2
    : >"$E2E_DIR/opener.go"
    assert_panel_stays 1
    assert_open_log "${TARGET[0]}"
    # Still in normal mode, and the window takes input again.
    click_slot 3
    await_open_log "${TARGET[0]}" "${TARGET[3]}"
    assert_panel_stays 0.3
    close_from_frame
    await_panel_end
    assert_settings "$ORIGINAL" "nothing may have been saved"
}

# In edit mode, a file dropped anywhere but on a slot button (the discard area, the mode button,
# 閉じる, the stay-open box, the background) changes nothing.
case_file_dropped_off_the_slots_changes_nothing() {
    local dropped="$E2E_DIR/迷子 ファイル.txt"
    : >"$dropped"
    start_panel
    click_mode_button
    start_drag_source "$dropped"
    # shellcheck disable=SC2046
    drag_file_to "the discard area" $(discard_point) refusal-ok
    # shellcheck disable=SC2046
    drag_file_to "the mode button" $(mode_point) refusal-ok
    # shellcheck disable=SC2046
    drag_file_to "閉じる" $(close_point) refusal-ok
    # shellcheck disable=SC2046
    drag_file_to "the stay-open box" $(check_point) refusal-ok
    drag_file_to "the background" 300 150 refusal-ok
    assert_panel_stays 0.3
    assert_settings "$ORIGINAL" "no drop off the slots may write the file"
    click_mode_button
    sleep 0.3
    assert_settings "$ORIGINAL" "the buttons kept their captions"
    close_from_frame
    await_panel_end
    assert_nothing_opened
}

# In normal mode, gestures other than releasing over a slot with a caption do nothing: a click on
# an empty slot; a slot dragged onto the discard area, the mode button, the background, 閉じる,
# the stay-open box (which stays clear: the last click ends the panel) or outside the window; a
# file dropped from another program.
case_normal_mode_ignores_other_gestures() {
    local dropped="$E2E_DIR/他の 資料.txt"
    : >"$dropped"
    start_panel
    click_slot 20
    drag_slot_to_discard 5
    # shellcheck disable=SC2046
    drag_between $(slot_point 3) $(mode_point)
    drag_between 300 150 300 150
    # shellcheck disable=SC2046
    drag_between $(slot_point 7) 500 150
    # shellcheck disable=SC2046
    drag_between $(slot_point 0) $(close_point)
    # shellcheck disable=SC2046
    drag_between $(slot_point 0) $(check_point)
    # shellcheck disable=SC2046
    drag_between $(slot_point 39) 600 -100  # outside the window, above it
    start_drag_source "$dropped"
    drag_file_to_slot 12 refusal-ok
    assert_panel_stays 0.5
    assert_nothing_opened
    assert_settings "$ORIGINAL" "nothing may change in normal mode"
    # The captions are still where they were: slot 5 still opens its own target.
    click_slot 5
    await_open_log "${TARGET[5]}"
    await_panel_end
    assert_settings "$ORIGINAL" "nothing may change in normal mode"
}

# A settings file changed by another program while the panel is open: the next click opens the
# path that the changed file holds.
case_changed_file_seen_by_next_click() {
    start_panel
    TARGET[7]="$DOCS/Budget Q4 改訂版.ods"
    : >"${TARGET[7]}"
    write_settings
    click_slot 7
    await_open_log "${TARGET[7]}"
    await_panel_end
}

# Another program saves the settings file (a new file renamed over it) while the panel shows
# it: slot 7's caption changes without a click.
case_caption_follows_the_changed_file() {
    start_accessibility_bus
    start_panel
    CAPTION[7]="Budget Q4"
    TARGET[7]="$DOCS/Budget Q4 改訂版.ods"
    settings_bytes >"$E2E_DIR/saved-elsewhere.txt"
    mv "$E2E_DIR/saved-elsewhere.txt" "$SETTINGS"
    wait_until 10 "slot 7 to read ${CAPTION[7]}" slot_reads 7 "${CAPTION[7]}"
    assert_nothing_opened
    close_from_frame
    await_panel_end
}

# The panel's folder is replaced by a copy restored from a backup (the old one renamed away, a
# new folder made, the files copied in, taking their time), then the file is rewritten in place:
# slot 7's caption follows both, without a click.
case_caption_follows_a_folder_restored_from_a_copy() {
    start_accessibility_bus
    start_panel
    mv "$E2E_DIR/app" "$E2E_DIR/app.old"
    sleep 0.5
    mkdir "$E2E_DIR/app"
    sleep 0.5
    cp -a "$E2E_DIR/app.old/." "$E2E_DIR/app/"
    CAPTION[7]="Budget Q4"
    settings_bytes >"$SETTINGS"
    wait_until 10 "slot 7 to read ${CAPTION[7]}" slot_reads 7 "${CAPTION[7]}"
    CAPTION[7]="Budget Q5"
    settings_bytes >"$SETTINGS"
    wait_until 10 "slot 7 to read ${CAPTION[7]}" slot_reads 7 "${CAPTION[7]}"
    assert_nothing_opened
    close_from_frame
    await_panel_end
}

# slot_reads I CAPTION: the screen reader reads CAPTION on slot I.
slot_reads() {
    read_accessible dump >"$E2E_DIR/captions.txt"
    [ "$(sed -n "$(($1 + 1))p" "$E2E_DIR/captions.txt" | cut -d'|' -f2)" = "$2" ]
}

# When xdg-open reports a failure, the panel says so in a message box and stays open, whatever
# the stay-open box says.
case_failed_open_keeps_panel() {
    install_recording_xdg_open 4
    start_panel
    click_slot 5
    await_open_log "${TARGET[5]}"
    wait_until "$E2E_TIMEOUT" "a message box of the panel" find_message_box
    assert_box_belongs_to_panel
    assert_box_was_over_window
    assert_panel_stays 0.5
    screenshot failed-open-message
    close_window "$BOX_WID"
    wait_until "$E2E_TIMEOUT" "the message box to close" message_box_gone
    assert_panel_stays 0.3
    close_from_frame
    await_panel_end
    assert_settings "$ORIGINAL" "a failed opening must not write the file"
}

# A settings file that cannot be read at start-up is reported before the window shows, in a box
# that belongs to the window and stands where it will appear; the panel then shows empty slots.
case_startup_message_over_window() {
    rm "$SETTINGS"
    mkdir "$SETTINGS"
    start_panel_behind_a_message
    assert_box_belongs_to_panel
    screenshot startup-message
    close_window "$BOX_WID"
    await_panel_window
    assert_box_was_over_window
    click_slot 0  # empty: nothing opens
    assert_panel_stays 0.3
    close_from_frame
    await_panel_end
    assert_nothing_opened
}

# Without a settings file the panel starts with 40 empty slots and creates the file.
case_missing_settings_file_created() {
    rm "$SETTINGS"
    start_panel
    clear_slots
    expect_file "$E2E_DIR/empty.txt"
    await_settings "$E2E_DIR/empty.txt" "40 empty records"
    click_slot 0  # an empty slot: nothing opens
    assert_panel_stays 0.3
    assert_nothing_opened
    close_from_frame
    await_panel_end
}

# What a screen reader reads (AT-SPI): slots by their captions, with column, row and the path
# they open (or emptiness) as description; the stay-open box, the discard area and the mode button by Japanese names,
# the mode button checked in edit mode only; the marker never. Its press action opens a slot.
case_screen_reader_reads_names_and_states() {
    start_accessibility_bus
    start_panel
    read_accessible dump >"$E2E_DIR/normal.txt"
    expect_control 1 "push button|経費精算|1 列目、1 行目、開く先: ${TARGET[0]}|focused" \
        "$E2E_DIR/normal.txt"
    expect_control 2 "push button||1 列目、2 行目、空き|" "$E2E_DIR/normal.txt"
    expect_control 40 "push button|最後の枠|5 列目、8 行目、開く先: ${TARGET[39]}|" \
        "$E2E_DIR/normal.txt"
    local mode="check box|編集モード|オンにするとボタンの登録、入れ替え、削除ができます。オフにすると登録内容を保存します"
    local discard="label|削除エリア|編集モードでボタンをここへドラッグすると、そのボタンを空にします|"
    expect_control 41 "$mode|" "$E2E_DIR/normal.txt"
    expect_control 42 "push button|閉じる||" "$E2E_DIR/normal.txt"
    expect_control 43 "$discard" "$E2E_DIR/normal.txt"
    expect_control 44 "check box|開いた後もパネルを閉じない||" "$E2E_DIR/normal.txt"

    click_mode_button
    read_accessible dump >"$E2E_DIR/edit.txt"
    expect_control 41 "$mode|checked,focused" "$E2E_DIR/edit.txt"
    expect_control 43 "$discard" "$E2E_DIR/edit.txt"
    ! grep -q 'Check1' "$E2E_DIR/normal.txt" "$E2E_DIR/edit.txt" || fail "Check1 is read out"
    click_mode_button
    read_accessible dump >"$E2E_DIR/normal-again.txt"
    expect_control 41 "$mode|focused" "$E2E_DIR/normal-again.txt"

    click_stay_open_box
    read_accessible dump >"$E2E_DIR/ticked.txt"
    expect_control 44 "check box|開いた後もパネルを閉じない||checked,focused" "$E2E_DIR/ticked.txt"
    read_accessible press "${CAPTION[3]}"
    await_open_log "${TARGET[3]}"
    assert_panel_stays 0.3
    close_from_frame
    await_panel_end
}

# A slot opened with a click hands the opener a startup id of its own, made for this launch with
# the time of the click (so that the opened window may take the focus), and announces it to the
# desktop with a "new:" message; the id the panel itself was started with is not handed on.
case_opened_program_gets_a_startup_id() {
    # The listener takes the place of the drag source: the harness ends it with the case.
    "$E2E_STARTUP_LISTENER" >"$E2E_DIR/startup.log" 2>&1 &
    SOURCE_PID=$!
    wait_until "$E2E_TIMEOUT" "the startup listener" grep -qx listening "$E2E_DIR/startup.log"
    export DESKTOP_STARTUP_ID=the-panels-own_TIME1
    start_panel
    unset DESKTOP_STARTUP_ID
    click_slot 5
    await_open_log "${TARGET[5]}"
    await_panel_end
    local id
    id=$(sed -n 's/^DESKTOP_STARTUP_ID=\([^ ]*\) XDG_ACTIVATION_TOKEN=$/\1/p' "$LAUNCH_LOG")
    note "startup id: ${id:-none}"
    [[ $id =~ ^brennik-[0-9]+-.+-xdg-open-[0-9]+_TIME([0-9]+)$ ]] ||
        fail "the opener's startup id is '$id': $(cat "$LAUNCH_LOG")"
    [ "${BASH_REMATCH[1]}" -gt 1 ] || fail "the startup id carries no time of the click: $id"
    wait_until "$E2E_TIMEOUT" "the desktop to be told of the launch" \
        grep -qF "new: ID=\"$id\"" "$E2E_DIR/startup.log"
    grep -F "ID=\"$id\"" "$E2E_DIR/startup.log" | grep -qF 'NAME="作業 手順書.pdf"' ||
        fail "the announcement names another target: $(cat "$E2E_DIR/startup.log")"
}

# A program the panel waited for (the script shell's route) that ends well without a window has
# its announcement withdrawn when it ends, so the desktop's busy pointer stops at once.
case_waited_program_withdraws_its_startup() {
    "$E2E_STARTUP_LISTENER" >"$E2E_DIR/startup.log" 2>&1 &
    SOURCE_PID=$!
    wait_until "$E2E_TIMEOUT" "the startup listener" grep -qx listening "$E2E_DIR/startup.log"
    CAPTION[9]="集計"
    TARGET[9]="$DOCS/夜間 集計.sh"
    printf '#!/bin/sh\nexit 0\n' >"${TARGET[9]}"
    chmod +x "${TARGET[9]}"
    write_settings
    start_panel
    click_stay_open_box
    click_slot 9
    wait_until "$E2E_TIMEOUT" "the desktop to be told of the launch" \
        grep -qF 'NAME="夜間 集計.sh"' "$E2E_DIR/startup.log"
    local id
    id=$(grep -F 'NAME="夜間 集計.sh"' "$E2E_DIR/startup.log" |
        sed -n 's/^new: ID="\([^"]*\)".*/\1/p')
    [ -n "$id" ] || fail "no announcement of the script: $(cat "$E2E_DIR/startup.log")"
    note "startup id: $id"
    wait_until "$E2E_TIMEOUT" "the launch to be withdrawn" \
        grep -qxF "remove: ID=\"$id\"" "$E2E_DIR/startup.log"
    assert_panel_stays 0.3
    close_from_frame
    await_panel_end
}

# expect_control N LINE FILE: the Nth control of the reader's dump reads LINE.
expect_control() {
    local found
    found=$(sed -n "$1p" "$3")
    [ "$found" = "$2" ] || fail "control $1 reads \"$found\", expected \"$2\""
}

main() {
    local name=${1:-}
    declare -F "case_$name" >/dev/null || fail "no such case: $name"
    setup
    fill_slots
    "case_$name"
    note "passed: $name"
}

main "$@"
