#!/usr/bin/env bash
# Installs the Debian packages and locales that AEONARIUM needs (idempotent).
# Usage: scripts/setup.sh [--for-tests]
set -euo pipefail
test_locales=()

# What building and running needs; the test suite needs the second list as well.
packages=(
  g++ cmake ninja-build pkg-config
  googletest libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev
  libboost-stacktrace-dev libxcb1-dev libcsv-dev libical-dev libqrencode-dev
  libespeak-ng-dev espeak-ng-data qt6-multimedia-dev
  fonts-wine fonts-dejavu-core fonts-dejavu-extra locales
  qt6-translations-l10n libc-l10n
)
if [ "${1:-}" = "--for-tests" ]; then
  packages+=(
    clang libclang-rt-14-dev locales-all
    xvfb xauth openbox xdotool wmctrl x11-utils
    g++-aarch64-linux-gnu g++-i686-linux-gnu qemu-user
    desktop-file-utils appstream dpkg-dev file man-db time lintian
    poppler-utils zbar-tools libxml2-utils python3-pyatspi at-spi2-core dbus-daemon dbus-x11
    weston mutter xwayland qt6-wayland qt6-gtk-platformtheme gnome-themes-extra
    python3-icalendar khal python3-dbus python3-gi
    faketime util-linux sox pulseaudio pulseaudio-utils espeak-ng
    chromium firefox-esr fonts-noto-cjk
  )
  # The window's room, the locale mends and reading results back are tested under these
  # (locales-all provides them; generated only where it is missing).
  test_locales=(ar_SA ar_EG ja_JP ko_KR nb_NO sm_WS hy_AM ms_MY ce_RU sq_AL)
fi

source "$(dirname "$0")/lib.sh"

install_missing "${packages[@]}"

# The tests load these locales by name.
for loc in de_DE en_US cs_CZ "${test_locales[@]}"; do
  if ! locale -a 2>/dev/null | grep -qi "^${loc}\.utf-\?8$"; then
    as_root localedef -i "$loc" -f UTF-8 "$loc.UTF-8"
  fi
done
