#!/usr/bin/env bash
# End to end: the real aeonarium executable on an X server with a window manager and the
# accessibility bus, driven by real key and mouse events. Usage: end_to_end.sh PATH_TO_AEONARIUM
set -u
app_source=$1
work=$(mktemp -d)
source "$(dirname "$0")/../../scripts/lib.sh"

cleanup() {
  stop_desktop_session
  pkill -f "$work/aeonarium" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own with a window manager and the accessibility bus switched on, as a desktop
# running a screen reader has.
start_desktop_session 91 140 || exit 1
probe() { /usr/bin/python3 "$(dirname "$0")/atspi_probe.py" "$@"; }

# The log is written beside the executable, so every case runs a fresh copy in its own folder.
fresh_copy() {
  rm -rf "$work"/*
  cp "$app_source" "$work/aeonarium"
}

start_app() {  # start_app LOCALE [NAME=VALUE...]; sets app_pid and main_window
  (cd "$work" && exec env LC_ALL="$1" "${@:2}" "$work/aeonarium" >/dev/null 2>&1) &
  app_pid=$!
  main_window=$(xdotool search --sync --onlyvisible --pid "$app_pid" --name '^AEONARIUM$' | head -1)
  xdotool windowactivate --sync "$main_window" 2>/dev/null
}

dialog_window() { xdotool search --onlyvisible --name 'AEONARIUM – Fehler' 2>/dev/null | head -1; }
dialog_shown() { [ -n "$(dialog_window)" ]; }
dialog_gone() { [ -z "$(dialog_window)" ]; }

wait_for_dialog() {
  wait_for 5 dialog_shown || return 1
  local d; d=$(dialog_window)
  xdotool windowactivate --sync "$d" 2>/dev/null
  echo "$d"
}

# The row of `unit` shows a result, read through the accessibility bus.
converted() {  # converted UNIT
  local result
  result=$(probe "$app_pid" tree | awk -F'\t' -v desc="Ergebnis: $1" \
    '$1 == "label" && $3 == desc { print $2; exit }')
  [ -n "$result" ] && [ "$result" != "--" ]
}
process_gone() { ! kill -0 "$1" 2>/dev/null; }

# Focus starts on the model selector: Tab, Tab reaches the millions box (its button is disabled).
enter_millions() {
  xdotool key --delay 30 Tab Tab
  xdotool type --delay 30 "$1"
  xdotool key --delay 30 Tab Return
}

close_and_wait() {  # close_and_wait PID WINDOW; sets exit_code
  wmctrl -i -c "$2"
  wait "$1"
  exit_code=$?
}

reports_in_log() { grep -c '^===== AEONARIUM-Fehlerbericht =====$' "$work/aeonarium.elf" 2>/dev/null || echo 0; }
reports_are() { [ "$(reports_in_log)" -eq "$1" ]; }

# 1. Closing the window ends the program with exit code 0 and leaves no file behind.
fresh_copy
start_app de_DE.UTF-8
close_and_wait "$app_pid" "$main_window"
check "closing exits 0" test "$exit_code" -eq 0
check "closing leaves no file" test "$(ls -A "$work")" = "aeonarium"

# The window belongs to its launcher: its class is the desktop entry's StartupWMClass.
fresh_copy
start_app de_DE.UTF-8
entry=$(dirname "$0")/../../packaging/de.aeonarium.Aeonarium.desktop
wm_class=$(xprop -id "$main_window" WM_CLASS | sed 's/.*, "\(.*\)"$/\1/')
check "the window's class is the launcher's StartupWMClass" \
  grep -qx "StartupWMClass=$wm_class" "$entry"
close_and_wait "$app_pid" "$main_window"

# 2. An invalid entry shows the error dialog and writes one report.
fresh_copy
start_app de_DE.UTF-8
enter_millions x
dialog=$(wait_for_dialog)
check "invalid entry shows the dialog" test -n "$dialog"
xdotool key Return
wait_for 5 dialog_gone
check "one report is logged" wait_for 5 reports_are 1
check "the report names the number error" \
  grep -q "^Meldung: 'x' ist kein gültiger Gleitkommawert$" "$work/aeonarium.elf"
close_and_wait "$app_pid" "$main_window"
check "the program goes on and exits 0" test "$exit_code" -eq 0

# 3. Under en_US a valid number converts (the calendar start no longer depends on the date
#    format) and an invalid one gives the number error.
fresh_copy
start_app en_US.UTF-8
enter_millions 65
wait_for 10 converted "Millionen Jahre"
check "a valid number under en_US raises nothing" test -z "$(dialog_window)"
xdotool key --delay 30 shift+Tab
xdotool key --delay 30 ctrl+a
xdotool type --delay 30 "1,5"
xdotool key --delay 30 Tab Return
dialog=$(wait_for_dialog)
check "1,5 under en_US shows the dialog" test -n "$dialog"
xdotool key Return
wait_for 5 dialog_gone
check "en_US logs only the number error" wait_for 5 reports_are 1
check "the report quotes the entry" \
  grep -q "^Meldung: '1,5' ist kein gültiger Gleitkommawert$" "$work/aeonarium.elf"
close_and_wait "$app_pid" "$main_window"

# 4. Ten invalid entries within a minute restart the program: a fresh process, exit code 1.
fresh_copy
start_app de_DE.UTF-8
first_pid=$app_pid
enter_millions x
for i in $(seq 10); do
  [ "$i" -gt 1 ] && { xdotool windowactivate --sync "$main_window" 2>/dev/null; xdotool key Return; }
  wait_for_dialog >/dev/null || break
  xdotool key Return
  wait_for 5 dialog_gone
done
wait "$first_pid"
check "the old process ends with exit code 1" test $? -eq 1
new_window=$(timeout 10 xdotool search --sync --onlyvisible --name '^AEONARIUM$' | head -1)
new_pid=$(xdotool getwindowpid "$new_window" 2>/dev/null)
check "a new process shows a fresh window" test -n "$new_pid" -a "$new_pid" != "$first_pid"
check "all ten reports are logged" test "$(reports_in_log)" -eq 10
if [ -n "$new_pid" ]; then
  wmctrl -i -c "$new_window"
  wait_for 5 process_gone "$new_pid"
  check "the restarted program closes normally" bash -c "! kill -0 $new_pid 2>/dev/null"
fi

# 5. Without a display the program says so instead of crashing.
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app_source" 2>&1)
check "no display: exit code 1" test $? -eq 1
check "no display: a clear message" grep -q "keine Anzeige erreichbar" <<<"$message"
# A display that is named but cannot be opened gets the same message, not Qt's abort.
message=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:999 "$app_source" 2>&1)
check "unreachable display: exit code 1" test $? -eq 1
check "unreachable display: a clear message" grep -q "keine Anzeige erreichbar" <<<"$message"

# The window for every user: a screen reader reads it, nothing is cut off, no dialog is hidden.
units=("Milliarden Jahre" "Millionen Jahre" "Hunderttausend Jahre" "Tausend Jahre" "Hundert Jahre"
       "Jahre")
ages=(1 65 2 6899 1 2000)
model0=("04.12.2016 13:07:31" "29.12.2016 06:43:59" "30.12.2016 23:52:22" "30.12.2016 19:37:12"
        "30.12.2016 23:59:59" "30.12.2016 23:59:55")
model1=("10.10.2016 02:27:51" "25.12.2016 16:14:24" "30.12.2016 23:36:24" "30.12.2016 10:26:23"
        "30.12.2016 23:59:59" "30.12.2016 23:59:45")

# From the selector: each row's box, its button pressed, on to the next; ends on the selector.
convert_rows() {
  xdotool key --delay 30 Tab
  for age in "$@"; do
    xdotool type --delay 30 "$age"
    xdotool key --delay 30 Tab Return Tab
  done
}
convert_command=(bash -c "$(declare -f convert_rows); convert_rows ${ages[*]}")

field() {  # field TREE ROLE DESCRIPTION COLUMN: a column of the first object of that role and description
  awk -F'\t' -v role="$2" -v desc="$3" -v col="$4" \
    '$1 == role && $3 == desc { print $col; exit }' <<<"$1"
}

# Every result read through the accessibility bus: heard as it changes, then found in the tree
# as the label's name and text, described by its row.
check_results_read() {  # check_results_read MODEL HEARD TREE EXPECTED...
  local model=$1 heard=$2 tree=$3; shift 3
  local row=0 expected
  for expected in "$@"; do
    local desc="Ergebnis: ${units[$row]}"
    check "model $model, $desc: announced" grep -qxF "$desc	$expected" <<<"$heard"
    check "model $model, $desc: read as its name" test "$(field "$tree" label "$desc" 2)" = "$expected"
    check "model $model, $desc: read as its text" test "$(field "$tree" label "$desc" 4)" = "$expected"
    row=$((row + 1))
  done
}

# 6. A screen reader reads the window, every result in both models and what each button does.
fresh_copy
start_app de_DE.UTF-8
tree=$(probe "$app_pid" tree)
check "the window is a frame named AEONARIUM" \
  test "$(head -1 <<<"$tree" | cut -f1,2)" = "frame	AEONARIUM"
check "a result reads -- before a conversion" \
  test "$(field "$tree" label "Ergebnis: Millionen Jahre" 2)" = "--"
check "the millions box keeps its name" \
  grep -qF $'text\tVor … Millionen Jahren\t' <<<"$tree"
for unit in "${units[@]}"; do
  check "the $unit button keeps its name and says what it does" \
    grep -qF "push button	Umrechnen: $unit	In Datum umrechnen: $unit	" <<<"$tree"
done
heard=$(probe "$app_pid" announce "${convert_command[@]}")
check_results_read 0 "$heard" "$(probe "$app_pid" tree)" "${model0[@]}"
heard=$(probe "$app_pid" announce bash -c "xdotool key Down; $(declare -f convert_rows); convert_rows ${ages[*]}")
check "the model change announces the cleared rows" \
  grep -qxF "Ergebnis: Jahre	--" <<<"$heard"
check_results_read 1 "$heard" "$(probe "$app_pid" tree)" "${model1[@]}"
close_and_wait "$app_pid" "$main_window"

# 7. Whatever the language or text size, every label lies inside the client area, which only
#    grows where a result needs it and stays fixed for the user.
client_size() { xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: //p'; }
not_resizable() {
  local hints; hints=$(xprop -id "$1" WM_NORMAL_HINTS)
  local min max
  min=$(sed -n 's/.*minimum size: //p' <<<"$hints")
  max=$(sed -n 's/.*maximum size: //p' <<<"$hints")
  test -n "$min" -a "$min" = "$max"
}
labels_inside() {  # labels_inside TREE: each label's right edge at most the frame's
  awk -F'\t' 'NR == 1 { split($5, f, " "); edge = f[1] + f[3]; next }
              $1 == "label" { split($5, e, " "); if (e[1] + e[3] > edge) { print $2; bad = 1 } }
              END { exit bad }' <<<"$1"
}
for setting in de_DE en_US ar_SA ja_JP nb_NO en_US@144; do
  locale=${setting%@*}.UTF-8
  dpi_env=()
  [ "$setting" != "${setting%@*}" ] && dpi_env=(QT_FONT_DPI="${setting#*@}")
  fresh_copy
  start_app "$locale" "${dpi_env[@]}"
  convert_rows "${ages[@]}"
  wait_for 10 converted Jahre
  tree=$(probe "$app_pid" tree)
  check "$setting: every label inside the client area" labels_inside "$tree"
  check "$setting: the user cannot resize the window" not_resizable "$main_window"
  echo "client area under $setting: $(client_size "$main_window")"
  [ "$setting" = de_DE ] && check "de_DE: the client area stays 505x316" \
    test "$(client_size "$main_window")" = "505x316"
  close_and_wait "$app_pid" "$main_window"
done

# 8. The error dialog is stacked above the always-on-top main window when it opens and again after
#    the main window is clicked, with the window in the middle of the screen or scaled up.
wait_for_unactivated_dialog() {  # the dialog as the window manager placed it, untouched
  wait_for 5 dialog_shown || return 1
  local d; d=$(dialog_window)
  wait_for 5 managed "$d"
  echo "$d"
}
managed() { stacking | grep -qx "$1"; }  # in the window manager's stacking order
fresh_copy
start_app de_DE.UTF-8
xdotool windowmove --sync "$main_window" 387 354
xdotool windowactivate --sync "$main_window" 2>/dev/null
enter_millions x
dialog=$(wait_for_unactivated_dialog)
check "mid-screen: the dialog opens" test -n "$dialog"
check "mid-screen: the dialog opens above the main window" stacked_above "$dialog" "$main_window"
eval "$(xdotool getwindowgeometry --shell "$main_window")"
xdotool mousemove $((X + 20)) $((Y + 300)) click 1  # beside the dialog, on the credit line
# The program has taken the click once it answers the accessibility bus again.
probe "$app_pid" focus >/dev/null
check "mid-screen: above the main window after a click on it" stacked_above "$dialog" "$main_window"
xdotool windowactivate --sync "$dialog" 2>/dev/null
xdotool key Return
wait_for 5 dialog_gone
close_and_wait "$app_pid" "$main_window"
check "mid-screen: the program goes on and exits 0" test "$exit_code" -eq 0

fresh_copy
start_app de_DE.UTF-8 QT_SCALE_FACTOR=2
enter_millions x
dialog=$(wait_for_unactivated_dialog)
check "scaled: the first dialog opens above the main window" stacked_above "$dialog" "$main_window"
xdotool windowactivate --sync "$dialog" 2>/dev/null
xdotool key Return
wait_for 5 dialog_gone
close_and_wait "$app_pid" "$main_window"

# A list named on the command line: the main window as always, and the calendar with the list.
fresh_copy
printf 'Ereignis;Alter;Einheit;Quelle\r\nEntstehung der Alpen;65;Millionen;Schulbuch\r\n' \
  >"$work/klasse.csv"
cp "$work/klasse.csv" "$work/klasse.orig"
(cd "$work" && exec env LC_ALL=de_DE.UTF-8 "$work/aeonarium" klasse.csv >/dev/null 2>&1) &
app_pid=$!
main_window=$(xdotool search --sync --onlyvisible --pid "$app_pid" --name '^AEONARIUM$' | head -1)
calendar_window() {
  xdotool search --onlyvisible --pid "$app_pid" --name '^Kosmischer Kalender' | head -1
}
calendar_shown() { [ -n "$(calendar_window)" ]; }
wait_for 5 calendar_shown
calendar=$(calendar_window)
check "a list file: the calendar opens beside the main window" test -n "$calendar" -a -n "$main_window"
check "a list file: the list stays as it was" cmp -s "$work/klasse.csv" "$work/klasse.orig"
# xdotool's name pattern also matches the calendar (its non-Latin-1 title is compound text), so
# the main window is the one whose name is exactly the caption.
for window in $(xdotool search --onlyvisible --pid "$app_pid" --name '^AEONARIUM$'); do
  [ "$(xdotool getwindowname "$window")" = AEONARIUM ] && main_window=$window
done
close_and_wait "$app_pid" "$main_window"
check "a list file: closing the main window ends the program with 0" test "$exit_code" -eq 0

if [ -z "${AEONARIUM_SANITIZED:-}" ]; then  # a sanitizer needs handles of its own
# Out of file handles: an error still shows its dialog and the program goes on (the report, which
# could not be saved, is in the dialog's details); closing ends it normally.
fresh_copy
# Descriptors the test runner leaves open would count against the limit: close them first, so
# that the limit means the same under ctest as in a terminal.
(cd "$work" && for fd in /proc/self/fd/*; do
  n=${fd##*/}
  [ "$n" -gt 2 ] && eval "exec $n>&-"
done
exec prlimit --nofile=8 env LC_ALL=de_DE.UTF-8 "$work/aeonarium" >/dev/null 2>&1) &
app_pid=$!
main_window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" --name '^AEONARIUM$' |
  head -1)
check "--nofile=8: the window opens" test -n "$main_window"
xdotool windowactivate --sync "$main_window" 2>/dev/null
enter_millions x
dialog=$(wait_for_dialog)
check "--nofile=8: the error shows its dialog" test -n "$dialog"
xdotool key Return
wait_for 5 dialog_gone
check "--nofile=8: the program goes on" kill -0 "$app_pid"
close_and_wait "$app_pid" "$main_window"
check "--nofile=8: closing exits 0" test "$exit_code" -eq 0
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
