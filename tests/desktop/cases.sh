#!/usr/bin/env bash
# The panel as a desktop program: its command line without a display, a start without one,
# the installed program run by root, the installed files checked with the desktop's
# validators, the Debian package checked with lintian and for its Japanese font, the window's
# class on X11, and a start under Wayland.
# Usage: cases.sh CASE (one of the case_* functions below). Environment, set by ctest:
#   BRENNIK_PROGRAM    the program file in the build folder
#   BRENNIK_BUILD_DIR  the build folder (cmake --install, cpack)
#   DESKTOP_ARTIFACTS  folder for the Wayland screenshot (optional)
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# skip REASON: the case cannot run on this machine (ctest counts it as skipped).
skip() {
    echo "SKIP: $*"
    exit 77
}

note() { echo "-- $*"; }

WORK=""
PIDS=()
cleanup() {
    local rc=$? pid
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    if [ -n "$WORK" ]; then
        if [ "$rc" -eq 0 ] || [ "$rc" -eq 77 ]; then rm -rf "$WORK"; else echo "kept for inspection: $WORK" >&2; fi
    fi
    exit "$rc"
}

setup() {
    [ -x "${BRENNIK_PROGRAM:-}" ] || fail "BRENNIK_PROGRAM is not an executable: ${BRENNIK_PROGRAM:-}"
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/brennik-desktop.XXXXXX")
    chmod 755 "$WORK"
    trap cleanup EXIT
    mkdir -p "$WORK/home"
}

# shellcheck source=tests/support/wait_until.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/wait_until.sh"

# as_user COMMAND...: runs COMMAND as an unprivileged user (nobody when the test runs as root,
# for which every folder is writable), in an environment without a display.
as_user() {
    local as=()
    [ "$(id -u)" -ne 0 ] || as=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
    env -i PATH=/usr/bin:/bin HOME="$WORK/home" LC_ALL=C.UTF-8 "${as[@]}" "$@"
}

# run_program OUT COMMAND...: runs it as the user without a display; stdout, stderr and the
# exit status go to OUT.stdout, OUT.stderr and OUT.status.
run_program() {
    local out=$1 status=0
    shift
    as_user "$@" >"$out.stdout" 2>"$out.stderr" </dev/null || status=$?
    echo "$status" >"$out.status"
}

expect_status() {  # expect_status OUT STATUS
    [ "$(cat "$1.status")" = "$2" ] ||
        fail "$1: exit status $(cat "$1.status"), expected $2; stderr: $(cat "$1.stderr")"
}

# A folder the unprivileged user may not write: root's own, or one made read-only.
read_only_folder() {
    mkdir -p "$1"
    if [ "$(id -u)" -ne 0 ]; then chmod 555 "$1"; fi
}

listing() { (cd "$WORK" && find . -path ./out -prune -o -print | sort); }

# ---------------------------------------------------------------------------------------------

# --help and --version print and end without a display and without creating any file; an
# unknown option is refused with exit status 2.
case_command_line_without_display() {
    mkdir -p "$WORK/app" "$WORK/installed" "$WORK/out"
    cp "$BRENNIK_PROGRAM" "$WORK/app/brennik"
    chown -R 65534:65534 "$WORK/app" "$WORK/home" 2>/dev/null || true
    cp "$BRENNIK_PROGRAM" "$WORK/installed/brennik"
    read_only_folder "$WORK/installed"
    local before
    before=$(listing)

    run_program "$WORK/out/help" "$WORK/app/brennik" --help
    expect_status "$WORK/out/help" 0
    head -n 1 "$WORK/out/help.stdout" | grep -qx '使い方: brennik \[オプション\]' ||
        fail "--help: no usage line: $(head -n 1 "$WORK/out/help.stdout")"
    grep -q -- '--settings <ファイル>' "$WORK/out/help.stdout" || fail "--help names no --settings"
    tail -n 1 "$WORK/out/help.stdout" | grep -qxF "この実行で使う設定ファイル: $WORK/app/設定.txt" ||
        fail "--help from a writable folder: $(tail -n 1 "$WORK/out/help.stdout")"
    [ ! -s "$WORK/out/help.stderr" ] || fail "--help wrote to stderr: $(cat "$WORK/out/help.stderr")"

    run_program "$WORK/out/installed" "$WORK/installed/brennik" -h
    expect_status "$WORK/out/installed" 0
    tail -n 1 "$WORK/out/installed.stdout" |
        grep -qxF "この実行で使う設定ファイル: $WORK/home/.config/brennik/設定.txt" ||
        fail "--help of an installed program: $(tail -n 1 "$WORK/out/installed.stdout")"

    run_program "$WORK/out/named" "$WORK/installed/brennik" --settings "$WORK/別 パネル.txt" --help
    expect_status "$WORK/out/named" 0
    tail -n 1 "$WORK/out/named.stdout" | grep -qxF "この実行で使う設定ファイル: $WORK/別 パネル.txt" ||
        fail "--help with --settings: $(tail -n 1 "$WORK/out/named.stdout")"

    local option
    for option in --version -v; do
        run_program "$WORK/out/version" "$WORK/app/brennik" "$option"
        expect_status "$WORK/out/version" 0
        [ "$(cat "$WORK/out/version.stdout")" = "Brennik 1.00" ] ||
            fail "$option printed: $(cat "$WORK/out/version.stdout")"
    done

    run_program "$WORK/out/unknown" "$WORK/app/brennik" --no-such-option
    expect_status "$WORK/out/unknown" 2
    [ ! -s "$WORK/out/unknown.stdout" ] || fail "an unknown option wrote to stdout"
    grep -q '「--no-such-option」' "$WORK/out/unknown.stderr" ||
        fail "an unknown option: $(cat "$WORK/out/unknown.stderr")"

    # Every answer is the program's own Japanese, the toolkit's English never.
    run_program "$WORK/out/missing" "$WORK/app/brennik" --settings
    expect_status "$WORK/out/missing" 2
    [ "$(cat "$WORK/out/missing.stderr")" = "brennik: --settings の後にファイル名がありません。
使い方は「brennik --help」で表示されます。" ] ||
        fail "--settings without its file: $(cat "$WORK/out/missing.stderr")"
    run_program "$WORK/out/value" "$WORK/app/brennik" --version=2
    expect_status "$WORK/out/value" 2
    grep -q '「--version」は値を取りません' "$WORK/out/value.stderr" ||
        fail "a switch with a value: $(cat "$WORK/out/value.stderr")"

    [ "$(listing)" = "$before" ] || {
        diff <(echo "$before") <(listing) >&2 || true
        fail "a run without a window created or removed files"
    }
    chmod 755 "$WORK/installed"
}

# Without a display the panel says so in Japanese, naming the variables it looked at, and ends
# with status 1: no abort, no core, no file made.
case_start_without_display() {
    mkdir -p "$WORK/app" "$WORK/out"
    cp "$BRENNIK_PROGRAM" "$WORK/app/brennik"
    chown -R 65534:65534 "$WORK/app" "$WORK/home" 2>/dev/null || true
    local before
    before=$(listing)
    (cd "$WORK/app" && ulimit -c unlimited && run_program "$WORK/out/start" ./brennik)
    expect_status "$WORK/out/start" 1
    local errors
    errors=$(cat "$WORK/out/start.stderr")
    [[ $errors == "brennik: 画面に接続できません。"* ]] || fail "no display: $errors"
    { grep -q 'DISPLAY' <<<"$errors" && grep -q 'WAYLAND_DISPLAY' <<<"$errors"; } ||
        fail "the message does not name DISPLAY and WAYLAND_DISPLAY: $errors"
    ! grep -q 'qt.qpa\|could not connect' <<<"$errors" || fail "the toolkit's own text: $errors"
    [ ! -s "$WORK/out/start.stdout" ] || fail "wrote to stdout: $(cat "$WORK/out/start.stdout")"
    [ "$(listing)" = "$before" ] || {
        diff <(echo "$before") <(listing) >&2 || true
        fail "a start without a display created or removed files (a core?)"
    }
}

# A display that is named but cannot be used is told like no display at all: in Japanese,
# naming what was tried, with status 1 and nothing made. With both named, a Wayland that is
# not there gives way to X11.
case_start_with_unusable_display() {
    mkdir -p "$WORK/app" "$WORK/out" "$WORK/runtime"
    cp "$BRENNIK_PROGRAM" "$WORK/app/brennik"
    chown -R 65534:65534 "$WORK/app" "$WORK/home" "$WORK/runtime" 2>/dev/null || true
    start_display
    local live=$DISPLAY
    # A second server that lets in only holders of its cookie (as after sudo or ssh -X).
    xauth -f "$WORK/cookie" add :0 . "$(mcookie)" 2>/dev/null
    Xvfb -displayfd 9 -auth "$WORK/cookie" -noreset -nolisten tcp 9>"$WORK/guarded" \
        >"$WORK/guarded.log" 2>&1 &
    PIDS+=($!)
    wait_until 30 "the guarded Xvfb" grep -q '^[0-9][0-9]*$' "$WORK/guarded"
    local guarded=:$(cat "$WORK/guarded") before row name settings expected
    before=$(listing)
    local rows=(
        "no-server|DISPLAY=:97|X サーバー「:97」に接続できません"
        "refused|DISPLAY=$guarded XAUTHORITY=$WORK/none|X サーバー「$guarded」に接続できません"
        "no-wayland-socket|WAYLAND_DISPLAY=wayland-none|Wayland「wayland-none」に接続できません"
    )
    for row in "${rows[@]}"; do
        IFS='|' read -r name settings expected <<<"$row"
        # shellcheck disable=SC2086 # the row's variables, one word each
        (cd "$WORK/app" && run_program "$WORK/out/$name" env XDG_RUNTIME_DIR="$WORK/runtime" \
            $settings ./brennik)
        expect_status "$WORK/out/$name" 1
        local errors
        errors=$(cat "$WORK/out/$name.stderr")
        [[ $errors == *"brennik: 画面に接続できません。"* ]] || fail "$name: $errors"
        [[ $errors == *"$expected"* ]] || fail "$name: the reason is not told: $errors"
        ! grep -q 'qt.qpa\|This application failed' <<<"$errors" || fail "$name: Qt's text: $errors"
        note "$name: status 1, told"
    done
    [ "$(listing)" = "$before" ] || {
        diff <(echo "$before") <(listing) >&2 || true
        fail "a start on an unusable display created or removed files (a core?)"
    }
    # Both named, the Wayland socket missing: the window comes up on X11.
    (cd "$WORK/app" && exec env -i PATH=/usr/bin:/bin HOME="$WORK/home" LC_ALL=C.UTF-8 \
        XDG_RUNTIME_DIR="$WORK/runtime" DISPLAY="$live" WAYLAND_DISPLAY=wayland-none \
        ./brennik --settings "$WORK/設定.txt") >"$WORK/panel.log" 2>&1 &
    PIDS+=($!)
    wait_until 30 "the panel's window on X11" panel_window "$!"
    note "Wayland missing, X11 named: the window shows on X11"
}

# Root running an installed program gets its own settings folder, never a file beside the
# program. The program is put at /usr/local/bin/brennik in a mount namespace of the test's
# own (a scratch folder mounted there), so the real /usr is not touched.
case_installed_run_by_root() {
    [ "$(id -u)" -eq 0 ] || skip "needs root"
    [ -d /usr/local/bin ] || skip "no /usr/local/bin to mount over"
    unshare --mount --propagation private true 2>/dev/null || skip "no mount namespaces here"
    mkdir -p "$WORK/bin" "$WORK/out"
    cp "$BRENNIK_PROGRAM" "$WORK/bin/brennik"
    # The script's own variables, expanded by the inner shell.
    # shellcheck disable=SC2016
    unshare --mount --propagation private bash -c '
        set -e
        mount --bind "$1/bin" /usr/local/bin
        cd "$1"
        run() { env -i PATH=/usr/bin:/bin HOME="$1/home" LC_ALL=C.UTF-8 "${@:2}"; }
        run "$1" /usr/local/bin/brennik --help >"$1/out/help.stdout"
        # A start on the offscreen platform, ended once the settings file is there.
        run "$1" QT_QPA_PLATFORM=offscreen /usr/local/bin/brennik >"$1/out/start.log" 2>&1 &
        for _ in $(seq 200); do
            [ -f "$1/home/.config/brennik/設定.txt" ] && break
            sleep 0.05
        done
        kill $! 2>/dev/null || true
        wait $! 2>/dev/null || true
        ls -A /usr/local/bin >"$1/out/program-folder.txt"
    ' bash "$WORK" || fail "the run in a mount namespace failed"
    tail -n 1 "$WORK/out/help.stdout" |
        grep -qxF "この実行で使う設定ファイル: $WORK/home/.config/brennik/設定.txt" ||
        fail "--help of the installed program run by root: $(tail -n 1 "$WORK/out/help.stdout")"
    [ -f "$WORK/home/.config/brennik/設定.txt" ] ||
        fail "no settings file in root's folder: $(cat "$WORK/out/start.log")"
    [ "$(cat "$WORK/out/program-folder.txt")" = brennik ] ||
        fail "the program's folder holds more: $(cat "$WORK/out/program-folder.txt")"
}

# ---------------------------------------------------------------------------------------------

STAGE=""

# stage_install: the build installed into a staging folder with the prefix /usr.
stage_install() {
    STAGE=$WORK/stage
    DESTDIR=$STAGE cmake --install "$BRENNIK_BUILD_DIR" --prefix /usr >"$WORK/install.log" ||
        fail "cmake --install failed: $(tail -n 5 "$WORK/install.log")"
}

# The installed files: program, desktop entry, icons, metainfo and manual page, each accepted
# by the desktop's own validators.
case_installed_files_validate() {
    stage_install
    local id=io.github.brennik.brennik share=$STAGE/usr/share
    [ -x "$STAGE/usr/bin/brennik" ] || fail "no program in bin/"
    local entry=$share/applications/$id.desktop
    desktop-file-validate "$entry" || fail "desktop-file-validate refused $entry"
    local key
    for key in Name 'Name\[ja\]' Comment 'Comment\[ja\]' Icon Exec Categories; do
        grep -q "^$key=" "$entry" || fail "the desktop entry has no $key"
    done
    grep -qx 'Icon=io.github.brennik.brennik' "$entry" || fail "the entry's icon is not its id"
    grep -qx 'Exec=brennik' "$entry" || fail "the entry does not start brennik"

    local meta=$share/metainfo/$id.metainfo.xml validation
    validation=$(appstreamcli validate --pedantic --no-net "$meta" 2>&1) ||
        fail "appstreamcli refused the metainfo: $validation"
    echo "$validation"
    ! grep -qE '^[EWIP]: ' <<<"$validation" || fail "appstreamcli has remarks on the metainfo"
    validation=$(appstreamcli validate-tree --pedantic --no-net "$STAGE/usr" 2>&1) ||
        fail "appstreamcli refused the installed tree: $validation"
    echo "$validation"
    grep -q 'xml:lang="ja"' "$meta" || fail "the metainfo has no Japanese texts"
    grep -q '<release version="1.00" ' "$meta" || fail "the metainfo's release is not 1.00"

    local size png
    for size in 16 24 32 48 64 128 256; do
        png=$share/icons/hicolor/${size}x${size}/apps/$id.png
        file "$png" | grep -q "PNG image data, $size x $size," ||
            fail "icon $size: $(file "$png")"
    done
    local svg=$share/icons/hicolor/scalable/apps/$id.svg
    rsvg-convert --width 512 --height 512 --output "$WORK/large.png" "$svg" ||
        fail "the scalable icon cannot be drawn"

    local man=$share/man/man1/brennik.1.gz warnings
    warnings=$(man --warnings -E UTF-8 -l "$man" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
    MANWIDTH=80 man -E UTF-8 -l "$man" 2>/dev/null | grep -q -- '--settings' ||
        fail "the manual page does not describe --settings"

    [ "$("$STAGE/usr/bin/brennik" --version)" = "Brennik 1.00" ] || fail "the installed program"
}

# make_package: the build installed (STAGE) and packed with `cpack -G DEB` (DEB).
DEB=""
make_package() {
    stage_install
    cpack -G DEB --config "$BRENNIK_BUILD_DIR/CPackConfig.cmake" -B "$WORK/package" \
        >"$WORK/cpack.log" 2>&1 || fail "cpack failed: $(tail -n 5 "$WORK/cpack.log")"
    DEB=$(find "$WORK/package" -maxdepth 1 -name 'brennik_*.deb' | head -n 1)
    [ -n "$DEB" ] || fail "cpack made no .deb: $(ls "$WORK/package")"
}

# `cpack -G DEB` makes a package with proper metadata, the same files as the installation,
# and nothing lintian counts as an error or a warning.
case_debian_package() {
    make_package
    local deb=$DEB
    dpkg-deb -I "$deb"
    [ "$(dpkg-deb -f "$deb" Package)" = brennik ] || fail "package name"
    [ "$(dpkg-deb -f "$deb" Version)" = 1.00 ] || fail "version"
    [ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "section"
    local depends
    depends=$(dpkg-deb -f "$deb" Depends)
    local needed
    for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 xdg-utils; do
        tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | grep -qxF "$needed" ||
            fail "Depends lacks $needed: $depends"
    done
    # Qt's Wayland platform comes along unless recommends are turned off.
    [ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] ||
        fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"
    diff <(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||; s|/$||' | grep -v '^$' | sort) \
        <(cd "$STAGE" && find . -mindepth 1 | sed 's|^\./||' | sort) ||
        fail "the package does not hold what cmake --install installs"
    local tags status=0
    tags=$(lintian --fail-on error,warning --display-info --pedantic "$deb" 2>&1) || status=$?
    echo "lintian:"
    echo "$tags"
    [ "$status" -eq 0 ] || fail "lintian reports errors or warnings"
}

# refused_package LOG WORDS CPACK-ARGUMENTS...: cpack, run as given, fails with WORDS in its
# output and leaves no .deb behind.
refused_package() {
    local log=$1 words=$2
    shift 2
    if "$@" -G DEB --config "$BRENNIK_BUILD_DIR/CPackConfig.cmake" -B "$WORK/refused" \
        >"$log" 2>&1; then
        fail "cpack made a package it should have refused: $(tail -n 5 "$log")"
    fi
    grep -q "$words" "$log" || fail "cpack did not say \"$words\": $(tail -n 5 "$log")"
    [ -z "$(find "$WORK/refused" -name 'brennik_*.deb' 2>/dev/null)" ] ||
        fail "a refused package was left in $WORK/refused"
}

# A package whose Depends names no Qt library would install a program that cannot start:
# cpack removes it and fails. So it does before packing when the tools that find those
# libraries (file, dpkg-shlibdeps) are missing, naming them.
case_debian_package_refused_without_qt() {
    stage_install
    refused_package "$WORK/no-shlibdeps.log" "names no Qt 6 library" \
        cpack -D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF
    [ "$(id -u)" -eq 0 ] || skip "hiding the tools needs root (the Depends case passed)"
    unshare --mount --propagation private true 2>/dev/null ||
        skip "no mount namespaces here (the Depends case passed)"
    local not_a_program=$WORK/not-a-program
    : >"$not_a_program"
    # The inner shell's own arguments.
    # shellcheck disable=SC2016
    refused_package "$WORK/no-tools.log" "needs file, dpkg-shlibdeps" \
        unshare --mount --propagation private bash -c '
            mount --bind "$1" "$(command -v file)" &&
                mount --bind "$1" "$(command -v dpkg-shlibdeps)" && shift && exec "$@"' \
        - "$not_a_program" cpack
}

# The package brings a Japanese font even when installed without recommends. apt resolves its
# installation with --no-install-recommends from a state where nothing is installed (an empty
# dpkg status: a clean root, without making one) and installs a package that provides
# fonts-japanese-gothic; the font fontconfig finds for the window's substitute IPAPGothic comes
# from that package, is listed for :lang=ja and has the glyphs of the window's own texts.
case_japanese_font_without_recommends() {
    make_package
    : >"$WORK/dpkg-status"
    # apt's caches are built in memory, not written where other runs of apt read them.
    local in_memory=(-o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
    apt-get install --simulate --no-install-recommends -o Dir::State::status="$WORK/dpkg-status" \
        -o Debug::NoLocking=1 "${in_memory[@]}" "$DEB" >"$WORK/simulated" 2>&1 ||
        fail "apt cannot resolve the package: $(tail -n 5 "$WORK/simulated")"
    local installed providers font_package
    installed=$(sed -n 's/^Inst \([^ ]*\) .*/\1/p' "$WORK/simulated" | sort)
    grep -qx brennik <<<"$installed" || fail "apt would not install brennik: $(tail -n 5 "$WORK/simulated")"
    providers=$(apt-cache "${in_memory[@]}" showpkg fonts-japanese-gothic | sed -n '/^Reverse Provides:/,$p' |
        sed -n 's/^\([a-z0-9][a-z0-9.+-]*\) .*/\1/p' | sort -u)
    [ -n "$providers" ] || fail "apt knows no package providing fonts-japanese-gothic (apt-get update?)"
    font_package=$(comm -12 <(echo "$installed") <(echo "$providers") | head -n 1)
    [ -n "$font_package" ] ||
        fail "without recommends no Japanese font is installed: $(grep -i font <<<"$installed" | tr '\n' ' ')"
    note "without recommends apt installs $(wc -l <<<"$installed") packages, the font from $font_package"

    dpkg-query -W "$font_package" >/dev/null 2>&1 || fail "$font_package is not installed here"
    local file
    file=$(fc-match -f '%{file}' 'IPAPGothic:lang=ja')
    dpkg -L "$font_package" | grep -qxF "$file" ||
        fail "the window's font IPAPGothic is $file, not a file of $font_package"
    fc-list :lang=ja file | grep -qF "$file:" || fail "fontconfig does not list $file for :lang=ja"
    local LC_ALL=C.UTF-8 text='閉じる登録経費精算週報作業手順書' codepoints i
    codepoints=$(for ((i = 0; i < ${#text}; i++)); do printf '%x ' "'${text:i:1}"; done)
    [ -n "$(fc-list ":file=$file:charset=${codepoints% }" file)" ] ||
        fail "$file lacks glyphs of: $text ($codepoints)"
    note "$file covers :lang=ja and $text"
}

# ---------------------------------------------------------------------------------------------

# start_display: Xvfb on a display number of its own choosing; exports DISPLAY.
start_display() {
    Xvfb -displayfd 9 -noreset -nolisten tcp -screen 0 1024x768x24 9>"$WORK/display" \
        >"$WORK/xvfb.log" 2>&1 &
    PIDS+=($!)
    wait_until 30 "Xvfb to report its display" grep -q '^[0-9][0-9]*$' "$WORK/display"
    DISPLAY=":$(cat "$WORK/display")"
    export DISPLAY
    wait_until 30 "Xvfb to accept clients" xwininfo -root
}

# entry_key ENTRY KEY: the value of KEY in the desktop entry's main group.
entry_key() { sed -n "/^\[Desktop Entry\]/,/^\[/s/^$2=//p" "$1"; }

# The installed program's window on X11 carries the class that the installed desktop entry
# names in StartupWMClass, by which docks match the window to the entry and its icon.
case_window_class_matches_entry() {
    stage_install
    start_display
    local id=io.github.brennik.brennik
    local entry=$STAGE/usr/share/applications/$id.desktop
    env QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK" \
        "$STAGE/usr/bin/brennik" --settings "$WORK/設定.txt" >"$WORK/panel.log" 2>&1 &
    PIDS+=($!)
    local pid=$!
    wait_until 30 "the panel's window" panel_window "$pid"
    local class
    class=$(xprop -id "$WINDOW" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
    note "WM_CLASS class: $class"
    [ -n "$class" ] || fail "the window has no WM_CLASS: $(xprop -id "$WINDOW" WM_CLASS)"
    [ "$class" = "$(entry_key "$entry" StartupWMClass)" ] ||
        fail "the entry's StartupWMClass '$(entry_key "$entry" StartupWMClass)' is not the class '$class'"
}

# panel_window PID: the mapped window "Brennik" of PID (WINDOW).
WINDOW=""
panel_window() {
    kill -0 "$1" 2>/dev/null || fail "the panel ended: $(cat "$WORK/panel.log")"
    WINDOW=$(xdotool search --onlyvisible --pid "$1" --name '^Brennik$' 2>/dev/null | head -n 1)
    [ -n "$WINDOW" ]
}

# ---------------------------------------------------------------------------------------------

# The panel under Wayland: started on weston's headless backend, its window is configured and
# drawn, and the compositor's screenshot shows it.
case_wayland_maps() {
    export XDG_RUNTIME_DIR=$WORK/runtime
    mkdir -p "$XDG_RUNTIME_DIR" "$WORK/app" "$WORK/shots"
    chmod 700 "$XDG_RUNTIME_DIR"
    cp "$BRENNIK_PROGRAM" "$WORK/app/brennik"
    local socket=wayland-brennik-$$
    # --debug lets a client such as weston-screenshooter take screenshots.
    weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
        --socket="$socket" --idle-time=0 --debug >"$WORK/weston.log" 2>&1 &
    PIDS+=($!)
    wait_until 30 "weston's socket" test -S "$XDG_RUNTIME_DIR/$socket"
    note "weston on $socket"

    (cd "$WORK/app" && exec env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
        WAYLAND_DEBUG=client LC_ALL=C.UTF-8 HOME="$WORK/home" ./brennik) \
        >"$WORK/panel.log" 2>&1 &
    PIDS+=($!)
    wait_until 30 "the panel's window to be configured and drawn" panel_drawn
    grep -q 'xdg_toplevel@[0-9]*\.set_title("Brennik")' "$WORK/panel.log" || fail "no title"
    grep -q 'set_app_id("io.github.brennik.brennik")' "$WORK/panel.log" ||
        fail "the window does not name its desktop entry"

    wait_until 30 "a screenshot showing the panel" screenshot_shows_panel
    if [ -n "${DESKTOP_ARTIFACTS:-}" ]; then
        mkdir -p "$DESKTOP_ARTIFACTS"
        cp "$SHOT" "$DESKTOP_ARTIFACTS/wayland.png"
        note "screenshot: $DESKTOP_ARTIFACTS/wayland.png"
    fi
    [ -f "$WORK/app/設定.txt" ] || fail "the panel did not create its settings file"
}

# panel_drawn: the client acknowledged its toplevel's configuration and committed a buffer.
panel_drawn() {
    kill -0 "${PIDS[1]}" 2>/dev/null || fail "the panel ended: $(tail -n 20 "$WORK/panel.log")"
    grep -q 'xdg_surface@[0-9]*\.ack_configure' "$WORK/panel.log" &&
        grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$WORK/panel.log"
}

# screenshot_shows_panel: weston's screenshot holds a large patch of the panel's pale green.
SHOT=""
screenshot_shows_panel() {
    rm -f "$WORK/shots"/*.png
    (cd "$WORK/shots" && WAYLAND_DISPLAY=$socket weston-screenshooter) >/dev/null 2>&1 || return 1
    SHOT=$(find "$WORK/shots" -name '*.png' | head -n 1)
    [ -n "$SHOT" ] || return 1
    local green
    green=$(convert "$SHOT" -fill black +opaque '#C0FFC0' -fill white -opaque '#C0FFC0' \
        -format '%[fx:round(mean*w*h)]' info:)
    note "pale green pixels: $green"
    [ "$green" -gt 30000 ]
}

main() {
    local name=${1:-}
    declare -F "case_$name" >/dev/null || fail "no such case: $name"
    setup
    "case_$name"
    note "passed: $name"
}

main "$@"
