#!/bin/sh
# ./test.sh: builds everything and runs every test through ctest. See usage below.
set -eu
caller=$PWD  # relative scenario paths are the caller's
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
repository.
  --quick     for editing: skip the reproducible-build check
  -R PATTERN  rebuild, then run only the tests whose names match PATTERN (a regular
              expression), e.g. -R 'wine\.restart' or -R '^sanitize\.'
  --scenario FILE...
              rebuild the Windows tree, then play each scenario FILE (any path) against the
              release CampUpkeep.asi under Wine, each in a folder of its own, printing every
              step, the host calls it made and the verdict; --timeline prints each charge
              instead of the calls, and checks none (./test.sh --scenario tests/wine/demo.txt
              --timeline is the demo week)
  --help      show this text
TEXT
}

fail() {
  echo "test.sh: $*" >&2
  exit 1
}

label_filter=""
pattern=""
scenarios=""
timeline=""
while [ $# -gt 0 ]; do
  case $1 in
    --scenario)
      shift
      while [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; do
        case $1 in /*) file=$1 ;; *) file=$caller/$1 ;; esac
        [ -f "$file" ] || { echo "test.sh: no such scenario file: $1" >&2; exit 2; }
        case $file in *' '*) echo "test.sh: a scenario path with a space: $1" >&2; exit 2 ;; esac
        scenarios="$scenarios $(cd "$(dirname "$file")" && pwd)/$(basename "$file")"
        shift
      done
      [ -n "$scenarios" ] || { echo "test.sh: --scenario needs a file" >&2; usage >&2; exit 2; }
      continue
      ;;
    --timeline) timeline=--timeline ;;
    --quick) label_filter="-LE slow" ;;
    -R)
      [ $# -ge 2 ] && [ -n "$2" ] || { echo "test.sh: -R needs a pattern" >&2; usage >&2; exit 2; }
      pattern=$2
      shift
      ;;
    --help | -h) usage; exit 0 ;;
    *) echo "test.sh: unknown argument: $1" >&2; usage >&2; exit 2 ;;
  esac
  shift
done

if [ -n "$timeline" ] && [ -z "$scenarios" ]; then
  echo "test.sh: --timeline goes with --scenario" >&2
  exit 2
fi
if [ -n "$scenarios" ]; then
  [ -z "$pattern$label_filter" ] || { echo "test.sh: --scenario goes alone" >&2; exit 2; }
  scripts/prepare.sh --again ./test.sh cmake make g++-mingw-w64-x86-64 wine wine64 zip git ||
    exit 1
  scripts/build-preset.sh ./test.sh windows -DCAMP_TESTS=ON || exit 1
  ctest --test-dir build/windows --no-tests=error -R '^wine\.prefix$' >/dev/null ||
    fail "Wine could not create its prefix: try build/windows/wine-run.sh --init"
  status=0
  for scenario in $scenarios; do
    folder=build/windows/test-folders/scenario/$(basename "$scenario" .txt)
    mkdir -p "$folder"
    echo "== $scenario"
    (cd "$folder" && sh "$root/tests/wine/verdict.sh" "$root/build/windows/wine-run.sh" \
      "$root/build/windows/bin/runner.exe" "Z:$root/build/windows/bin/CampUpkeep.asi" \
      "Z:$scenario" $timeline) || status=1
  done
  exit $status
fi

scripts/prepare.sh --again ./test.sh cmake make g++ libgtest-dev libgmock-dev clang \
  libclang-rt-dev g++-mingw-w64-x86-64 wine wine64 zip git || exit 1

before=$(scripts/tree-state.sh .) ||
  fail "the repository check cannot run outside a git checkout: run ./test.sh in a clone"
status_before=$(git status --porcelain -uall 2>/dev/null || true)
werror=OFF
[ -n "${CI:-}" ] && werror=ON
# Every tree that has a test preset.
trees=$(cmake --list-presets=test | sed -n 's/^ *"\([^"]*\)".*/\1/p')
[ -n "$trees" ] || fail "CMakePresets.json lists no test presets"
subdirs=""
for tree in $trees; do
  scripts/build-preset.sh ./test.sh "$tree" -DCAMP_WERROR=$werror -DCAMP_TESTS=ON || exit 1
  subdirs="$subdirs \"$tree\""
done

# One ctest run over every tree, so it ends on one summary; and every test the trees register
# (with their commands), and those --quick skips, to check afterwards that the run held all
# that tests/run-holds.txt lists.
mkdir -p build/Testing
printf 'subdirs(%s)\n' "${subdirs# }" >build/CTestTestfile.cmake
junit=$PWD/build/Testing/results.xml
registered=build/Testing/registered-tests.json
skipped=build/Testing/skipped-tests.txt
rm -f "$junit" build/Testing/Temporary/LastTestsFailed.log
ctest --test-dir build -N --show-only=json-v1 >"$registered"
[ -z "$label_filter" ] ||
  ctest --test-dir build -N -L slow | sed -n 's/^ *Test *#[0-9]*: //p' >"$skipped"

# shellcheck disable=SC2086
ctest --test-dir build -j "$(nproc)" --output-on-failure --no-tests=error \
  --output-junit "$junit" $label_filter ${pattern:+-R "$pattern"} || {
  failed=build/Testing/Temporary/LastTestsFailed.log
  scripts/explain-failures.sh "$failed" >&2
  names=$(sed 's/^[0-9]*://' "$failed" 2>/dev/null | tr '\n' ' ')
  fail "tests failed: ${names:-(ctest named none; its output is above)}. Each is listed above" \
    "with its output; rerun one with ./test.sh -R NAME"
}

scripts/check-complete.sh ${label_filter:+--skipped "$skipped"} ${pattern:+-R "$pattern"} . \
  "$junit" "$registered" || fail "the run did not hold what tests/run-holds.txt lists (see above)"

after=$(scripts/tree-state.sh .)
if [ "$before" != "$after" ]; then
  status_after=$(git status --porcelain -uall 2>/dev/null || true)
  new=$(printf '%s\n' "$status_after" | grep -vxF -e "$status_before" || true)
  fail "the test run changed the repository: ${new:-the contents of files that were changed before}"
fi
