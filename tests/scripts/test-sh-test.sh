#!/bin/sh
# test-sh-test.sh SOURCE: the verdict of SOURCE's ./test.sh.
# A copy of test.sh, scripts/ and verdict.sh in a git checkout of its own, whose path holds a
# space, ' ( ) & $HOME and a letter beyond ASCII, runs with stand-in tools first on PATH
# (standins.sh), once for each row below: each way the ctest run can end, -R, and --scenario on
# files whose paths hold the same and glob characters, played by a stand-in Wine. It must pass only when every test listed ran and passed and the
# checkout is as it was, and otherwise exit non-zero, saying why. Then each tree must be
# configured with warnings as errors in CI, and only there. It works in its sandbox (cases.sh).
set -u
[ $# -eq 1 ] || { echo "usage: test-sh-test.sh SOURCE" >&2; exit 2; }
src=$(cd "$1" && pwd)
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$src/tests/scripts/cases.sh"
sandbox "$src"
cd "$SANDBOX" || exit 1
sh "$src/tests/scripts/standins.sh" "$PWD/bin"
copy="the copy"

# A fresh checkout, with a stand-in Wine that plays a scenario by printing its lines. It refuses
# a folder that another scenario played in.
checkout() {
  rm -rf "$copy" && mkdir -p "$copy/tests/wine" "$copy/build/windows" &&
    cp -R "$src/scripts" "$src/CMakePresets.json" "$src/.gitignore" "$copy/" &&
    cp "$src/test.sh" "$copy/test.sh" && chmod +x "$copy/test.sh" &&
    cp "$src/tests/wine/verdict.sh" "$copy/tests/wine/" &&
    cp -R "$src/tests/harness" "$copy/tests/" &&
    cp -R bin/tree/. "$copy/" &&
    (cd "$copy" && git init -q . && git add -A && git -c user.email=t@example.org \
      -c user.name=t commit -qm copy) || exit 1
  cat >"$copy/build/windows/wine-run.sh" <<'WINE'
#!/bin/sh
[ -e played ] && echo "FAIL: played in the folder of another scenario" && exit 1
: >played
echo "playing ${3#Z:} $4"
cat "${3#Z:}"
echo "scenario passed"
WINE
  chmod +x "$copy/build/windows/wine-run.sh"
}

# Scenario files beside the copy, two of one name; a[b].txt and a*.txt would each match ab.txt
# as a pattern, which must never play; and one for each other character that Wine cannot open.
mkdir -p "scenarios dir" "other dir"
echo "say the first" >"scenarios dir/my first.txt"
echo "say the other first" >"other dir/my first.txt"
echo "say the bracketed one" >"scenarios dir/a[b].txt"
echo "say the starred one" >"scenarios dir/a*.txt"
echo "FAIL: ab.txt played in place of another" >"scenarios dir/ab.txt"
echo "FAIL: at a step" >"scenarios dir/fails.txt"
for name in 'a?.txt' 'a".txt' 'a<.txt' 'a>.txt' 'a|.txt' 'back\new.txt' "a$(printf '\t').txt"; do
  echo "FAIL: $name played" >"scenarios dir/$name"
done

# run_test_sh RUN ARGUMENTS: ./test.sh with ARGUMENTS (shell words), in a fresh checkout, its
# stand-in ctest run ending as RUN says
# shellcheck disable=SC2317 # called through expect
run_test_sh() {
  checkout
  (cd "$copy" && export STANDIN_CTEST="$1" && eval "set -- $2" &&
    PATH="$PWD/../bin:$PATH" ./test.sh "$@")
}
# test.sh's arguments (as shell words, run in the copy) | how the stand-in ctest run ends |
# test.sh's exit status | a line of its output (SANDBOX: the sandbox)
while IFS='|' read -r arguments run expected_code expected_line; do
  case $expected_line in
    *SANDBOX*) expected_line=${expected_line%%SANDBOX*}$SANDBOX${expected_line#*SANDBOX} ;;
  esac
  expect "$expected_code" "$expected_line" run_test_sh "$run" "$arguments"
  # A run that stops for want of Wine's prefix plays nothing after it.
  if [ "$run" = no-prefix ] && printf '%s\n' "$OUTPUT" | grep -q '^playing '; then
    fail_case "./test.sh $arguments went on to play a scenario after Wine could not create" \
      "its prefix"
  fi
done <<'TABLE'
|pass|0|check-complete: all 6 tests that the run must hold ran and passed
|fail|1|test.sh: tests failed: Unit.A . Each is listed above with its output; rerun one with ./test.sh -R '^NAME$'
|failed-but-0|1|check-complete: Unit.A did not run and pass; if it is gone for good, remove the line: Unit.A
|failed-but-0|1|test.sh: the run did not hold the tests that the tree calls for and tests/run-holds.txt lists (see above)
|none|1|check-complete: Unit.A did not run and pass; if it is gone for good, remove the line: Unit.A
|drops-sanitize|1|check-complete: sanitize.Unit.A did not run and pass; if it is gone for good, remove the line: sanitize.Unit.A
|writes-source|1|test.sh: the test run changed the repository: ?? tests/new-seed
|build-fails|1|./test.sh: the windows build failed; the compiler's messages are above.
|no-presets|1|test.sh: CMakePresets.json lists no test presets
-R nomatch|pass|1|test.sh: no test matches -R 'nomatch'; ctest --test-dir build -N lists every test's name
-R ''|pass|2|test.sh: -R needs a pattern
-R 'Unit\.A'|fail|1|test.sh: tests failed: Unit.A . Each is listed above with its output; rerun one with ./test.sh -R '^NAME$'
--scenario '../scenarios dir/my first.txt'|pass|0|say the first
--scenario '../scenarios dir/my first.txt'|no-prefix|1|test.sh: Wine could not create its prefix: try build/windows/wine-run.sh --init
--scenario '../scenarios dir/my first.txt' --timeline|pass|0|playing SANDBOX/scenarios dir/my first.txt --timeline
--timeline --scenario "$PWD/../scenarios dir/my first.txt"|pass|0|playing SANDBOX/scenarios dir/my first.txt --timeline
--scenario '../scenarios dir/my first.txt' '../other dir/my first.txt'|pass|0|say the other first
--scenario '../scenarios dir/a[b].txt'|pass|0|say the bracketed one
--scenario '../scenarios dir'|pass|2|test.sh: no such scenario file: ../scenarios dir
--scenario '../scenarios dir/a*.txt'|pass|2|test.sh: Wine cannot open a file whose path holds * ? " < > | \ or a control character: ../scenarios dir/a*.txt; copy it to a plainer name
--scenario '../scenarios dir/a?.txt'|pass|2|test.sh: Wine cannot open a file whose path holds * ? " < > | \ or a control character: ../scenarios dir/a?.txt; copy it to a plainer name
--scenario '../scenarios dir/a".txt'|pass|2|test.sh: Wine cannot open a file whose path holds * ? " < > | \ or a control character: ../scenarios dir/a".txt; copy it to a plainer name
--scenario '../scenarios dir/a<.txt'|pass|2|test.sh: Wine cannot open a file whose path holds * ? " < > | \ or a control character: ../scenarios dir/a<.txt; copy it to a plainer name
--scenario '../scenarios dir/a>.txt'|pass|2|test.sh: Wine cannot open a file whose path holds * ? " < > | \ or a control character: ../scenarios dir/a>.txt; copy it to a plainer name
--scenario "../scenarios dir/a$(printf '\174').txt"|pass|2|test.sh: Wine cannot open a file whose path holds * ? " < > | \ or a control character: ../scenarios dir/a|.txt; copy it to a plainer name
--scenario '../scenarios dir/back\new.txt'|pass|2|test.sh: Wine cannot open a file whose path holds * ? " < > | \ or a control character: ../scenarios dir/back\new.txt; copy it to a plainer name
--scenario '../scenarios dir/a	.txt'|pass|2|test.sh: Wine cannot open a file whose path holds * ? " < > | \ or a control character: ../scenarios dir/a	.txt; copy it to a plainer name
--scenario '../scenarios dir/fails.txt' '../scenarios dir/my first.txt'|pass|1|say the first
--scenario '../scenarios dir/my first.txt' -R x|pass|2|test.sh: --scenario goes alone: it takes scenario files and --timeline, not -R or --quick
-R x --scenario '../scenarios dir/my first.txt'|pass|2|test.sh: --scenario goes alone: it takes scenario files and --timeline, not -R or --quick
--scenario '../scenarios dir/my first.txt' --quick|pass|2|test.sh: --scenario goes alone: it takes scenario files and --timeline, not -R or --quick
TABLE

# --quick runs all but the tests labelled slow, and holds the list less those: each call whole.
: >bin/calls.log
expect 0 "check-complete: all 6 tests that the run must hold ran and passed" \
  run_test_sh pass --quick
run="ctest --test-dir build -j $(($(nproc) * 2)) --output-on-failure --no-tests=error"
run="$run --output-junit $SANDBOX/$copy/build/Testing/results.xml -LE slow"
if ! grep -qxF -- "$run" bin/calls.log ||
  ! grep -qxF -- 'ctest --test-dir build -N -L slow' bin/calls.log; then
  fail_case "./test.sh --quick did not run all but the slow tests and check the list less those:" \
    "$(grep '^ctest' bin/calls.log)"
fi

# The configure options of each tree: warnings are errors in CI (CI set, not empty), and only
# there.
# shellcheck disable=SC2317 # called through expect
with_ci() {  # CI: ./test.sh, its run passing, with CI unset, empty or set to CI
  (case $1 in unset) unset CI ;; empty) CI="" ;; *) CI=$1 ;; esac && export CI &&
    run_test_sh pass "")
}
# CI's value | CAMP_WERROR
while IFS='|' read -r ci werror; do
  : >bin/calls.log
  expect 0 "check-complete: all 6 tests that the run must hold ran and passed" \
    with_ci "$ci"
  for tree in windows native sanitize; do
    grep -qxF "cmake --preset $tree -DCAMP_WERROR=$werror -DCAMP_TESTS=ON" bin/calls.log ||
      fail_case "./test.sh with CI $ci did not configure $tree with CAMP_WERROR=$werror:" \
        "$(grep '^cmake --preset' bin/calls.log)"
  done
done <<'TABLE'
unset|OFF
empty|OFF
true|ON
TABLE
finish "test.sh's verdict as expected for every way a run can end"
