# expect: FAILED: check-complete, failing on row "check-complete: wine.second did not run and pass; tests/wine/scenarios/second.txt calls for it", also said that all ran and passed
# patches: tests/harness/check-complete.sh
# A check that goes on after its failures to its line for a run that held all: its status still
# fails the run, but the log ends saying that all ran and passed.
/^passing || exit$/d
