#!/bin/sh
# expect: planted-coverage: cannot read tests/wine/verdict.sh
# patches: tests/wine/verdict.sh
# A checkout that has lost a source git still tracks (a file at an old path): the check must
# fail, naming it, rather than pass on the reports it could read. Run by plant.sh in its copy.
# The copy of a source without .git is no checkout: it is made one here, as the fault needs.
[ -d .git ] || { git init -q . && git add -A; }
rm "$1"
