#!/bin/sh
# expect: built before it took the lock
# build-lock-test.sh SOURCE on each of ./build.sh, ./test.sh and ./bench.sh in turn, changed to
# take the lock only after its build: each must fail the test, with its own name.
set -u
status=1
for script in build.sh test.sh bench.sh; do
  sed "/^ *lock_build /d; /^ *scripts\/build-preset\.sh /a lock_build $script \"\$given\"" \
    "$2/$script" >"$script"
  if ! grep -q '^ *scripts/build-preset\.sh' "$script"; then
    echo "$script no longer runs scripts/build-preset.sh: plant this fault anew"
    exit 1
  fi
  out=$(sh "$1" "$2" "$script" "$PWD/$script")
  printf '%s\n' "$out"
  # Each must be caught by its own row.
  printf '%s\n' "$out" | grep -q "FAILED: \./$script.* built before it took the lock" || status=0
done
exit $status
