#!/bin/sh
# check-complete-test.sh: scripts/check-complete.sh on a small source tree of its own (two
# scenarios, two planted faults, a fuzzer) and a table of runs, each the tests that ctest
# listed and a JUnit report of what ran. It works in the current folder.
set -u
check=$(cd "$(dirname "$0")/../../scripts" && pwd)/check-complete.sh
rm -rf src && mkdir -p src/tests/wine/scenarios src/tests/wine/fixtures src/tests/release/fixtures \
  src/tests/fuzz
touch src/tests/wine/scenarios/first.txt src/tests/wine/scenarios/second.txt \
  src/tests/wine/fixtures/says_fail.txt src/tests/wine/fixtures/says_fail.cpp \
  src/tests/release/fixtures/every-zip.sh src/tests/fuzz/model_fuzz.cpp src/tests/fuzz/planted.h
all="wine.first wine.second wine.catches.says_fail release.dist.catches.every-zip fuzz.model"
status=0
# options | the trees and what they list ("tree:" starts a tree) | the tests in the report,
# NAME=STATUS | "complete" or the line it must print
while IFS='|' read -r options listed report expected; do
  : >expected.txt
  for word in $listed; do
    case $word in
      tree:*) echo "# tree ${word#tree:}" >>expected.txt ;;
      *) echo "$word" >>expected.txt ;;
    esac
  done
  {
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<testsuite name="(empty)" tests="0">'
    for entry in $report; do
      case $entry in
        ALL) for name in $all; do printf '\t<testcase name="%s" classname="%s" time="0.1" status="run">\n\t</testcase>\n' "$name" "$name"; done ;;
        *) printf '\t<testcase name="%s" classname="%s" time="0.1" status="%s">\n\t</testcase>\n' \
             "${entry%=*}" "${entry%=*}" "${entry#*=}" ;;
      esac
    done
    echo '</testsuite>'
  } >report.xml
  # shellcheck disable=SC2086
  out=$(sh "$check" $options src expected.txt report.xml 2>&1)
  code=$?
  if [ "$expected" = complete ]; then
    [ $code -eq 0 ] || { printf 'expected complete for [%s], got:\n%s\n' "$listed" "$out"; status=1; }
  elif [ $code -eq 0 ] || ! printf '%s\n' "$out" | grep -qxF -- "check-complete: $expected"; then
    printf 'expected "%s" for [%s | %s], got (exit status %s):\n%s\n' "$expected" "$listed" \
      "$report" "$code" "$out"
    status=1
  fi
done <<'TABLE'
|tree:native Unit.A tree:sanitize sanitize.Unit.A|ALL Unit.A=run sanitize.Unit.A=run|complete
|tree:native Unit.A tree:sanitize sanitize.Unit.A|ALL Unit.A=run|sanitize.Unit.A did not run and pass
|tree:native Unit.A tree:sanitize sanitize.Unit.A|ALL Unit.A=run sanitize.Unit.A=fail|sanitize.Unit.A did not run and pass
|tree:native Unit.A tree:sanitize sanitize.Unit.A|ALL Unit.A=run sanitize.Unit.A=notrun|sanitize.Unit.A did not run and pass
|tree:native Unit.A tree:sanitize|ALL Unit.A=run|the sanitize tree lists no tests
|tree:native tree:sanitize sanitize.Unit.A|ALL sanitize.Unit.A=run|the native tree lists no tests
||ALL|no test was listed at all
|tree:native Unit.A|Unit.A=run wine.first=run wine.catches.says_fail=run release.dist.catches.every-zip=run fuzz.model=run|wine.second, for tests/wine/scenarios/second.txt, did not run and pass
|tree:native Unit.A|Unit.A=run wine.second=run wine.catches.says_fail=run release.dist.catches.every-zip=run fuzz.model=run|wine.first, for tests/wine/scenarios/first.txt, did not run and pass
|tree:native Unit.A|Unit.A=run wine.first=run wine.second=run wine.catches.says_fail=run fuzz.model=run|no passed test *.catches.every-zip, for the planted fault tests/release/fixtures/every-zip.sh
|tree:native Unit.A|Unit.A=run wine.first=run wine.second=run release.dist.catches.every-zip=run fuzz.model=run|no passed test *.catches.says_fail, for the planted fault tests/wine/fixtures/says_fail.txt
|tree:native Unit.A|Unit.A=run wine.first=run wine.second=run wine.catches.says_fail=run release.dist.catches.every-zip=run|fuzz.model, for tests/fuzz/model_fuzz.cpp, did not run and pass
|tree:native Unit.A|Unit.A=run wine.first=run wine.second=fail wine.catches.says_fail=run release.dist.catches.every-zip=run fuzz.model=run|wine.second, for tests/wine/scenarios/second.txt, did not run and pass
|tree:native Unit.A|Unit.A=run wine.first=run wine.second=run wine.catches.says_fail=run release.dist.catches.every-zip.more=run fuzz.model=run|no passed test *.catches.every-zip, for the planted fault tests/release/fixtures/every-zip.sh
--listed-only|tree:native Unit.A|Unit.A=run|complete
--listed-only|tree:native tree:sanitize sanitize.Unit.A|sanitize.Unit.A=run|complete
--listed-only|tree:native tree:sanitize|ALL|no test was listed at all
--listed-only|tree:native Unit.A Unit.B|Unit.A=run|Unit.B did not run and pass
TABLE
rm -rf src expected.txt report.xml
[ $status = 0 ] && echo "every run judged as expected"
exit $status
