# expect: FAILED: test.sh --help's --quick text names release.reproducible-build* fuzz.*.explore *.catches.*, README.md's --quick row release.reproducible-build* fuzz.*.explore *.catches.* scripts.*
# patches: test.sh
# test.sh --help no longer says that --quick skips the scripts' self-tests.
/^ *and the scripts' self-tests (scripts\.\*)$/d
