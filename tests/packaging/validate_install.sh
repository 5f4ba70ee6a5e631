#!/usr/bin/env bash
# Installs into a temporary prefix and validates icons, desktop entry, AppStream data, manuals, docs.
# Usage: validate_install.sh BUILD_DIR
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
source "$(dirname "$0")/../../scripts/lib.sh"

cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
check "programs installed" test -x "$prefix/bin/aeonarium" -a -x "$prefix/bin/aeonarium-cli"
for size in 16 22 24 32 48 64 128 256; do
  check "${size}x${size} icon" bash -c \
    "file --brief '$share/icons/hicolor/${size}x${size}/apps/aeonarium.png' | grep -q '$size x $size'"
done
check "scalable icon" test -s "$share/icons/hicolor/scalable/apps/aeonarium.svg"
check "desktop entry is valid" desktop-file-validate "$share/applications/de.aeonarium.Aeonarium.desktop"
check "AppStream data is valid" appstreamcli validate --no-net --pedantic \
  "$share/metainfo/de.aeonarium.Aeonarium.metainfo.xml"
for page in aeonarium aeonarium-cli; do
  check "manual page $page renders without warnings" \
    bash -c "! LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l '$share/man/man1/$page.1.gz' 2>&1 >/dev/null | grep ."
done
check "copyright in the machine-readable format" \
  grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$share/doc/aeonarium/copyright"
check "changelog compressed" gzip -t "$share/doc/aeonarium/changelog.gz"
# The window's class (the application name) must be the one the launcher waits for.
check "desktop entry names the window's class" \
  grep -qx 'StartupWMClass=aeonarium' "$share/applications/de.aeonarium.Aeonarium.desktop"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
