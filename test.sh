#!/bin/sh
# ./test.sh: builds everything and runs every test through ctest: the native unit tests, the
# same under AddressSanitizer and UndefinedBehaviorSanitizer with a bounded fuzz of the settings
# loader, and the end-to-end tests of the real DLL under Wine.
set -eu
cd "$(dirname "$0")"
scripts/ensure-packages.sh cmake make g++ libgtest-dev libgmock-dev clang libclang-rt-dev \
  g++-mingw-w64-x86-64 wine wine64 zip git

werror=OFF
[ -n "${CI:-}" ] && werror=ON
jobs=$(nproc)
for preset in native sanitize windows; do
  cmake --preset $preset -DCAMP_WERROR=$werror -DCAMP_TESTS=ON >/dev/null
  cmake --build --preset $preset -j "$jobs"
done

# One ctest run over the three builds, so it ends on one summary.
printf 'subdirs("native" "sanitize" "windows")\n' > build/CTestTestfile.cmake
ctest --test-dir build -j "$jobs" --output-on-failure
