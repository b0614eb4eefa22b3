# expect: FAILED: ./build.sh did not configure the windows tree with its tests: cmake --version
# patches: build.sh
# The windows tree configured without its tests, so that the demo's stand-in host and runner
# would be stale or missing.
s/-DCAMP_TESTS=ON/-DCAMP_TESTS=OFF/
