#!/usr/bin/env bash
# End-to-end cases of the Windows installer under Wine: brennik-1.00-win64.msi installed with
# "msiexec /i … /qn" into the prefix that run.sh prepared, for its user, and removed with
# "msiexec /x"; and opened by hand ("msiexec /i" alone, as a double click does), its pages
# read and answered with the keyboard. Usage: installer_cases.sh CASE with the environment run.sh sets, plus
#   BRENNIK_MSI      the installer (the target brennik_msi)
#   E2E_OLDER_MSI    the same installer at version 0.90 with the bare window as its program
#                    (the target e2e_older_msi)
# installer_cases.sh --list names the cases. Each case leaves the prefix as it found it: what
# it installed is removed again, and the user's folders with it.
# start_panel is the Wine harness's, without arguments, not the Linux one it replaces.
# shellcheck disable=SC2119
here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" = --list ]; then
    sed -n "s/^case_\([a-z_0-9]*\)() {.*/\1/p" "$0"
    exit 0
fi
# shellcheck source=tests/e2e-wine/harness.sh
source "$here/harness.sh"

# The user's folders in the prefix (Unix paths) and the places the installer uses.
user_folders() {
    local local_app roaming
    local_app=$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')
    roaming=$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
    [[ $local_app == ?:\\* && $roaming == ?:\\* ]] ||
        fail "the user's folders could not be read (%LOCALAPPDATA% $local_app, %APPDATA% $roaming)"
    INSTALL_DIR=$(winepath -u "$local_app\\Programs\\Brennik" | sed 's:/$::')
    INSTALLED_EXE_WIN="$local_app\\Programs\\Brennik\\brennik.exe"
    USER_SETTINGS_DIR=$(winepath -u "$roaming\\Brennik" | sed 's:/$::')
    SHORTCUT=$(winepath -u "$roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Brennik.lnk")
}

# msi_property MSI NAME: a property of a package's own table.
msi_property() {
    msiinfo export "$1" Property | tr -d '\r' | sed -n "s/^$2\t//p"
}

# hex [FILE]: the bytes of FILE (or the standard input) as one line of hex digits.
hex() { od -An -tx1 -v "$@" | tr -d ' \n'; }

# install_package MSI: installs the package quietly, as the user, and fails unless it did.
install_package() {
    wine msiexec /i "$(win_path "$1")" /qn >>"$E2E_DIR/msiexec.log" 2>&1 </dev/null ||
        fail "msiexec /i $(basename "$1") ended with status $?"
}

# entries: the products named Brennik in the prefix's installed-programs list, "{CODE}".
entries() {
    wine uninstaller --list 2>/dev/null | tr -d '\r' | sed -n 's/^\({[-0-9A-F]*}\)|||Brennik$/\1/p'
}

# entry_value CODE NAME: one value of a product's entry in the installed-programs list (Wine
# keeps every product's entry in the machine's key, one user's too).
entry_value() {
    wine reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$1" /v "$2" \
        2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# assert_installed_files MSI: the program's folder holds exactly the package's files: its
# program and the empty mark "brennik.installed" (nothing else, no settings file).
assert_installed_files() {
    local files
    files=
    if [ -d "$INSTALL_DIR" ]; then
        files=$(find "$INSTALL_DIR" -mindepth 1 -maxdepth 1 -printf '%P\n' | sort | tr '\n' ' ')
    fi
    [ "$files" = "brennik.exe brennik.installed " ] ||
        fail "the program's folder $INSTALL_DIR holds: ${files:-nothing}"
    rm -rf "$E2E_DIR/package"
    msiextract -C "$E2E_DIR/package" "$1" >/dev/null || fail "msiextract could not read $1"
    local packed
    packed=$(find "$E2E_DIR/package" -name brennik.exe | head -n 1)
    cmp -s "$packed" "$INSTALL_DIR/brennik.exe" ||
        fail "the installed brennik.exe is not the one of $(basename "$1")"
    [ ! -s "$INSTALL_DIR/brennik.installed" ] || fail "brennik.installed is not empty"
}

# user_settings_file: a user's settings file in %APPDATA%\Brennik, as a panel left it; its
# bytes are kept in $E2E_DIR/user-settings.txt.
user_settings_file() {
    clear_slots
    CAPTION[0]="経費精算"
    TARGET[0]='C:\資料\経費精算.xls'
    CAPTION[1]="週報"
    TARGET[1]='C:\資料\週報.doc'
    SETTINGS=$USER_SETTINGS_DIR/設定.txt
    mkdir -p "$USER_SETTINGS_DIR"
    write_settings
    cp "$SETTINGS" "$E2E_DIR/user-settings.txt"
}

# finish_case: on the way out of a case, whatever it installed is removed, then the harness
# cleans up with the case's status.
finish_case() {
    local rc=$?
    set +e
    remove_installation
    (exit "$rc")
    cleanup_wine
}

# remove_installation: whatever a case installed, and the user's folders it touched.
remove_installation() {
    local code
    for code in $(entries); do
        wine msiexec /x "$code" /qn >>"$E2E_DIR/msiexec.log" 2>&1 </dev/null || true
    done
    [ -z "${USER_SETTINGS_DIR:-}" ] || rm -rf "$USER_SETTINGS_DIR" "$INSTALL_DIR"
}

# ---------------------------------------------------------------------------------------------
# The installer's pages, as a double click opens the package

# read_pages: what the installer's pages show now, one line a control, into $E2E_DIR/pages.txt.
read_pages() {
    wine "$E2E_DIALOG_TEXT" 'Brennik のセットアップ' "$(win_path "$E2E_DIR/pages.txt")" \
        >>"$E2E_DIR/dialog-text.log" 2>&1 </dev/null
}

page_shows() { read_pages && grep -q -x -F -- "$1" "$E2E_DIR/pages.txt"; }

# await_page LINE...: the page shows each LINE (a control as read_pages writes it).
await_page() {
    local line
    for line in "$@"; do
        wait_until "$E2E_TIMEOUT" "the installer's page to show \"$line\"" page_shows "$line"
    done
}

# answer_page KEY: a key on the installer's page, as its user presses it.
answer_page() {
    local id
    id=$(xdotool search --onlyvisible --name '^Brennik のセットアップ$' 2>/dev/null | sed -n 1p)
    [ -n "$id" ] || fail "no page of the installer shows"
    focus_window "$id"
    xdotool key "$1"
}

# open_package MSI: the package opened by hand, in the background; its msiexec is INSTALLER.
open_package() {
    wine msiexec /i "$(win_path "$1")" >>"$E2E_DIR/msiexec.log" 2>&1 </dev/null &
    INSTALLER=$!
}

# await_installer STATUS: msiexec ends with STATUS (Windows' code, as Wine passes it on: its
# low byte).
await_installer() {
    local rc=0
    wait "$INSTALLER" || rc=$?
    [ "$rc" -eq "$1" ] || fail "msiexec ended with status $rc, expected $1"
}

installed_panel_window() { [ -n "$(xdotool search --onlyvisible --name '^Brennik$' 2>/dev/null)" ]; }
no_installed_panel_window() { ! installed_panel_window; }

# ---------------------------------------------------------------------------------------------

# The package asks for no administrator; installed, it puts the program and its mark into
# %LOCALAPPDATA%\Programs\Brennik, a shortcut "Brennik" to it into the user's Start menu, and
# an entry into the installed-programs list: name, publisher, version, icon, and the command
# that removes it.
case_install_puts_program_shortcut_and_entry() {
    local words code
    words=$(msiinfo suminfo "$BRENNIK_MSI" | sed -n 's/^Source: \([0-9]*\).*/\1/p')
    [ $((${words:-0} & 8)) -ne 0 ] || fail "the package says it needs an administrator"
    [ -z "$(msi_property "$BRENNIK_MSI" ALLUSERS)" ] || fail "the package installs for all users"
    code=$(msi_property "$BRENNIK_MSI" ProductCode)
    install_package "$BRENNIK_MSI"
    assert_installed_files "$BRENNIK_MSI"
    [ -f "$SHORTCUT" ] || fail "no shortcut Brennik in the user's Start menu"
    strings -a "$SHORTCUT" | grep -q -x -F "$INSTALLED_EXE_WIN" ||
        fail "the shortcut does not name $INSTALLED_EXE_WIN"
    # Its description, Japanese text, reaches the shortcut whole (the package's code page).
    local description
    description=$(msiinfo export "$BRENNIK_MSI" Shortcut | tr -d '\r' |
        awk -F '\t' '$1 == "StartMenuShortcut" { print $7 }')
    [[ $description == *[^[:ascii:]]* ]] || fail "the shortcut's description is not Japanese: $description"
    [[ $(hex "$SHORTCUT") == *"$(printf %s "$description" | iconv -t UTF-16LE | hex)"* ]] ||
        fail "the shortcut does not carry its description $description"
    assert_lines "the installed-programs list" "$(entries)" "$code"
    [ "$(entry_value "$code" DisplayName)" = Brennik ] || fail "the entry is not named Brennik"
    [ "$(entry_value "$code" Publisher)" = "The Brennik developers" ] ||
        fail "the entry does not name the publisher"
    [ "$(entry_value "$code" DisplayVersion)" = 1.00 ] || fail "the entry's version is not 1.00"
    [ "$(entry_value "$code" UninstallString)" = "MsiExec.exe /X$code" ] ||
        fail "the entry does not remove the product"
    # The product is the user's, with its icon.
    local products icon
    products=$(wine reg query 'HKCU\Software\Microsoft\Installer\Products' /s 2>/dev/null |
        tr -d '\r' || true)
    grep -q -E '^ +ProductName +REG_SZ +Brennik$' <<<"$products" ||
        fail "the product is not registered for the user"
    icon=$(sed -n 's/^ *ProductIcon *REG_SZ *//p' <<<"$products" | head -n 1)
    [ -n "$icon" ] || fail "the entry has no icon"
    [ "$(head -c 4 "$(winepath -u "$icon")" | od -An -tx1 | tr -d ' ')" = 00000100 ] ||
        fail "the entry's icon $icon is not an icon file"
}

# The installed program keeps its slots in %APPDATA%\Brennik\設定.txt: it shows the user's
# file there, saves a swap into it, and writes nothing beside itself.
case_installed_program_keeps_slots_in_appdata() {
    install_package "$BRENNIK_MSI"
    user_settings_file
    APP=$INSTALL_DIR
    start_panel
    assert_captions "the user's settings file in %APPDATA%\\Brennik"
    click_mode_button
    drag_slot_to_slot 0 1
    CAPTION[0]="週報" TARGET[0]='C:\資料\週報.doc'
    CAPTION[1]="経費精算" TARGET[1]='C:\資料\経費精算.xls'
    expect_file "$E2E_DIR/swapped.txt"
    click_close_button
    await_panel_end
    assert_settings "$E2E_DIR/swapped.txt" "閉じる saves the swap into %APPDATA%\\Brennik\\設定.txt"
    assert_installed_files "$BRENNIK_MSI"
}

# Installing 1.00 over 0.90 replaces it in place: one entry, of 1.00, the program of 1.00 in
# the same folder, the shortcut kept, the user's settings file untouched.
case_upgrade_replaces_older_version_in_place() {
    install_package "$E2E_OLDER_MSI"
    assert_lines "the installed-programs list after 0.90" "$(entries)" \
        "$(msi_property "$E2E_OLDER_MSI" ProductCode)"
    user_settings_file
    install_package "$BRENNIK_MSI"
    local code
    code=$(msi_property "$BRENNIK_MSI" ProductCode)
    assert_lines "the installed-programs list after 1.00" "$(entries)" "$code"
    [ "$(entry_value "$code" DisplayVersion)" = 1.00 ] || fail "the entry's version is not 1.00"
    assert_installed_files "$BRENNIK_MSI"
    [ -f "$SHORTCUT" ] || fail "the upgrade lost the Start-menu shortcut"
    assert_settings "$E2E_DIR/user-settings.txt" "an upgrade must not touch the user's file"
}

# An older package does not go in over a newer one: 1.00 stays as it was.
case_older_version_refused_over_newer() {
    install_package "$BRENNIK_MSI"
    if wine msiexec /i "$(win_path "$E2E_OLDER_MSI")" /qn >>"$E2E_DIR/msiexec.log" 2>&1 \
        </dev/null; then
        fail "0.90 was installed over 1.00"
    fi
    assert_lines "the installed-programs list" "$(entries)" "$(msi_property "$BRENNIK_MSI" ProductCode)"
    assert_installed_files "$BRENNIK_MSI"
}

# The entry's command, quiet, removes the program, its folder, the shortcut and the entry, and
# leaves the user's settings file as it was.
case_uninstall_removes_program_and_keeps_slots() {
    install_package "$BRENNIK_MSI"
    user_settings_file
    local code command
    code=$(msi_property "$BRENNIK_MSI" ProductCode)
    command=$(entry_value "$code" UninstallString)
    [ -n "$command" ] || fail "the entry has no command that removes it"
    # shellcheck disable=SC2086  # the entry's command line, split as Windows splits it
    wine $command /qn >>"$E2E_DIR/msiexec.log" 2>&1 </dev/null ||
        fail "the entry's command ($command /qn) ended with status $?"
    [ ! -e "$INSTALL_DIR" ] || fail "the program's folder is left: $(find "$INSTALL_DIR" -mindepth 1 -maxdepth 1 -printf '%P ')"
    [ ! -e "$SHORTCUT" ] || fail "the Start-menu shortcut is left"
    [ -z "$(entries)" ] || fail "the installed-programs list still names Brennik"
    wine reg query 'HKCU\Software\Brennik' /v InstallFolder >/dev/null 2>&1 &&
        fail "the installer's value HKCU\\Software\\Brennik InstallFolder is left"
    assert_settings "$E2E_DIR/user-settings.txt" "an uninstall must not touch the user's file"
}

# Opened by hand, the package shows its Japanese pages: the welcome page installs with Return
# (インストール, the default), the finish page offers to start Brennik, ticked, and 完了 starts
# the installed program, which keeps its slots in %APPDATA%\Brennik.
case_opened_by_hand_installs_and_starts_brennik() {
    open_package "$BRENNIK_MSI"
    await_page "text: Brennik 1.00 のインストール" "button: インストール" "button: キャンセル"
    answer_page Return
    await_page "text: セットアップが終わりました" "check box: 1 Brennik を起動する" "button: 完了"
    grep -q -x -F "text: Brennik 1.00 をインストールしました。スタートメニューの「Brennik」から起動できます。" \
        "$E2E_DIR/pages.txt" || fail "the finish page does not say what was done: $(cat "$E2E_DIR/pages.txt")"
    answer_page Return
    await_installer 0
    wait_until "$E2E_TIMEOUT" "the installed Brennik to show its window" installed_panel_window
    assert_installed_files "$BRENNIK_MSI"
    wait_until "$E2E_TIMEOUT" "the started panel's settings file in %APPDATA%\\Brennik" \
        test -f "$USER_SETTINGS_DIR/設定.txt"
    local id
    id=$(xdotool search --onlyvisible --name '^Brennik$' | sed -n 1p)
    close_window "$id"
    wait_until "$E2E_TIMEOUT" "the started panel to end" no_installed_panel_window
}

# Cancelled on its welcome page (Esc), the package says so and installs nothing.
case_opened_by_hand_and_cancelled_installs_nothing() {
    open_package "$BRENNIK_MSI"
    await_page "button: キャンセル"
    answer_page Escape
    await_page "text: セットアップを取り消しました" "button: 閉じる"
    answer_page Return
    await_installer 66  # 1602, the user cancelled
    [ -z "$(entries)" ] || fail "a cancelled installation left an entry"
    [ ! -e "$INSTALL_DIR" ] || fail "a cancelled installation left $INSTALL_DIR"
}

main() {
    local name=${1:-}
    declare -F "case_$name" >/dev/null || fail "no such case: $name"
    [ -f "${BRENNIK_MSI:-}" ] || fail "no installer (BRENNIK_MSI): build the target brennik_msi"
    [ -f "${E2E_OLDER_MSI:-}" ] || fail "no older installer (E2E_OLDER_MSI): build e2e_older_msi"
    setup
    user_folders
    trap finish_case EXIT
    "case_$name"
    note "passed: $name"
}

main "$@"
