#!/usr/bin/env bash
# The browser page beside the native command line on the same generated input: conversions per
# second, the time from opening the file to a usable form, and the file's size.
# Usage: bench/page.sh [RUNS] [LINES]     (default 5 runs, 100,000 lines)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
count=${2:-100000}
scripts/web.sh >/dev/null
[ -x build/default/cli/aeonarium-cli ] ||
  { cmake --preset default >/dev/null && cmake --build --preset default -j2 --target aeonarium-cli; }
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
input=build/web/bench-input.tsv
bench/batch_input.sh "$count" >"$input"
node bench/page.mjs "$input" "$runs"
# The native figure over the same lines, as bench/batch.sh takes it.
for _ in $(seq "$runs"); do
  LC_ALL=de_DE.UTF-8 /usr/bin/time -f "%e" build/default/cli/aeonarium-cli --batch <"$input" 2>&1 >/dev/null | tail -1
done | sort -n | awk -v n="$count" '{ v[NR] = $1 } END {
  m = v[int((NR + 1) / 2)]; printf "native aeonarium-cli --batch: %d lines in %.0f ms: %.0f lines/s\n", n, m * 1000, n / m }'
