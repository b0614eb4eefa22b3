#!/bin/sh
# expect: FAILED: ./bench.sh --benchmark_filter=charge built before it took the lock, or changed a file: @ANY@
# builds-first.sh CHECK SOURCE: CHECK (build-lock-test.sh) run by plant.sh on SOURCE with each of
# ./build.sh, ./test.sh and ./bench.sh in turn changed to take the lock only after its build:
# each must fail the test, with its own name. Its plants are written in the current folder.
set -u
# shellcheck disable=SC1091 # report.sh is checked on its own: holds_line
. "$2/tests/harness/report.sh"
status=1
for script in build.sh test.sh bench.sh; do
  cat >"$script.sed" <<EOF_PLANT
# patches: $script
/^ *lock_build /d
/^ *scripts\/build-preset\.sh /a lock_build $script "\$given"
EOF_PLANT
  out=$(sh "$(dirname "$0")/../../../harness/plant.sh" "$script.sed" "$2" sh "$1" "$2")
  printf '%s\n' "$out"
  # Each must be caught by its own row.
  printf '%s\n' "$out" |
    holds_line "FAILED: ./$script@ANY@ built before it took the lock, or changed a file: @ANY@" ||
    status=0
done
exit $status
