#!/bin/sh
# tree-state.sh DIR: one line that changes whenever a file of the source DIR is added, removed or
# changed, but those of build/ and dist/. ./test.sh compares it before and after a run. In a git
# checkout git says what changed (what it ignores aside); in the source without .git, every file
# that source-files.sh lists counts, by name and content.
set -eu
usage() {
  echo "Usage: tree-state.sh DIR"
  echo "Prints one line that changes whenever a file of the source DIR is added, removed or"
  echo "changed. In a git checkout a change is one git sees, untracked files too, ignored ones"
  echo "(build/, dist/) aside; without .git, every file but those of build/ and dist/ counts,"
  echo "by name and content. Exit status 2 if the state cannot be read."
}
case ${1:-} in
  --help | -h) usage; exit 0 ;;
  -*) echo "tree-state.sh: unknown option: $1" >&2; usage >&2; exit 2 ;;
esac
if [ $# -ne 1 ] || [ ! -d "$1" ]; then
  usage >&2
  exit 2
fi
# shellcheck disable=SC1091 # source-files.sh is checked on its own
. "$(dirname "$0")/source-files.sh"
cd "$1"
# Taken whole first, since a part that git or sha256sum could not read would hide every change
# in it.
state=$(
  if in_checkout .; then
    # Tracked files' changes (content too, staged or not) and the untracked files' contents.
    git rev-parse HEAD 2>/dev/null || true
    git status --porcelain=v1 --untracked-files=all
    git diff --binary HEAD 2>/dev/null || git diff --binary
    git ls-files -z --others --exclude-standard | xargs -0r sha256sum
  else
    files=$(source_files .)
    printf '%s' "$files" | tr '\n' '\0' | xargs -0r sha256sum --
  fi
) || { echo "tree-state.sh: cannot read the state of $1" >&2; exit 2; }
printf '%s\n' "$state" | sha256sum | cut -d' ' -f1
