#!/bin/sh
# tree-state.sh DIR: one line that changes whenever a file of the git checkout DIR is added,
# removed or changed, ignored files (build/, dist/) aside. ./test.sh compares it before and
# after a run. Outside a git checkout it says so, and the comparison proves nothing.
set -eu
[ $# -eq 1 ] && [ -d "$1" ] || { echo "usage: tree-state.sh DIR" >&2; exit 2; }
cd "$1"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout"; exit 0; }
# Tracked files' changes (content too, staged or not) and the untracked files' contents.
{
  git rev-parse HEAD 2>/dev/null || true
  git status --porcelain=v1 --untracked-files=all
  git diff --binary HEAD 2>/dev/null || git diff --binary
  git ls-files -z --others --exclude-standard | xargs -0r sha256sum
} | sha256sum | cut -d' ' -f1
