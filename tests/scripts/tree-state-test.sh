#!/bin/sh
# tree-state-test.sh SOURCE: a copy of tests/harness/tree-state.sh in a git checkout of its own. Each
# change below must change the state it prints, but for a change to an ignored file; each is
# undone before the next. Outside a git checkout it must refuse, and so must ./test.sh (a copy,
# with stand-in tools first on PATH), saying why.
set -u
[ $# -eq 1 ] || { echo "usage: tree-state-test.sh SOURCE" >&2; exit 2; }
src=$1
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$src/tests/scripts/cases.sh"
sandbox "$src" tests/harness/tree-state.sh
cd "$COPY" || exit 1
printf '/build/\n' >.gitignore
mkdir -p seeds build && echo one >seeds/a && echo two >b.txt && echo built >build/out
git add -A && git -c user.email=test@example.org -c user.name=test commit -qm start
# Changes that were there before the run: an untracked file and an edited tracked one.
dirty() { echo three >dirty.txt && echo edited >b.txt; }
dirty
state() { sh tests/harness/tree-state.sh .; }
# the change, as a shell command | "changed" or "same"
while IFS='|' read -r change expected; do
  before=$(state)
  sh -c "$change"
  after=$(state)
  got=same
  [ "$before" != "$after" ] && got=changed
  if [ -z "$before" ] || [ "$got" != "$expected" ]; then
    fail_case "$change: the state is $got (\"$before\", then \"$after\"), expected $expected"
  fi
  git reset -q --hard && git clean -qfd && dirty
done <<'TABLE'
echo ONE >seeds/a|changed
echo new >seeds/new-input|changed
rm seeds/a|changed
echo four >dirty.txt|changed
echo edited again >b.txt|changed
rm dirty.txt|changed
echo again >>build/out; echo more >build/new|same
echo ONE >seeds/a; git add seeds/a|changed
git -c user.email=test@example.org -c user.name=test commit -qam more|changed
true|same
TABLE
# A checkout that git cannot read (here its index) is refused, not taken for an unchanged one.
expect 2 "tree-state.sh: cannot read the state of ." \
  sh -c 'echo junk >.git/index && sh tests/harness/tree-state.sh .'
rm .git/index && git reset -q

# Outside a git checkout nothing can be compared: the script and ./test.sh refuse. Git must not
# find the checkout that holds the sandbox.
export GIT_CEILING_DIRECTORIES="$SANDBOX"
plain=$SANDBOX/plain
# shellcheck disable=SC2317 # called through expect
in_plain() { (cd "$plain" && "$@"); }
mkdir -p "$plain/tests" && cp -R "$src/test.sh" "$src/scripts" "$src/CMakePresets.json" "$plain/" &&
  cp -R "$src/tests/harness" "$plain/tests/" || exit 1
expect 2 "tree-state.sh: . is not a git checkout, so no change to it can be seen" \
  in_plain sh tests/harness/tree-state.sh .
sh "$src/tests/scripts/standins.sh" "$SANDBOX/bin"
expect 1 "test.sh: the repository check cannot run outside a git checkout: run ./test.sh in a clone" \
  in_plain env PATH="$SANDBOX/bin:$PATH" STANDIN_CTEST=pass ./test.sh
if grep -q -e '^cmake --preset' -e '^ctest' "$SANDBOX/bin/calls.log"; then
  fail_case "./test.sh outside a git checkout built or ran tests: $(cat "$SANDBOX/bin/calls.log")"
fi
# Its arguments.
expect 2 "Usage: tree-state.sh DIR" sh tests/harness/tree-state.sh "$SANDBOX/no such folder"
expect 2 "Usage: tree-state.sh DIR" sh tests/harness/tree-state.sh
expect 2 "Usage: tree-state.sh DIR" sh tests/harness/tree-state.sh . .
finish "every change to the checkout seen, none to ignored files, and no checkout refused"
