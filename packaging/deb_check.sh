#!/usr/bin/env bash
# Builds the Debian package with the browser page, checks it with lintian, installs it with
# apt-get, converts under de_DE.UTF-8, finds the page, removes it.
# Needs root (or sudo) and the default build (cmake --preset default).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

# The package carries the browser page too.
scripts/web.sh >/dev/null
cmake --preset default -DAEONARIUM_WEB_PAGE="$PWD/build/web/aeonarium.html" >/dev/null
cmake --build --preset default -j2
rm -f build/default/aeonarium_*.deb
(cd build/default && cpack -G DEB >/dev/null)
deb=$(ls build/default/aeonarium_*.deb)
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Depends
# What a distribution would refuse: any error fails the check; warnings are shown.
lintian --fail-on error "$deb" || { echo "FAILED: lintian reports errors"; exit 1; }

as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb" >/dev/null
result=$(LC_ALL=de_DE.UTF-8 /usr/bin/aeonarium-cli millions 65)
echo "installed: aeonarium-cli millions 65 -> $result"
test -x /usr/bin/aeonarium
test -f /usr/share/applications/de.aeonarium.Aeonarium.desktop
cmp /usr/share/aeonarium/aeonarium.html build/web/aeonarium.html ||
  { echo "FAILED: the browser page is not installed as built"; exit 1; }
as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq aeonarium >/dev/null
if [ -e /usr/bin/aeonarium-cli ] || [ -e /usr/bin/aeonarium ] || [ -e /usr/share/aeonarium ]; then
  echo "FAILED: files left after removal"
  exit 1
fi
[ "$result" = "29.12.2016 06:43:59" ] || { echo "FAILED: unexpected result"; exit 1; }
echo "package installs, converts and removes cleanly"
