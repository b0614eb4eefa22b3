#!/bin/sh
# expect: arguments: scripts/new-tool.sh has no row: add its --help and a wrong argument
# unlisted-script.sh CHECK SOURCE: the check on a checkout of SOURCE's files, made in a fresh
# folder in the current one, with one script more that no row of its table names.
set -eu
[ $# -eq 2 ] || { echo "usage: unlisted-script.sh CHECK SOURCE" >&2; exit 2; }
tree=$(mktemp -d "$PWD/tree.XXXXXX")
trap 'rm -rf "$tree"' EXIT
(cd "$2" && git ls-files -z | xargs -0 cp --parents -t "$tree")
printf '#!/bin/sh\necho "a tool of its own"\n' >"$tree/scripts/new-tool.sh"
(cd "$tree" && git init -q . && git add -A)
sh "$1" "$tree"
