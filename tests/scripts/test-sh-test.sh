#!/bin/sh
# test-sh-test.sh SOURCE: ./test.sh's own verdict. A copy of test.sh and scripts/ in a git
# checkout of its own runs with stand-in tools first on PATH (standins.sh), once for each way
# the ctest run can end below. It must pass only when every test listed ran and passed and the
# checkout is as it was, and otherwise exit non-zero, saying why. It works in the current folder.
set -u
[ $# -eq 1 ] || { echo "usage: test-sh-test.sh SOURCE" >&2; exit 2; }
src=$1
sh "$src/tests/scripts/standins.sh" "$PWD/bin"
status=0
# how the stand-in ctest run ends | test.sh's exit status | a line its output must hold
while IFS='|' read -r run expected_code expected_line; do
  rm -rf copy && mkdir -p copy/tests && cp -R "$src/test.sh" "$src/scripts" "$src/CMakePresets.json" "$src/.gitignore" copy/
  printf 'Unit.A\npe.imports\nsanitize.Unit.A\n' >copy/tests/run-holds.txt
  (cd copy && git init -q . && git add -A && git -c user.email=t@example.org -c user.name=t \
    commit -qm copy)
  out=$(cd copy && STANDIN_CTEST=$run PATH="$PWD/../bin:$PATH" ./test.sh 2>&1)
  code=$?
  if [ $code -ne "$expected_code" ] || ! printf '%s\n' "$out" | grep -qF -- "$expected_line"; then
    printf 'ctest run "%s": expected exit status %s and "%s", got exit status %s:\n%s\n' "$run" \
      "$expected_code" "$expected_line" "$code" "$out"
    status=1
  fi
done <<'TABLE'
pass|0|check-complete: all 3 tests that the run must hold ran and passed
fail|1|test.sh: tests failed: Unit.A
failed-but-0|1|check-complete: Unit.A did not run and pass
none|1|check-complete: Unit.A did not run and pass
drops-sanitize|1|check-complete: sanitize.Unit.A did not run and pass
writes-source|1|test.sh: the test run changed the repository
build-fails|1|test.sh: the windows build failed
TABLE
rm -rf copy
[ $status = 0 ] && echo "test.sh's verdict as expected for every way a run can end"
exit $status
