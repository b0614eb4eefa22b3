#!/bin/sh
# check-complete-test.sh SOURCE: a copy of tests/harness/check-complete.sh, in a made-up source tree of
# its own (a git checkout: scenarios, planted faults, a fuzzer, a self-test, a native test
# source, the readmes, the tables whose rows call for tests, and the list of the tests that
# nothing else calls for), judging a table of runs. Each case may first change the tree or the
# files of the run; each is undone before the next.
set -u
[ $# -eq 1 ] || { echo "usage: check-complete-test.sh SOURCE" >&2; exit 2; }
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$1/tests/scripts/cases.sh"
sandbox "$1" tests/harness/check-complete.sh tests/harness/report.sh
cd "$COPY" || exit 1
mkdir -p tests/wine/scenarios tests/wine/planted tests/release/planted/dist tests/fuzz tests/scripts \
  tests/native packaging
touch tests/wine/scenarios/first.txt tests/wine/scenarios/second.txt \
  tests/wine/planted/says_fail.txt tests/wine/planted/says_fail.cpp \
  tests/release/planted/dist/every-zip.sh tests/fuzz/model_fuzz.cpp tests/fuzz/planted.h \
  tests/scripts/tool-test.sh tests/scripts/cases.sh README.md packaging/README.txt \
  packaging/maintenance_config.ini
# A plain test, a parameterised one written over two lines, a binary listed whole, and the
# settings rows' test.
printf '%s\n' 'TEST_F(ChargeTest, Paid) {}' 'TEST_P(DayTest,' '       Changes) {}' \
  'TEST(Fresh, Starts) {}' 'TEST_P(SettingsFileTest, LoadGivesTheFee) {}' >tests/native/a_test.cpp
# The tables, each with a comment and a blank line, which are no rows: a row of the native
# tests and one marked wine (lines 4 and 5), a wrong run (line 3), a plant and an exploring
# run's plant (lines 2 and 3).
printf '%s\n' '# NAME|CENTS|BYTES' '' '# The rows.' 'Plain|750|DailyMaintenanceCost=750\n' \
  'NoFile|unchanged||wine no-settings' >tests/settings-cases.txt
printf '%s\n' '# NAME|PLUG-IN|LINE|STEPS' '' 'wrong_call|CampUpkeep|FAIL at wrong_call.txt:1|load' \
  >tests/wine/wrong-runs.txt
printf '%s\n' '# FUZZER|RULE|MESSAGE' 'model|space|fee 7' 'model.explore|long|cp' '' \
  >tests/fuzz/plants.txt
cat >tests/run-holds.txt <<'LIST'
Cases/DayTest.Changes/From1To2
ChargeTest.Paid
Fresh
docs.a-b
sanitize.ChargeTest.Paid
slow.build
LIST
# What the files and rows above call for.
derived="wine.first wine.second wine.catches.says_fail release.dist.catches.every-zip fuzz.model
fuzz.model.explore scripts.tool Rows/SettingsFileTest.LoadGivesTheFee/Plain
sanitize.Rows/SettingsFileTest.LoadGivesTheFee/Plain wine.settings_table.NoFile
wine.catches.wrong_call fuzz.model.catches.space fuzz.model.explore.catches.long"
git add -A && git -c user.email=test@example.org -c user.name=test commit -qm tree
report=$SANDBOX/report.xml
registered=$SANDBOX/registered.json
# The tree is judged as "." from a link to it whose name holds a \, a ", each control character
# that JSON writes short (\b \t \n \f \r), two that it writes as \u00XX and a letter beyond
# U+FFFF besides the sandbox's, and real ctest registers the test given the readmes there, so
# that the path in its JSON is escaped as in the run's; and once more from the copy's own path,
# as a CMake that resolved the link registers it (real.json). PWD exported: the check's shell
# then takes the link's path for ".", not the copy's.
odd=$SANDBOX/$(printf 'odd \\ " \b\t\n\f\r\001\013 𝄞')
ln -s "$COPY" "$odd" && mkdir "$SANDBOX/ctest" || exit 1
cat >"$SANDBOX/ctest/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(odd NONE)
enable_testing()
add_test(NAME docs.examples COMMAND sh "$ENV{TREE}/tests/docs/check-docs.sh"
         "$ENV{TREE}/packaging/README.txt" "$ENV{TREE}/README.md"
         "$ENV{TREE}/packaging/maintenance_config.ini")
CMAKE
for tree in odd real; do
  [ $tree = odd ] && path=$odd || path=$(cd "$COPY" && pwd -P)
  TREE=$path cmake -S "$SANDBOX/ctest" -B "$SANDBOX/ctest/$tree" >/dev/null &&
    ctest --test-dir "$SANDBOX/ctest/$tree" -N --show-only=json-v1 >"$SANDBOX/ctest/$tree.json" ||
    exit 1
done
cd "$odd" && export PWD || exit 1
# shellcheck disable=SC2317 # called through expect
check() { sh tests/harness/check-complete.sh "$@"; }

# options (SKIPPED: a file naming slow.build) | a shell command run in the tree first, with
# $sandbox set (\174 for a | that printf prints) | the report: ALL (every test listed or called for above, passed), -NAME (not in
# it), NAME=STATUS, comma-separated | the exit status | a line it must print (SANDBOX: the
# folder of the run)
while IFS='|' read -r options setup entries want_status want_line; do
  printf 'slow.build\n' >"$SANDBOX/skipped.txt"
  cp "$SANDBOX/ctest/odd.json" "$registered"
  names=""
  old_ifs=$IFS
  IFS=,
  for entry in $entries; do
    case $entry in
      ALL) names=$(cat tests/run-holds.txt && printf '%s\n' "$derived" | tr ' ' '\n') ;;
      -*) names=$(printf '%s\n' "$names" | grep -vxF -- "${entry#-}") ;;
      *) names=$(printf '%s\n%s\n' "$names" "$entry") ;;
    esac
  done
  IFS=$old_ifs
  {
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<testsuite name="(empty)" tests="0">'
    printf '%s\n' "$names" | grep . |
      sed -e 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g; s/"/\&quot;/g' -e "s/'/\\&apos;/g" |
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
  # A run that failed never also says it passed.
  if [ "$want_status" != 0 ] && printf '%s\n' "$OUTPUT" | grep -q 'ran and passed'; then
    fail_case "check-complete, failing on row \"$want_line\", also said that all ran and passed"
  fi
  git reset -q --hard && git clean -qfdx
done <<'TABLE'
|:|ALL|0|check-complete: all 19 tests that the run must hold ran and passed
|:|ALL,-sanitize.ChargeTest.Paid,sanitize.ChargeTest.Paid=notrun|1|check-complete: sanitize.ChargeTest.Paid did not run and pass; if it is gone for good, remove the line: sanitize.ChargeTest.Paid
|:|ALL,-Cases/DayTest.Changes/From1To2|1|check-complete: Cases/DayTest.Changes/From1To2 did not run and pass; if it is gone for good, remove the line: Cases/DayTest.Changes/From1To2
|:|ALL,-docs.a-b|1|check-complete: docs.a-b did not run and pass; if it is gone for good, remove the line: docs.a-b
|:||1|check-complete: Cases/DayTest.Changes/From1To2 did not run and pass; if it is gone for good, remove the line: Cases/DayTest.Changes/From1To2
|:|ALL,-slow.build|1|check-complete: slow.build did not run and pass; if it is gone for good, remove the line: slow.build
|:|ALL,wine.third|1|check-complete: wine.third is in the run, but no file or row of the tree calls for it, nor does tests/run-holds.txt list it; add the line: wine.third
|:|ALL,Extra.Case/1 to 2=fail|1|check-complete: Extra.Case/1 to 2 is in the run, but no file or row of the tree calls for it, nor does tests/run-holds.txt list it; add the line: Extra.Case/1 to 2
|:|ALL,new.a&b|1|check-complete: new.a&b is in the run, but no file or row of the tree calls for it, nor does tests/run-holds.txt list it; add the line: new.a&b
|:|ALL,docs.a&amp;b <c>|1|check-complete: docs.a&amp;b <c> is in the run, but no file or row of the tree calls for it, nor does tests/run-holds.txt list it; add the line: docs.a&amp;b <c>
|:|ALL,new.x"y'z|1|check-complete: new.x"y'z is in the run, but no file or row of the tree calls for it, nor does tests/run-holds.txt list it; add the line: new.x"y'z
|:|ALL,-wine.second|1|check-complete: wine.second did not run and pass; tests/wine/scenarios/second.txt calls for it
|:|ALL,-wine.first,wine.first=fail|1|check-complete: wine.first did not run and pass; tests/wine/scenarios/first.txt calls for it
|touch tests/wine/scenarios/third.txt|ALL|1|check-complete: wine.third did not run and pass; tests/wine/scenarios/third.txt calls for it
|touch 'tests/wine/scenarios/my run.txt'|ALL,wine.my run|1|check-complete: tests/wine/scenarios/my run.txt: "wine.my run" is no name that ./test.sh -R '^NAME$' can run alone: a test name holds only letters, digits and _ . / -
|:|ALL,-wine.catches.says_fail|1|check-complete: wine.catches.says_fail did not run and pass; tests/wine/planted/says_fail.cpp calls for it
|mkdir -p tests/docs/planted && touch tests/docs/planted/wrong-fee.txt|ALL|1|check-complete: docs.catches.wrong-fee did not run and pass; tests/docs/planted/wrong-fee.txt calls for it
|mkdir -p tests/docs/planted && touch tests/docs/planted/every-zip.sh|ALL|1|check-complete: docs.catches.every-zip did not run and pass; tests/docs/planted/every-zip.sh calls for it
|mkdir -p tests/release/planted/dist.arguments && touch tests/release/planted/dist.arguments/every-zip.sh|ALL|1|check-complete: release.dist.arguments.catches.every-zip did not run and pass; tests/release/planted/dist.arguments/every-zip.sh calls for it
|touch tests/release/planted/zip.sh|ALL|1|check-complete: release.catches.zip did not run and pass; tests/release/planted/zip.sh calls for it
|:|ALL,-release.dist.catches.every-zip,release.dist.uncatches.every-zip|1|check-complete: release.dist.catches.every-zip did not run and pass; tests/release/planted/dist/every-zip.sh calls for it
|:|ALL,-release.dist.catches.every-zip,release.catches.every-zip|1|check-complete: release.catches.every-zip is in the run, but no file or row of the tree calls for it, nor does tests/run-holds.txt list it; add the line: release.catches.every-zip
|touch tests/wine/planted/says.txt|ALL|1|check-complete: wine.catches.says did not run and pass; tests/wine/planted/says.txt calls for it
|touch tests/wine/planted/idle.h|ALL|1|check-complete: wine.catches.idle did not run and pass; tests/wine/planted/idle.h calls for it
|touch tests/wine/planted/says_fail.def|ALL|0|check-complete: all 19 tests that the run must hold ran and passed
|touch tests/wine/scenarios/catches_says_fail.txt|ALL,wine.catches_says_fail|1|check-complete: ./test.sh -R '^wine.catches.says_fail$' would run wine.catches_says_fail as well: rename one
|:|ALL,-fuzz.model|1|check-complete: fuzz.model did not run and pass; tests/fuzz/model_fuzz.cpp calls for it
|:|ALL,-fuzz.model.explore|1|check-complete: fuzz.model.explore did not run and pass; tests/fuzz/model_fuzz.cpp calls for it
|touch tests/fuzz/other_fuzz.cpp|ALL,fuzz.other|1|check-complete: fuzz.other.explore did not run and pass; tests/fuzz/other_fuzz.cpp calls for it
|:|ALL,-scripts.tool|1|check-complete: scripts.tool did not run and pass; tests/scripts/tool-test.sh calls for it
|touch tests/scripts/new-test.sh|ALL|1|check-complete: scripts.new did not run and pass; tests/scripts/new-test.sh calls for it
|touch tests/scripts/other-test.cmake|ALL|1|check-complete: scripts.other did not run and pass; tests/scripts/other-test.cmake calls for it
|:|ALL,-Rows/SettingsFileTest.LoadGivesTheFee/Plain|1|check-complete: Rows/SettingsFileTest.LoadGivesTheFee/Plain did not run and pass; tests/settings-cases.txt:4 calls for it
|:|ALL,-sanitize.Rows/SettingsFileTest.LoadGivesTheFee/Plain|1|check-complete: sanitize.Rows/SettingsFileTest.LoadGivesTheFee/Plain did not run and pass; tests/settings-cases.txt:4 calls for it
|:|ALL,-wine.settings_table.NoFile|1|check-complete: wine.settings_table.NoFile did not run and pass; tests/settings-cases.txt:5 calls for it
|:|ALL,-wine.settings_table.NoFile,Rows/SettingsFileTest.LoadGivesTheFee/NoFile,sanitize.Rows/SettingsFileTest.LoadGivesTheFee/NoFile|1|check-complete: Rows/SettingsFileTest.LoadGivesTheFee/NoFile is in the run, but no file or row of the tree calls for it, nor does tests/run-holds.txt list it; add the line: Rows/SettingsFileTest.LoadGivesTheFee/NoFile
|printf 'Added\1745\174x\n' >>tests/settings-cases.txt|ALL,Rows/SettingsFileTest.LoadGivesTheFee/Added|1|check-complete: sanitize.Rows/SettingsFileTest.LoadGivesTheFee/Added did not run and pass; tests/settings-cases.txt:6 calls for it
|printf 'Shared\1745\174x\174wine hold shared\n' >>tests/settings-cases.txt|ALL|1|check-complete: wine.settings_table.Shared did not run and pass; tests/settings-cases.txt:6 calls for it
|printf 'Mark\1745\174x\174winery\n' >>tests/settings-cases.txt|ALL,wine.settings_table.Mark|1|check-complete: Rows/SettingsFileTest.LoadGivesTheFee/Mark did not run and pass; tests/settings-cases.txt:6 calls for it
|sed -i '/^[^#]/d' tests/settings-cases.txt|ALL|1|check-complete: tests/settings-cases.txt holds no row
|rm tests/settings-cases.txt|ALL|1|check-complete: cannot read ./tests/settings-cases.txt
|sed -i '/^Plain/d' tests/settings-cases.txt|ALL,-Rows/SettingsFileTest.LoadGivesTheFee/Plain,-sanitize.Rows/SettingsFileTest.LoadGivesTheFee/Plain|1|check-complete: tests/native/a_test.cpp calls for the test SettingsFileTest.LoadGivesTheFee, which tests/run-holds.txt does not list
|:|ALL,-wine.catches.wrong_call|1|check-complete: wine.catches.wrong_call did not run and pass; tests/wine/wrong-runs.txt:3 calls for it
|sed -i '/^[^#]/d' tests/wine/wrong-runs.txt|ALL|1|check-complete: tests/wine/wrong-runs.txt holds no row
|rm tests/wine/wrong-runs.txt|ALL|1|check-complete: cannot read ./tests/wine/wrong-runs.txt
|:|ALL,-fuzz.model.catches.space|1|check-complete: fuzz.model.catches.space did not run and pass; tests/fuzz/plants.txt:2 calls for it
|:|ALL,-fuzz.model.explore.catches.long|1|check-complete: fuzz.model.explore.catches.long did not run and pass; tests/fuzz/plants.txt:3 calls for it
|sed -i '/^[^#]/d' tests/fuzz/plants.txt|ALL|1|check-complete: tests/fuzz/plants.txt holds no row
|rm tests/fuzz/plants.txt|ALL|1|check-complete: cannot read ./tests/fuzz/plants.txt
|:|ALL,-wine.first,-wine.second,-wine.catches.says_fail,-wine.settings_table.NoFile,-wine.catches.wrong_call|1|check-complete: wine.catches.wrong_call did not run and pass; tests/wine/wrong-runs.txt:3 calls for it
|echo wine.first >>tests/run-holds.txt|ALL|1|check-complete: tests/run-holds.txt:7: wine.first is called for by tests/wine/scenarios/first.txt already: remove the line
|echo wine.settings_table.NoFile >>tests/run-holds.txt|ALL|1|check-complete: tests/run-holds.txt:7: wine.settings_table.NoFile is called for by tests/settings-cases.txt:5 already: remove the line
--skipped SKIPPED|:|ALL,-slow.build|0|check-complete: all 18 tests that the run must hold ran and passed (1 more, skipped by label)
--skipped SKIPPED|echo fuzz.model.explore >>"$sandbox/skipped.txt"|ALL,-slow.build,-fuzz.model.explore|0|check-complete: all 17 tests that the run must hold ran and passed (2 more, skipped by label)
--skipped SKIPPED|:|ALL,-slow.build,-wine.first|1|check-complete: wine.first did not run and pass; tests/wine/scenarios/first.txt calls for it
--skipped SKIPPED|:|ALL,-slow.build,slow.other|1|check-complete: slow.other is in the run, but no file or row of the tree calls for it, nor does tests/run-holds.txt list it; add the line: slow.other
-R ^wine\.|:|wine.first,wine.second,wine.catches.says_fail,wine.settings_table.NoFile,wine.catches.wrong_call|0|check-complete: all 5 tests that the run must hold ran and passed
-R ^wine\.|:|wine.first,wine.catches.says_fail,wine.settings_table.NoFile,wine.catches.wrong_call|1|check-complete: wine.second did not run and pass; tests/wine/scenarios/second.txt calls for it
-R ^wine\.|:|wine.first,wine.second,wine.catches.says_fail,wine.settings_table.NoFile,wine.catches.wrong_call,wine.third|1|check-complete: wine.third is in the run, but no file or row of the tree calls for it, nor does tests/run-holds.txt list it; add the line: wine.third
-R ^wine\.f --skipped SKIPPED|:|wine.first|0|check-complete: all 1 tests that the run must hold ran and passed
-R ^slow\.|:|slow.build|0|check-complete: all 1 tests that the run must hold ran and passed
-R ^slow\.|:||1|check-complete: slow.build did not run and pass; if it is gone for good, remove the line: slow.build
-R ^nothing\.|:|nothing.at.all|1|check-complete: the run holds none of the tests that the tree calls for or tests/run-holds.txt lists
|: >tests/run-holds.txt|ALL|1|check-complete: tests/run-holds.txt lists no test
|rm tests/run-holds.txt||1|check-complete: cannot read ./tests/run-holds.txt
|rm "$sandbox/report.xml"|ALL|1|check-complete: cannot read SANDBOX/report.xml
|rm "$sandbox/registered.json"|ALL|1|check-complete: cannot read SANDBOX/registered.json
|echo >>tests/run-holds.txt|ALL|1|check-complete: tests/run-holds.txt:7: not a test name: ""
|sed -i 's/^docs.a-b$/docs.a-b /' tests/run-holds.txt|ALL|1|check-complete: tests/run-holds.txt:4: not a test name: "docs.a-b "
|sed -i 's/^docs.a-b$/\tdocs.a-b/' tests/run-holds.txt|ALL|1|check-complete: tests/run-holds.txt:4: not a test name: "\tdocs.a-b"
|sed -i 's/^Fresh$/Fresh\r/' tests/run-holds.txt|ALL|1|check-complete: tests/run-holds.txt:3: not a test name: "Fresh\r"
|sed -i 's,^Cases/DayTest.Changes/From1To2$,Cases/DayTest.Changes/From1To2  # GetParam() = 1 to 2,' tests/run-holds.txt|ALL|1|check-complete: tests/run-holds.txt:1: "Cases/DayTest.Changes/From1To2  # GetParam() = 1 to 2" is no name that ./test.sh -R '^NAME$' can run alone: a test name holds only letters, digits and _ . / -
|echo wine_first >>tests/run-holds.txt|ALL|1|check-complete: ./test.sh -R '^wine.first$' would run wine_first as well: rename one
|echo slow_build >>tests/run-holds.txt|ALL|1|check-complete: ./test.sh -R '^slow.build$' would run slow_build as well: rename one
|sed -i '1i zzz.last' tests/run-holds.txt|ALL,zzz.last|1|check-complete: tests/run-holds.txt:2: "Cases/DayTest.Changes/From1To2" is out of order or twice: keep the file sorted with LC_ALL=C sort -u
|sed -i 's/^docs.a-b$/docs.a-b\ndocs.a-b/' tests/run-holds.txt|ALL|1|check-complete: tests/run-holds.txt:5: "docs.a-b" is out of order or twice: keep the file sorted with LC_ALL=C sort -u
|sed -i 's/^ChargeTest.Paid$/chargeTest.Paid/' tests/run-holds.txt|ALL|1|check-complete: tests/run-holds.txt:3: "Fresh" is out of order or twice: keep the file sorted with LC_ALL=C sort -u
|echo 'TEST(NewSuite, Works) {}' >tests/native/b_test.cpp|ALL|1|check-complete: tests/native/b_test.cpp calls for the test NewSuite.Works, which tests/run-holds.txt does not list
|printf 'TEST_P(Param,\n  Case) {}\n' >>tests/native/a_test.cpp|ALL|1|check-complete: tests/native/a_test.cpp calls for the test Param.Case, which tests/run-holds.txt does not list
|printf 'TEST_F(Fresh, Other) {}\n' >>tests/native/a_test.cpp|ALL|0|check-complete: all 19 tests that the run must hold ran and passed
|printf 'TEST_F(ChargeTest, Paid2) {}\n' >>tests/native/a_test.cpp|ALL|1|check-complete: tests/native/a_test.cpp calls for the test ChargeTest.Paid2, which tests/run-holds.txt does not list
|sed -i '/README.md/d' "$sandbox/registered.json"|ALL|1|check-complete: README.md is given to no test, so no check reads its examples
|sed -i '/packaging.README.txt/d' "$sandbox/registered.json"|ALL|1|check-complete: packaging/README.txt is given to no test, so no check reads its examples
|sed -i '/maintenance_config.ini/d' "$sandbox/registered.json"|ALL|1|check-complete: packaging/maintenance_config.ini is given to no test, so no check reads its examples
|sed -i 's#/README.md#/tests/README.md#' "$sandbox/registered.json"|ALL|1|check-complete: README.md is given to no test, so no check reads its examples
|cp "$sandbox/ctest/real.json" "$sandbox/registered.json"|ALL|0|check-complete: all 19 tests that the run must hold ran and passed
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
