#!/usr/bin/env bash
# Writes the batch benchmark's input to stdout: LINES (default 1,000,000) mixed lines
# MODEL<TAB>ROW<TAB>TEXT, the same on every machine (a fixed linear congruential sequence).
# The mix: both models, all six rows under their English and German names, integers, decimal
# commas, exponents, signs and blanks, and one line in a hundred that is not a number.
set -euo pipefail
lines=${1:-1000000}
LC_ALL=C awk -v n="$lines" 'BEGIN {
  split("billions millions hundred-thousands thousands hundreds years", en, " ");
  split("milliarden millionen hunderttausend tausend hundert jahre", de, " ");
  seed = 14;
  for (i = 0; i < n; i++) {
    # The high bits only: the low bits of such a sequence repeat with short periods.
    seed = (seed * 1103515245 + 12345) % 2147483648; a = int(seed / 256);
    seed = (seed * 1103515245 + 12345) % 2147483648; b = int(seed / 256);
    model = a % 2; r = 1 + int(a / 2) % 6;
    row = (int(a / 12) % 2) ? de[r] : en[r];
    kind = b % 100; v = int(b / 100) % 100000;
    if (kind < 40) text = v % 10000;
    else if (kind < 65) text = sprintf("%d,%d", v % 1000, b % 997);
    else if (kind < 80) text = sprintf("%d,%03d", v % 14, b % 1000);
    else if (kind < 88) text = sprintf("%de%d", v % 100, (b % 7) - 3);
    else if (kind < 94) text = sprintf("-%d", v % 100);
    else if (kind < 99) text = sprintf(" %d ", v % 5000);
    else text = sprintf("%d.%d", v % 100, b % 10);
    printf "%d\t%s\t%s\n", model, row, text;
  }
}'
