#!/usr/bin/env bash
# Writes the batch benchmark's input to stdout: LINES (default 1,000,000) mixed lines
# MODEL<TAB>ROW<TAB>TEXT, the same on every machine (the exact generator of scripts/lib.sh).
# The mix: both models, all six rows under their English and German names, integers, decimal
# commas, exponents, signs and blanks, and one line in a hundred that is not a number.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
lines=${1:-1000000}
LC_ALL=C awk -v n="$lines" "$awk_random"'BEGIN {
  split("billions millions hundred-thousands thousands hundreds years", en, " ");
  split("milliarden millionen hunderttausend tausend hundert jahre", de, " ");
  seed = 14;
  for (i = 0; i < n; i++) {
    model = below(2); r = 1 + below(6);
    row = below(2) ? de[r] : en[r];
    kind = below(100); v = below(100000); w = below(1000);
    if (kind < 40) text = v % 10000;
    else if (kind < 65) text = sprintf("%d,%d", v % 1000, w % 997);
    else if (kind < 80) text = sprintf("%d,%03d", v % 14, w);
    else if (kind < 88) text = sprintf("%de%d", v % 100, (w % 7) - 3);
    else if (kind < 94) text = sprintf("-%d", v % 100);
    else if (kind < 99) text = sprintf(" %d ", v % 5000);
    else text = sprintf("%d.%d", v % 100, w % 10);
    printf "%d\t%s\t%s\n", model, row, text;
  }
}'
