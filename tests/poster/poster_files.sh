#!/usr/bin/env bash
# The poster through the real aeonarium-cli, without a display: the PDF's text and fonts, the
# SVG, the PNG's size, and the refusals that write nothing. Usage: poster_files.sh AEONARIUM_CLI
set -u
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/../../scripts/lib.sh"

# No display, no session: as over ssh or in CI.
run() {  # run LOCALE ARGS...
  local locale=$1; shift
  env -i PATH="$PATH" LC_ALL="$locale" "$cli" "$@"
}

# Under the cosmic year these are older than the span: no date of the year is theirs.
early_cosmic='^(Urknall|Entstehung der Milchstraße|Entstehung der Sonne|Entstehung der Erde|Entstehung des Mondes)$'

for locale in de_DE.UTF-8 en_US.UTF-8; do
  for model in 0 1; do
    case="model $model $locale"
    pdf="$work/poster-$model.pdf"
    check "$case: PDF written" run "$locale" --model "$model" --poster "$pdf"
    text=$(pdftotext "$pdf" - 2>/dev/null)
    # Each event's name and the events table's date-time text (the same conversion).
    missing=""
    events=0
    while IFS=$'\t' read -r name when; do
      [ -n "$name" ] || continue
      events=$((events + 1))
      grep -qF -- "$name" <<<"$text" || missing+=" name:$name"
      if [ "$model" = 1 ] && [[ $name =~ $early_cosmic ]]; then
        # Apart in the panel headed so, with the date the events table gives beside its mark.
        grep -qF "vor Beginn des Modelljahres" <<<"$text" || missing+=" early:$name"
      fi
      grep -qF -- "$when" <<<"$text" || missing+=" when:$name=$when"
    done < <(run "$locale" --model "$model" --events | tail -n +2 |
             sed -E 's/  +/\t/g' | cut -f1,3)
    check "$case: every name and date-time in the PDF's text" test -z "$missing" -a "$events" -ge 20
    [ -z "$missing" ] || echo "  missing:$missing"
    fonts=$(pdffonts "$pdf" | tail -n +3)
    check "$case: fonts embedded" \
      bash -c '[ -n "$1" ] && ! awk "{ if (\$(NF-4) != \"yes\") bad=1 } END { exit !bad }" <<<"$1"' _ "$fonts"
  done
done

# SVG: well-formed, text as text, the real size.
svg="$work/poster.svg"
# Japanese month names and date marks print in a Japanese font (the package recommends Noto CJK),
# not as boxes: the PDF embeds one and its text reads back with the characters.
ja="$work/ja.pdf"
check "ja_JP: PDF written" run ja_JP.UTF-8 --poster "$ja"
check "ja_JP: a CJK font is embedded" bash -c "pdffonts '$ja' | grep -q 'NotoSansCJK'"
check "ja_JP: the dates read back in Japanese" bash -c "pdftotext '$ja' - | grep -q '2016年'"

check "SVG written" run de_DE.UTF-8 --poster "$svg"
check "SVG well-formed" xmllint --noout "$svg"
check "SVG is A3 landscape" grep -q 'width="420mm" height="297mm"' "$svg"
names_missing=""
while IFS=$'\t' read -r name _; do
  grep -qF -- ">$name<" "$svg" || names_missing+=" $name"
done < <(run de_DE.UTF-8 --events | tail -n +2 | sed -E 's/  +/\t/g')
check "SVG holds every name as text" [ -z "$names_missing" ]

# PNG at 150 dots per inch: A3 and A4 landscape.
png_size() {  # width x height from the IHDR chunk
  od -An -tu1 -j16 -N8 "$1" |
    awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}
check "PNG A3" run de_DE.UTF-8 --poster "$work/a3.png"
check "PNG A3 is 2480x1754" [ "$(png_size "$work/a3.png")" = 2480x1754 ]
check "PNG A4, letter case free" run de_DE.UTF-8 --model 1 --poster "$work/A4.PNG" --paper a4
check "PNG A4 is 1754x1240" [ "$(png_size "$work/A4.PNG")" = 1754x1240 ]

# Refusals: usage errors exit 2, write failures 1; nothing is left behind.
refused="$work/refused"
mkdir "$refused"
expect_exit() {  # expect_exit CODE ARGS...
  local code=$1; shift
  run de_DE.UTF-8 "$@" >"$work/out" 2>&1
  local got=$?
  [ "$got" = "$code" ] || { echo "  exit $got, expected $code: $(cat "$work/out")"; return 1; }
}
check "unknown extension is a usage error" expect_exit 2 --poster "$refused/poster.jpg"
check "unknown paper is a usage error" expect_exit 2 --poster "$refused/poster.pdf" --paper A5
check "--paper alone is a usage error" expect_exit 2 --paper A4
check "--poster without a file is a usage error" expect_exit 2 --poster
check "missing folder fails with exit 1" expect_exit 1 --poster "$refused/no/such/dir/poster.pdf"
check "the message is German and names the file" \
  grep -qF "Das Poster kann nicht nach '$refused/no/such/dir/poster.pdf' geschrieben werden" "$work/out"
mkdir "$refused/taken.pdf"
check "a folder in the way fails with exit 1" expect_exit 1 --poster "$refused/taken.pdf"
check "nothing written, no temporary file left" [ "$(ls -A "$refused")" = taken.pdf ]

# An existing poster is replaced whole.
echo old >"$work/replace.pdf"
check "replaces an existing file" run de_DE.UTF-8 --poster "$work/replace.pdf"
check "the replaced file is a PDF" grep -q '^%PDF' "$work/replace.pdf"

# A full disk (here a file-size limit) in the middle of a poster: exit 1, the earlier poster
# stays byte for byte, no temporary file is left, whatever the format.
full=$work/full
mkdir "$full"
for format in pdf svg png; do
  echo "earlier poster" >"$full/poster.$format"
  (trap '' XFSZ; prlimit --fsize=30000 env -i PATH="$PATH" LC_ALL=de_DE.UTF-8 "$cli" \
    --poster "$full/poster.$format" >/dev/null 2>"$work/out")
  check "full disk, $format: exit 1" test $? -eq 1
  check "full disk, $format: the earlier poster is kept" \
    test "$(cat "$full/poster.$format")" = "earlier poster"
done
check "full disk: no temporary file left" test "$(ls -A "$full" | wc -l)" -eq 3

# Own events: 60 and 200 on A3, every name in the PDF's text, labelled or numbered in the foot,
# and the title of the user's own. Ages spread from ten years to ten billion years.
for count in 60 200; do
  list="$work/own-$count.csv"
  awk -v n="$count" 'BEGIN { print "Ereignis;Alter;Einheit;Quelle";
    for (i = 0; i < n; i++) printf "Eigenes Ereignis %03d;%.0f;Jahre;\n", i, int(10 ^ (1 + 9 * i / n)) }' >"$list"
  pdf="$work/own-$count.pdf"
  check "$count own events: PDF written" run de_DE.UTF-8 --events-file "$list" --only-own \
    --title "Klasse 7b: Unser kosmischer Kalender" --poster "$pdf"
  text=$(pdftotext "$pdf" - 2>/dev/null)
  missing=""
  for ((i = 0; i < count; i++)); do
    name=$(printf 'Eigenes Ereignis %03d' "$i")
    grep -qF -- "$name" <<<"$text" || missing+=" $name"
  done
  check "$count own events: every name in the PDF's text" test -z "$missing"
  [ -z "$missing" ] || echo "  missing:$missing"
  check "$count own events: the own title" grep -qF "Klasse 7b: Unser kosmischer Kalender" <<<"$text"
done

echo "passed $passed, failed $failed"
[ "$failed" -eq 0 ]
