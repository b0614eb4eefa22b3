#!/bin/sh
# expect: arguments: no script in @CMAKE_BINARY_DIR@/test-folders/scripts.arguments.catches.no-scripts/plant.@ANY@, or no row in the table
# patches: .
# A checkout that holds no script, but only README.md: the check must fail, rather than pass on
# nothing checked. Run by plant.sh in its copy.
# The copy of a source without .git is no checkout: it is made one here, as the fault needs.
[ -d .git ] || { git init -q . && git add -A; }
git ls-files -z | grep -zvx README.md | xargs -0 git rm -qf
