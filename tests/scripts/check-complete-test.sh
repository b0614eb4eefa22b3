#!/bin/sh
# check-complete-test.sh SOURCE: a copy of tests/harness/check-complete.sh, in a made-up source tree of
# its own (a git checkout: scenarios, planted faults, a fuzzer, a self-test, a native test
# source, the readmes, and the list of the tests the run must hold), judging a table of runs.
# Each case may first change the tree or the files of the run; each is undone before the next.
set -u
[ $# -eq 1 ] || { echo "usage: check-complete-test.sh SOURCE" >&2; exit 2; }
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$1/tests/scripts/cases.sh"
sandbox "$1" tests/harness/check-complete.sh
cd "$COPY" || exit 1
mkdir -p tests/wine/scenarios tests/wine/planted tests/release/planted/dist tests/fuzz tests/scripts \
  tests/native packaging
touch tests/wine/scenarios/first.txt tests/wine/scenarios/second.txt \
  tests/wine/planted/says_fail.txt tests/wine/planted/says_fail.cpp \
  tests/release/planted/dist/every-zip.sh tests/fuzz/model_fuzz.cpp tests/fuzz/planted.h \
  tests/scripts/tool-test.sh tests/scripts/cases.sh README.md packaging/README.txt \
  packaging/maintenance_config.ini
# A plain test, a parameterised one written over two lines, and a binary listed whole.
printf 'TEST_F(ChargeTest, Paid) {}\nTEST_P(DayTest,\n       Changes) {}\nTEST(Fresh, Starts) {}\n' \
  >tests/native/a_test.cpp
cat >tests/run-holds.txt <<'LIST'
Cases/DayTest.Changes/From1To2
ChargeTest.Paid
Fresh
docs.a-b
fuzz.model
release.dist.catches.every-zip
sanitize.ChargeTest.Paid
scripts.tool
slow.build
wine.catches.says_fail
wine.first
wine.second
LIST
git add -A && git -c user.email=test@example.org -c user.name=test commit -qm tree
report=$SANDBOX/report.xml
registered=$SANDBOX/registered.json
# The tree is judged as "." from a link to it whose name holds a \, a ", a tab and a letter
# beyond U+FFFF besides the sandbox's, and real ctest registers the test given the readmes
# there, so that the path in its JSON is escaped as in the run's. PWD exported: the check's
# shell then takes that path for ".", not the copy's.
odd=$SANDBOX/$(printf 'odd \\ " \t 𝄞')
ln -s "$COPY" "$odd" && mkdir "$SANDBOX/ctest" || exit 1
cat >"$SANDBOX/ctest/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(odd NONE)
enable_testing()
add_test(NAME docs.examples COMMAND sh "$ENV{TREE}/tests/docs/check-docs.sh"
         "$ENV{TREE}/packaging/README.txt" "$ENV{TREE}/README.md"
         "$ENV{TREE}/packaging/maintenance_config.ini")
CMAKE
TREE=$odd cmake -S "$SANDBOX/ctest" -B "$SANDBOX/ctest/build" >/dev/null &&
  ctest --test-dir "$SANDBOX/ctest/build" -N --show-only=json-v1 >"$SANDBOX/ctest/json" || exit 1
cd "$odd" && export PWD || exit 1
# shellcheck disable=SC2317 # called through expect
check() { sh tests/harness/check-complete.sh "$@"; }

# options (SKIPPED: a file naming slow.build) | a shell command run in the tree first, with
# $SANDBOX set | the report: ALL (every listed test, passed), -NAME (not in it), NAME=STATUS,
# comma-separated | the exit status | a line it must print (SANDBOX: the folder of the run)
while IFS='|' read -r options setup entries want_status want_line; do
  printf 'slow.build\n' >"$SANDBOX/skipped.txt"
  cp "$SANDBOX/ctest/json" "$registered"
  names=""
  old_ifs=$IFS
  IFS=,
  for entry in $entries; do
    case $entry in
      ALL) names=$(cat tests/run-holds.txt) ;;
      -*) names=$(printf '%s\n' "$names" | grep -vxF -- "${entry#-}") ;;
      *) names=$(printf '%s\n%s\n' "$names" "$entry") ;;
    esac
  done
  IFS=$old_ifs
  {
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<testsuite name="(empty)" tests="0">'
    printf '%s\n' "$names" | grep . | sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g' |
      while IFS= read -r name; do
        case $name in *=*) result=${name##*=}; name=${name%=*} ;; *) result=run ;; esac
        printf '\t<testcase name="%s" classname="%s" time="0.1" status="%s">\n' "$name" \
          "$name" "$result"
        printf '\t\t<system-out>%s</system-out>\n\t</testcase>\n' "$name"
      done
    echo '</testsuite>'
  } >"$report"
  sandbox=$SANDBOX sh -c "$setup"
  case $want_line in *SANDBOX*) want_line=${want_line%%SANDBOX*}$SANDBOX${want_line#*SANDBOX} ;; esac
  set -f
  # shellcheck disable=SC2086 # the options are words, split on purpose
  set -- $options
  set +f
  for option; do
    [ "$option" = SKIPPED ] && option=$SANDBOX/skipped.txt
    set -- "$@" "$option"
    shift
  done
  expect "$want_status" "$want_line" check "$@" . "$report" "$registered"
  git reset -q --hard && git clean -qfdx
done <<'TABLE'
|:|ALL|0|check-complete: all 12 tests that the run must hold ran and passed
|:|ALL,-wine.second|1|check-complete: wine.second did not run and pass; if it is gone for good, remove the line: wine.second
|:|ALL,-wine.first,wine.first=fail|1|check-complete: wine.first did not run and pass; if it is gone for good, remove the line: wine.first
|:|ALL,-sanitize.ChargeTest.Paid,sanitize.ChargeTest.Paid=notrun|1|check-complete: sanitize.ChargeTest.Paid did not run and pass; if it is gone for good, remove the line: sanitize.ChargeTest.Paid
|:|ALL,-Cases/DayTest.Changes/From1To2|1|check-complete: Cases/DayTest.Changes/From1To2 did not run and pass; if it is gone for good, remove the line: Cases/DayTest.Changes/From1To2
|:|ALL,-docs.a-b|1|check-complete: docs.a-b did not run and pass; if it is gone for good, remove the line: docs.a-b
|:||1|check-complete: fuzz.model did not run and pass; if it is gone for good, remove the line: fuzz.model
|:|ALL,-slow.build|1|check-complete: slow.build did not run and pass; if it is gone for good, remove the line: slow.build
|:|ALL,wine.third|1|check-complete: not in tests/run-holds.txt, though it is in the run; add the line: wine.third
|:|ALL,Extra.Case/1 to 2=fail|1|check-complete: not in tests/run-holds.txt, though it is in the run; add the line: Extra.Case/1 to 2
|:|ALL,new.a&b|1|check-complete: not in tests/run-holds.txt, though it is in the run; add the line: new.a&b
|:|ALL,docs.a&amp;b <c>|1|check-complete: not in tests/run-holds.txt, though it is in the run; add the line: docs.a&amp;b <c>
--skipped SKIPPED|:|ALL,-slow.build|0|check-complete: all 11 tests that the run must hold ran and passed (1 more listed, skipped by label)
--skipped SKIPPED|:|ALL,-slow.build,-wine.first|1|check-complete: wine.first did not run and pass; if it is gone for good, remove the line: wine.first
--skipped SKIPPED|:|ALL,-slow.build,slow.other|1|check-complete: not in tests/run-holds.txt, though it is in the run; add the line: slow.other
-R ^wine\.|:|wine.first,wine.second,wine.catches.says_fail|0|check-complete: all 3 tests that the run must hold ran and passed
-R ^wine\.|:|wine.first,wine.catches.says_fail|1|check-complete: wine.second did not run and pass; if it is gone for good, remove the line: wine.second
-R ^wine\.|:|wine.first,wine.second,wine.catches.says_fail,wine.third|1|check-complete: not in tests/run-holds.txt, though it is in the run; add the line: wine.third
-R ^wine\.f --skipped SKIPPED|:|wine.first|0|check-complete: all 1 tests that the run must hold ran and passed
-R ^nothing\.|:|nothing.at.all|1|check-complete: the run holds none of the tests that tests/run-holds.txt lists
|: >tests/run-holds.txt||1|check-complete: the run holds none of the tests that tests/run-holds.txt lists
|rm tests/run-holds.txt||1|check-complete: cannot read ./tests/run-holds.txt
|rm "$sandbox/report.xml"|ALL|1|check-complete: cannot read SANDBOX/report.xml
|rm "$sandbox/registered.json"|ALL|1|check-complete: cannot read SANDBOX/registered.json
|echo >>tests/run-holds.txt|ALL|1|check-complete: tests/run-holds.txt:13: not a test name: ""
|sed -i 's/^wine.first$/wine.first /' tests/run-holds.txt|ALL|1|check-complete: tests/run-holds.txt:11: not a test name: "wine.first "
|sed -i 's/^wine.first$/\twine.first/' tests/run-holds.txt|ALL|1|check-complete: tests/run-holds.txt:11: not a test name: "\twine.first"
|sed -i 's/^Fresh$/Fresh\r/' tests/run-holds.txt|ALL|1|check-complete: tests/run-holds.txt:3: not a test name: "Fresh\r"
|sed -i 's,^Cases/DayTest.Changes/From1To2$,Cases/DayTest.Changes/From1To2  # GetParam() = 1 to 2,' tests/run-holds.txt|ALL|1|check-complete: tests/run-holds.txt:1: "Cases/DayTest.Changes/From1To2  # GetParam() = 1 to 2" is no name that ./test.sh -R '^NAME$' can run alone: a test name holds only letters, digits and _ . / -
|echo wine_first >>tests/run-holds.txt|ALL|1|check-complete: ./test.sh -R '^wine.first$' would run wine_first as well: rename one
|sed -i 's/^wine.first$/wine-first\nwine.first/' tests/run-holds.txt|ALL|1|check-complete: ./test.sh -R '^wine.first$' would run wine-first as well: rename one
|sed -i '1i zzz.last' tests/run-holds.txt|ALL,zzz.last|1|check-complete: tests/run-holds.txt:2: "Cases/DayTest.Changes/From1To2" is out of order or twice: keep the file sorted with LC_ALL=C sort -u
|sed -i 's/^wine.first$/wine.first\nwine.first/' tests/run-holds.txt|ALL|1|check-complete: tests/run-holds.txt:12: "wine.first" is out of order or twice: keep the file sorted with LC_ALL=C sort -u
|sed -i 's/^ChargeTest.Paid$/chargeTest.Paid/' tests/run-holds.txt|ALL|1|check-complete: tests/run-holds.txt:3: "Fresh" is out of order or twice: keep the file sorted with LC_ALL=C sort -u
|touch tests/wine/scenarios/third.txt|ALL|1|check-complete: tests/wine/scenarios/third.txt calls for wine.third, which tests/run-holds.txt does not list
|mkdir -p tests/docs/planted && touch tests/docs/planted/wrong-fee.txt|ALL|1|check-complete: tests/docs/planted/wrong-fee.txt calls for docs.catches.wrong-fee, which tests/run-holds.txt does not list
|mkdir -p tests/docs/planted && touch tests/docs/planted/every-zip.sh|ALL|1|check-complete: tests/docs/planted/every-zip.sh calls for docs.catches.every-zip, which tests/run-holds.txt does not list
|mkdir -p tests/release/planted/dist.arguments && touch tests/release/planted/dist.arguments/every-zip.sh|ALL|1|check-complete: tests/release/planted/dist.arguments/every-zip.sh calls for release.dist.arguments.catches.every-zip, which tests/run-holds.txt does not list
|touch tests/release/planted/zip.sh|ALL|1|check-complete: tests/release/planted/zip.sh calls for release.catches.zip, which tests/run-holds.txt does not list
|sed -i 's/^release.dist.catches.every-zip$/release.dist.uncatches.every-zip/' tests/run-holds.txt|ALL,-release.dist.catches.every-zip|1|check-complete: tests/release/planted/dist/every-zip.sh calls for release.dist.catches.every-zip, which tests/run-holds.txt does not list
|sed -i 's/^release.dist.catches.every-zip$/release.catches.every-zip/' tests/run-holds.txt|ALL,-release.dist.catches.every-zip|1|check-complete: tests/release/planted/dist/every-zip.sh calls for release.dist.catches.every-zip, which tests/run-holds.txt does not list
|touch tests/wine/planted/says.txt|ALL|1|check-complete: tests/wine/planted/says.txt calls for wine.catches.says, which tests/run-holds.txt does not list
|touch tests/wine/planted/idle.h|ALL|1|check-complete: tests/wine/planted/idle.h calls for wine.catches.idle, which tests/run-holds.txt does not list
|touch tests/wine/planted/says_fail.def|ALL|0|check-complete: all 12 tests that the run must hold ran and passed
|touch tests/fuzz/other_fuzz.cpp|ALL|1|check-complete: tests/fuzz/other_fuzz.cpp calls for fuzz.other, which tests/run-holds.txt does not list
|touch tests/scripts/new-test.sh|ALL|1|check-complete: tests/scripts/new-test.sh calls for scripts.new, which tests/run-holds.txt does not list
|touch tests/scripts/other-test.cmake|ALL|1|check-complete: tests/scripts/other-test.cmake calls for scripts.other, which tests/run-holds.txt does not list
|echo 'TEST(NewSuite, Works) {}' >tests/native/b_test.cpp|ALL|1|check-complete: tests/native/b_test.cpp calls for the test NewSuite.Works, which tests/run-holds.txt does not list
|printf 'TEST_P(Param,\n  Case) {}\n' >>tests/native/a_test.cpp|ALL|1|check-complete: tests/native/a_test.cpp calls for the test Param.Case, which tests/run-holds.txt does not list
|printf 'TEST_F(Fresh, Other) {}\n' >>tests/native/a_test.cpp|ALL|0|check-complete: all 12 tests that the run must hold ran and passed
|printf 'TEST_F(ChargeTest, Paid2) {}\n' >>tests/native/a_test.cpp|ALL|1|check-complete: tests/native/a_test.cpp calls for the test ChargeTest.Paid2, which tests/run-holds.txt does not list
|sed -i '/README.md/d' "$sandbox/registered.json"|ALL|1|check-complete: README.md is given to no test, so no check reads its examples
|sed -i '/packaging.README.txt/d' "$sandbox/registered.json"|ALL|1|check-complete: packaging/README.txt is given to no test, so no check reads its examples
|sed -i '/maintenance_config.ini/d' "$sandbox/registered.json"|ALL|1|check-complete: packaging/maintenance_config.ini is given to no test, so no check reads its examples
|sed -i 's#/README.md#/tests/README.md#' "$sandbox/registered.json"|ALL|1|check-complete: README.md is given to no test, so no check reads its examples
--listed-only|:|ALL|2|check-complete.sh: unknown option: --listed-only
-R ^wine --skipped|:|ALL|2|check-complete.sh: --skipped needs a file
--skipped no-such-file|:|ALL|2|check-complete.sh: --skipped needs a file
TABLE
# Without a pattern, or SOURCE, JUNIT or REGISTERED, nothing is judged.
expect 2 "check-complete.sh: -R needs a pattern" check -R
expect 2 "check-complete.sh: -R needs a pattern" check -R "" . "$report" "$registered"
expect 2 "Usage: check-complete.sh [--skipped FILE] [-R PATTERN] SOURCE JUNIT REGISTERED" \
  check . "$report"
expect 2 "Usage: check-complete.sh [--skipped FILE] [-R PATTERN] SOURCE JUNIT REGISTERED" \
  check "$SANDBOX/no such folder" "$report" "$registered"
finish "every run judged as expected"
