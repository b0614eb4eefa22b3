# expect:   exit status 1, expected 1 and the line: ./test.sh: the windows build failed; the compiler's messages are above.; it printed:
# patches: test.sh
# test.sh builds its trees in build.sh's name, copied from there: a failed build then names the
# wrong script.
s/^\(  scripts\/build-preset\.sh \)\.\/test\.sh \("\$tree" \)/\1.\/build.sh \2/
