#!/usr/bin/env bash
# Boots a throwaway Wine prefix for Brennik's Windows tests.
# Usage: tools/wine-prefix.sh PREFIX null|x11 [LOG]
#   null  no display: Wine's null graphics driver (the layers' tests, the COM stand-ins);
#   x11   Wine's X11 driver, for programs that draw, run with DISPLAY on an X server (a
#         private Xvfb): "ＭＳ Ｐゴシック" and the message boxes' "MS UI Gothic" are
#         drawn with IPAPGothic (Debian's fonts-ipafont-gothic, the same metrics).
# The prefix's server is stopped at the end: the first out-of-process COM activation in a
# server that has only just booted the prefix hangs. Run the prefix's programs with
#   WINEPREFIX=PREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Boot output goes to LOG (default /dev/null). About 4 s.
set -euo pipefail
prefix=${1:?usage: tools/wine-prefix.sh PREFIX null|x11 [LOG]}
graphics=${2:?usage: tools/wine-prefix.sh PREFIX null|x11 [LOG]}
log=${3:-/dev/null}
case $graphics in
    null | x11) ;;
    *)
        echo "wine-prefix.sh: graphics driver must be null or x11, not $graphics" >&2
        exit 2
        ;;
esac

export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$prefix"
# Booted without a display in either case; the driver is chosen afterwards.
env -u DISPLAY wine wineboot -i >>"$log" 2>&1
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d "$graphics" /f >>"$log" 2>&1

if [ "$graphics" = x11 ]; then
    # regedit takes UTF-16 files for names outside ASCII.
    fonts=$(mktemp "${TMPDIR:-/tmp}/brennik-fonts.XXXXXX.reg")
    {
        printf '\xff\xfe'
        printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
            '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]' \
            '"ＭＳ Ｐゴシック"="IPAPGothic"' '"MS UI Gothic"="IPAPGothic"' |
            iconv -f UTF-8 -t UTF-16LE
    } >"$fonts"
    wine regedit /S "$(winepath -w "$fonts")" >>"$log" 2>&1
    rm -f "$fonts"
fi

wineserver -k
wineserver -w
