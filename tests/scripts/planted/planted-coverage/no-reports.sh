#!/bin/sh
# expect: planted-coverage: no failure report found
# patches: .
# A harness whose sources are all there but report nothing (each emptied, but the zip faults'
# table, which the check reads as one): the check must fail, rather than pass with nothing to
# prove. Run by plant.sh in its copy.
find tests ! -path '*/planted/*' -type f ! -name '*.txt' ! -name zip-faults-test.sh \
  -exec sh -c 'for file; do : >"$file"; done' sh {} +
: >test.sh
for script in scripts/*.sh; do : >"$script"; done
sed -i "/<<'TABLE'\$/,/^TABLE\$/!d" tests/release/zip-faults-test.sh
