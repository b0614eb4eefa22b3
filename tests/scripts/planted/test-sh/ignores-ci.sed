# expect: FAILED: ./test.sh with CI true did not configure windows with CAMP_WERROR=ON: cmake --preset windows -DCAMP_WERROR=OFF -DCAMP_TESTS=ON
# patches: test.sh
# Warnings never made errors, not even in CI.
/werror=ON/d
