#!/bin/sh
# expect: malformed.sh: no table no-such-table.txt
# The table player (its command less its table) given a table that is not there: it must fail,
# rather than pass having checked nothing.
exec "$@" no-such-table.txt
