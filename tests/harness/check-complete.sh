#!/bin/sh
# check-complete.sh: after ctest, proof that the run held exactly the tests it must. See usage.
set -eu
usage() {
  cat <<'TEXT'
Usage: check-complete.sh [--skipped FILE] [-R PATTERN] SOURCE JUNIT REGISTERED
After ctest: proof that the run held exactly the tests it must. JUNIT is ctest's
--output-junit report of the run; REGISTERED is ctest -N --show-only=json-v1 of every test the
build trees register. The run must hold the tests that SOURCE's files and rows call for, read
here apart from the CMake that registers them:
  each row NAME of tests/settings-cases.txt   Rows/SettingsFileTest.LoadGivesTheFee/NAME and
                                              sanitize.Rows/SettingsFileTest.LoadGivesTheFee/NAME;
                                              wine.settings_table.NAME for a row marked wine
  each row NAME of tests/wine/wrong-runs.txt  wine.catches.NAME
  each row FUZZER|RULE of tests/fuzz/plants.txt  fuzz.FUZZER.catches.RULE
  tests/wine/scenarios/NAME.txt               wine.NAME
  tests/TIER/planted/NAME.EXT                 TIER.catches.NAME
  tests/TIER/planted/CHECK/NAME.EXT           TIER.CHECK.catches.NAME
  tests/fuzz/NAME_fuzz.cpp                    fuzz.NAME and fuzz.NAME.explore
  tests/scripts/NAME-test.sh or .cmake        scripts.NAME
and the tests that nothing else spells, listed in SOURCE/tests/run-holds.txt, one name a line,
sorted with LC_ALL=C sort -u, none of them one that the tree calls for. Each of these tests
must have run and passed, and each test in the run must be one of them. A table without a row
fails; each TEST of tests/native/*.cpp must be among them (a case of it, or its binary), and
README.md, packaging/README.txt and the sample settings file packaging/maintenance_config.ini
must each be given to a test.
  --skipped FILE  the run left out the tests FILE names (one a line; ctest -N -L slow):
                  those among them need not run
  -R PATTERN      the run held only the tests whose names match PATTERN: so need only those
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
settings_name=tests/settings-cases.txt
wrong_runs_name=tests/wine/wrong-runs.txt
plants_name=tests/fuzz/plants.txt
# shellcheck disable=SC1091 # report.sh is checked on its own
. "$(dirname "$0")/report.sh"
list=$src/$list_name
settings=$src/$settings_name
wrong_runs=$src/$wrong_runs_name
plants=$src/$plants_name
for var in list settings wrong_runs plants junit registered; do
  eval "file=\$$var"
  if [ ! -f "$file" ] || [ ! -r "$file" ]; then
    bad "check-complete: cannot read $file"
    eval "$var=/dev/null"
  fi
done
# awk would take an operand such as a=b.xml for an assignment.
for var in list settings wrong_runs plants junit registered skipped; do
  eval "case \$$var in /*) ;; *) $var=./\$$var ;; esac"
done

# What the source tree calls for by its files, a line each: "name", where the file is, and the
# test it calls for; or "calls", where, what, and a regular expression that one of the tests the
# run must hold matches.
tree() {
  for file in "$src"/tests/wine/scenarios/*.txt; do
    [ -e "$file" ] || continue
    printf 'name\t%s\twine.%s\n' "${file#"$src"/}" "$(basename "$file" .txt)"
  done
  # A planted fault tests/TIER/planted/NAME.EXT, or tests/TIER/planted/CHECK/NAME.EXT, is the
  # test TIER.catches.NAME, or TIER.CHECK.catches.NAME, that cmake/tests.cmake's
  # add_planted_faults gives it: that very name, so that two faults of one name in two folders
  # are two tests. A file there that no test is named for (a helper, a file of a kind no CMake
  # globs) fails, rather than sit there unproven.
  for file in "$src"/tests/*/planted/* "$src"/tests/*/planted/*/*; do
    [ -f "$file" ] || continue
    rest=${file#"$src"/tests/}
    tier=${rest%%/*}
    rest=${rest#*/planted/}
    case $rest in */*) tier=$tier.${rest%%/*}; rest=${rest#*/} ;; esac
    printf 'name\t%s\t%s.catches.%s\n' "${file#"$src"/}" "$tier" "${rest%.*}"
  done
  for file in "$src"/tests/fuzz/*_fuzz.cpp; do
    [ -e "$file" ] || continue
    name=fuzz.$(basename "$file" _fuzz.cpp)
    printf 'name\t%s\t%s\n' "${file#"$src"/}" "$name" "${file#"$src"/}" "$name.explore"
  done
  for file in "$src"/tests/scripts/*-test.sh "$src"/tests/scripts/*-test.cmake; do
    [ -e "$file" ] || continue
    base=$(basename "$file")
    printf 'name\t%s\tscripts.%s\n' "${file#"$src"/}" "${base%-test.*}"
  done
  # Each TEST, TEST_F or TEST_P: a SUITE.NAME, one of its parameters (PREFIX/SUITE.NAME/...),
  # or a test binary held whole under its suite's name (FreshModule).
  for file in "$src"/tests/native/*.cpp; do
    [ -e "$file" ] || continue
    tr '\n' ' ' <"$file" |
      LC_ALL=C grep -oE '(^|[^A-Za-z0-9_])TEST(_F|_P)? *\( *[A-Za-z0-9_]+ *, *[A-Za-z0-9_]+ *\)' |
      LC_ALL=C sed -E 's/.*\( *([A-Za-z0-9_]+) *, *([A-Za-z0-9_]+) *\)$/\1 \2/' |
      while read -r suite test; do
        printf 'calls\t%s\tthe test %s.%s\t^(([^/]*/)?%s\\.%s(/.*)?|%s)$\n' "${file#"$src"/}" \
          "$suite" "$test" "$suite" "$test" "$suite"
      done
  done
}

# The tests the run must hold, against the run, name by name, both ways. The list is read as it
# is, so that a line a merge garbled (a blank, a stray space, a CR) is named rather than silently
# never matched; a table's rows as CMake and the table's players read them. Each thing wrong is a
# line KIND and what it names, \037 between them, said below; the last line out is the count of
# the tests the run must hold, and of those skipped.
sep=$(printf '\037')
compared=$(tree | PATTERN=$pattern LIST=$list_name SETTINGS=$settings_name \
  WRONG_RUNS=$wrong_runs_name PLANTS=$plants_name LC_ALL=C awk '
  function wrong(kind, a, b, c) { print kind "\037" a "\037" b "\037" c }
  function unescape(text) {
    gsub(/&lt;/, "<", text); gsub(/&gt;/, ">", text); gsub(/&quot;/, "\"", text)
    gsub(/&apos;/, "\047", text); gsub(/&amp;/, "\\&", text)
    return text
  }
  # A name that ./test.sh -R '\''^NAME$'\'' (the rerun hint of a failed run) runs alone: no
  # character that a regular expression takes for more than itself, but the dot.
  function runnable(at, name) {
    if (name ~ /[^A-Za-z0-9_.\/-]/) wrong("unrunnable", at, name)
  }
  # NAME, called for by AT (a file, or a table'\''s FILE:LINE).
  function derive(at, name) {
    if (name in from) return
    runnable(at, name)
    from[name] = at
    if (name in listed)
      wrong("listed", listed[name], name, at)
    else
      names[++count] = name
  }
  function row(table) {
    if ($0 == "" || $0 ~ /^#/) return 0
    rows[table]++
    return split($0, field, "|")
  }
  part == "list" {
    if ($0 == "" || $0 ~ /^[ \t]|[ \t\r]$/) {
      shown = $0
      gsub(/\t/, "\\\\t", shown); gsub(/\r/, "\\\\r", shown)
      wrong("blank", FNR, shown)
      next
    }
    runnable(ENVIRON["LIST"] ":" FNR, $0)
    if (lines++ && ($0 "") <= (last "")) wrong("unsorted", FNR, $0)
    last = $0
    listed[$0] = FNR
    names[++count] = $0
    next
  }
  # A row NAME|CENTS|BYTES is a case of the native tests, in both native trees; one marked wine
  # (NAME|CENTS|BYTES|wine[ STEP]) is a test of its own under Wine.
  part == "settings" {
    if (!row("settings")) next
    at = ENVIRON["SETTINGS"] ":" FNR
    if (field[4] ~ /^wine( |$)/) {
      derive(at, "wine.settings_table." field[1])
    } else {
      derive(at, "Rows/SettingsFileTest.LoadGivesTheFee/" field[1])
      derive(at, "sanitize.Rows/SettingsFileTest.LoadGivesTheFee/" field[1])
    }
    next
  }
  part == "wrong_runs" {
    if (row("wrong_runs")) derive(ENVIRON["WRONG_RUNS"] ":" FNR, "wine.catches." field[1])
    next
  }
  part == "plants" {
    if (row("plants"))
      derive(ENVIRON["PLANTS"] ":" FNR, "fuzz." field[1] ".catches." field[2])
    next
  }
  part == "tree" {
    split($0, field, "\t")
    if (field[1] == "name") { derive(field[2], field[3]); next }
    calls[++calls_count] = field[2]
    what[calls_count] = field[3]
    want[calls_count] = field[4]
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
    # A table of no row calls for nothing: it is as good as lost.
    split("settings wrong_runs plants", tables, " ")
    for (t = 1; t <= 3; t++)
      if (!rows[tables[t]]) wrong("rowless", ENVIRON[toupper(tables[t])])
    if (!lines) wrong("empty")
    for (i = 1; i <= calls_count; i++) {
      for (j = 1; j <= count; j++) if (names[j] ~ want[i]) break
      if (j > count) wrong("uncalled", calls[i], what[i])
    }
    for (i = 1; i <= count; i++) {
      name = names[i]
      if (ENVIRON["PATTERN"] != "" && name !~ ENVIRON["PATTERN"]) continue
      if (name in skip) { skipped++; continue }
      held++
      if (name in passed) continue
      if (name in from) wrong("missed", name, from[name])
      else wrong("gone", name)
    }
    for (i = 1; i <= count; i++)
      for (j = 1; j <= count; j++)
        if (j != i && names[j] ~ ("^" names[i] "$")) wrong("shadows", names[i], names[j])
    for (i = 1; i <= runs; i++) {
      if (!(reported[i] in listed) && !(reported[i] in from)) wrong("unknown", reported[i])
    }
    if (!held) wrong("none")
    print held + 0, skipped + 0
  }' part=list "$list" part=settings "$settings" part=wrong_runs "$wrong_runs" \
  part=plants "$plants" part=tree - part=skipped "$skipped" part=report "$junit")
counts=$(printf '%s\n' "$compared" | tail -n 1)
printf '%s\n' "$compared" | sed '$d' | while IFS=$sep read -r kind a b c; do
  case $kind in
    unrunnable) bad "check-complete: $a: \"$b\" is no name that ./test.sh -R '^NAME\$' can run" \
      "alone: a test name holds only letters, digits and _ . / -" ;;
    listed) bad "check-complete: $list_name:$a: $b is called for by $c already: remove the line" ;;
    blank) bad "check-complete: $list_name:$a: not a test name: \"$b\"" ;;
    unsorted) bad "check-complete: $list_name:$a: \"$b\" is out of order or twice: keep the file" \
      "sorted with LC_ALL=C sort -u" ;;
    rowless) bad "check-complete: $a holds no row" ;;
    empty) bad "check-complete: $list_name lists no test" ;;
    uncalled) bad "check-complete: $a calls for $b, which $list_name does not list" ;;
    missed) bad "check-complete: $a did not run and pass; $b calls for it" ;;
    gone) bad "check-complete: $a did not run and pass; if it is gone for good, remove the" \
      "line: $a" ;;
    shadows) bad "check-complete: ./test.sh -R '^$a\$' would run $b as well: rename one" ;;
    unknown) bad "check-complete: $a is in the run, but no file or row of the tree calls for it," \
      "nor does $list_name list it; add the line: $a" ;;
    none) bad "check-complete: the run holds none of the tests that the tree calls for or" \
      "$list_name lists" ;;
  esac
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
    bad "check-complete: $readme is given to no test, so no check reads its examples"
done

passing || exit
line="check-complete: all ${counts% *} tests that the run must hold ran and passed"
[ "${counts#* }" = 0 ] || line="$line (${counts#* } more, skipped by label)"
echo "$line"
