# Shell helpers shared by the setup, test, package and benchmark scripts (source, don't run).

# Runs a command as root: directly when we are root, else through sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# install_missing PACKAGE...: installs the Debian packages that are not installed yet.
install_missing() {
  local p missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# stage NAME COMMAND...: runs one stage of the test command under a banner and counts it in
# $passed / $failed, as check does for one check.
stage() {
  echo "===== $1"
  local started=$SECONDS
  if "${@:2}"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "===== FAILED: $1"; fi
  echo "===== $((SECONDS - started)) s: $1"
}

# median: the median of the numbers on stdin, one a line.
median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Awk functions for generated inputs that are the same on every machine: the minimal standard
# generator (seed * 48271 mod 2^31 - 1) keeps every product below 2^47, so awk's doubles hold it
# exactly, whichever awk runs it. The program sets `seed` first.
awk_random='
function draw() { seed = (seed * 48271) % 2147483647; return seed }
function below(k) { return draw() % k }
'

# wait_for SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds, for at most
# SECONDS; whether it did. What a test waits for is a condition, never a fixed time.
wait_for() {
  local deadline=$((SECONDS + $1))
  until "${@:2}"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# check NAME COMMAND...: runs one check, prints ok/FAILED and counts it in $passed / $failed.
passed=0
failed=0
check() {
  local name=$1; shift
  if "$@"; then passed=$((passed + 1)); echo "ok: $name"
  else failed=$((failed + 1)); echo "FAILED: $name"; fi
}

# start_display FIRST LAST [WIDTHxHEIGHT]: starts Xvfb (1280 x 1024 unless given) on the first free
# display number in the range, exports DISPLAY, waits until it answers and sets $xvfb_pid. The
# caller stops it. Tests started side by side may pick the same free number: only the server
# that got it writes the number back once it accepts clients (-displayfd), the other one exits
# and its test goes on to the next number, so no test talks to another's display.
start_display() {
  local n ready
  ready=$(mktemp)
  for n in $(seq "$1" "$2"); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -displayfd 3 -screen 0 "${3:-1280x1024}x24" -nolisten tcp 3>"$ready" \
      >/dev/null 2>&1 &
    xvfb_pid=$!
    wait_for 20 display_settled "$ready"
    if [ -s "$ready" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
      DISPLAY=":$n"
      export DISPLAY
      rm -f "$ready"
      return 0
    fi
    kill "$xvfb_pid" 2>/dev/null
  done
  rm -f "$ready"
  echo "Xvfb did not start on a display from :$1 to :$2" >&2
  return 1
}
# display_settled FILE: the server has written its number (it accepts clients) or has exited.
display_settled() { [ -s "$1" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }

# start_desktop_session FIRST LAST: a display (see start_display), a session bus with the
# accessibility bus switched on, as a desktop running a screen reader has, and the openbox window
# manager. stop_desktop_session ends all of it, newest first.
session_pids=()
start_desktop_session() {
  start_display "$1" "$2" || return 1
  session_pids+=("$xvfb_pid")
  start_accessibility_bus
  local log
  log=$(mktemp)
  openbox >"$log" 2>&1 &
  session_pids+=($!)
  if ! wait_for 20 window_manager_running; then
    echo "openbox did not start on $DISPLAY:" >&2
    sed 's/^/  openbox: /' "$log" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}
window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# start_accessibility_bus: a session bus with the accessibility bus switched on (its processes join
# $session_pids).
start_accessibility_bus() {
  eval "$(dbus-launch --sh-syntax)"
  session_pids+=("$DBUS_SESSION_BUS_PID")
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  session_pids+=($!)
  wait_for 5 accessibility_bus_answers
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null 2>&1
}
accessibility_bus_answers() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1
}
stop_desktop_session() {
  local k
  for ((k = ${#session_pids[@]} - 1; k >= 0; k--)); do kill "${session_pids[k]}" 2>/dev/null; done
  session_pids=()
}

# clean_up_at_exit DIR: when the script ends, the processes it put in $own_pids are stopped, newest
# first, then the desktop session, and DIR is removed.
own_pids=()
clean_up_at_exit() {
  cleanup_dir=$1
  trap 'for ((k = ${#own_pids[@]} - 1; k >= 0; k--)); do kill "${own_pids[k]}" 2>/dev/null; done
        stop_desktop_session
        rm -rf "$cleanup_dir"' EXIT
}

# compile_locale DIR NAME CHARMAP: compiles the LC_NUMERIC and LC_TIME sections on standard input,
# with the POSIX locale's other categories, into DIR/NAME, for a test's own LOCPATH.
compile_locale() {
  local source
  source=$(mktemp)
  {
    for category in LC_CTYPE LC_COLLATE LC_MONETARY LC_MESSAGES; do
      printf '%s\ncopy "POSIX"\nEND %s\n' "$category" "$category"
    done
    cat
  } >"$source"
  # Warnings about the categories left out are expected; the locale is usable when it exists.
  localedef -c -i "$source" -f "$3" "$1/$2" >/dev/null 2>&1
  rm -f "$source"
  [ -d "$1/$2" ]
}

# locale_string TEXT: TEXT (UTF-8) as a locale source string of <Uxxxx> symbols, which can hold
# any character, control characters included.
locale_string() {
  printf '"'
  printf '%s' "$1" | iconv -f UTF-8 -t UTF-32BE | od -An -v -tx1 | tr -s ' \n' '\n\n' |
    grep -v '^$' | paste -d '' - - - - | while read -r hex; do printf "<U%s>" "${hex#0000}"; done
  printf '"'
}

# stacking: the window manager's stacking order, bottom to top, as decimal window ids.
# stacked_above UPPER LOWER: whether UPPER lies above LOWER; says the order where it does not.
stacking() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^.*# //; s/, /\n/g' |
    while read -r id; do printf '%d\n' "$id"; done
}
stacked_above() {  # stacked_above UPPER LOWER
  local order upper lower
  order=$(stacking)
  upper=$(grep -nxF "$1" <<<"$order" | cut -d: -f1)
  lower=$(grep -nxF "$2" <<<"$order" | cut -d: -f1)
  test -n "$upper" -a -n "$lower" && test "$upper" -gt "$lower" && return 0
  echo "  stacking, bottom to top: $(tr '\n' ' ' <<<"$order")(wanted $1 above $2)"
  return 1
}
