#!/bin/sh
# expect: planted-coverage: source-files.sh finds no harness source in @CMAKE_BINARY_DIR@/test-folders/scripts.planted-coverage.catches.no-checkout/plant.@ANY@
# patches: .
# A copy that is no git checkout and whose tests/ is only a link to the harness: a link is no
# file of the source, so the planted faults and tables are read through it but no harness
# source is found, and the check must fail, rather than pass on no source. Run by plant.sh in
# its copy.
rm -rf .git
mv tests harness
ln -s harness tests
