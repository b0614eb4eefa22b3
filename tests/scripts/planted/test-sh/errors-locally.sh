#!/bin/sh
# expect: ./test.sh with CI unset did not configure windows with CAMP_WERROR=OFF
# test-sh-test.sh SOURCE on a test.sh that makes warnings errors outside CI too, where a newer
# compiler's new warning would stop a modder's build.
set -eu
sed 's/^werror=OFF$/werror=ON/' "$2/test.sh" >test.sh
if cmp -s test.sh "$2/test.sh"; then
  echo "test.sh no longer says werror=OFF: plant this fault anew"
  exit 1
fi
sh "$1" "$2" "$PWD/test.sh"
