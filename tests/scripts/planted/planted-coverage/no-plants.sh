#!/bin/sh
# expect: planted-coverage: no planted fault in tests/*/planted/ says what it expects
# patches: tests
# A checkout that has lost every planted fault: the check must fail, rather than hold the
# reports to the tables alone. Run by plant.sh in its copy.
rm -r "$1"/*/planted
