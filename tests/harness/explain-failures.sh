#!/bin/sh
# explain-failures.sh FAILED_LOG: after ctest has failed, names the one cause behind many
# failures where there is one. See usage below.
set -eu
usage() {
  cat <<'TEXT'
Usage: explain-failures.sh FAILED_LOG
After ctest has failed: names the one cause behind many failures where there is one, and
prints nothing otherwise. FAILED_LOG is ctest's LastTestsFailed.log (NUMBER:NAME lines); a
log that is not there explains nothing. When Wine could not create its prefix, every Wine
test and every check of the docs (which run under Wine) fails or is not run for that alone.
TEXT
}
case ${1:-} in
  --help | -h) usage; exit 0 ;;
  -*) echo "explain-failures.sh: unknown option: $1" >&2; usage >&2; exit 2 ;;
esac
[ $# -eq 1 ] || { usage >&2; exit 2; }
failed=$1
[ -f "$failed" ] && LC_ALL=C grep -qx '[0-9]*:wine\.prefix' "$failed" || exit 0
others=$(LC_ALL=C sed 's/^[0-9]*://' "$failed" | grep -Ev '^(wine|docs)\.' | paste -sd ' ' - || true)
echo "Wine is the cause: it could not create its prefix (see wine.prefix above), so the Wine"
echo "tests and the checks of the docs did not run. The native and sanitizer tests and the"
if [ -z "$others" ]; then
  echo "checks of the DLL and the zip ran, and all of them passed."
else
  echo "checks of the DLL and the zip ran, and these of them failed: $others"
fi
echo "Try build/windows/wine-run.sh --init to see Wine's own messages."
