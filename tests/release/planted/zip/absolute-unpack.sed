# expect: CMake Error: Problem extracting tar: @CMAKE_BINARY_DIR@/test-folders/release.zip.catches.absolute-unpack/self test (copy) 'x' & $HOME é.@ANY@/case é/zip-check/release.zip
# patches: tests/release/check-zip.sh
# check-zip.sh unpacking the zip by its absolute path, in place of which cmake -E tar reads its
# standard input under a locale that is not UTF-8 when the path holds a letter beyond ASCII:
# the zip faults' folders hold one, and their test runs under LC_ALL=C.
s|"\$cmake" -E tar xf \.\./release\.zip)$|"$cmake" -E tar xf "$work/release.zip")|
