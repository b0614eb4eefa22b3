# expect: FAILED: ./test.sh with CI unset did not configure windows with CAMP_WERROR=OFF: cmake --preset windows -DCAMP_WERROR=ON -DCAMP_TESTS=ON
# patches: test.sh
# Warnings made errors outside CI too, where a newer compiler's new warning would stop a
# modder's build.
s/^werror=OFF$/werror=ON/
