#!/bin/sh
# standins.sh BIN: writes stand-in cmake, ctest, dpkg-query, apt-get and sudo into BIN, for the
# scripts' own tests. Each appends its arguments to BIN/calls.log. cmake passes every configure
# and build (but a build, where $STANDIN_CTEST is build-fails) and lists three test presets
# (none, where it is no-presets);
# ctest lists a test for each tree and, for a run, does what $STANDIN_CTEST says (see below);
# dpkg-query reports every package installed unless $STANDIN_MISSING is set; apt-get and sudo
# fail. None of them builds or installs anything. And BIN/tree/, to copy into a source tree: the
# list and the tables (a row each) that call for the tests the stand-in ctest runs.
set -eu
[ $# -eq 1 ] || { echo "usage: standins.sh BIN" >&2; exit 2; }
bin=$1
mkdir -p "$bin"
for tool in cmake ctest dpkg-query apt-get sudo; do
  # Each finds BIN by its own path: written into it, the shell would read a $ or ' of the path.
  cat >"$bin/$tool" <<'EOF_TOOL'
#!/bin/sh
standin_bin=$(dirname -- "$0")
echo "${0##*/} $*" >>"$standin_bin/calls.log"
. "$standin_bin/${0##*/}.body"
EOF_TOOL
  chmod +x "$bin/$tool"
done
cat >"$bin/cmake.body" <<'EOF_BODY'
case $1 in
  --version) echo "cmake version 3.25.1" ;;
  --build) [ "${STANDIN_CTEST:-}" = build-fails ] && echo "stand-in compiler: error" && exit 2 ;;
  --list-presets=test) [ "${STANDIN_CTEST:-}" = no-presets ] ||
    printf 'Available test presets:\n\n  "windows"\n  "native"\n  "sanitize"\n' ;;
esac
exit 0
EOF_BODY
cat >"$bin/dpkg-query.body" <<'EOF_BODY'
[ -n "${STANDIN_MISSING:-}" ] && exit 1
printf 'install ok installed'
EOF_BODY
printf 'exit 100\n' >"$bin/apt-get.body"
printf 'exit 1\n' >"$bin/sudo.body"
# ctest -N lists Unit.A in native, sanitize.Unit.A in sanitize and pe.imports in windows, those
# that match -R if it is given; a run also holds the tests of the tables' rows (BIN/tree/). A
# run without --output-junit (./test.sh --scenario's of the Wine prefix) passes, but where
# $STANDIN_CTEST is no-prefix. A run ($STANDIN_CTEST): pass (all pass), fail (Unit.A fails, exit
# status 8), failed-but-0 (the report says Unit.A failed, exit status 0), none (no tests found,
# exit status 0), drops-sanitize (no sanitize test ran, exit status 0), writes-source (all pass,
# and a new file in tests/), build-fails (all pass: only a run that stops at the failed build
# fails).
cat >"$bin/ctest.body" <<'EOF_BODY'
dir="" junit="" regex=""
listing=no
while [ $# -gt 0 ]; do
  case $1 in
    --test-dir) dir=$2; shift ;;
    --output-junit) junit=$2; shift ;;
    -R) regex=$2; shift ;;
    -N) listing=yes ;;
  esac
  shift
done
if [ $listing = yes ]; then
  case $dir in
    */native) echo "  Test #1: Unit.A" ;;
    */sanitize) echo "  Test #2: sanitize.Unit.A" ;;
    */windows) echo "  Test #3: pe.imports" ;;
  esac | grep -E -- "${regex:-.}"
  exit 0
fi
[ -n "$junit" ] || { [ "${STANDIN_CTEST:-}" != no-prefix ]; exit; }
entry() { printf '<testcase name="%s" classname="%s" time="0" status="%s">\n</testcase>\n' "$1" "$1" "$2"; }
rows() { entry wine.settings_table.Plain run; entry wine.catches.wrong_call run; entry fuzz.model.catches.rule run; }
mkdir -p "$dir/Testing/Temporary"
case $STANDIN_CTEST in
  # A run after a failed build (build-fails) passes, so that only stopping at the build fails it.
  pass | writes-source | build-fails) { entry Unit.A run; entry sanitize.Unit.A run; entry pe.imports run; rows; } >"$junit" ;;
  fail) { entry Unit.A fail; entry sanitize.Unit.A run; entry pe.imports run; rows; } >"$junit"
    echo "1:Unit.A" >"$dir/Testing/Temporary/LastTestsFailed.log"
    echo "The following tests FAILED:"; exit 8 ;;
  failed-but-0) { entry Unit.A fail; entry sanitize.Unit.A run; entry pe.imports run; rows; } >"$junit" ;;
  none) echo "No tests were found!!!"; : >"$junit" ;;
  drops-sanitize) { entry Unit.A run; entry pe.imports run; rows; } >"$junit" ;;
esac
[ "$STANDIN_CTEST" = writes-source ] && echo "new input" >tests/new-seed
exit 0
EOF_BODY
tree=$bin/tree/tests
mkdir -p "$tree/wine" "$tree/fuzz"
printf 'Unit.A\npe.imports\nsanitize.Unit.A\n' >"$tree/run-holds.txt"
printf 'Plain|750|DailyMaintenanceCost=750\\n|wine\n' >"$tree/settings-cases.txt"
printf 'wrong_call|CampUpkeep|FAIL at wrong_call.txt:1: a line|load\n' >"$tree/wine/wrong-runs.txt"
printf 'model|rule|a message\n' >"$tree/fuzz/plants.txt"
