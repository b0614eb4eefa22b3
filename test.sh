#!/bin/sh
# ./test.sh: builds everything and runs every test through ctest. See usage below.
set -eu
caller=$PWD  # relative scenario paths are the caller's
given="./test.sh${*:+ $*}"  # for a run that waits for this one
cd "$(dirname "$0")"
root=$PWD

usage() {
  cat <<'TEXT'
Usage: ./test.sh [--quick] [-R PATTERN]
       ./test.sh --scenario FILE... [--timeline]
Builds everything and runs every test through ctest: the native unit tests, the same under
AddressSanitizer and UndefinedBehaviorSanitizer with the fuzzers, the checks of the built DLL
and release zip, and the end-to-end tests of the real DLL under Wine. It fails if any test
fails, if a test that the source tree calls for did not run, or if the run changed the
repository. Every mode works in a git checkout and in the source without .git (a ZIP or a
release's source archive); there a change is one to a file outside build/ and dist/, which
is not named. With the environment variable CI set and not empty, compiler warnings are errors.
One run at a time uses the checkout's build folder: another run waits for it, saying which.
  --quick     for editing: skip the tests labelled slow: the reproducible-build check
              (release.reproducible-build*), the fuzzers' exploring runs (fuzz.*.explore),
              and the harness's proofs of its own checks, the planted faults (*.catches.*)
              and the scripts' self-tests (scripts.*)
  -R PATTERN  rebuild, then run only the tests whose names match PATTERN (a regular
              expression), e.g. -R 'wine\.restart' or -R '^sanitize\.'; it fails if none does
  --scenario FILE...
              goes alone (with --timeline only): rebuild the Windows tree, then play each
              scenario FILE (any path, but Wine opens no name that holds * ? " < > | \ or a
              control character) against the release CampUpkeep.asi under Wine, each in a
              folder of its own, printing every step, the host calls it made and the verdict
  --timeline  with --scenario: print one line a charge instead of the steps and calls, and
              skip the "> " call lines; the expect lines and the host's own checks (faults,
              protocol breaches, heap marks) still apply (./test.sh --scenario
              tests/wine/demo.txt --timeline is the demo week)
  --help      show this text
TEXT
}

wrong() {
  echo "test.sh: $*" >&2
  usage >&2
  exit 2
}

# Each argument is taken off the front; the scenario files are put back at the end, so that
# afterwards "$@" holds just them, whatever characters their paths hold.
# What --quick leaves out: the tests with this label. README.md's --quick row names them, and
# scripts.quick-labels reads the label here.
quick_label=slow
label_filter=""
pattern=""
scenario=""
timeline=""
left=$#
while [ $left -gt 0 ]; do
  arg=$1
  shift
  left=$((left - 1))
  case $arg in
    --scenario) scenario=yes ;;
    --timeline) timeline=--timeline ;;
    --quick) label_filter="-LE $quick_label" ;;
    -R)
      { [ $left -gt 0 ] && [ -n "$1" ]; } || wrong "-R needs a pattern"
      pattern=$1
      shift
      left=$((left - 1))
      ;;
    --help | -h) usage; exit 0 ;;
    -*) wrong "unknown argument: $arg" ;;
    *)
      [ -n "$scenario" ] || wrong "unknown argument: $arg (a scenario file goes after --scenario)"
      set -- "$@" "$arg"
      ;;
  esac
done

if [ -n "$scenario" ]; then
  [ -z "$pattern$label_filter" ] ||
    wrong "--scenario goes alone: it takes scenario files and --timeline, not -R or --quick"
  [ $# -gt 0 ] || wrong "--scenario needs a file"
  left=$#
  while [ $left -gt 0 ]; do
    case $1 in /*) file=$1 ;; *) file=$caller/$1 ;; esac
    [ -f "$file" ] || { printf 'test.sh: no such scenario file: %s\n' "$1" >&2; exit 2; }
    # Windows names cannot hold these; Wine then cannot open the file at all.
    case $file in
      *[\*\?\"\<\>\|\\]* | *[[:cntrl:]]*)
        # printf, not echo: a \ of the path is no escape.
        printf '%s %s\n' "test.sh: Wine cannot open a file whose path holds * ? \" < > | \\ or a" \
          "control character: $1; copy it to a plainer name" >&2
        exit 2
        ;;
    esac
    set -- "$@" "$(CDPATH='' cd -- "$(dirname -- "$file")" && pwd)/$(basename -- "$file")"
    shift
    left=$((left - 1))
  done
elif [ -n "$timeline" ]; then
  wrong "--timeline goes with --scenario"
fi

# Sourced, to hold the lock in this shell.
# shellcheck disable=SC1091 # build-lock.sh is checked on its own
. scripts/build-lock.sh
if [ -n "$scenario" ]; then
  scripts/prepare.sh --again ./test.sh cmake make g++-mingw-w64-x86-64 wine wine64 zip git ||
    exit 1
  lock_build test.sh "$given"
  # shellcheck disable=SC1091 # report.sh is checked on its own
  . tests/harness/report.sh
  scripts/build-preset.sh ./test.sh windows -DCAMP_TESTS=ON || exit 1
  ctest --test-dir build/windows --no-tests=error -R '^wine\.prefix$' >/dev/null 9>&- || {
    bad "test.sh: Wine could not create its prefix: try build/windows/wine-run.sh --init" >&2
    exit
  }
  # A folder for each file, by its place on the command line: two files of one name never share
  # one. Those of the last scenario run go first (this run holds the lock).
  folders=build/windows/test-folders/scenario
  rm -rf "$folders"
  number=0
  for file; do
    number=$((number + 1))
    mkdir -p "$folders/$number"
    echo "== $file"
    # shellcheck disable=SC2086 # $timeline is empty or one word
    (cd "$folders/$number" && sh "$root/tests/wine/verdict.sh" "$root/build/windows/wine-run.sh" \
      "$root/build/windows/bin/runner.exe" "Z:$root/build/windows/bin/CampUpkeep.asi" \
      "Z:$file" $timeline) 9>&- || failed
  done
  exit
fi

scripts/prepare.sh --again ./test.sh cmake make g++ libgtest-dev libgmock-dev libbenchmark-dev \
  clang libclang-rt-dev g++-mingw-w64-x86-64 wine wine64 zip unzip git shellcheck locales || exit 1
lock_build test.sh "$given"

# Sourced, for in_checkout: without .git, no change can be named.
# shellcheck disable=SC1091 # source-files.sh is checked on its own
. tests/harness/source-files.sh
# shellcheck disable=SC1091 # report.sh is checked on its own
. tests/harness/report.sh
before=$(tests/harness/tree-state.sh .) || {
  bad "test.sh: the repository check cannot read the source (see above), so no change to it" \
    "could be seen" >&2
  exit
}
status_before=""
in_checkout . && status_before=$(git status --porcelain -uall)
werror=OFF
[ -n "${CI:-}" ] && werror=ON
# Every tree that has a test preset.
trees=$(cmake --list-presets=test | sed -n 's/^ *"\([^"]*\)".*/\1/p')
[ -n "$trees" ] || { bad "test.sh: CMakePresets.json lists no test presets" >&2; exit; }
subdirs=""
for tree in $trees; do
  scripts/build-preset.sh ./test.sh "$tree" -DCAMP_WERROR=$werror -DCAMP_TESTS=ON || exit 1
  subdirs="$subdirs \"$tree\""
done

# One ctest run over every tree, so it ends on one summary; and every test the trees register
# (with their commands), and those --quick skips, to check afterwards that the run held all
# that the tree calls for and tests/run-holds.txt lists.
mkdir -p build/Testing
printf 'subdirs(%s)\n' "${subdirs# }" >build/CTestTestfile.cmake
junit=$PWD/build/Testing/results.xml
registered=build/Testing/registered-tests.json
skipped=build/Testing/skipped-tests.txt
rm -f "$junit" build/Testing/Temporary/LastTestsFailed.log
ctest --test-dir build -N --show-only=json-v1 >"$registered"
[ -z "$label_filter" ] ||
  ctest --test-dir build -N -L "$quick_label" |
    LC_ALL=C sed -n 's/^ *Test *#[0-9]*: //p' >"$skipped"
if [ -n "$pattern" ]; then
  matched=$(for tree in $trees; do
    # shellcheck disable=SC2086 # the label filter is two words or none
    ctest --test-dir "build/$tree" -N $label_filter -R "$pattern" | grep '^ *Test *#' || true
  done)
  [ -n "$matched" ] || {
    bad "test.sh: no test matches -R '$pattern'${label_filter:+ among those that --quick runs};" \
      "ctest --test-dir build -N lists every test's name" >&2
    exit
  }
fi

# Twice as many tests at once as cores: many wait (for Wine, for a signal) more than they
# compute, and left cores idle.
# shellcheck disable=SC2086 # split on purpose: the options are words, or none
ctest --test-dir build -j "$(($(nproc) * 2))" --output-on-failure --no-tests=error 9>&- \
  --output-junit "$junit" $label_filter ${pattern:+-R "$pattern"} || {
  failed=build/Testing/Temporary/LastTestsFailed.log
  tests/harness/explain-failures.sh "$failed" >&2
  names=$(LC_ALL=C sed 's/^[0-9]*://' "$failed" 2>/dev/null | tr '\n' ' ')
  bad "test.sh: tests failed: ${names:-(ctest named none; its output is above)}. Each is listed" \
    "above with its output; rerun one with ./test.sh -R '^NAME$'" >&2
  exit
}

tests/harness/check-complete.sh ${label_filter:+--skipped "$skipped"} ${pattern:+-R "$pattern"} . \
  "$junit" "$registered" || {
  bad "test.sh: the run did not hold the tests that the tree calls for and tests/run-holds.txt" \
    "lists (see above)" >&2
  exit
}

after=$(tests/harness/tree-state.sh .)
if [ "$before" != "$after" ]; then
  in_checkout . || {
    bad "test.sh: the test run changed the repository: a file outside build/ and dist/ was" \
      "added, removed or changed (without .git, which one cannot be said)" >&2
    exit
  }
  status_after=$(git status --porcelain -uall 2>/dev/null || true)
  new=$(printf '%s\n' "$status_after" | grep -vxF -e "$status_before" || true)
  bad "test.sh: the test run changed the repository:" \
    "${new:-the contents of files that were changed before}" >&2
  exit
fi
