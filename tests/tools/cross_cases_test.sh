#!/usr/bin/env bash
# The cross-processor check's case generator: the same cases on every machine, well-formed, and a
# short run that misses a model, row or kind fails.
set -uo pipefail
here=$(dirname "$0")
source "$here/../../scripts/lib.sh"
tool="$here/../../tools/cross_cases.sh"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

"$tool" 4000 "$dir/mix" >"$dir/cases"
check "4000 cases with every model, row and kind" test $? -eq 0
# The cases of the processors compared so far: a changed generator compares other cases.
check "the same 4000 cases as ever" \
  test "$(sha256sum <"$dir/cases" | cut -d' ' -f1)" = \
  65939d0085647c3de7570dbf22719f9a02e9d439c4bfef1b3f429a1d3729fea2
check "the mix counted" grep -qx 'models: 0=1963 1=2037' "$dir/mix"
bad=$(awk -F'\t' 'NF != 3 || ($1 != 0 && $1 != 1) ||
  $2 !~ /^(billions|millions|hundred-thousands|thousands|hundreds|years)$/' "$dir/cases" | head -3)
check "MODEL<TAB>ROW<TAB>TEXT on every line" test -z "$bad"
"$tool" 5 "$dir/short-mix" >"$dir/short"
check "five cases miss a kind: exit 1" test $? -eq 1
check "the short mix names what is missing" grep -q '=0' "$dir/short-mix"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
