# shellcheck shell=sh
# planted-tree.sh, sourced by a planted fault of tests/scripts/ that runs as PLANT CHECK SOURCE:
# makes $tree, a fresh folder in the current one, removed when the plant exits, holding a copy of
# the files git tracks in SOURCE, in a git checkout of its own whose index holds them. The plant
# then plants its fault there and runs CHECK on it.
set -eu
[ $# -eq 2 ] || { echo "usage: ${0##*/} CHECK SOURCE" >&2; exit 2; }
tree=$(mktemp -d "$PWD/tree.XXXXXX")
trap 'rm -rf "$tree"' EXIT
(cd "$2" && git ls-files -z | xargs -0 cp --parents -t "$tree")
(cd "$tree" && git init -q . && git add -A)
