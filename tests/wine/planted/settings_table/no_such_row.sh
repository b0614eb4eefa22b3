#!/bin/sh
# expect: fee-table.sh: @CMAKE_SOURCE_DIR@/tests/wine/planted/settings_table/../../../settings-cases.txt has no row NoSuchRow
# The table player (its command less its table) asked for a row the table does not hold: it
# must fail, naming the row, rather than pass having played nothing.
exec "$@" "$(dirname "$0")/../../../settings-cases.txt" NoSuchRow
