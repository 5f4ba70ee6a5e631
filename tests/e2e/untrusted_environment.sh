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
check "faketime is installed" bash -c "command -v faketime >/dev/null"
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

# --- Nothing hangs, nothing aborts: out of memory or threads, a poster ends with a message. ---
limits="$work/limits"
mkdir "$limits"
for format in png pdf; do
  timeout 60 prlimit --as=100000000 env -i PATH="$PATH" LC_ALL=de_DE.UTF-8 "$cli" \
    --poster "$limits/poster.$format" >/dev/null 2>"$work/err"
  code=$?
  expect "--as=100000000, $format: exit 1 (not a hang, not an abort)" 1 "$code"
  check "--as=100000000, $format: the message says why" \
    grep -qF "Für das Zeichnen fehlt Arbeitsspeicher" "$work/err"
done
check "--as=100000000: nothing written" test -z "$(ls -A "$limits")"
# An SVG is text: it needs neither the room nor the threads of raster painting.
check "--as=100000000, svg: written" timeout 60 prlimit --as=100000000 \
  env -i PATH="$PATH" LC_ALL=de_DE.UTF-8 "$cli" --poster "$limits/poster.svg"
# The PDF's date needs no local time zone (a zone file that is standard input would wait).
# Standard input is a pipe no one ever writes into: a FIFO opened for reading and writing.
mkfifo "$work/silent"
timeout 20 env -i PATH="$PATH" LC_ALL=de_DE.UTF-8 TZ=:/dev/stdin "$cli" \
  --poster "$work/zone.pdf" <>"$work/silent"
check "TZ=:/dev/stdin: the PDF is written without waiting" test -s "$work/zone.pdf"
check "the PDF's date is in UTC" bash -c 'pdfinfo "$1" | grep -q "^CreationDate:.*UTC"' _ \
  "$work/zone.pdf"

# --- Poster files: permissions kept, no temporary left by a signal, German messages. ---
files="$work/files"
mkdir "$files"
for mode in 444 640 600 664; do
  echo old >"$files/kept.png"
  chmod "$mode" "$files/kept.png"
  under de_DE.UTF-8 --poster "$files/kept.png" 2>/dev/null
  expect "a poster over a file of mode $mode keeps it" "$mode" "$(stat -c %a "$files/kept.png")"
  rm -f "$files/kept.png"
done
shim="$work/shim.so"
check "signal shim compiled" cc -shared -fPIC -o "$shim" "$(dirname "$0")/poster_signal_shim.c" -ldl
# signal | exit status of a process it ends
while read -r signal status; do
  rm -rf "${files:?}"/*
  echo "earlier poster" >"$files/p.png"
  env -i PATH="$PATH" LC_ALL=de_DE.UTF-8 LD_PRELOAD="$shim" SHIM_SIGNAL_ON=p.png. \
    SHIM_SIGNAL="$signal" "$cli" --poster "$files/p.png" >/dev/null 2>&1
  code=$?
  expect "signal $signal while the temporary file is written: ended by it" "$status" "$code"
  expect "signal $signal: no temporary file left" "p.png" "$(ls -A "$files")"
  expect "signal $signal: the earlier poster kept" "earlier poster" "$(cat "$files/p.png")"
done <<'EOF'
15 143
2 130
1 129
EOF
# Refusals in German only: path | the reason given
chmod 755 "$work"
mkdir -p "$files/locked"
echo old >"$files/readonly.png"
chmod 444 "$files/readonly.png"
chmod 555 "$files/locked"
as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
while IFS='|' read -r path reason; do
  message=$("${as_user[@]}" env -i PATH="$PATH" LC_ALL=C "$cli" --poster "$files/$path" 2>&1)
  expect "refused $path: said in German" \
    "Das Poster kann nicht nach '$files/$path' geschrieben werden: $reason" "$message"
done <<'EOF'
no/such/dir/p.png|Den Ordner gibt es nicht.
readonly.png|Die vorhandene Datei ist schreibgeschützt.
locked/p.png|In den Ordner darf nicht geschrieben werden.
EOF

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
