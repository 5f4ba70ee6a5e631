#!/usr/bin/env bash
# End to end: `aeonarium --present` full screen where a projector would be. Openbox on a 1280 x 720
# screen, mutter (X11) on a 1920 x 1080 one, and mutter (nested, with XWayland) with two monitors,
# where the presentation goes to the second. In each: the window covers its monitor, the clock is
# read through the accessibility bus, and a stand-in screen saver on the session bus hears Inhibit
# while it plays and UnInhibit when Esc leaves it, and the calendar window is back.
# Usage: presentation_screens.sh PATH_TO_AEONARIUM
set -u
app=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
source "$here/../../scripts/lib.sh"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_FONT_DPI

clean_up_at_exit "$work"
probe() { /usr/bin/python3 "$here/atspi_probe.py" "$@"; }

# The session bus (a private one, with the accessibility bus) and the stand-in screen saver on it.
start_display 150 199 1280x720 || exit 1
session_pids+=("$xvfb_pid")
start_accessibility_bus
/usr/bin/python3 -u "$here/fake_screensaver.py" >"$work/screensaver.log" 2>&1 &
own_pids+=($!)
wait_for 10 grep -qs ready "$work/screensaver.log" || echo "the stand-in screen saver did not start"
inhibits() { grep -c "^Inhibit	AEONARIUM	Vorführung läuft	" "$work/screensaver.log"; }
uninhibits() { grep -c '^UnInhibit' "$work/screensaver.log"; }

start_wm() {  # start_wm COMMAND...: sets wm_pid once the window manager has taken the screen
  "$@" >"$work/wm.log" 2>&1 &
  wm_pid=$!
  own_pids+=("$wm_pid")
  wait_for 10 window_manager_running
}
stop_pid() { kill "$1" 2>/dev/null; wait "$1" 2>/dev/null; }

presentation_window() {
  xdotool search --all --onlyvisible --pid "$app_pid" --name '^AEONARIUM – Vorführung$' 2>/dev/null |
    head -1
}
presentation_shown() { [ -n "$(presentation_window)" ]; }
presentation_gone() { [ -z "$(presentation_window)" ]; }
more_than() {  # more_than COUNTER N: whether the counter function says more than N
  [ "$("$1")" -gt "$2" ]
}
geometry_of() {  # x y width height of a window's client area on the screen
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
covers() {  # covers WINDOW "X Y W H"
  [ "$(geometry_of "$1")" = "$2" ] && return 0
  echo "  window at $(geometry_of "$1"), wanted $2"
  return 1
}
clock_text() {  # the label the accessibility bus describes as the clock
  probe "$app_pid" tree 2>/dev/null | awk -F'\t' '$1 == "label" && $3 == "Uhr" { print $2; exit }'
}
clock_reads() { clock_text | grep -Eq '^30\.12\.2016 23:59:[0-9]{2}$'; }
calendar_back() {
  xdotool search --all --onlyvisible --pid "$app_pid" --name '^Kosmischer Kalender' >/dev/null 2>&1
}

# check_presentation NAME "X Y W H" [ENV...]: starts the presentation, checks it, leaves it by Esc.
check_presentation() {
  local name=$1 monitor=$2 window before_in before_out
  before_in=$(inhibits)
  before_out=$(uninhibits)
  (cd "$work" && exec env LC_ALL=de_DE.UTF-8 "${@:3}" "$app" --present --speed 1 >"$work/app.log" 2>&1) &
  app_pid=$!
  own_pids+=("$app_pid")
  wait_for 30 presentation_shown
  window=$(presentation_window)
  check "$name: the presentation window opens" test -n "$window"
  if [ -z "$window" ]; then
    sed 's/^/  program: /' "$work/app.log"
    stop_pid "$app_pid"
    return
  fi
  wait_for 10 bash -c "xprop -id $window _NET_WM_STATE | grep -q FULLSCREEN"
  check "$name: full screen" bash -c "xprop -id $window _NET_WM_STATE | grep -q FULLSCREEN"
  wait_for 10 covers "$window" "$monitor" >/dev/null
  check "$name: covers the monitor at $monitor" covers "$window" "$monitor"
  check "$name: the accessibility bus reads the clock ($(clock_text))" wait_for 10 clock_reads
  check "$name: the screen saver is held off while it plays" \
    wait_for 10 more_than inhibits "$before_in"
  xdotool key Escape
  check "$name: Esc lets the screen saver come again" \
    wait_for 10 more_than uninhibits "$before_out"
  check "$name: Esc leaves it for the calendar window" wait_for 10 presentation_gone
  check "$name: the calendar window is shown" wait_for 10 calendar_back
  stop_pid "$app_pid"
}

# A bad value ends the start with a German message, before any window opens.
refused() {  # refused TEXT ARGUMENTS...: exit code 2 and TEXT on stderr
  local message
  message=$(LC_ALL=de_DE.UTF-8 "$app" --present "${@:2}" 2>&1 >/dev/null)
  [ $? -eq 2 ] && grep -qF "$1" <<<"$message" && return 0
  echo "  said: $message"
  return 1
}
check "--speed 0 is refused" refused "Unbekannte Geschwindigkeit" --speed 0
check "--from gestern is refused" refused "Unbekannter Zeitpunkt" --from gestern

# 1. openbox, one 1280 x 720 screen.
start_wm openbox
check_presentation openbox "0 0 1280 720"
stop_pid "$wm_pid"

# 2. mutter as the X11 window manager, one 1920 x 1080 screen.
start_display 150 199 1920x1080 || exit 1
session_pids+=("$xvfb_pid")
large=$DISPLAY
start_wm mutter --x11 --replace
check_presentation mutter-x11 "0 0 1920 1080"
stop_pid "$wm_pid"

# 3. mutter nested, two monitors side by side: the calendar on the first, the presentation on the
# second, as on a laptop with a projector.
MUTTER_DEBUG_NUM_DUMMY_MONITORS=2 MUTTER_DEBUG_DUMMY_MODE_SPECS=1280x720 \
  mutter --wayland --nested --wayland-display=aeon-present >"$work/mutter-nested.log" 2>&1 &
own_pids+=($!)
wait_for 30 grep -qs 'Using public X11 display' "$work/mutter-nested.log"
xwayland=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work/mutter-nested.log" | head -1)
authority=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)
if [ -n "$xwayland" ] && [ -n "$authority" ]; then
  export DISPLAY=$xwayland XAUTHORITY=$authority
  check_presentation mutter-two-monitors "1280 0 1280 720"
  export DISPLAY=$large
  unset XAUTHORITY
else
  tail -5 "$work/mutter-nested.log" >&2
  check "mutter --nested with two monitors: starts with XWayland" false
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
