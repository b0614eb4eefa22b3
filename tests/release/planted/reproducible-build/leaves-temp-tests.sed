# expect: the builds left files in TMPDIR: ./left-by-configure
# patches: tests/wine/CMakeLists.txt
# step: tests
# A test tree whose configure leaves a file in TMPDIR, as the release builds must not either.
$a\
file(WRITE "$ENV{TMPDIR}/left-by-configure" "")
