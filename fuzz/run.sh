#!/usr/bin/env bash
# Builds the fuzz targets with Clang and runs each for a bounded time on a copy of its seeds.
# Usage: fuzz/run.sh [SECONDS_PER_TARGET] [TARGET...]   (default 30 s, every target)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
targets=("$@")
[ "${#targets[@]}" -gt 0 ] || targets=(text_to_extended text_to_date date_time_to_text convert_age describe_age
  date_time_reader event_list)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2
# One target a core: each still runs its full time, the stage takes half as long.
fuzz_one() {
  local target=$1 work
  work=$(mktemp -d)
  cp -r "fuzz/corpus/$target/." "$work/"
  if ! build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="build/fuzz/${target}-" "$work" 2>"build/fuzz/${target}.log"; then
    echo "FAILED: $target (see build/fuzz/${target}.log and the crash artifact)"
    tail -40 "build/fuzz/${target}.log"
    rm -rf "$work"
    return 1
  fi
  echo "== $target: ${seconds}s, $(grep -E "Done [0-9]+ runs" "build/fuzz/${target}.log" | tail -1)"
  rm -rf "$work"
}
export -f fuzz_one
export seconds
printf '%s\n' "${targets[@]}" | xargs -P 2 -I {} bash -c 'fuzz_one "$1"' _ {}
