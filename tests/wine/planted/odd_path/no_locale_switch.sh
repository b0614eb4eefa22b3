#!/bin/sh
# expect: cannot read Z:
# wine.odd_path's run through a wine-run.sh that keeps the locale it is given: in that test's
# own environment, which is not UTF-8, Wine must lose the scenario's letters beyond ASCII, or
# that test would pass without its locale switch too.
# Usage: sh no_locale_switch.sh WINE-RUN VERDICT RUNNER PLUG-IN SCENARIO
sed '/locale charmap/d' "$1" >wine-run.sh || exit 1
verdict=$2
shift 2
exec sh "$verdict" sh ./wine-run.sh "$@"
