# expect: FAILED: ./test.sh --scenario '../scenarios dir/my first.txt' went on to play a scenario after Wine could not create its prefix
# patches: test.sh
# The stop after Wine could not create its prefix lost: the run still fails, but goes on to
# play each scenario without Wine.
/could not create its prefix/{
n
/^ *exit$/d
}
