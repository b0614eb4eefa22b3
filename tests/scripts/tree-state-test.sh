#!/bin/sh
# tree-state-test.sh: scripts/tree-state.sh on a git checkout of its own. Each change below
# must change the state it prints, but for a change to an ignored file; each change is undone
# before the next. It works in the current folder.
set -u
state=$(cd "$(dirname "$0")/../../scripts" && pwd)/tree-state.sh
rm -rf repo && mkdir repo && cd repo || exit 1
git init -q . && git config user.email t@example.org && git config user.name t
printf '/build/\n' >.gitignore
mkdir -p seeds build && echo one >seeds/a && echo two >b.txt && echo built >build/out
git add -A && git commit -qm start
# Changes that were there before the run: an untracked file and an edited tracked one.
echo three >dirty.txt
echo edited >b.txt
status=0
# the change, as a shell command | "changed" or "same"
while IFS='|' read -r change expected; do
  before=$(sh "$state" .)
  sh -c "$change"
  after=$(sh "$state" .)
  got=same
  [ "$before" != "$after" ] && got=changed
  [ "$got" = "$expected" ] || { echo "$change: the state is $got, expected $expected"; status=1; }
  git reset -q --hard && git clean -qfd
  echo three >dirty.txt
  echo edited >b.txt
done <<'TABLE'
echo ONE >seeds/a|changed
echo new >seeds/new-input|changed
rm seeds/a|changed
echo four >dirty.txt|changed
echo edited again >b.txt|changed
rm dirty.txt|changed
echo again >>build/out; echo more >build/new|same
echo ONE >seeds/a; git add seeds/a|changed
true|same
TABLE
cd .. && rm -rf repo
[ $status = 0 ] && echo "every change to the checkout seen, and none to ignored files"
exit $status
