# expect: release-files.txt names no file to compare
# patches: cmake/release-zip.cmake
# step: pair
# A build that lists no file it ships (each build makes its own list): the check must fail, not
# pass having compared nothing.
s|^\( *CONTENT \)".*")$|\1"")|
