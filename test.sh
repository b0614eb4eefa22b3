#!/bin/sh
# ./test.sh: builds everything and runs every test through ctest. See usage below.
set -eu
cd "$(dirname "$0")"

usage() {
  cat <<'TEXT'
Usage: ./test.sh [--quick] [-R PATTERN]
Builds everything and runs every test through ctest: the native unit tests, the same under
AddressSanitizer and UndefinedBehaviorSanitizer with the fuzzers, the checks of the built DLL
and release zip, and the end-to-end tests of the real DLL under Wine. It fails if any test
fails, if a test that the source tree calls for did not run, or if the run changed the
repository.
  --quick     for editing: skip the reproducible-build check
  -R PATTERN  rebuild, then run only the tests whose names match PATTERN (a regular
              expression), e.g. -R 'wine\.restart' or -R '^sanitize\.'
  --help      show this text
TEXT
}

fail() {
  echo "test.sh: $*" >&2
  exit 1
}

label_filter=""
pattern=""
while [ $# -gt 0 ]; do
  case $1 in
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

scripts/prepare.sh --again ./test.sh cmake make g++ libgtest-dev libgmock-dev clang \
  libclang-rt-dev g++-mingw-w64-x86-64 wine wine64 zip git || exit 1

before=$(scripts/tree-state.sh .)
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

# One ctest run over every tree, so it ends on one summary; and what each tree lists, to check
# afterwards that all of it ran.
mkdir -p build/Testing
printf 'subdirs(%s)\n' "${subdirs# }" >build/CTestTestfile.cmake
expected=build/Testing/expected-tests.txt
junit=$PWD/build/Testing/results.xml
rm -f "$junit" build/Testing/Temporary/LastTestsFailed.log
for tree in $trees; do
  echo "# tree $tree"
  # shellcheck disable=SC2086
  ctest --test-dir "build/$tree" -N $label_filter ${pattern:+-R "$pattern"} |
    sed -n 's/^ *Test *#[0-9]*: //p'
done >"$expected"

# shellcheck disable=SC2086
ctest --test-dir build -j "$(nproc)" --output-on-failure --no-tests=error \
  --output-junit "$junit" $label_filter ${pattern:+-R "$pattern"} || {
  failed=build/Testing/Temporary/LastTestsFailed.log
  scripts/explain-failures.sh "$failed" >&2
  names=$(sed 's/^[0-9]*://' "$failed" 2>/dev/null | tr '\n' ' ')
  fail "tests failed: ${names:-(ctest named none; its output is above)}. Each is listed above" \
    "with its output; rerun one with ./test.sh -R NAME"
}

if [ -z "$pattern" ]; then
  scripts/check-complete.sh . "$expected" "$junit" ||
    fail "the run is incomplete (see above): a test that the tree calls for did not run or pass"
else
  scripts/check-complete.sh --listed-only . "$expected" "$junit" ||
    fail "the run is incomplete (see above)"
fi

after=$(scripts/tree-state.sh .)
[ "$before" = "$after" ] ||
  fail "the test run changed the repository; git status shows what:" "$(git status --short)"
