#!/bin/sh
# build-lock-test.sh SOURCE: the lock on the build folder that ./build.sh, ./test.sh and
# ./bench.sh take, played on copies in a checkout of their own (cases.sh) with stand-in tools
# first on PATH (standins.sh). In each row, one script holds the lock, stopped in its first
# build, after an earlier run has left its line in the lock file; another must wait, saying that
# it waits for the holder alone, and neither build nor change a file meanwhile; once the holder
# ends it goes on and passes, and the lock file then names it alone. Last, a holder that has
# taken the lock but not yet written its line: the waiting run must not name the run that left
# the file, and names the holder once it has written.
set -u
[ $# -eq 1 ] || { echo "usage: build-lock-test.sh SOURCE" >&2; exit 2; }
src=$1
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$src/tests/scripts/cases.sh"
sandbox "$src" test.sh build.sh bench.sh scripts packaging/make-dist.sh tests/harness \
  CMakePresets.json .gitignore
bin=$SANDBOX/bin
sh "$src/tests/scripts/standins.sh" "$bin"
# A build waits while the file $STANDIN_HOLD is there: the holder stops in its first build.
STANDIN_HOLD=$SANDBOX/hold
export STANDIN_HOLD
{ cat <<'EOF_BODY' && cat "$bin/cmake.body"; } >"$bin/cmake.new" || exit 1
while [ "$1" = --build ] && [ -e "$STANDIN_HOLD" ]; do sleep 0.1; done
EOF_BODY
mv "$bin/cmake.new" "$bin/cmake.body" || exit 1
# What ./build.sh --no-demo releases and ./bench.sh runs, and the tests of the stand-in ctest.
(cd "$COPY" && mkdir -p build/windows/bin build/bench/bench &&
  echo "a DLL" >build/windows/bin/CampUpkeep.asi && echo "a zip" >build/windows/a.zip &&
  printf 'bin/CampUpkeep.asi\na.zip\n' >build/windows/release-files.txt &&
  printf '#!/bin/sh\necho "benchmarks run"\n' >build/bench/bench/bench &&
  chmod +x build/bench/bench/bench &&
  cp -R "$bin/tree/." . &&
  git add -A && git -c user.email=test@example.org -c user.name=test commit -qm "the tests") ||
  exit 1
lock=$COPY/build/run.lock
# The pid of a run that has ended: pids stay below pid_max, so no process is given it later, as
# a real ended run's pid may be on a busy machine.
gone=$(cat /proc/sys/kernel/pid_max)
# start NAME COMMAND...: runs a script in the copy in the background, its output in
# $SANDBOX/NAME.out; $started is its pid, which is the script's own $$
start() {
  out=$SANDBOX/$1.out
  shift
  : >"$out"  # now: the job empties it only once it starts, after the first look at it
  (cd "$COPY" && exec env STANDIN_CTEST=pass PATH="$bin:$PATH" "$@" 9>&- 8>&-) >"$out" 2>&1 &
  started=$!
}
# within TENTHS COMMAND...: true once COMMAND is, trying every tenth of a second
within() {
  tenths=$1
  shift
  until "$@"; do
    [ "$tenths" -gt 0 ] || return 1
    tenths=$((tenths - 1))
    sleep 0.1
  done
}
said() { grep -qxF -- "$2" "$SANDBOX/$1.out"; }
waits_or_builds() { grep -q "waiting for" "$SANDBOX/waiter.out" || [ "$(state)" != "$before" ]; }
# The copy's files, and the calls to tools that build
state() {
  (cd "$COPY" && find . -path ./.git -prune -o -type f -exec cksum {} + | LC_ALL=C sort)
  grep -e '^cmake --preset' -e '^cmake --build' -e '^ctest' "$bin/calls.log"
}

# waits COMMAND...: the run that waits, played to its end: what it printed, and its exit status
# (its pid in $SANDBOX/waiter.pid)
# shellcheck disable=SC2317 # called through expect
waits() {
  start waiter "$@"
  echo "$started" >"$SANDBOX/waiter.pid"
  wait "$started"
  waited=$?
  cat "$SANDBOX/waiter.out"
  return $waited
}
# meanwhile: what the copy holds and what the waiting run has said, once it waits (or builds),
# in $SANDBOX/meanwhile.state and meanwhile.out; then the holder goes on.
meanwhile() {
  within 600 waits_or_builds
  sleep 0.5  # for anything it would do next
  state >"$SANDBOX/meanwhile.state"
  cp "$SANDBOX/waiter.out" "$SANDBOX/meanwhile.out"
  rm -f "$STANDIN_HOLD"
}

# the run that holds the lock | the run that waits for it, which goes on once the holder ends
while IFS='|' read -r holder waiter; do
  : >"$bin/calls.log"
  : >"$STANDIN_HOLD"
  echo "./build.sh (pid $gone)" >"$lock"
  # shellcheck disable=SC2086 # each command is a list of words
  start holder $holder
  holder_pid=$started
  within 600 grep -q -- '^cmake --build' "$bin/calls.log" || {
    fail_case "$holder did not start its build: $(cat "$SANDBOX/holder.out")"
    rm -f "$STANDIN_HOLD"
    wait
    continue
  }
  before=$(state)
  : >"$SANDBOX/waiter.out"  # not the last row's, for meanwhile's first look
  meanwhile &
  watcher=$!
  name=${waiter%% *}
  # shellcheck disable=SC2086 # each command is a list of words
  expect 0 "${name#./}: that run has ended; going on" waits $waiter
  wait "$watcher"
  after=$(cat "$SANDBOX/meanwhile.state")
  [ "$before" = "$after" ] ||
    fail_case "$waiter built before it took the lock, or changed a file:" \
      "$(printf '%s\n' "$after" | grep -vxF -e "$before")"
  waiting="${name#./}: waiting for $holder (pid $holder_pid), which is using $COPY/build;"
  waiting="$waiting going on when it ends"
  said meanwhile "$waiting" ||
    fail_case "$waiter beside $holder did not name the run that holds the lock alone:" \
      "\"$waiting\"; it said: $(cat "$SANDBOX/meanwhile.out")"
  wait "$holder_pid" || fail_case "$holder failed: $(cat "$SANDBOX/holder.out")"
  [ "$(cat "$lock")" = "$waiter (pid $(cat "$SANDBOX/waiter.pid"))" ] ||
    fail_case "after $waiter, the lock file does not name it alone: $(cat "$lock")"
done <<'TABLE'
./test.sh --quick|./build.sh --no-demo
./build.sh --no-demo|./bench.sh --benchmark_filter=charge
./bench.sh|./test.sh
TABLE

# This test holds the lock itself, the lock file naming the ended run, and starts ./test.sh
# beside it; let_go lets go, and that run must then go on and pass.
hold_and_wait() {
  echo "./build.sh (pid $gone)" >"$lock"
  exec 8>>"$lock"
  flock 8
  start waiter ./test.sh
  waiter_pid=$started
}
let_go() {
  exec 8>&-
  wait "$waiter_pid" ||
    fail_case "./test.sh did not pass once the lock was free: $(cat "$SANDBOX/waiter.out")"
}

# A holder that has not yet written its line (this test): the line of the run before it is not
# the holder's, whose own is waited for.
hold_and_wait
# Once it has the lock file open, it reads it at once.
opened() { [ "$(readlink "/proc/$waiter_pid/fd/9" 2>/dev/null)" = "$1" ]; }
within 600 opened "$(cd "$COPY/build" && pwd -P)/run.lock"
sleep 0.5
! grep -qF "waiting for ./build.sh (pid $gone)" "$SANDBOX/waiter.out" ||
  fail_case "a waiting run named the run that left the lock file, which has ended:" \
    "$(cat "$SANDBOX/waiter.out")"
echo "./test.sh --quick (pid $$)" >"$lock"
waiting="test.sh: waiting for ./test.sh --quick (pid $$), which is using $COPY/build; going on"
waiting="$waiting when it ends"
within 600 grep -q "waiting for" "$SANDBOX/waiter.out"
said waiter "$waiting" ||
  fail_case "a waiting run did not name the holder once it had written its line:" \
    "\"$waiting\"; it said: $(cat "$SANDBOX/waiter.out")"
let_go

# A holder that never writes its line (a child left holding the lock): after its 5 s, the
# waiting run names no one, not the ended run whose line is in the file.
hold_and_wait
within 300 grep -q "waiting for" "$SANDBOX/waiter.out"
waiting="test.sh: waiting for another run, which is using $COPY/build; going on when it ends"
said waiter "$waiting" ||
  fail_case "a run beside a holder that wrote no line did not say \"$waiting\"; it said:" \
    "$(cat "$SANDBOX/waiter.out")"
let_go
finish "each script waits for the lock, naming the run that holds it, and builds nothing meanwhile"
