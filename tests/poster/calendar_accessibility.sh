#!/usr/bin/env bash
# The calendar window on a real X server with the accessibility bus: Ctrl+K opens it, Page Down
# walks the levels, and every event reads as "name, age, date-time", the same texts as
# aeonarium-cli --events. Usage: calendar_accessibility.sh AEONARIUM AEONARIUM_CLI
set -u
app=$1
cli=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
source "$here/../../scripts/lib.sh"
cleanup() {
  stop_desktop_session
  rm -rf "$work"
}
trap cleanup EXIT

env -i LC_ALL=de_DE.UTF-8 "$cli" --events | tail -n +2 |
  sed -E 's/  +/\t/g' | awk -F'\t' '{ print $1 ", " $2 ", " $3 }' >"$work/expected"

start_desktop_session 141 190 || exit 1

LC_ALL=de_DE.UTF-8 "$app" >"$work/app.log" 2>&1 &
pid=$!
for _ in $(seq 50); do xdotool search --name "^AEONARIUM$" >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.5
xdotool key ctrl+k
/usr/bin/python3 "$here/calendar_accessibility.py" "$work/expected"
status=$?
kill "$pid" 2>/dev/null
exit "$status"
