#!/usr/bin/env bash
# End to end on the desktops people run, on a 1280 x 720 screen: mutter as the X11 window manager,
# and weston and mutter as nested Wayland compositors with XWayland, each started once, with the
# Wayland platform plugin installed. In each: the platform the program chose, frame and stacking,
# a conversion by keyboard, the error dialog, the calendar window on the screen, and the contrast
# of every text under a dark and a high-contrast palette, measured from a screenshot.
# Usage: desktop_sessions.sh PATH_TO_AEONARIUM PATH_TO_SCREEN_CONTRAST
# AEONARIUM_SCREENSHOTS=DIR keeps the screenshots there.
set -u
app_source=$1
screen_tool=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
source "$here/../../scripts/lib.sh"
shots=${AEONARIUM_SCREENSHOTS:-$work/shots}
mkdir -p "$shots" "$work/app"
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME GTK_THEME QT_SCALE_FACTOR QT_FONT_DPI

clean_up_at_exit "$work"

start_display 150 199 1280x720 || exit 1
session_pids+=("$xvfb_pid")
screen=$DISPLAY  # the outer X server: its screenshot shows the nested compositors too
start_accessibility_bus
probe() { /usr/bin/python3 "$here/atspi_probe.py" "$@"; }
cp "$app_source" "$work/app/aeonarium"

# --- the program -------------------------------------------------------------------------------

app_env=()  # env options for every start, e.g. (-u DISPLAY) for a session with Wayland alone
start_app() {  # start_app LOCALE [NAME=VALUE...]: sets app_pid; the log starts empty
  rm -f "$work/app/aeonarium.elf"
  (cd "$work/app" && exec env "${app_env[@]}" LC_ALL="$1" "${@:2}" "$work/app/aeonarium" \
    >/dev/null 2>&1) &
  app_pid=$!
  own_pids+=("$app_pid")
  wait_for 10 has_platform
  # Mapped, placed and given the keyboard by the compositor.
  wait_for 15 focused_in '^AEONARIUM$'
}
has_platform() { [ -n "$(platform_of "$app_pid")" ]; }
stop_app() {
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
}
platform_of() {  # the window platform plug-in the process loaded: xcb or wayland
  grep -o 'platforms/libq[a-z-]*\.so' "/proc/$1/maps" 2>/dev/null | head -1 |
    sed 's/.*libq\([a-z]*\).*/\1/'
}
# Keys and clicks go to the outer X server, as a keyboard and mouse would: a nested compositor
# passes them to the window it has focused, whether an X11 or a Wayland client.
keys() { DISPLAY=$screen xdotool key --delay 40 "$@"; }
type_text() { DISPLAY=$screen xdotool type --delay 40 "$1"; }
enter_millions() {  # focus starts on the selector: Tab, Tab reaches the millions box
  keys Tab Tab
  type_text "$1"
  keys Tab Return
}
field() {  # field TREE ROLE DESCRIPTION COLUMN
  awk -F'\t' -v role="$2" -v desc="$3" -v col="$4" '$1 == role && $3 == desc { print $col; exit }' \
    <<<"$1"
}
reports_logged() { grep -c '^Meldung: ' "$work/app/aeonarium.elf" 2>/dev/null || echo 0; }
logged_once() { [ "$(reports_logged)" -eq 1 ]; }
focused_in() {  # focused_in PATTERN: the keyboard focus lies in the program's window so titled
  probe "$app_pid" focus 2>/dev/null | awk -F'\t' -v title="$1" '$1 ~ title { found = 1 }
    END { exit !found }'
}
converted() {  # the millions row shows a result
  local result
  result=$(field "$(probe "$app_pid" tree)" label "Ergebnis: Millionen Jahre" 2)
  [ -n "$result" ] && [ "$result" != "--" ]
}
window_named() {  # window_named PATTERN: the program's visible X window with that title
  xdotool search --all --onlyvisible --pid "$app_pid" --name "$1" 2>/dev/null | head -1
}
wait_window() {  # wait_window PATTERN
  wait_for 5 window_shown "$1" && window_named "$1"
}
window_shown() { [ -n "$(window_named "$1")" ]; }
active_window() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# --- X11: frame, stacking, geometry ------------------------------------------------------------

motif_lacks() {  # motif_lacks WINDOW FIELD MASK: the Motif hints' field (2 functions, 3 decorations)
  local value
  value=$(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //' | cut -d, -f"$2" | tr -d ' ')
  test -n "$value" && test $((value & $3)) -eq 0
}
fixed_size() {
  local hints min max
  hints=$(xprop -id "$1" WM_NORMAL_HINTS)
  min=$(sed -n 's/.*minimum size: //p' <<<"$hints")
  max=$(sed -n 's/.*maximum size: //p' <<<"$hints")
  test -n "$min" -a "$min" = "$max"
}
check_main_frame() {  # check_main_frame SESSION WINDOW ABOVE_SUPPORTED(yes|no)
  local state type
  state=$(xprop -id "$2" _NET_WM_STATE)
  type=$(xprop -id "$2" _NET_WM_WINDOW_TYPE)
  if [ "$3" = yes ]; then
    check "$1: stays above other windows" grep -q _NET_WM_STATE_ABOVE <<<"$state"
  else
    echo "  $1: its window manager has no \"above\" state (not in _NET_SUPPORTED): not checked"
  fi
  check "$1: not left out of the taskbar" bash -c "! grep -q SKIP_TASKBAR <<<'$state'"
  check "$1: a normal window with its own taskbar entry" grep -q '= _NET_WM_WINDOW_TYPE_NORMAL$' \
    <<<"$type"
  check "$1: no minimise or maximise function" motif_lacks "$2" 2 $((0x08 | 0x10))
  check "$1: no minimise or maximise button" motif_lacks "$2" 3 $((0x20 | 0x40))
  check "$1: not resizable" fixed_size "$2"
}
# The window's frame on the screen: its client area as the X server has it plus the frame the
# window manager announces.
frame_inside_screen() {  # frame_inside_screen WINDOW
  local frame l r t b x y w h
  [ -n "$1" ] || return 1
  read -r x y w h <<<"$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF }
    /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF }
    END { print x, y, w, h }')"
  [ -n "$h" ] || return 1
  frame=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
  read -r l r t b <<<"${frame:-0 0 0 0}"
  echo "  frame: $((x - l)),$((y - t)) $((w + l + r))x$((h + t + b)) on 1280x720"
  test $((x - l)) -ge 0 -a $((y - t)) -ge 0 -a $((x + w + r)) -le 1280 -a $((y + h + b)) -le 720
}
controls_inside_screen() {  # controls_inside_screen TREE: every control's box lies on the screen
  awk -F'\t' '$1 == "push button" || $1 == "page tab" || $1 == "list" || $1 == "label" {
                split($5, e, " ");
                if (e[1] < 0 || e[2] < 0 || e[1] + e[3] > 1280 || e[2] + e[4] > 720) { print $1 ": " $2; bad = 1 }
              } END { exit bad }' <<<"$1"
}

# --- contrast ----------------------------------------------------------------------------------

# The texts of a window as boxes for the contrast tool: labels, tabs, list rows, the selector, text
# boxes with text, and enabled buttons (a disabled control needs no contrast).
text_boxes() {  # text_boxes TREE ENABLED_BUTTON...
  awk -F'\t' -v enabled="$(printf '%s\n' "${@:2}")" '
    BEGIN { n = split(enabled, names, "\n"); for (k = 1; k <= n; k++) ok[names[k]] = 1 }
    { split($5, e, " "); if (e[3] <= 0 || e[4] <= 0) next }
    $1 == "label" && $2 != "" && $2 != "Zeitleiste" { print e[1], e[2], e[3], e[4], $1 ": " $2; next }
    $1 == "page tab" { print e[1], e[2], e[3], e[4], $1 ": " $2; next }
    $1 == "combo box" { print e[1] + 3, e[2] + 3, e[3] - 6, e[4] - 6, $1 ": " $2; next }
    NR == 1 { calendar = ($2 ~ /^Kosmischer Kalender/) }
    $1 == "list item" && calendar && rows++ < 3 { print e[1], e[2], e[3], e[4], $1 ": " $2; next }
    $1 == "text" && $4 != "" { print e[1] + 2, e[2] + 2, e[3] - 4, e[4] - 4, "text: " $4; next }
    $1 == "push button" && ($2 in ok) { print e[1] + 3, e[2] + 3, e[3] - 6, e[4] - 6, $1 ": " $2 }
  ' <<<"$1"
}
contrast_ok() {  # contrast_ok SHOT BOXES: every box at least 4.5:1
  local result low
  [ -n "$2" ] || { echo "  no texts found on the accessibility bus"; return 1; }
  result=$("$screen_tool" measure "$1" <<<"$2" 2>&1)
  low=$(awk -F'\t' '$1 < 4.5' <<<"$result")
  [ -n "$low" ] && sed 's/^/  too little contrast: /' <<<"$low"
  echo "  $(wc -l <<<"$result") texts measured, lowest $(sort -n <<<"$result" | head -1)"
  test -n "$result" -a -z "$low"
}
grab() {  # the pointer out of the way first: a compositor draws it into the picture
  DISPLAY=$screen xdotool mousemove 1279 719
  DISPLAY=$screen "$screen_tool" grab "$shots/$1.png" 2>/dev/null
}
# The program's windows as the accessibility bus lists them, by role and title.
window_line='^(frame|dialog|filler)\t(AEONARIUM|AEONARIUM – Fehler|Kosmischer Kalender – [^\t]*)\t'
subtree() {  # subtree TREE TITLE: the lines of one window, up to the next window
  awk -F'\t' -v title="$2" -v start="$window_line" '$0 ~ start { inside = ($2 ~ title) } inside' <<<"$1"
}
has_window() { subtree "$1" "$2" | grep -q .; }
dialog_closed() {
  local tree
  tree=$(probe "$app_pid" tree) && [ -n "$tree" ] && ! has_window "$tree" 'Fehler'
}

# Main window after a conversion, the error dialog, the calendar window: each shot, then measured.
check_contrast() {  # check_contrast SESSION THEME ENV...
  local name="$1, $2" shot=$shots/$1-$2 tree boxes
  start_app de_DE.UTF-8 "${@:3}"
  enter_millions 65
  wait_for 10 converted
  tree=$(probe "$app_pid" tree)
  grab "$1-$2-main"
  boxes=$(text_boxes "$(subtree "$tree" '^AEONARIUM$')" "Umrechnen: Millionen Jahre")
  check "$name: every text of the main window reads (4.5:1)" contrast_ok "$shot-main.png" "$boxes"
  keys ctrl+k
  wait_for 15 focused_in '^Kosmischer Kalender'
  tree=$(probe "$app_pid" tree)
  grab "$1-$2-calendar"
  boxes=$(text_boxes "$(subtree "$tree" 'Kosmischer Kalender')" "Speichern unter…")
  check "$name: every text of the calendar window reads" contrast_ok "$shot-calendar.png" "$boxes"
  stop_app
  start_app de_DE.UTF-8 "${@:3}"
  enter_millions x
  wait_for 10 focused_in 'Fehler$'
  tree=$(probe "$app_pid" tree)
  grab "$1-$2-dialog"
  boxes=$(text_boxes "$(subtree "$tree" 'Fehler')" OK)
  check "$name: every text of the error dialog reads" contrast_ok "$shot-dialog.png" "$boxes"
  stop_app
}
# GTK, started by the GTK platform theme, would register the process on the accessibility bus a
# second time, without windows; the probe reads the first registration it finds.
dark=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark NO_AT_BRIDGE=1)
high_contrast=(QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=HighContrast NO_AT_BRIDGE=1)

# With the GTK platform theme: the form keeps its designed size (its font measures as designed),
# and the calendar window saves through GTK's own file dialog.
check_gtk_theme() {  # check_gtk_theme SESSION ENV...
  local tree dialog
  start_app de_DE.UTF-8 "${@:2}"
  tree=$(probe "$app_pid" tree)
  check "$1, GTK theme: the client area stays 505x316" \
    test "$(head -1 <<<"$tree" | cut -f5 | cut -d' ' -f3,4)" = "505 316"
  keys ctrl+k
  wait_for 15 focused_in '^Kosmischer Kalender'
  keys ctrl+s
  dialog=$(wait_window '^Speichern unter')
  check "$1, GTK theme: Ctrl+S opens the file dialog" test -n "$dialog"
  if [ -n "$dialog" ]; then
    wait_for 10 active_window "$dialog"
    keys ctrl+a
    type_text "$work/kalender.pdf"
    keys Return
    wait_for 5 test -s "$work/kalender.pdf"
    check "$1, GTK theme: the file dialog saves the poster" \
      test "$(head -c 4 "$work/kalender.pdf" 2>/dev/null)" = "%PDF"
  fi
  stop_app
}

# --- one session: what every session checks ------------------------------------------------------

# check_session NAME EXPECTED_PLATFORM X11_CHECKS(yes|frame-only|no) [ENV...]
check_session() {
  local name=$1 expected=$2 x11=$3 tree main dialog calendar x y
  start_app de_DE.UTF-8 "${@:4}"
  check "$name: runs on $expected" test "$(platform_of "$app_pid")" = "$expected"
  grab "$name-start"
  if [ "$x11" != no ]; then
    main=$(wait_window '^AEONARIUM$')
    check "$name: the main window is an X11 window" test -n "$main"
    [ -n "$main" ] && check_main_frame "$name" "$main" "$x11"
  fi
  enter_millions 65
  wait_for 10 converted
  tree=$(probe "$app_pid" tree)
  check "$name: 65 million years by keyboard give 29.12.2016 06:43:59" \
    test "$(field "$tree" label "Ergebnis: Millionen Jahre" 2)" = "29.12.2016 06:43:59"
  grab "$name-converted"

  keys ctrl+k
  wait_for 15 focused_in '^Kosmischer Kalender'
  tree=$(probe "$app_pid" tree)
  grab "$name-calendar"
  check "$name: Ctrl+K opens the calendar window" has_window "$tree" 'Kosmischer'
  if [ "$x11" != no ]; then
    calendar=$(window_named '^Kosmischer Kalender')
    if [ "$x11" = yes ]; then
      check "$name: the calendar window's frame fits the 1280x720 screen" \
        frame_inside_screen "$calendar"
    else
      # weston's X11 window manager tells neither its panel (_NET_WORKAREA) nor its frames
      # (_NET_FRAME_EXTENTS) and places windows where it likes: shown, not checked.
      frame_inside_screen "$calendar" || echo "  $name: the calendar window overlaps the screen's edge"
    fi
    check "$name: every control of the calendar window is on the screen" \
      controls_inside_screen "$(subtree "$tree" 'Kosmischer Kalender')"
    [ "$x11" = yes ] && check "$name: the calendar window is stacked above the main window" \
      stacked_above "$calendar" "$main"
  fi
  # weston focuses no window when one closes; a fresh start has the focus, as with a user's click.
  stop_app
  start_app de_DE.UTF-8 "${@:4}"
  [ "$x11" != no ] && main=$(wait_window '^AEONARIUM$')
  enter_millions x
  wait_for 10 focused_in 'Fehler$'
  tree=$(probe "$app_pid" tree)
  check "$name: an invalid entry opens the error dialog" has_window "$tree" 'Fehler'
  check "$name: the report is logged" wait_for 5 logged_once
  grab "$name-dialog"
  if [ "$x11" = yes ]; then
    dialog=$(window_named 'AEONARIUM – Fehler')
    check "$name: the dialog is stacked above the main window" stacked_above "$dialog" "$main"
    # A click on the main window's credit line: swallowed, and the dialog stays in front.
    read -r x y _ <<<"$(head -1 <<<"$tree" | cut -f5)"
    DISPLAY=$screen xdotool mousemove $((x + 20)) $((y + 300)) click 1
    # The program has taken the click once it answers the accessibility bus again.
    probe "$app_pid" focus >/dev/null
    check "$name: above the main window after a click on it" stacked_above "$dialog" "$main"
  fi
  keys Return
  wait_for 10 dialog_closed
  stop_app
}

# --- the sessions --------------------------------------------------------------------------------

# 1. mutter as the X11 window manager.
mutter --x11 --replace >"$work/mutter-x11.log" 2>&1 &
wm_pid=$!
own_pids+=("$wm_pid")
wait_for 5 window_manager_running
check_session mutter-x11 xcb yes
check_contrast mutter-x11 dark "${dark[@]}"
check_contrast mutter-x11 high-contrast "${high_contrast[@]}"
check_gtk_theme mutter-x11 "${dark[@]}"
# Fractional scaling and a larger font: every label inside the main window's client area.
labels_inside() {
  awk -F'\t' 'NR == 1 { split($5, f, " "); edge = f[1] + f[3]; bottom = f[2] + f[4]; next }
              $1 == "dialog" || $2 ~ /^Kosmischer Kalender/ { exit }
              $1 == "label" { split($5, e, " "); if (e[1] + e[3] > edge || e[2] + e[4] > bottom) { print $2; bad = 1 } }
              END { exit bad }' <<<"$1"
}
for setting in QT_SCALE_FACTOR=1.25 QT_SCALE_FACTOR=1.5 QT_SCALE_FACTOR=1.75 QT_FONT_DPI=120; do
  for locale in de_DE.UTF-8 en_US.UTF-8; do
    start_app "$locale" "$setting"
    enter_millions 65
    wait_for 10 converted
    check "mutter-x11, $setting, $locale: every label inside the main window" \
      labels_inside "$(probe "$app_pid" tree)"
    if [ "$locale" = de_DE.UTF-8 ] && [ "$setting" != QT_SCALE_FACTOR=1.5 ] &&
      [ "$setting" != QT_SCALE_FACTOR=1.75 ]; then
      keys ctrl+k
      wait_for 15 focused_in '^Kosmischer Kalender'
      calendar=$(wait_window '^Kosmischer Kalender')
      check "mutter-x11, $setting: the calendar window's frame fits the 1280x720 screen" \
        frame_inside_screen "$calendar"
      grab "mutter-x11-$setting-calendar"
    fi
    stop_app
  done
done
kill "$wm_pid" 2>/dev/null
wait "$wm_pid" 2>/dev/null

# 2. weston, nested in the X server, with XWayland.
weston --backend=x11-backend.so --xwayland --width=1280 --height=720 --socket=aeon-weston \
  --idle-time=0 >"$work/weston.log" 2>&1 &
compositor_pid=$!
own_pids+=("$compositor_pid")
wait_for 5 grep -q 'xserver listening on display' "$work/weston.log"
xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -1)
if [ -n "$xwayland" ] && wait_for 10 env DISPLAY="$xwayland" xdpyinfo >/dev/null 2>&1; then
  export WAYLAND_DISPLAY=aeon-weston DISPLAY=$xwayland
  # weston's own X11 window manager knows neither "above" nor the stacking list: frame only.
  # weston places X11 windows itself, away from their X11 coordinates, so the accessibility bus's
  # boxes do not meet the screenshot there: the contrast is measured under mutter.
  check_session weston xcb frame-only
  check_session weston-wayland-chosen wayland no QT_QPA_PLATFORM=wayland
  app_env=(-u DISPLAY)
  check_session weston-wayland-only wayland no
  app_env=()
  unset WAYLAND_DISPLAY
else
  check "weston: starts with XWayland" false
fi
export DISPLAY=$screen
kill "$compositor_pid" 2>/dev/null
wait "$compositor_pid" 2>/dev/null

# 3. mutter as a nested Wayland compositor (GNOME's), with XWayland, on a 1280 x 720 output.
MUTTER_DEBUG_DUMMY_MODE_SPECS=1280x720 mutter --wayland --nested --wayland-display=aeon-mutter \
  >"$work/mutter-wayland.log" 2>&1 &
compositor_pid=$!
own_pids+=("$compositor_pid")
wait_for 10 grep -q 'Using public X11 display' "$work/mutter-wayland.log"
xwayland=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$work/mutter-wayland.log" | head -1)
authority=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -1)
if [ -n "$xwayland" ] && [ -n "$authority" ] &&
  wait_for 10 env DISPLAY="$xwayland" XAUTHORITY="$authority" xdpyinfo >/dev/null 2>&1; then
  export WAYLAND_DISPLAY=aeon-mutter DISPLAY=$xwayland XAUTHORITY=$authority
  check_session mutter-wayland xcb yes
  check_contrast mutter-wayland dark "${dark[@]}"
  check_session mutter-wayland-chosen wayland no QT_QPA_PLATFORM=wayland
  unset WAYLAND_DISPLAY XAUTHORITY
else
  echo "mutter --wayland --nested did not start:" >&2
  tail -5 "$work/mutter-wayland.log" >&2
  check "mutter --wayland --nested: starts with XWayland" false
fi
export DISPLAY=$screen
kill "$compositor_pid" 2>/dev/null
wait "$compositor_pid" 2>/dev/null

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
