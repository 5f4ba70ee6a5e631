#!/usr/bin/env bash
# The batch rate of aeonarium-cli: lines per second over the generated mixed input (median of
# RUNS), and the peak memory for the whole input beside a tenth of it, which shows whether
# memory grows with the input.
# Usage: bench/batch.sh [RUNS] [BUILD_DIR]     (default 5 runs, build/default)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
runs=${1:-5}
build=${2:-build/default}
cli=$build/cli/aeonarium-cli
input=$build/batch-input.tsv
small=$build/batch-input-tenth.tsv
[ "$input" -nt bench/batch_input.sh ] || bench/batch_input.sh 1000000 >"$input"
[ "$small" -nt bench/batch_input.sh ] || bench/batch_input.sh 100000 >"$small"
lines=$(wc -l <"$input")

export LC_ALL=C
# The converter runs under German settings (decimal comma), as the input is written for them.
convert() { LC_ALL=de_DE.UTF-8 /usr/bin/time -f "$1" "$cli" --batch <"$2" >/dev/null; }
convert "" "$input" 2>/dev/null  # warm the file cache once
seconds=() rss=() user_seconds=()
for _ in $(seq "$runs"); do
  out=$(convert "%e %U %M" "$input" 2>&1 | tail -1)
  read -r elapsed user kb <<<"$out"
  seconds+=("$elapsed"); rss+=("$kb")
  user_seconds+=("$user")
done
small_kb=$(convert "%M" "$small" 2>&1 | tail -1)
wall=$(printf '%s\n' "${seconds[@]}" | median)
user=$(printf '%s\n' "${user_seconds[@]}" | median)
kb=$(printf '%s\n' "${rss[@]}" | median)
awk -v n="$lines" -v w="$wall" -v u="$user" -v k="$kb" -v s="$small_kb" -v r="$runs" 'BEGIN {
  printf "aeonarium-cli --batch, %d lines, median of %d runs\n", n, r;
  printf "  elapsed %.2f s (user %.2f s): %.0f lines/s\n", w, u, n / w;
  printf "  peak memory %.1f MiB (a tenth of the input: %.1f MiB)\n", k / 1024, s / 1024;
}'
