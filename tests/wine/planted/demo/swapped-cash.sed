# expect: verdict: FAILED, the run did not print its transcript @CMAKE_BINARY_DIR@/test-folders/wine.demo.catches.swapped-cash/plant.@ANY@/tests/wine/demo-transcript.txt (- transcript, + run)
# patches: tests/wine/demo-transcript.txt
# The demo week's transcript with the cash before and after day 2's charge swapped, as a
# timeline that printed them the wrong way round would show: the real run must fail it.
s/^\(day 2  *cash  *\)\([^ ]*\) -> \([^ ]*\)/\1\3 -> \2/
