#!/usr/bin/env bash
# Whole-process figures: the time from launch to the main window's first paint, the processor
# time until then and the peak memory, for AEONARIUM and for a bare Qt Widgets window with one
# label, in an X session as users have one: Xvfb, the openbox window manager, and a session bus
# with the accessibility bus switched on. The two programs alternate, so that both see the same
# machine load; the medians are printed.
# Usage: bench/startup.sh [RUNS] [BUILD_DIR]     (default 9 runs, build/default)
#        AEONARIUM_BENCH_SESSION=bare bench/startup.sh   (Xvfb alone, as the first measurements)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-9}
build=${2:-build/default}
session=${AEONARIUM_BENCH_SESSION:-full}

source scripts/lib.sh
if [ "$session" = full ]; then
  start_desktop_session 150 199
  trap stop_desktop_session EXIT
else
  start_display 150 199
  trap 'kill $xvfb_pid 2>/dev/null' EXIT
fi
export LC_ALL=C

run_once() {  # run_once PROGRAM -> "paint_ms rss_kb cpu_ms"
  local out
  out=$( { AEONARIUM_BENCH_START=$(date +%s%N) LC_ALL=de_DE.UTF-8 /usr/bin/time -f "rss %M" "$1"; } 2>&1 )
  echo "$(sed -n 's/^first paint after \([0-9]*\) us, .*$/\1/p' <<<"$out" | awk '{ print $1 / 1000 }')" \
    "$(sed -n 's/^rss \([0-9]*\)$/\1/p' <<<"$out")" \
    "$(sed -n 's/^first paint .*, cpu \([0-9]*\) us$/\1/p' <<<"$out" | awk '{ print $1 / 1000 }')"
}

app=$build/bench/startup_probe
bare=$build/bench/bare_window
"$app" >/dev/null 2>&1 || true  # warm the file cache once
"$bare" >/dev/null 2>&1 || true
app_ms=() app_kb=() app_cpu=() bare_ms=() bare_kb=() bare_cpu=()
for _ in $(seq "$runs"); do
  read -r ms kb cpu < <(run_once "$app")
  app_ms+=("$ms") app_kb+=("$kb") app_cpu+=("$cpu")
  read -r ms kb cpu < <(run_once "$bare")
  bare_ms+=("$ms") bare_kb+=("$kb") bare_cpu+=("$cpu")
done
m() { printf '%s\n' "$@" | median; }
spread() { printf '%s\n' "$@" | sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%.1f-%.1f", lo, hi }'; }
awk -v am="$(m "${app_ms[@]}")" -v ak="$(m "${app_kb[@]}")" -v ac="$(m "${app_cpu[@]}")" \
  -v bm="$(m "${bare_ms[@]}")" -v bk="$(m "${bare_kb[@]}")" -v bc="$(m "${bare_cpu[@]}")" \
  -v n="$runs" -v s="$session" -v ar="$(spread "${app_ms[@]}")" -v br="$(spread "${bare_ms[@]}")" 'BEGIN {
  printf "session: %s; medians of %d alternating runs\n", s, n;
  printf "                           first paint (range)          peak memory   CPU time\n";
  printf "AEONARIUM                  %6.1f ms (%-13s)   %6.1f MiB   %5.1f ms\n", am, ar, ak / 1024, ac;
  printf "bare Qt window (1 label)   %6.1f ms (%-13s)   %6.1f MiB   %5.1f ms\n", bm, br, bk / 1024, bc;
  printf "ratio                      %6.2f x                       %6.2f x     %5.2f x\n", am / bm, ak / bk, ac / bc;
}'
