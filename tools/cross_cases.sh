#!/usr/bin/env bash
# The cross-processor check's cases: COUNT lines MODEL<TAB>ROW<TAB>TEXT for aeonarium-cli --batch,
# the same on every machine (the generator of scripts/lib.sh), covering every model and row,
# integers, decimals (point and comma), exponents, signs, blanks, overflow and junk.
# Usage: tools/cross_cases.sh COUNT MIXFILE   (the mix it made goes to MIXFILE; a missing model,
# row or kind exits 1)
set -euo pipefail
source "$(dirname "$0")/../scripts/lib.sh"
LC_ALL=C awk -v n="$1" -v mixfile="$2" "$awk_random"'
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
}'
