#!/bin/sh
# check-complete.sh: after ctest, proof that the run held exactly the tests it must. See usage.
set -eu
usage() {
  cat <<'TEXT'
Usage: check-complete.sh [--skipped FILE] [-R PATTERN] SOURCE JUNIT REGISTERED
After ctest: proof that the run held exactly the tests it must. SOURCE/tests/run-holds.txt
lists them, one test name a line, sorted with LC_ALL=C sort -u. JUNIT is ctest's
--output-junit report of the run; REGISTERED is ctest -N --show-only=json-v1 of every test the
build trees register. Each listed test must have run and passed, and each test in the run
must be listed. The source tree calls for tests that no list can know of, and each must be
listed: wine.NAME for tests/wine/scenarios/NAME.txt, TIER.catches.NAME for each file
tests/TIER/planted/NAME.EXT and TIER.CHECK.catches.NAME for tests/TIER/planted/CHECK/NAME.EXT
(the planted faults), fuzz.NAME for tests/fuzz/NAME_fuzz.cpp,
scripts.NAME for tests/scripts/NAME-test.sh or NAME-test.cmake, and each TEST of
tests/native/*.cpp; and README.md, packaging/README.txt and the sample settings file
packaging/maintenance_config.ini must each be given to a test.
  --skipped FILE  the run left out the tests FILE names (one a line; ctest -N -L slow):
                  the listed ones among them need not run
  -R PATTERN      the run held only the tests whose names match PATTERN: so need the listed
                  ones
  --help          show this text
TEXT
}
skipped=/dev/null
pattern=""
while [ $# -gt 0 ]; do
  case $1 in
    --help | -h) usage; exit 0 ;;
    --skipped)
      if [ $# -lt 2 ] || [ ! -f "$2" ]; then
        echo "check-complete.sh: --skipped needs a file" >&2
        exit 2
      fi
      skipped=$2
      shift 2
      ;;
    -R)
      if [ $# -lt 2 ] || [ -z "$2" ]; then
        echo "check-complete.sh: -R needs a pattern" >&2
        exit 2
      fi
      pattern=$2
      shift 2
      ;;
    -*) echo "check-complete.sh: unknown option: $1" >&2; usage >&2; exit 2 ;;
    *) break ;;
  esac
done
if [ $# -ne 3 ] || [ ! -d "$1" ]; then
  usage >&2
  exit 2
fi
src=$1
junit=$2
registered=$3
list_name=tests/run-holds.txt
list=$src/$list_name
status=0
missing() {
  echo "check-complete: $*"
  status=1
}
for file in "$list" "$junit" "$registered"; do
  if [ ! -f "$file" ] || [ ! -r "$file" ]; then missing "cannot read $file"; fi
done
[ -r "$list" ] || list=/dev/null
[ -r "$junit" ] || junit=/dev/null
[ -r "$registered" ] || registered=/dev/null

# awk would take an operand such as a=b.xml for an assignment.
for var in list junit registered skipped; do
  eval "case \$$var in /*) ;; *) $var=./\$$var ;; esac"
done

# The list against the run, name by name, both ways. The list is read as it is, so that a line
# a merge garbled (a blank, a stray space, a CR) is named rather than silently never matched.
# The last line out is the count of the tests the run must hold, and of those skipped.
compared=$(PATTERN=$pattern LIST=$list_name LC_ALL=C awk '
  function bad(text) { print "check-complete: " text; failed = 1 }
  function unescape(text) {
    gsub(/&lt;/, "<", text); gsub(/&gt;/, ">", text); gsub(/&quot;/, "\"", text)
    gsub(/&apos;/, "\047", text); gsub(/&amp;/, "\\&", text)
    return text
  }
  part == "list" {
    if ($0 == "" || $0 ~ /^[ \t]|[ \t\r]$/) {
      shown = $0
      gsub(/\t/, "\\\\t", shown); gsub(/\r/, "\\\\r", shown)
      bad(ENVIRON["LIST"] ":" FNR ": not a test name: \"" shown "\"")
      next
    }
    # A name that ./test.sh -R '\''^NAME$'\'' (the rerun hint of a failed run) runs alone: no
    # character that a regular expression takes for more than itself, but the dot.
    if ($0 ~ /[^A-Za-z0-9_.\/-]/)
      bad(ENVIRON["LIST"] ":" FNR ": \"" $0 "\" is no name that ./test.sh -R '\''^NAME$'\''" \
          " can run alone: a test name holds only letters, digits and _ . / -")
    if (count && ($0 "") <= (last "")) {
      bad(ENVIRON["LIST"] ":" FNR ": \"" $0 "\" is out of order or twice: keep the file" \
          " sorted with LC_ALL=C sort -u")
    }
    last = $0
    listed[$0] = 1
    names[++count] = $0
    next
  }
  part == "skipped" { skip[$0] = 1; next }
  part == "report" && /<testcase name="/ {
    name = $0; sub(/^[^<]*<testcase name="/, "", name); sub(/".*/, "", name)
    name = unescape(name)
    result = $0
    if (!sub(/.* status="/, "", result)) result = ""
    sub(/".*/, "", result)
    if (result == "run") passed[name] = 1
    if (!(name in ran)) reported[++runs] = name
    ran[name] = 1
  }
  END {
    for (i = 1; i <= count; i++) {
      name = names[i]
      if (ENVIRON["PATTERN"] != "" && name !~ ENVIRON["PATTERN"]) continue
      if (name in skip) { skipped++; continue }
      held++
      if (!(name in passed))
        bad(name " did not run and pass; if it is gone for good, remove the line: " name)
    }
    for (i = 1; i <= count; i++)
      for (j = 1; j <= count; j++)
        if (j != i && names[j] ~ ("^" names[i] "$"))
          bad("./test.sh -R '\''^" names[i] "$'\'' would run " names[j] " as well: rename one")
    for (i = 1; i <= runs; i++) {
      if (!(reported[i] in listed))
        bad("not in " ENVIRON["LIST"] ", though it is in the run; add the line: " reported[i])
    }
    if (!held) bad("the run holds none of the tests that " ENVIRON["LIST"] " lists")
    print held + 0, skipped + 0
  }' part=list "$list" part=skipped "$skipped" part=report "$junit")
counts=$(printf '%s\n' "$compared" | tail -n 1)
printf '%s\n' "$compared" | sed '$d'
printf '%s\n' "$compared" | sed '$d' | grep -q . && status=1

# What the source tree calls for, which no list can know of: a file that no CMake registers
# runs nothing, and so is missed by the comparison above.
calls_for() {  # FILE WHAT REGEX: some listed name must match REGEX (grep -E)
  LC_ALL=C grep -qE -- "$3" "$list" ||
    missing "${1#"$src"/} calls for $2, which $list_name does not list"
}
ere() { printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g'; }
for file in "$src"/tests/wine/scenarios/*.txt; do
  [ -e "$file" ] || continue
  name=wine.$(basename "$file" .txt)
  calls_for "$file" "$name" "^$(ere "$name")\$"
done
# A planted fault tests/TIER/planted/NAME.EXT, or tests/TIER/planted/CHECK/NAME.EXT, is the
# test TIER.catches.NAME, or TIER.CHECK.catches.NAME, that cmake/tests.cmake's
# add_planted_faults gives it: that very name, so that two faults of one name in two folders are
# two tests. A file there that no test is named for (a helper, a file of a kind no CMake globs)
# fails, rather than sit there unproven.
for file in "$src"/tests/*/planted/* "$src"/tests/*/planted/*/*; do
  [ -f "$file" ] || continue
  rest=${file#"$src"/tests/}
  tier=${rest%%/*}
  rest=${rest#*/planted/}
  case $rest in */*) tier=$tier.${rest%%/*}; rest=${rest#*/} ;; esac
  name=$tier.catches.${rest%.*}
  calls_for "$file" "$name" "^$(ere "$name")\$"
done
for file in "$src"/tests/fuzz/*_fuzz.cpp; do
  [ -e "$file" ] || continue
  name=fuzz.$(basename "$file" _fuzz.cpp)
  calls_for "$file" "$name" "^$(ere "$name")\$"
done
for file in "$src"/tests/scripts/*-test.sh "$src"/tests/scripts/*-test.cmake; do
  [ -e "$file" ] || continue
  base=$(basename "$file"); name=scripts.${base%-test.*}
  calls_for "$file" "$name" "^$(ere "$name")\$"
done
# Each TEST, TEST_F or TEST_P: a listed SUITE.NAME, one of its parameters (PREFIX/SUITE.NAME/...),
# or a test binary listed whole under its suite's name (FreshModule).
for file in "$src"/tests/native/*.cpp; do
  [ -e "$file" ] || continue
  tests=$(tr '\n' ' ' <"$file" |
    LC_ALL=C grep -oE '(^|[^A-Za-z0-9_])TEST(_F|_P)? *\( *[A-Za-z0-9_]+ *, *[A-Za-z0-9_]+ *\)' |
    LC_ALL=C sed -E 's/.*\( *([A-Za-z0-9_]+) *, *([A-Za-z0-9_]+) *\)$/\1 \2/') || true
  while read -r suite test; do
    [ -n "$suite" ] || continue
    calls_for "$file" "the test $suite.$test" "^(([^/]*/)?$suite\\.$test(/.*)?|$suite)\$"
  done <<EOF_TESTS
$tests
EOF_TESTS
done
# The readmes' examples are checked by a test that is given them: REGISTERED holds its command.
# There a path is a JSON string as ctest writes it: " and \ escaped, \b \t \n \f \r, and any
# other control character or letter beyond ASCII as \uXXXX (lower-case hex; beyond U+FFFF a
# surrogate pair), read from UTF-8.
json() {
  TEXT=$1 LC_ALL=C awk 'BEGIN {
    for (i = 1; i < 256; i++) code[sprintf("%c", i)] = i
    split("b t n _ f r", short)
    text = ENVIRON["TEXT"]
    for (i = 1; i <= length(text); i++) {
      c = code[substr(text, i, 1)]
      if (c < 128) {
        if (c == 34 || c == 92) out = out "\\" substr(text, i, 1)
        else if (c >= 8 && c <= 13 && c != 11) out = out "\\" short[c - 7]
        else if (c < 32) out = out sprintf("\\u%04x", c)
        else out = out substr(text, i, 1)
        continue
      }
      more = c >= 240 ? 3 : c >= 224 ? 2 : 1
      point = c % (c >= 240 ? 8 : c >= 224 ? 16 : 32)
      for (k = 1; k <= more; k++) point = point * 64 + code[substr(text, i + k, 1)] % 64
      i += more
      if (point < 65536) out = out sprintf("\\u%04x", point)
      else {
        point -= 65536
        out = out sprintf("\\u%04x\\u%04x", 55296 + int(point / 1024), 56320 + point % 1024)
      }
    }
    printf "%s", out
  }'
}
here=$(json "$(cd "$src" && pwd)")
real=$(json "$(cd "$src" && pwd -P)")
for readme in README.md packaging/README.txt packaging/maintenance_config.ini; do
  [ -e "$src/$readme" ] || continue
  grep -qF -e "\"$here/$readme\"" -e "\"$real/$readme\"" "$registered" ||
    missing "$readme is given to no test, so no check reads its examples"
done

[ $status = 0 ] || exit 1
line="check-complete: all ${counts% *} tests that the run must hold ran and passed"
[ "${counts#* }" = 0 ] || line="$line (${counts#* } more listed, skipped by label)"
echo "$line"
