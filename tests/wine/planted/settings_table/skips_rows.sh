#!/bin/sh
# expect: fee-table.sh: the run passed, but played @ANY@ rows of the @ANY@ asked of @CMAKE_SOURCE_DIR@/tests/settings-cases.txt
# skips_rows.sh COMMAND...: fee-table.sh (COMMAND, the player less its table) changed to leave
# out of its scenario the rows whose bytes hold a \t, run by plant.sh on the real table: the
# rows it plays all pass, and it must fail, having not played every row. Its plant is written
# in the current folder.
set -u
src=${2%/tests/wine/fee-table.sh}
cat >skips_rows.sed <<'EOF_PLANT'
# patches: tests/wine/fee-table.sh
/^ENVIRON\["ROW"\] != ""/a $3 ~ /\\\\t/ { next }
EOF_PLANT
exec sh "$src/tests/harness/plant.sh" skips_rows.sed "$src" "$@" "$src/tests/settings-cases.txt"
