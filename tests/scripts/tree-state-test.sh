#!/bin/sh
# tree-state-test.sh SOURCE: a copy of tests/harness/tree-state.sh, first in a git checkout of its
# own, then in the same files without .git. Each change below must change the state it prints,
# but for a change in a folder that .gitignore keeps out; each is undone before the next. In
# both, source-files.sh must list the files it should (and, in a folder of its own, the shell
# scripts among them: by name and by each form of first line). Outside a checkout, a source
# that cannot be listed or read is refused, and ./test.sh (a copy, with stand-in tools first on
# PATH) must pass a run that changes nothing and fail one that does, or whose source cannot be
# read, saying so. Last, SOURCE as its archive gives it (git archive of its working tree,
# uncommitted edits too), unpacked in a folder without .git: source-files.sh must list there
# what the archive holds, and the archive's own checks that look for its files must pass there,
# leaving it as it was, while an edit changes its state.
set -u
[ $# -eq 1 ] || { echo "usage: tree-state-test.sh SOURCE" >&2; exit 2; }
src=$1
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$src/tests/scripts/cases.sh"
# shellcheck disable=SC1091 # source-files.sh is checked on its own
. "$src/tests/harness/source-files.sh"
sandbox "$src" tests/harness/tree-state.sh tests/harness/source-files.sh .gitignore
cd "$COPY" || exit 1
# Folders named like those .gitignore keeps out, but not at the top: sources like any other.
mkdir -p seeds build && echo one >seeds/a && echo two >b.txt && echo built >build/out &&
  echo "a letter beyond ASCII" >seeds/café &&
  for kept in build dist dist.new dist.old; do
    mkdir "seeds/$kept" && echo "a source" >"seeds/$kept/x"
  done
git add -A && git -c user.email=test@example.org -c user.name=test commit -qm start
# Changes that were there before the run: an untracked file and an edited tracked one.
dirty() { echo three >dirty.txt && echo edited >b.txt; }
dirty
state() { sh tests/harness/tree-state.sh .; }
# play UNDO: each row of the table (those marked git only in a checkout), undone by UNDO.
play() {
  # the change, as a shell command | "changed" or "same" | git, if it needs a checkout
  while IFS='|' read -r change expected needs; do
    where=""
    [ -d .git ] || where=" (no .git)"
    [ "$needs$where" = "git (no .git)" ] && continue
    before=$(state)
    sh -c "$change"
    after=$(state)
    got=same
    [ "$before" != "$after" ] && got=changed
    if [ -z "$before" ] || [ "$got" != "$expected" ]; then
      fail_case "$change$where: the state is $got (\"$before\", then \"$after\")," \
        "expected $expected"
    fi
    eval "$1"
  done <<'TABLE'
echo ONE >seeds/a|changed|
echo new >seeds/new-input|changed|
rm seeds/a|changed|
mv seeds/a seeds/c|changed|
echo four >dirty.txt|changed|
echo edited again >b.txt|changed|
rm dirty.txt|changed|
echo edited >seeds/dist.old/x|changed|
echo again >>build/out; for d in $(sed -n 's,^/\(.*\)/$,\1,p' .gitignore); do mkdir -p "$d" && echo more >"$d/new"; done|same|
echo ONE >seeds/a; git add seeds/a|changed|git
git -c user.email=test@example.org -c user.name=test commit -qam more|changed|git
true|same|
TABLE
}
play 'git reset -q --hard && git clean -qfd && dirty'
# lists WHERE FILE...: source-files.sh lists just the FILEs in the copy, WHERE says how it is.
lists() {
  where=$1
  shift
  listed=$(source_files . | tr '\n' ' ')
  [ "$listed" = "$(printf '%s ' "$@")" ] ||
    fail_case "source-files.sh lists \"$listed\" $where, expected \"$*\""
}
# In a checkout, what git tracks: not the untracked dirty.txt, nor what .gitignore keeps out.
lists "in a checkout" .gitignore b.txt seeds/a seeds/build/x seeds/café seeds/dist.new/x \
  seeds/dist.old/x seeds/dist/x tests/harness/source-files.sh tests/harness/tree-state.sh
# Its shell scripts: each named *.sh, and each whose first line runs sh or bash in any of the
# forms below, but no other (in a folder of their own, no checkout: all its files).
kinds=$SANDBOX/kinds
mkdir "$kinds" && echo ". ./lib" >"$kinds/sourced.sh" &&
  while IFS='|' read -r name first; do printf '%s\n' "$first" >"$kinds/$name"; done <<'KINDS' ||
run|#!/bin/sh
spaced|#! /bin/sh
usr|#!/usr/bin/sh
bash|#!/bin/bash
env|#!/usr/bin/env sh
flags|#!/bin/sh -eu
python|#!/usr/bin/python3
shell|#!/bin/shell
text|sh run
KINDS
  exit 1
found=$(shell_scripts "$kinds" | tr '\n' ' ')
[ "$found" = "bash env flags run sourced.sh spaced usr " ] ||
  fail_case "source-files.sh finds the shell scripts \"$found\", expected" \
    "\"bash env flags run sourced.sh spaced usr \""
# A checkout that git cannot read (here its index) is refused, not taken for an unchanged one.
expect 2 "tree-state.sh: cannot read the state of ." \
  sh -c 'echo junk >.git/index && sh tests/harness/tree-state.sh .'
rm .git/index && git reset -q

# The same without .git, each change undone from a copy.
rm -rf .git && cp -R "$COPY" "$SANDBOX/kept" || exit 1
# A .git that git cannot use (a submodule's, copied alone) is no checkout, nor a source.
printf 'gitdir: gone\n' >.git
lists "without .git" .gitignore b.txt dirty.txt seeds/a seeds/build/x seeds/café seeds/dist.new/x \
  seeds/dist.old/x seeds/dist/x tests/harness/source-files.sh tests/harness/tree-state.sh
rm .git
# shellcheck disable=SC2016 # $COPY and $SANDBOX as play runs it
play 'cd "$SANDBOX" && rm -rf "$COPY" && cp -R kept "$COPY" && cd "$COPY"'
# Files that cannot be listed, or read, are refused too: TOOL fails, first on PATH.
failing() {  # TOOL: prints a folder that holds a TOOL that fails
  mkdir -p "$SANDBOX/failing/$1" && printf '#!/bin/sh\nexit 1\n' >"$SANDBOX/failing/$1/$1" &&
    chmod +x "$SANDBOX/failing/$1/$1" && echo "$SANDBOX/failing/$1"
}
expect 1 "" env PATH="$(failing find):$PATH" sh -c '. tests/harness/source-files.sh && source_files .'
expect 2 "tree-state.sh: cannot read the state of ." \
  env PATH="$(failing find):$PATH" sh tests/harness/tree-state.sh .
expect 2 "tree-state.sh: cannot read the state of ." \
  env PATH="$(failing sha256sum):$PATH" sh tests/harness/tree-state.sh .

# ./test.sh in a folder without .git, with stand-ins that pass a run of six tests (the three
# listed, one for each table's row): it passes;
# and fails, saying so, when the run writes a file into tests/, or the state cannot be read.
plain=$SANDBOX/plain
# shellcheck disable=SC2317 # called through expect
in_plain() { (cd "$plain" && env PATH="$SANDBOX/bin:$PATH" "$@"); }
sh "$src/tests/scripts/standins.sh" "$SANDBOX/bin"
mkdir -p "$plain/tests" && cp -R "$src/test.sh" "$src/scripts" "$src/CMakePresets.json" "$plain/" &&
  cp -R "$src/tests/harness" "$plain/tests/" && cp -R "$SANDBOX/bin/tree/." "$plain/" || exit 1
expect 0 "check-complete: all 6 tests that the run must hold ran and passed" \
  in_plain env STANDIN_CTEST=pass ./test.sh
expect 1 "test.sh: the test run changed the repository: a file outside build/ and dist/ was added, removed or changed (without .git, which one cannot be said)" \
  in_plain env STANDIN_CTEST=writes-source ./test.sh
: >"$SANDBOX/bin/calls.log"
expect 1 "test.sh: the repository check cannot read the source (see above), so no change to it could be seen" \
  in_plain sh -c 'git init -q . && echo junk >.git/index && ./test.sh'
if grep -q -e '^cmake --preset' -e '^ctest' "$SANDBOX/bin/calls.log"; then
  fail_case "./test.sh that could not read the source built or ran tests: $(cat "$SANDBOX/bin/calls.log")"
fi

# SOURCE as its archive: of its working tree where it is a checkout (git stash create: a commit of
# it, made without touching it; nothing when it has no change, and then HEAD), else its files.
archive="$SANDBOX/archive 'of' \"the\" [source]"
mkdir "$archive" || exit 1
if in_checkout "$src"; then
  commit=$(git -C "$src" stash create) || exit 1
  git -C "$src" archive "${commit:-HEAD}" | tar -x -C "$archive" &&
    git -C "$src" ls-tree -r -z --name-only "${commit:-HEAD}" | tr '\0' '\n' >"$SANDBOX/held" ||
    exit 1
else
  source_files "$src" >"$SANDBOX/held" &&
    (cd "$src" && tr '\n' '\0' <"$SANDBOX/held" | xargs -0 cp --parents -t "$archive") || exit 1
fi
[ -s "$SANDBOX/held" ] || fail_case "the archive of $src holds no file"
source_files "$archive" >"$SANDBOX/listed" || fail_case "source-files.sh cannot list $archive"
cmp -s "$SANDBOX/held" "$SANDBOX/listed" ||
  fail_case "source-files.sh lists other files in the archive than it holds: $(diff \
    "$SANDBOX/held" "$SANDBOX/listed" | grep '^[<>]' | tr '\n' ' ')"
# A file of the modder's own counts there, whatever its name.
echo "my own notes" >"$archive/my notes (1).txt"
untouched=$(sh "$archive/tests/harness/tree-state.sh" "$archive") || untouched=""
[ -n "$untouched" ] || fail_case "tree-state.sh cannot read the archive"
# The checks that look for the source's files, the archive's own, run on it from outside it
# ($A: the archive): exit status | a line of what they print | the check
while IFS='|' read -r status line check; do
  expect "$status" "$line" env A="$archive" sh -c "$check"
done <<'TABLE'
0|every script's --help and wrong arguments handled, calling nothing|sh "$A/tests/scripts/arguments-test.sh" "$A"
0|expect judges a status and a whole line; sandboxes go at the end; a start folder stays as it was|sh "$A/tests/scripts/cases-test.sh" "$A"
0|expect-fail: passed (the check failed, as it should, with: FAILED: tests/scripts/toolchain-test.sh does not source cases.sh, which keeps the folder it starts in as it was)|sh "$A/tests/harness/expect-fail.sh" "FAILED: tests/scripts/toolchain-test.sh does not source cases.sh, which keeps the folder it starts in as it was" sh "$A/tests/harness/plant.sh" "$A/tests/scripts/planted/cases/unguarded.sed" "$A" sh "$A/tests/scripts/cases-test.sh" "$A"
TABLE
[ "$(sh "$archive/tests/harness/tree-state.sh" "$archive")" = "$untouched" ] ||
  fail_case "the archive's state changed with checks that change nothing"
echo "a modder's edit" >>"$archive/README.md"
[ "$(sh "$archive/tests/harness/tree-state.sh" "$archive")" != "$untouched" ] ||
  fail_case "the archive's state did not change with an edit of its README.md"

# Its arguments.
expect 2 "Usage: tree-state.sh DIR" sh tests/harness/tree-state.sh "$SANDBOX/no such folder"
expect 2 "Usage: tree-state.sh DIR" sh tests/harness/tree-state.sh
expect 2 "Usage: tree-state.sh DIR" sh tests/harness/tree-state.sh . .
finish "every change seen, in a checkout and without .git, none in the folders kept out"
