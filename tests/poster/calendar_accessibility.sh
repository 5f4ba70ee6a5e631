#!/usr/bin/env bash
# The calendar window on a real X server with the accessibility bus: Ctrl+K opens it, Page Down
# walks the levels, and every event reads as "name, age, date-time", the same texts as
# aeonarium-cli --events. Usage: calendar_accessibility.sh AEONARIUM AEONARIUM_CLI
set -u
app=$1
cli=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

env -i LC_ALL=de_DE.UTF-8 "$cli" --events | tail -n +2 |
  sed -E 's/  +/\t/g' | awk -F'\t' '{ print $1 ", " $2 ", " $3 }' >"$work/expected"

for n in $(seq 141 190); do
  [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

export app here work
dbus-run-session -- bash -c '
  openbox >/dev/null 2>&1 & wm=$!
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
  sleep 1
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=de_DE.UTF-8 "$app" >"$work/app.log" 2>&1 & pid=$!
  for _ in $(seq 50); do xdotool search --name "^AEONARIUM$" >/dev/null 2>&1 && break; sleep 0.1; done
  sleep 0.5
  xdotool key ctrl+k
  /usr/bin/python3 "$here/calendar_accessibility.py" "$work/expected"
  status=$?
  kill $pid $bus $wm 2>/dev/null
  exit $status' 2>&1 | grep -v "Failed to set fd limit"
exit "${PIPESTATUS[0]}"
