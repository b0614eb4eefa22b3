#!/bin/sh
# ./test.sh: builds everything and runs every test through ctest. See usage below.
set -eu
cd "$(dirname "$0")"

usage() {
  cat <<'TEXT'
Usage: ./test.sh [--quick]
Builds everything and runs every test through ctest: the native unit tests, the same under
AddressSanitizer and UndefinedBehaviorSanitizer with the fuzzers, the checks of the built DLL
and release zip, and the end-to-end tests of the real DLL under Wine.
  --quick  for editing: skip the 30-second settings fuzz and the reproducible-build check
  --help   show this text
One test or a group, once ./test.sh has run:
  ctest --test-dir build -R 'wine\.restart' --output-on-failure
TEXT
}

fail() {
  echo "test.sh: $*" >&2
  exit 1
}

ctest_filter=""
for arg in "$@"; do
  case $arg in
    --quick) ctest_filter="-LE slow" ;;
    --help | -h) usage; exit 0 ;;
    *) echo "test.sh: unknown argument: $arg" >&2; usage >&2; exit 2 ;;
  esac
done

scripts/check-cmake.sh || exit 1
scripts/ensure-packages.sh --again ./test.sh cmake make g++ libgtest-dev libgmock-dev clang \
  libclang-rt-dev g++-mingw-w64-x86-64 wine wine64 zip git || exit 1
scripts/check-cmake.sh || exit 1

werror=OFF
[ -n "${CI:-}" ] && werror=ON
jobs=$(nproc)
for preset in native sanitize windows; do
  cmake --preset $preset -DCAMP_WERROR=$werror -DCAMP_TESTS=ON >/dev/null ||
    fail "configuring the $preset build failed (see above). If build/$preset was made by" \
      "another generator or machine, delete it and run ./test.sh again."
  cmake --build --preset $preset -j "$jobs" ||
    fail "the $preset build failed; the compiler's messages are above."
done

# One ctest run over the three builds, so it ends on one summary.
printf 'subdirs("native" "sanitize" "windows")\n' >build/CTestTestfile.cmake
# shellcheck disable=SC2086
ctest --test-dir build -j "$jobs" --output-on-failure $ctest_filter || {
  scripts/explain-failures.sh build/Testing/Temporary/LastTestsFailed.log >&2
  fail "tests failed: they are listed above, each with its output. Rerun one with" \
    "ctest --test-dir build -R NAME --output-on-failure"
}
