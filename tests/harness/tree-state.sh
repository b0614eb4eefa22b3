#!/bin/sh
# tree-state.sh DIR: one line that changes whenever a file of the git checkout DIR is added,
# removed or changed, ignored files (build/, dist/) aside. ./test.sh compares it before and
# after a run. Outside a git checkout it refuses (exit status 2): there it could prove nothing.
set -eu
usage() {
  echo "Usage: tree-state.sh DIR"
  echo "Prints one line that changes whenever a file of the git checkout DIR is added, removed"
  echo "or changed, ignored files aside. Outside a git checkout it refuses, with exit status 2."
}
case ${1:-} in
  --help | -h) usage; exit 0 ;;
  -*) echo "tree-state.sh: unknown option: $1" >&2; usage >&2; exit 2 ;;
esac
if [ $# -ne 1 ] || [ ! -d "$1" ]; then
  usage >&2
  exit 2
fi
cd "$1"
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "tree-state.sh: $1 is not a git checkout, so no change to it can be seen" >&2
  exit 2
fi
# Tracked files' changes (content too, staged or not) and the untracked files' contents; taken
# whole first, since a part that git or sha256sum could not read would hide every change in it.
state=$(
  git rev-parse HEAD 2>/dev/null || true
  git status --porcelain=v1 --untracked-files=all
  git diff --binary HEAD 2>/dev/null || git diff --binary
  git ls-files -z --others --exclude-standard | xargs -0r sha256sum
) || { echo "tree-state.sh: cannot read the state of $1" >&2; exit 2; }
printf '%s\n' "$state" | sha256sum | cut -d' ' -f1
