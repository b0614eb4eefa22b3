#!/bin/sh
# test-sh-test.sh SOURCE: ./test.sh's own verdict. A copy of test.sh, scripts/ and verdict.sh in
# a git checkout of its own, whose path holds a space, ' ( ) & $HOME and a letter beyond ASCII,
# runs with stand-in tools first on PATH (standins.sh), once for each row below: each way the
# ctest run can end, -R, and --scenario on files whose paths hold the same and glob characters,
# played by a stand-in Wine. It must pass only when every test listed ran and passed and the
# checkout is as it was, and otherwise exit non-zero, saying why. Then a run must wait for one
# that holds the build folder, naming it. It works in a folder of that name in the current one.
set -u
[ $# -eq 1 ] || { echo "usage: test-sh-test.sh SOURCE" >&2; exit 2; }
src=$1
here="desk (copy) 'x' & \$HOME é"
rm -rf "$here" && mkdir "$here" && cd "$here" || exit 1
sh "$src/tests/scripts/standins.sh" "$PWD/bin"
copy="the copy"

# A fresh checkout, with a stand-in Wine that plays a scenario by printing its lines. It refuses
# a folder that another scenario played in.
checkout() {
  rm -rf "$copy" && mkdir -p "$copy/tests/wine" "$copy/build/windows" &&
    cp -R "$src/test.sh" "$src/scripts" "$src/CMakePresets.json" "$src/.gitignore" "$copy/" &&
    cp "$src/tests/wine/verdict.sh" "$copy/tests/wine/" &&
    cp -R "$src/tests/harness" "$copy/tests/" &&
    printf 'Unit.A\npe.imports\nsanitize.Unit.A\n' >"$copy/tests/run-holds.txt" &&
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
# as a pattern, which must never play.
mkdir -p "scenarios dir" "other dir"
echo "say the first" >"scenarios dir/my first.txt"
echo "say the other first" >"other dir/my first.txt"
echo "say the bracketed one" >"scenarios dir/a[b].txt"
echo "say the starred one" >"scenarios dir/a*.txt"
echo "FAIL: ab.txt played in place of another" >"scenarios dir/ab.txt"
echo "FAIL: at a step" >"scenarios dir/fails.txt"

status=0
# test.sh's arguments (as shell words, run in the copy) | how the stand-in ctest run ends |
# test.sh's exit status | a line its output must hold
while IFS='|' read -r arguments run expected_code expected_line; do
  checkout
  out=$(cd "$copy" && eval "set -- $arguments" &&
    STANDIN_CTEST=$run PATH="$PWD/../bin:$PATH" ./test.sh "$@" 2>&1)
  code=$?
  if [ $code -ne "$expected_code" ] || ! printf '%s\n' "$out" | grep -qF -- "$expected_line"; then
    printf './test.sh %s, ctest run "%s": expected exit status %s and "%s", got exit status' \
      "$arguments" "$run" "$expected_code" "$expected_line"
    printf ' %s:\n%s\n' "$code" "$out"
    status=1
  fi
done <<'TABLE'
|pass|0|check-complete: all 3 tests that the run must hold ran and passed
|fail|1|test.sh: tests failed: Unit.A
|failed-but-0|1|check-complete: Unit.A did not run and pass
|none|1|check-complete: Unit.A did not run and pass
|drops-sanitize|1|check-complete: sanitize.Unit.A did not run and pass
|writes-source|1|test.sh: the test run changed the repository
|build-fails|1|test.sh: the windows build failed
-R nomatch|pass|1|test.sh: no test matches -R 'nomatch'
-R ''|pass|2|test.sh: -R needs a pattern
-R 'Unit\.A'|fail|1|test.sh: tests failed: Unit.A
--scenario '../scenarios dir/my first.txt'|pass|0|the first
--scenario '../scenarios dir/my first.txt' --timeline|pass|0|first.txt --timeline
--timeline --scenario "$PWD/../scenarios dir/my first.txt"|pass|0|first.txt --timeline
--scenario '../scenarios dir/my first.txt' '../other dir/my first.txt'|pass|0|the other first
--scenario '../scenarios dir/a[b].txt'|pass|0|the bracketed one
--scenario '../scenarios dir'|pass|2|test.sh: no such scenario file: ../scenarios dir
--scenario '../scenarios dir/a*.txt'|pass|2|test.sh: Wine cannot open a file whose path holds *
--scenario '../scenarios dir/fails.txt' '../scenarios dir/my first.txt'|pass|1|the first
--scenario '../scenarios dir/my first.txt' -R x|pass|2|test.sh: --scenario goes alone
-R x --scenario '../scenarios dir/my first.txt'|pass|2|test.sh: --scenario goes alone
--scenario '../scenarios dir/my first.txt' --quick|pass|2|test.sh: --scenario goes alone
TABLE

# --quick runs all but the tests labelled slow, and holds the list less those.
checkout
: >bin/calls.log
out=$(cd "$copy" && STANDIN_CTEST=pass PATH="$PWD/../bin:$PATH" ./test.sh --quick 2>&1)
code=$?
if [ $code -ne 0 ] || ! grep -q -- '^ctest --test-dir build -j .* -LE slow' bin/calls.log ||
  ! grep -q -- '^ctest --test-dir build -N -L slow$' bin/calls.log; then
  printf './test.sh --quick did not run all but the slow tests and check the list less those:
'
  printf '%s\n%s\n' "$out" "$(grep '^ctest' bin/calls.log)"
  status=1
fi

# A run that finds the build folder held waits, naming the holder, and builds nothing meanwhile;
# once the holder lets go, it goes on and passes.
checkout
: >bin/calls.log
exec 8>>"$copy/build/run.lock"
flock 8
echo "./test.sh --quick (pid 4242)" >"$copy/build/run.lock"
waiting="test.sh: waiting for ./test.sh --quick (pid 4242), which is using"
(exec 8>&- && cd "$copy" && STANDIN_CTEST=pass PATH="$PWD/../bin:$PATH" ./test.sh \
  >../second.out 2>&1; echo $? >../second.code) &
tries=0
until grep -qF "$waiting" second.out 2>/dev/null || [ $tries -ge 100 ]; do
  sleep 0.1
  tries=$((tries + 1))
done
if ! grep -qF "$waiting" second.out 2>/dev/null; then
  printf 'a run beside a held lock did not say "%s" within 10 s; it said:\n%s\n' "$waiting" \
    "$(cat second.out 2>/dev/null)"
  status=1
else
  # A run of the stand-ins takes well under a second: one that went on would be done by now.
  sleep 1
  if [ -e second.code ] || grep -q -- '--build' bin/calls.log; then
    printf 'a run went on while another held the build folder:\n%s\n' "$(cat bin/calls.log)"
    status=1
  fi
fi
exec 8>&-
wait
if [ "$(cat second.code)" != 0 ] || ! grep -qF "that run has ended; going on" second.out; then
  printf 'the waiting run did not go on and pass once the lock was free; exit status %s:\n%s\n' \
    "$(cat second.code)" "$(cat second.out)"
  status=1
fi
# ... and names itself in the lock file for the next one.
grep -qx "./test.sh (pid [0-9]*)" "$copy/build/run.lock" || {
  printf 'the lock file does not name the run that held it last:\n%s\n' \
    "$(cat "$copy/build/run.lock")"
  status=1
}

cd .. && rm -rf "$here"
[ $status = 0 ] && echo "test.sh's verdict as expected for every way a run can end"
exit $status
