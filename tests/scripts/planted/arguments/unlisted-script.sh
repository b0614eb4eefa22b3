#!/bin/sh
# expect: arguments: tests/wine/new-check.sh has no row: add its --help and a wrong argument, or why it takes none
# patches: .
# A checkout with two scripts more that no row of the check's table names: a tool, and a check
# beside a tier's planted faults, not among them. Run by plant.sh in its copy.
# The copy of a source without .git is no checkout: it is made one here, as the fault needs.
[ -d .git ] || { git init -q . && git add -A; }
printf '#!/bin/sh\necho "a tool of its own"\n' >scripts/new-tool.sh
printf '#!/bin/sh\necho "a check of its own"\n' >tests/wine/new-check.sh
git add scripts/new-tool.sh tests/wine/new-check.sh
