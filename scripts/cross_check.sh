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
# Deterministic cases (the exact generator of scripts/lib.sh): every model and row, integers,
# decimals (point and comma), exponents, signs, blanks, overflow and junk. The mix it made goes to
# $mix, and a missing model, row or kind fails the check.
LC_ALL=C awk -v n="$count" -v mixfile="$mix" "$awk_random"'
function digits(len,   text, i) {
  text = 1 + below(9);
  for (i = 1; i < len; i++) text = text below(10);
  return text;
}
function decimal(separator) { return digits(1 + below(5)) separator digits(1 + below(12)) }
BEGIN {
  split("billions millions hundred-thousands thousands hundreds years", rows, " ");
  split("integer decimal-point decimal-comma exponent negative blanks decimal-exponent " \
        "overflow junk", kinds, " ");
  split("x12|+|-|e5|1,2,3|12 34|0x10|1..5|--1|,|.|1e|\342\202\254|\331\241\331\242", junk, "|");
  seed = 20161231;
  for (i = 0; i < n; i++) {
    model = below(2); row = 1 + below(6); kind = 1 + below(9);
    if (kind == 1) text = digits(1 + below(14));
    else if (kind == 2) text = decimal(".");
    else if (kind == 3) text = decimal(",");
    else if (kind == 4) text = digits(1 + below(3)) (below(2) ? "e" : "E") (below(2) ? "-" : "") below(12);
    else if (kind == 5) text = "-" decimal(below(2) ? "." : ",");
    else if (kind == 6) text = substr("   ", 1, below(4)) decimal(below(2) ? "." : ",") substr("   ", 1, below(4));
    else if (kind == 7) text = digits(1) (below(2) ? "." : ",") digits(7) "e-" below(4);
    else if (kind == 8) text = (below(2) ? "1e" : "-9e") (4900 + below(100));
    else text = junk[1 + below(14)];
    printf "%d\t%s\t%s\n", model, rows[row], text;
    models[model]++; rowCount[rows[row]]++; kindCount[kinds[kind]]++;
  }
  missing = 0;
  line = "models:";
  for (m = 0; m < 2; m++) { line = line " " m "=" (models[m] + 0); if (!models[m]) missing = 1 }
  print line > mixfile;
  line = "rows:";
  for (r = 1; r <= 6; r++) { line = line " " rows[r] "=" (rowCount[rows[r]] + 0); if (!rowCount[rows[r]]) missing = 1 }
  print line > mixfile;
  line = "kinds:";
  for (k = 1; k <= 9; k++) { line = line " " kinds[k] "=" (kindCount[kinds[k]] + 0); if (!kindCount[kinds[k]]) missing = 1 }
  print line > mixfile;
  exit missing;
}' > "$cases" || { cat "$mix"; echo "the cases miss a model, row or kind" >&2; exit 1; }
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
