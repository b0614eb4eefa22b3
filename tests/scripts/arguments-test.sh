#!/bin/sh
# arguments-test.sh SOURCE: every script of SOURCE (each that source-files.sh's shell_scripts
# lists: by name and by first line, among the source's files) on --help and on a wrong argument,
# with stand-in tools first on PATH (standins.sh) and every package reported missing. --help
# must print its usage and exit 0, a wrong argument exit 2, and neither may call a tool: no
# install, no build.
# Each script has rows of its own in the table below, or a row "SCRIPT|-|why it takes none";
# a self-test tests/scripts/NAME-test.sh has its row made from its file (without SOURCE, the
# usage its second line gives), and a planted fault (tests/*/planted/) needs none, as only its
# check runs it. A script without a row, or a row for no script, fails before any row runs. The
# scripts are copies in a checkout of the test's own (cases.sh), never the tree under test.
set -u
[ $# -eq 1 ] || { echo "usage: arguments-test.sh SOURCE" >&2; exit 2; }
src=$1
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$(dirname "$0")/cases.sh"
# shellcheck disable=SC1091 # source-files.sh is checked on its own
. "$(dirname "$0")/../harness/source-files.sh"
files=$(source_files "$src") || files=""
[ -n "$files" ] || { bad "arguments: source-files.sh lists nothing in $src"; exit; }
# The top-level names of the source, a word each, whatever they hold (outside a checkout, a
# modder's own file counts too).
set -f
IFS='
'
# shellcheck disable=SC2046 # split at line ends alone, and unglobbed
sandbox "$src" $(printf '%s\n' "$files" | cut -d / -f 1 | LC_ALL=C sort -u)
set +f
unset IFS
bin=$SANDBOX/bin
sh "$(dirname "$0")/standins.sh" "$bin"
shell_scripts "$src" >"$SANDBOX/scripts"
sed -n "/^: <<'TABLE'\$/,/^TABLE\$/p" "$0" | sed '1d; $d' >"$SANDBOX/table"
# Each self-test of tests/scripts/, run without its SOURCE, prints the usage that its second
# line gives ("# NAME-test.sh SOURCE...: what it proves"): its row is made from its file.
grep '^tests/scripts/[^/]*-test\.sh$' "$SANDBOX/scripts" | while IFS= read -r selftest; do
  usage=$(sed -n '2s/^# \([^:]*\): .*/\1/p' "$COPY/$selftest")
  echo "sh $selftest|2|usage: ${usage:-(none on the second line of $selftest)}"
done >>"$SANDBOX/table"
# The script of each row: the command's first word, or its second after sh.
awk -F '|' '{ split($1, word, " "); s = word[1] == "sh" ? word[2] : word[1]; sub(/^\.\//, "", s)
  print s }' "$SANDBOX/table" | LC_ALL=C sort -u >"$SANDBOX/rows"
if [ ! -s "$SANDBOX/scripts" ] || [ ! -s "$SANDBOX/rows" ]; then
  bad "arguments: no script in $src, or no row in the table"
  exit
fi
LC_ALL=C comm -13 "$SANDBOX/scripts" "$SANDBOX/rows" | while IFS= read -r gone; do
  bad "arguments: a row for $gone, which is no script of the checkout: drop its rows"
done
LC_ALL=C comm -23 "$SANDBOX/scripts" "$SANDBOX/rows" | grep -v '^tests/[^/]*/planted/' |
  while IFS= read -r new; do
    bad "arguments: $new has no row: add its --help and a wrong argument, or why it takes none"
  done
passing || exit
# played COMMAND: COMMAND (a list of words) run in the copy, with every package missing
# shellcheck disable=SC2317 # called through expect
played() {
  # shellcheck disable=SC2086 # the command is a list of words
  (cd "$COPY" && STANDIN_MISSING=1 PATH="$bin:$PATH" $1)
}
# the command, run in the copy | its exit status (-: not run) | a line of its output
while IFS='|' read -r command expected line; do
  [ "$expected" = - ] && continue
  : >"$bin/calls.log"
  expect "$expected" "$line" played "$command"
  [ ! -s "$bin/calls.log" ] ||
    fail_case "$command called tools it should not have:" "$(cat "$bin/calls.log")"
done <"$SANDBOX/table"
# The table's rows that no file name makes, read from this file above.
: <<'TABLE'
./test.sh --help|0|Usage: ./test.sh [--quick] [-R PATTERN]
./test.sh --quik|2|test.sh: unknown argument: --quik
./test.sh -R|2|test.sh: -R needs a pattern
./test.sh stray.txt|2|test.sh: unknown argument: stray.txt (a scenario file goes after --scenario)
./test.sh --scenario|2|test.sh: --scenario needs a file
./test.sh --scenario no-such.txt|2|test.sh: no such scenario file: no-such.txt
./test.sh --scenario no\new.txt|2|test.sh: no such scenario file: no\new.txt
./test.sh --scenario tests/wine/demo.txt -R x|2|test.sh: --scenario goes alone: it takes scenario files and --timeline, not -R or --quick
./test.sh -R x --scenario tests/wine/demo.txt|2|test.sh: --scenario goes alone: it takes scenario files and --timeline, not -R or --quick
./test.sh --quick --scenario tests/wine/demo.txt|2|test.sh: --scenario goes alone: it takes scenario files and --timeline, not -R or --quick
./test.sh --timeline|2|test.sh: --timeline goes with --scenario
./test.sh --help|0|is not named. With the environment variable CI set and not empty, compiler warnings are errors.
./build.sh --help|0|Usage: ./build.sh [--no-demo]
./build.sh --demo|2|build.sh: unknown argument: --demo
./bench.sh --help|0|Usage: ./bench.sh [--benchmark_NAME[=VALUE]...]
./bench.sh --fast|2|bench.sh: unknown argument: --fast
./bench.sh --benchmark_filtr=charge|2|bench.sh: unknown benchmark flag: --benchmark_filtr=charge
./bench.sh --benchmark_repetitions|2|bench.sh: --benchmark_repetitions needs a value: --benchmark_repetitions=VALUE
./bench.sh --benchmark_filter=charge --x|2|bench.sh: unknown argument: --x
sh scripts/prepare.sh --help|0|prepare.sh --again COMMAND [--or "PACKAGES" OTHER] PACKAGE...: what ./build.sh, ./test.sh and
sh scripts/prepare.sh --again|2|prepare.sh --again COMMAND [--or "PACKAGES" OTHER] PACKAGE...: what ./build.sh, ./test.sh and
sh scripts/prepare.sh --again ./x.sh --or|2|prepare.sh --again COMMAND [--or "PACKAGES" OTHER] PACKAGE...: what ./build.sh, ./test.sh and
sh scripts/prepare.sh --again ./x.sh|2|prepare.sh --again COMMAND [--or "PACKAGES" OTHER] PACKAGE...: what ./build.sh, ./test.sh and
sh scripts/prepare.sh --frobnicate zip|2|prepare.sh: unknown argument: --frobnicate
sh scripts/build-preset.sh --help x|0|build-preset.sh SCRIPT PRESET [-DNAME=VALUE...]: configures the tree of CMakePresets.json's
sh scripts/build-preset.sh ./x.sh|2|build-preset.sh SCRIPT PRESET [-DNAME=VALUE...]: configures the tree of CMakePresets.json's
sh scripts/build-preset.sh ./x.sh native --fresh|2|build-preset.sh: not a cache setting: --fresh
sh scripts/build-preset.sh --fresh native|2|build-preset.sh: unknown option: --fresh
sh scripts/check-cmake.sh --help|0|cmakeMinimumRequired of PRESETS (CMakePresets.json) needs. Without a cmake it says nothing:
sh scripts/check-cmake.sh --frobnicate|2|check-cmake.sh: unknown option: --frobnicate
sh scripts/check-cmake.sh a.json b.json|2|cmakeMinimumRequired of PRESETS (CMakePresets.json) needs. Without a cmake it says nothing:
sh tests/harness/check-complete.sh|2|Usage: check-complete.sh [--skipped FILE] [-R PATTERN] SOURCE JUNIT REGISTERED
sh tests/harness/check-complete.sh --help|0|Usage: check-complete.sh [--skipped FILE] [-R PATTERN] SOURCE JUNIT REGISTERED
sh tests/harness/check-complete.sh --listed-only . a b|2|check-complete.sh: unknown option: --listed-only
sh tests/harness/tree-state.sh|2|Usage: tree-state.sh DIR
sh tests/harness/tree-state.sh --help|0|Usage: tree-state.sh DIR
sh tests/harness/tree-state.sh --all .|2|tree-state.sh: unknown option: --all
sh tests/harness/explain-failures.sh|2|Usage: explain-failures.sh FAILED_LOG
sh tests/harness/explain-failures.sh --help|0|Usage: explain-failures.sh FAILED_LOG
sh tests/harness/explain-failures.sh --quiet log|2|explain-failures.sh: unknown option: --quiet
sh tests/harness/expect-fail.sh|2|Usage: expect-fail.sh [--] MESSAGE COMMAND...
sh tests/harness/expect-fail.sh --help|0|Usage: expect-fail.sh [--] MESSAGE COMMAND...
sh tests/harness/expect-fail.sh --quiet message false|2|expect-fail.sh: unknown option: --quiet
sh tests/harness/plant.sh --help|0|usage: plant.sh PLANT TREE CHECK [ARG...]
sh tests/harness/plant.sh tests/scripts/planted/cases/unguarded.sed .|2|usage: plant.sh PLANT TREE CHECK [ARG...]
sh tests/harness/plant.sh --dry-run x . true|2|plant.sh: unknown option: --dry-run
sh tests/harness/fixed-layout.sh --help|0|Usage: fixed-layout.sh [--] COMMAND...
sh tests/harness/fixed-layout.sh --aslr true|2|fixed-layout.sh: unknown option: --aslr
sh packaging/make-dist.sh --help|0|Usage: make-dist.sh BUILD DIST
sh packaging/make-dist.sh|2|Usage: make-dist.sh BUILD DIST
sh packaging/make-dist.sh --frob X|2|make-dist.sh: unknown option: --frob
sh packaging/make-zip.sh --help|0|Usage: SOURCE_DIR=SOURCE make-zip.sh OUT.zip CampUpkeep.asi VERSION
sh packaging/make-zip.sh --frob a b|2|make-zip.sh: unknown option: --frob
sh packaging/make-zip.sh out.zip asi 1.0.0|2|make-zip.sh: SOURCE_DIR is not set: set it to the source folder
sh tests/docs/check-docs.sh wine-run runner dll|2|usage: check-docs.sh WINE_RUN RUNNER DLL DOC...
sh tests/docs/check-docs.sh wine-run runner dll no-such-readme.md|2|check-docs.sh: cannot read no-such-readme.md
sh tests/release/check-dist.sh packaging/make-dist.sh build|2|usage: check-dist.sh MAKE_DIST BUILD DLL ZIP
sh tests/release/check-dist-folder.sh dist dll|2|usage: check-dist-folder.sh DIST DLL ZIP
sh tests/release/dist-interrupt-test.sh packaging/make-dist.sh build|2|usage: dist-interrupt-test.sh MAKE_DIST BUILD SOURCE
sh tests/release/check-zip.sh cmake zip dll|2|usage: check-zip.sh CMAKE ZIP DLL SOURCE VERSION
sh tests/release/check-zip-version.sh cmake dll|2|usage: check-zip-version.sh CMAKE DLL SOURCE VERSION...
sh tests/release/check-reproducible.sh|2|check-reproducible.sh: no such step: (none)
sh tests/release/check-reproducible.sh --help|0|Usage: check-reproducible.sh build first|second SOURCE [-DNAME=VALUE...]
sh tests/release/check-reproducible.sh build third .|2|check-reproducible.sh: a build is first or second, not third
sh tests/release/check-reproducible.sh pair missing|2|check-reproducible.sh: pair takes SOURCE, a folder
sh tests/release/planted/reproducible-build/other-build.sh|2|usage: other-build.sh vary second FIRST SOURCE
sh tests/release/zip-faults-test.sh cmake|2|usage: zip-faults-test.sh CHECK_ZIP CMAKE ZIP DLL SOURCE VERSION
sh tests/release/make-dist-arguments-test.sh packaging/make-dist.sh|2|usage: make-dist-arguments-test.sh MAKE_DIST BUILD
sh tests/release/check-version.sh dll 1.0.0|2|usage: check-version.sh WINDRES DLL STRINGS
sh tests/wine/malformed.sh wine-run runner|2|usage: malformed.sh WINE_RUN RUNNER PLUGIN TABLE
sh tests/wine/verdict.sh|2|Usage: sh verdict.sh COMMAND...
sh tests/wine/verdict.sh --help|0|Usage: sh verdict.sh COMMAND...
sh tests/wine/verdict.sh --frobnicate|2|verdict.sh: unknown option: --frobnicate
sh packaging/make-zip.sh out.txt asi 1.0.0|2|make-zip.sh: out.txt is not a .zip
sh tests/release/planted/dist.arguments/deletes-dist.sh BUILD DIST|2|only for make-dist-arguments-test.sh
sh tests/release/planted/dist/every-zip.sh build somewhere|2|only for check-dist.sh's own dist-check/dist
sh tests/release/planted/dist/wrong-sum.sh build somewhere|2|only for check-dist.sh's own dist-check/dist
sh tests/release/planted/dist/stale-zip.sh build somewhere|2|only for check-dist.sh's own dist-check/dist
sh tests/release/planted/dist.interrupts/in-place.sh build somewhere|2|only for dist-interrupt-test.sh
sh tests/release/planted/dist.interrupts/unshielded-swap.sh build somewhere|2|only for dist-interrupt-test.sh
sh tests/wine/fee-table.sh wine-run runner dll|2|usage: fee-table.sh WINE_RUN RUNNER DLL TABLE [ROW]
sh tests/fuzz/run-fuzzer.sh 10 fuzzer|2|usage: run-fuzzer.sh [--table FILE] RUNS FUZZER SEEDS ARGS...
sh tests/harness/fixed-layout.sh|2|Usage: fixed-layout.sh [--] COMMAND...
.ci/run|-|the CI's own entry: it takes no arguments and runs ./test.sh
sh scripts/build-lock.sh|-|sourced by ./build.sh, ./test.sh and ./bench.sh, once their arguments are checked
sh tests/scripts/cases.sh|-|sourced by the self-tests
sh tests/harness/source-files.sh|-|sourced by ./test.sh, tree-state.sh and the checks that look for the source's files
sh tests/harness/report.sh|-|sourced by each check of the harness, once its arguments are checked
sh tests/wine/wine-run.sh.in|-|a template: CMake makes build/windows/wine-run.sh of it, which passes its arguments to Wine
sh tests/scripts/standins.sh|2|usage: standins.sh BIN
sh tests/pe/bound-names.sh|2|usage: bound-names.sh DEF
sh tests/pe/check-imports.sh objdump dll|2|usage: check-imports.sh OBJDUMP DLL DEF
sh tests/pe/check-mangling.sh clang api|2|usage: check-mangling.sh CLANGXX HOST_API DEF
sh tests/wine/wrong-runs.sh wine-run runner dll table|2|usage: wrong-runs.sh WINE_RUN RUNNER PLUGIN TABLE NAME
sh tests/fuzz/run-fuzzer-test.sh|2|usage: run-fuzzer-test.sh SETTINGS_SEEDS [RUN_FUZZER]
TABLE
finish "every script's --help and wrong arguments handled, calling nothing"
