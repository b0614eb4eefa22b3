#!/bin/sh
# cases-test.sh SOURCE: the self-tests' own helper, tests/scripts/cases.sh (a copy, in a git
# checkout of its own). expect must pass a command only on its exit status and a whole line of
# its output, and fail it on each way below of being off; the sandbox must be a fresh folder
# whose name holds a space, ' ( ) & $HOME and a letter beyond ASCII, holding a committed copy,
# and gone when the test ends.
set -u
[ $# -eq 1 ] || { echo "usage: cases-test.sh SOURCE" >&2; exit 2; }
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$1/tests/scripts/cases.sh"
sandbox "$1" tests/scripts/cases.sh
cd "$COPY" || exit 1
case $SANDBOX in
  "$OLDPWD"/*" (copy) 'x' & \$HOME é."*) ;;
  *) fail_case "the sandbox $SANDBOX: not in $OLDPWD, or its name lacks (copy) 'x' & \$HOME é" ;;
esac
if [ -n "$(git status --porcelain)" ] ||
  ! git ls-files --error-unmatch tests/scripts/cases.sh >/dev/null 2>&1; then
  fail_case "the copy is not a clean git checkout holding tests/scripts/cases.sh"
fi
# Each row a test of its own, run apart: the command it gives expect | the line | the status |
# how that test must end (0: expect passed the command, 1: it failed it, naming it)
while IFS='|' read -r command line status verdict; do
  # The copy's path comes in as an argument: written into the script, the shell would read it.
  printf '. "%s/tests/scripts/cases.sh"\nexpect %s "%s" sh -c "%s"\nfinish passed\n' "\$1" \
    "$status" "$line" "$command" >"$SANDBOX/case.sh"
  said=passed
  [ "$verdict" = 0 ] || said="FAILED: sh -c $command"
  expect "$verdict" "$said" sh "$SANDBOX/case.sh" "$COPY"
done <<'TABLE'
echo one; echo two; exit 3|two|3|0
exit 0||0|0
echo one; exit 3|one|2|1
echo one; exit 0|one|1|1
echo one two|one|0|1
echo one|one two|0|1
echo xone|one|0|1
echo one|o.e|0|1
echo one||0|1
echo one >&2; exit 1|one|1|0
TABLE
# The sandbox is removed when its test ends, however it ends.
cat >"$SANDBOX/ends.sh" <<'EOF_ENDS'
. "$1/tests/scripts/cases.sh"
sandbox "$1" tests
echo "$SANDBOX"
exit 5
EOF_ENDS
made=$(cd "$SANDBOX" && sh ends.sh "$COPY")
if [ -z "$made" ] || [ -e "$made" ]; then
  fail_case "the sandbox \"$made\" is still there after its test"
fi
finish "expect passes a command only on its status and a whole line; sandboxes go at the end"
