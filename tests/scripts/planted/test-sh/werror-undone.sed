# expect: FAILED: ./test.sh with CI unset did not configure windows with CAMP_WERROR=OFF: cmake --preset windows -DCAMP_WERROR=OFF -DCAMP_TESTS=ON -DCAMP_WERROR=OFF
# patches: test.sh
# The option given once more after the others, where CMake takes the last one: a call that
# only begins as it should.
s/-DCAMP_WERROR=\$werror -DCAMP_TESTS=ON/& -DCAMP_WERROR=OFF/
