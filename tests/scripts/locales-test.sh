#!/bin/sh
# locales-test.sh SOURCE: the checks that sort or match names judge alike under each locale of the
# table below, on names where locales differ: mixed case (en_US.UTF-8 sorts msvcrt.dll before
# ScriptHookRDR2.dll, and a_b before a.c) and i and I (in tr_TR.UTF-8 they are no pair, and
# [A-Za-z] matches neither; there objdump speaks Turkish too). check-imports.sh reads a stand-in
# objdump's tables against a small .def, check-complete.sh a made-up tree and report,
# planted-coverage-test.sh a report that only a fuzzer's plant with an i in its name proves,
# quick-labels-test.sh a made-up build whose names sort apart in en_US.UTF-8; each is a copy in a
# git checkout of its own (cases.sh). A locale that is not installed is made with localedef in the
# sandbox, or, afresh, in $CAMP_MAKE_LOCALES where that is set (for the planted faults of this
# check, which ctest then runs with those in $CAMP_LOCALES, rather than make them each again); one
# that cannot be made, or that does not sort as its row says, fails the test.
set -u
[ $# -eq 1 ] || { echo "usage: locales-test.sh SOURCE" >&2; exit 2; }
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$1/tests/scripts/cases.sh"
# With test.sh and scripts/, which planted-coverage-test.sh reads too, and README.md, whose
# --quick row quick-labels-test.sh reads, where SOURCE has them.
set -- "$1" tests
for name in test.sh scripts README.md; do [ -e "$1/$name" ] && set -- "$@" "$name"; done
sandbox "$@"
cd "$SANDBOX" || exit 1

# objdump -p of a DLL that is a text file: its tables, less the first line, then its count of
# exports (that line), worded as binutils' own catalog words it in the caller's language, as
# objdump does (in Turkish, say).
cat >objdump <<'STANDIN'
#!/bin/sh
format=$(gettext -d bfd -e '\tExport Address Table \t\t%08lx\n' 2>/dev/null) ||
  format=$(printf '\tExport Address Table \t\t%%08lx')
sed 1d "$2"
printf '%s%s%s\n' "${format%%%08lx*}" "$(sed -n 1p "$2")" "${format#*%08lx}"
STANDIN
chmod +x objdump
cat >host.def <<'DEF'
LIBRARY ScriptHookRDR2.dll
EXPORTS
scriptWait == ?scriptWait@@YAXK@Z
nativeInit == ?nativeInit@@YAX_K@Z
Zone == ?Zone@@YAXXZ
DEF
# The tables of a DLL that imports as the plug-in must, by that .def, and exports nothing; and
# of one that exports 7 functions.
printf '%s\n' 00000000 'The Import Tables (interpreted .idata section contents)' \
  '	DLL Name: KERNEL32.dll' '	vma:  Hint/Ord Member-Name Bound-To' '	f1654	  557  Sleep' '' \
  '	DLL Name: msvcrt.dll' '	vma:  Hint/Ord Member-Name Bound-To' '	f1828	   64  free' '' \
  '	DLL Name: ScriptHookRDR2.dll' '	vma:  Hint/Ord Member-Name Bound-To' \
  '	f1a48	    1  ?scriptWait@@YAXK@Z' '	f1a62	    2  ?nativeInit@@YAX_K@Z' \
  '	f1a7c	    3  ?Zone@@YAXXZ' '' >imports.txt
sed '1s/.*/00000007/' imports.txt >exports.txt
# A source tree whose list is sorted as LC_ALL=C sort sorts it, with a row in each table that
# calls for a test.
mkdir -p tree/tests/native tree/tests/wine tree/tests/fuzz
printf 'TEST(Init, Works) {}\nTEST(Zone, Ii) {}\n' >tree/tests/native/a_test.cpp
printf '%s\n' Init.Works Zone.Ii a.c a_b is.it >tree/tests/run-holds.txt
printf 'Ii|0|\\n|wine\n' >tree/tests/settings-cases.txt
printf 'is_it|CampUpkeep|FAIL|load\n' >tree/tests/wine/wrong-runs.txt
printf 'model|Ii|a message\n' >tree/tests/fuzz/plants.txt
# A build for quick-labels-test.sh: a test labelled slow for each pattern of README.md's --quick
# row, and one that --quick runs, docs.catches_a_b, which en_US.UTF-8 sorts before
# docs.catches.a.c, where LC_ALL=C sorts it after.
mkdir quick-build
for name in release.reproducible-build fuzz.model.explore docs.catches.a.c scripts.a \
  docs.catches_a_b; do
  printf 'add_test([=[%s]=] true)\n' "$name"
  [ "$name" = docs.catches_a_b ] ||
    printf 'set_tests_properties([=[%s]=] PROPERTIES LABELS slow)\n' "$name"
done >quick-build/CTestTestfile.cmake
{
  echo '<testsuite name="(empty)" tests="8">'
  printf '%s\n' wine.settings_table.Ii wine.catches.is_it fuzz.model.catches.Ii |
    cat tree/tests/run-holds.txt - |
    sed 's/.*/<testcase name="&" classname="&" time="0.1" status="run"><\/testcase>/'
  echo '</testsuite>'
} >report.xml
echo '{}' >registered.json
# A fuzzer's report, which only a fuzzer's plant may prove.
echo 'differ("whether the notice is shown is not what the model says");' \
  >"$COPY/tests/fuzz/report.cpp"

unlisted="check-complete: tests/native/b_test.cpp calls for the test Init.Hidden, which"
unlisted="$unlisted tests/run-holds.txt does not list"
locales=${CAMP_MAKE_LOCALES:-$SANDBOX/locales}
mkdir -p "$locales" || exit 1
under() {  # LOCALE COMMAND...: COMMAND with LC_ALL and LANG set to LOCALE
  under_locale=$1
  shift
  env LC_ALL="$under_locale" LANG="$under_locale" ${locpath:+"LOCPATH=$locpath"} "$@"
}
# the locale | how its sort orders B, a, i and I
while IFS='|' read -r locale order; do
  locpath=""
  # locale says on standard error when it cannot set one.
  if [ -n "$(LC_ALL=$locale locale 2>&1 >/dev/null)" ]; then
    if [ -n "${CAMP_LOCALES:-}" ] &&
      [ -z "$(LOCPATH=$CAMP_LOCALES LC_ALL=$locale locale 2>&1 >/dev/null)" ]; then
      locpath=$CAMP_LOCALES
    else
      rm -rf "${locales:?}/$locale"
      localedef -i "${locale%%.*}" -f "${locale#*.}" "$locales/$locale" >localedef.log 2>&1
      if [ -n "$(LOCPATH=$locales LC_ALL=$locale locale 2>&1 >/dev/null)" ]; then
        fail_case "$locale: cannot make the locale $locale with localedef:" "$(cat localedef.log)"
        continue
      fi
      locpath=$locales
    fi
  fi
  sorted=$(printf 'B\na\ni\nI\n' | under "$locale" sort | tr '\n' ' ')
  sorted=${sorted% }
  if [ "$sorted" != "$order" ]; then
    fail_case "$locale: sort orders B a i I as $sorted, not as $order: it is not that locale"
    continue
  fi
  expect 0 "imports and exports as expected" \
    under "$locale" sh "$COPY/tests/pe/check-imports.sh" ./objdump imports.txt host.def
  expect 1 "exports 7 symbols, expected none" \
    under "$locale" sh "$COPY/tests/pe/check-imports.sh" ./objdump exports.txt host.def
  expect 0 "check-complete: all 8 tests that the run must hold ran and passed" \
    under "$locale" sh "$COPY/tests/harness/check-complete.sh" tree report.xml registered.json
  echo 'TEST(Init, Hidden) {}' >tree/tests/native/b_test.cpp
  expect 1 "$unlisted" \
    under "$locale" sh "$COPY/tests/harness/check-complete.sh" tree report.xml registered.json
  rm tree/tests/native/b_test.cpp
  expect 0 "--quick skips the 4 tests that README.md's --quick row names, and runs the rest" \
    under "$locale" sh "$COPY/tests/scripts/quick-labels-test.sh" "$COPY" quick-build
  out=$(under "$locale" sh "$COPY/tests/scripts/planted-coverage-test.sh" "$COPY" \
    "$COPY/tests/fuzz/report.cpp" 2>&1) ||
    fail_case "$locale: planted-coverage-test.sh on a report that a plant proves:" "$out"
done <<'TABLE'
C|B I a i
C.UTF-8|B I a i
en_US.UTF-8|a B i I
tr_TR.UTF-8|a B I i
TABLE
finish "the checks that sort or match names judged alike in every locale"
