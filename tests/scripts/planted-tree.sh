# shellcheck shell=sh
# planted-tree.sh, sourced by a planted fault of tests/scripts/ that runs as PLANT CHECK SOURCE:
# makes $tree, a fresh folder in the current one, removed when the plant exits, holding a copy of
# the source's files of SOURCE (source-files.sh), in a git checkout of its own whose index holds
# them. The plant then plants its fault there and runs CHECK on it.
set -eu
[ $# -eq 2 ] || { echo "usage: ${0##*/} CHECK SOURCE" >&2; exit 2; }
# shellcheck disable=SC1091 # source-files.sh is checked on its own
. "$(dirname "$0")/../../../harness/source-files.sh"
tree=$(mktemp -d "$PWD/tree.XXXXXX")
trap 'rm -rf "$tree"' EXIT
source_files "$2" | (cd "$2" && tr '\n' '\0' | xargs -0 cp --parents -t "$tree")
(cd "$tree" && git init -q . && git add -A)
