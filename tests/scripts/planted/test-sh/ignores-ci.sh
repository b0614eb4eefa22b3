#!/bin/sh
# expect: ./test.sh with CI true did not configure windows with CAMP_WERROR=ON
# test-sh-test.sh SOURCE on a test.sh that never makes warnings errors, not even in CI.
set -eu
sed '/werror=ON/d' "$2/test.sh" >test.sh
if cmp -s test.sh "$2/test.sh"; then
  echo "test.sh no longer says werror=ON: plant this fault anew"
  exit 1
fi
sh "$1" "$2" "$PWD/test.sh"
