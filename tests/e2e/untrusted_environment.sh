#!/usr/bin/env bash
# aeonarium-cli under an environment it must not believe: the clock in another century, locales
# with odd data (compiled here into an own LOCPATH), resource limits and signals.
# Usage: untrusted_environment.sh AEONARIUM_CLI
set -u
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../../scripts/lib.sh"

locales="$work/locales"
mkdir -p "$locales"

# names A B ...: the names as a locale source list.
names() {
  local out="" name
  for name in "$@"; do out+="${out:+;}$(locale_string "$name")"; done
  printf '%s' "$out"
}

# craft NAME CHARMAP [key=value...]: a German-like locale whose LC_NUMERIC and LC_TIME items
# are overridden by the given keys (radix, mon, abmon, day, abday, am_pm, d_fmt, t_fmt,
# t_fmt_ampm), each value already in locale source form.
craft() {
  local name=$1 charmap=$2
  shift 2
  local radix='","' d_fmt='"%d.%m.%Y"' t_fmt='"%T"' t_fmt_ampm='""' am_pm='"";""'
  local mon abmon day abday
  mon=$(names Januar Februar März April Mai Juni Juli August September Oktober November Dezember)
  abmon=$(names Jan Feb Mär Apr Mai Jun Jul Aug Sep Okt Nov Dez)
  day=$(names Sonntag Montag Dienstag Mittwoch Donnerstag Freitag Samstag)
  abday=$(names So Mo Di Mi Do Fr Sa)
  local pair
  for pair in "$@"; do
    local -n target="${pair%%=*}"
    target=${pair#*=}
    unset -n target
  done
  compile_locale "$locales" "$name" "$charmap" <<EOF
LC_NUMERIC
decimal_point $radix
thousands_sep ""
grouping -1
END LC_NUMERIC
LC_TIME
abday $abday
day $day
abmon $abmon
mon $mon
am_pm $am_pm
d_fmt $d_fmt
t_fmt $t_fmt
t_fmt_ampm $t_fmt_ampm
END LC_TIME
EOF
}

# in LOCALE ARGS...: the converter under a crafted locale (or a real one), no clock tricks.
under() {
  local locale=$1
  shift
  env -i PATH="$PATH" LOCPATH="$locales" LC_ALL="$locale" "$cli" "$@"
}

# expect NAME EXPECTED ACTUAL: one check with what came out when it fails.
expect() {
  check "$1" test "$3" = "$2"
  [ "$3" = "$2" ] || printf '  expected: %q\n  actual:   %q\n' "$2" "$3"
}

# --- Reading back: whatever the clock says, a result reads back to its age. ---
check "faketime is installed" command -v faketime
# clock | locale | arguments whose result reads back to "vor 65 Millionen Jahren" (model 0)
while read -r clock locale; do
  result=$(env -i PATH="$PATH" LC_ALL="$locale" faketime "$clock" "$cli" millions 65)
  back=$(env -i PATH="$PATH" LC_ALL="$locale" faketime "$clock" "$cli" --reverse "$result")
  expect "clock $clock, $locale: '$result' reads back" "vor 65 Millionen Jahren" "$back"
done <<'EOF'
2067-06-01 C
1960-06-01 C
2067-06-01 en_GB.UTF-8
1960-06-01 en_GB.UTF-8
2067-06-01 nl_NL.UTF-8
1960-06-01 nl_NL.UTF-8
2026-06-01 de_DE.UTF-8
EOF
# A date without a year lies in the model year; a two-digit year is the one nearest to it.
while IFS='|' read -r locale text expected; do
  expect "$locale: '$text' reads in the model year" "$expected" "$(under "$locale" --reverse "$text")"
done <<'EOF'
de_DE.UTF-8|29.12 06:43:59|vor 65 Millionen Jahren
de_DE.UTF-8|29.12.16 06:43:59|vor 65 Millionen Jahren
C|12/29 06:43:59|vor 65 Millionen Jahren
EOF
# The calendar start keeps its rule: it has four digits, whatever the clock.
expect "clock 2090: the calendar start still reads" "29.12.2016 06:43:59" \
  "$(env -i PATH="$PATH" LC_ALL=de_DE.UTF-8 faketime 2090-01-01 "$cli" millions 65)"

# --- Locale data the program must not believe. ---
craft xx_DIGIT.UTF-8 UTF-8 radix='"5"'
craft xx_DATEDIGIT.UTF-8 UTF-8 d_fmt='"%d7%m7%Y"' t_fmt='"%H3%M3%S"'
craft xx_SAMEMARK.UTF-8 UTF-8 am_pm='"X";"X"' t_fmt='"%I:%M:%S %p"'
craft xx_SAMENAME.UTF-8 UTF-8 d_fmt='"%d. %B %Y"' \
  mon="$(names Mond Mond Mond Mond Mond Mond Mond Mond Mond Mond Mond Mond)"
craft xx_LATIN1 ISO-8859-1 d_fmt='"%d. %B %Y"'
check "crafted locales compiled" test -d "$locales/xx_DIGIT.UTF-8" -a -d "$locales/xx_LATIN1"
# locale | arguments | expected output
while IFS='|' read -r locale arguments expected; do
  read -ra args <<<"$arguments"
  expect "$locale: $arguments" "$expected" "$(under "$locale" "${args[@]}")"
done <<'EOF'
xx_DIGIT.UTF-8|millions 65.5|29.12.2016 06:24:56
xx_SAMEMARK.UTF-8|--model 1 millions 65|25.12.2016 16:14:24
xx_SAMENAME.UTF-8|millions 65|29. Dezember 2016 06:43:59
xx_DATEDIGIT.UTF-8|millions 65|12/29/16 06:43:59
EOF
# A digit as decimal separator: the events table and the reverse conversion read the number.
expect "xx_DIGIT: the span in the events table" "Urknall  vor 13.798 Milliarden Jahren" \
  "$(under xx_DIGIT.UTF-8 --events | sed -n 2p | sed -E 's/  +/  /g; s/  [^ ]+$//')"
for locale in xx_DIGIT.UTF-8 xx_SAMEMARK.UTF-8 xx_SAMENAME.UTF-8 xx_DATEDIGIT.UTF-8; do
  for model in 0 1; do
    result=$(under "$locale" --model "$model" millions 65)
    expect "$locale model $model: '$result' reads back" "vor 65 Millionen Jahren" \
      "$(under "$locale" --model "$model" --reverse "$result")"
  done
done
# A Latin-1 date locale under a UTF-8 language: its names in its own character set.
march=$(env -i PATH="$PATH" LOCPATH="$locales" LANG=C.UTF-8 LC_TIME=xx_LATIN1 "$cli" billions 11)
expect "LC_TIME in Latin-1 under LANG=C.UTF-8" "15. März 2016 00:22:45" "$march"

# --- Text from locale data is shown as text. ---
esc=$'\e]0;AEON\a\e[2J'
c1=$'\xc2\x9b'
craft xx_ESC.UTF-8 UTF-8 d_fmt='"%d. %B %Y"' \
  mon="$(names Januar Februar März April Mai Juni Juli August September Oktober November \
    "Dez${esc}em${c1}ber")"
craft xx_BIDI.UTF-8 UTF-8 d_fmt="$(locale_string $'\u202e%d.%m.%Y')" \
  t_fmt='"%I:%M:%S %p"' am_pm="$(names $'\u202eAM' $'\u2067PM\u2069')"
# output | what it must not hold
raw_controls() { LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]\|\xc2[\x80-\x9f]' <<<"$1"; }
for arguments in "millions 65" "--events" "--model 1 --events" "--batch"; do
  read -ra args <<<"$arguments"
  out=$(printf '0\tmillions\t65\n' | under xx_ESC.UTF-8 "${args[@]}")
  check "xx_ESC $arguments: no raw control characters" bash -c '! grep -q "$1" <<<"$2"' _ \
    $'[\x01-\x08\x0b-\x1f\x7f]' "$out"
  check "xx_ESC $arguments: no raw C1 controls" bash -c '! grep -qF "$1" <<<"$2"' _ "$c1" "$out"
done
expect "xx_ESC: the control characters written visibly" '29. Dez\e]0;AEON\x07\e[2Jem\xC2\x9Bber 2016 06:43:59' \
  "$(under xx_ESC.UTF-8 millions 65)"
bidi=$(under xx_BIDI.UTF-8 --model 1 millions 65)
expect "xx_BIDI: direction overrides from locale data dropped" "25.12.2016 04:14:24 PM" "$bidi"
svg="$work/controls.svg"
check "xx_ESC: SVG poster written" under xx_ESC.UTF-8 --poster "$svg"
check "xx_ESC: SVG poster is well-formed XML" xmllint --noout "$svg"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
