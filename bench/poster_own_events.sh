#!/usr/bin/env bash
# The A3 poster of 200 own events (ages from ten years to ten billion years) through the real
# aeonarium-cli, each format: wall time, median of N runs (default 5). Target: under one second.
# Usage: bench/poster_own_events.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
cli=build/default/cli/aeonarium-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk 'BEGIN { print "Ereignis;Alter;Einheit;Quelle";
  for (i = 0; i < 200; i++) printf "Eigenes Ereignis %03d;%.0f;Jahre;Quelle %d\n", i, int(10 ^ (1 + 9 * i / 200)), i }' \
  >"$work/own.csv"
for format in pdf svg png; do
  times=()
  for ((r = 0; r < runs; r++)); do
    start=$(date +%s%N)
    env -i LC_ALL=de_DE.UTF-8 "$cli" --events-file "$work/own.csv" --poster "$work/p.$format"
    times+=($(( ($(date +%s%N) - start) / 1000000 )))
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
  echo "poster A3, 200 own + 21 built-in events, $format: median ${median} ms of $runs runs"
done
