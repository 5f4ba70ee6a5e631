#!/usr/bin/env bash
# Proves that results do not depend on the processor: builds core, the command line and their
# tests for aarch64 (128-bit long double) and i686 (x87), runs the tests under qemu-user, and
# compares aeonarium-cli --batch with the native build byte for byte over generated cases under
# five locales; the browser page's WebAssembly module answers the same cases under the same
# locale items.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
count=${1:-4000}

cmake --preset core-only >/dev/null
cmake --build --preset core-only -j2 --target aeonarium-cli locale_items

cases=build/cross-cases.tsv
mix=build/cross-mix.txt
# Deterministic cases of every model, row and kind (tools/cross_cases.sh); their mix goes to $mix.
tools/cross_cases.sh "$count" "$mix" > "$cases" ||
  { cat "$mix"; echo "the cases miss a model, row or kind" >&2; exit 1; }
echo "$(wc -l <"$cases") cases in $cases"
cat "$mix"

status=0
# sq_AL runs a 12-hour clock with its own markers and a two-digit year; nb_NO writes month names
# and a time separator of its own.
locales=(C de_DE.UTF-8 en_US.UTF-8 sq_AL.UTF-8 nb_NO.UTF-8)
# same_answers NAME LOCALE OTHER_OUTPUT: the native answers under LOCALE against another build's.
same_answers() {
  local native=$dir/native-$2.out
  LC_ALL=$2 build/core-only/cli/aeonarium-cli --batch <"$cases" >"$native"
  if cmp -s "$native" "$3"; then
    echo "identical: $1 $2 ($(wc -l <"$cases") cases, $(grep -c '^OK' "$native") converted)"
  else
    echo "DIFFERENT: $1 $2"
    diff "$native" "$3" | head -20
    status=1
  fi
}

for target in aarch64-linux-gnu:aarch64 i686-linux-gnu:i386; do
  triple=${target%%:*}
  qemu=qemu-${target##*:}
  dir=build/cross-$triple
  cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/debian-cross.cmake" \
    -DAEONARIUM_CROSS_TRIPLE="$triple" -DAEONARIUM_CROSS_QEMU="${target##*:}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAEONARIUM_GUI=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
  cmake --build "$dir" -j2
  echo "== $triple: tests under qemu"
  # The every-locale sweep reads the host's locale data, which another libc need not share.
  ctest --test-dir "$dir" -j2 --output-on-failure -E AllLocales || status=1
  for locale in "${locales[@]}"; do
    LC_ALL=$locale "$qemu" -L "/usr/$triple" "$dir/cli/aeonarium-cli" --batch <"$cases" \
      >"$dir/cross-$locale.out"
    same_answers "$triple" "$locale" "$dir/cross-$locale.out"
  done
done

# The browser page's WebAssembly module, given the very locale items the native build reads.
scripts/web.sh >/dev/null
dir=build/cross-wasm
mkdir -p "$dir"
for locale in "${locales[@]}"; do
  LC_ALL=$locale build/core-only/tests/locale_items >"$dir/items-$locale.json"
  NODE_PATH=/usr/share/nodejs node --no-experimental-fetch tests/web/batch.mjs \
    "$dir/items-$locale.json" "$PWD/build/web/web/aeonarium_web.js" <"$cases" >"$dir/wasm-$locale.out"
  same_answers wasm32 "$locale" "$dir/wasm-$locale.out"
done
exit "$status"
