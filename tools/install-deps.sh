#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Brennik need.
# Usage: tools/install-deps.sh [run|test|bench|netfs|fresh]
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/environment.sh
source tools/environment.sh user
what=${1:-test}

# rsvg-convert draws the desktop icons during the build; the window speaks to the X server
# (startup notification) through xcb.
packages=(cmake g++ make pkgconf qt6-base-dev libgl-dev libx11-dev libxcb1-dev
          fonts-ipafont-gothic librsvg2-bin)
if [ "$what" = run ]; then
    # The build is configured with its tests and benchmarks, so their packages are needed to
    # configure it; `cpack -G DEB` finds the package's library dependencies with
    # dpkg-shlibdeps (dpkg-dev), which needs file.
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev libx11-dev libxtst-dev libxdamage-dev
               xvfb xauth x11-utils imagemagick file dpkg-dev)
elif [ "$what" = bench ]; then
    # bench/run.sh: the program on Xvfb, driven through XTest, with a session bus and the
    # accessibility bus as on a desktop; bench/startup-instructions.sh: callgrind;
    # brennik_encoding_words: the words of mecab-ipadic's dictionary tables.
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev libx11-dev libxtst-dev libxdamage-dev
               xvfb xauth dbus-daemon at-spi2-core valgrind mecab-ipadic)
elif [ "$what" = netfs ]; then
    # tests/netfs alone: tests in a folder an sshd on 127.0.0.1 serves through sshfs, and in
    # a Samba share on 127.0.0.1 mounted through FUSE with smbnetfs.
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev libx11-dev libxtst-dev libxdamage-dev
               sshfs openssh-server samba smbnetfs)
elif [ "$what" = fresh ]; then
    # tools/check-fresh.sh alone: a new Debian root made with mmdebstrap, the checkout cloned
    # into it with git; nothing of the build itself.
    packages=(mmdebstrap git)
else
    packages+=(libgtest-dev libgmock-dev googletest libbenchmark-dev clang libclang-rt-14-dev
               xvfb xauth xdotool x11-utils imagemagick libx11-dev libxtst-dev libxdamage-dev
               wine wine64 g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
               desktop-file-utils appstream lintian dpkg-dev file man-db weston qt6-wayland
               dbus-daemon at-spi2-core python3-pyatspi
               fonts-wine python3-gi gir1.2-gtk-3.0 wixl msitools sshfs openssh-server
               samba smbnetfs)
    # fonts-wine: Wine's own fonts (the title bar's buttons are Marlett glyphs); python3-gi and
    # gir1.2-gtk-3.0: the GTK window the Wine end-to-end cases drag files from; wixl and
    # msitools: the Windows installer (wixl makes it, msibuild puts its Japanese texts in,
    # msiinfo and msiextract read it in the tests); sshfs and openssh-server: the tests in a
    # folder an sshd on 127.0.0.1 serves through sshfs (tests/netfs/sshfs.sh); samba and
    # smbnetfs: the same in a Samba share mounted through FUSE (tests/netfs/samba.sh).
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd=sudo
    $sudo_cmd apt-get update -q
    $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
