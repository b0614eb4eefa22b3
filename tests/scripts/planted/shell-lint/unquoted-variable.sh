#!/bin/sh
# expect: @CMAKE_BINARY_DIR@/test-folders/scripts.shell-lint.catches.unquoted-variable/tree.@ANY@/run:3:4: note: Double quote to prevent globbing and word splitting. [SC2086]
# shell-lint-test.sh on a tree whose one script, marked as one only by its "#!" line, holds an
# unquoted expansion, which splits a path at a space. The script is written here, in the current
# folder, so that the test's own scan of the repository does not find the fault.
set -eu
tree=$(mktemp -d "$PWD/tree.XXXXXX")
trap 'rm -rf "$tree"' EXIT
cat >"$tree/run" <<'SCRIPT'
#!/bin/sh
folder=$1
ls $folder
SCRIPT
sh "$1" "$tree"
