#!/bin/sh
# planted-coverage-test.sh SOURCE [FILE...]: every failure the harness can report is the expected
# message of a planted fault. It reads the harness's sources under SOURCE (and each FILE, a source
# of either kind below, named by its extension) and takes from each failure report its fixed
# text: the longest run of plain text between the parts that vary (format directives, escapes,
# expansions, code), less the spaces, colons and brackets at its ends, and 8 characters or more. A failure report is, in C++, a call fail("...") (the runner), breach("...")
# (the simulated host), differ("...") (the script fuzzer), or a printf of a "FAIL..." line or of
# a fuzzer's report to stderr; in a shell script, a call bad "..." (each check script reports its
# failures through a function bad). Each fixed text must be part of some expected message: a
# line "# expect: ..." or "// expect: ..." of a file in tests/*/planted/, a row's line of
# tests/wine/wrong-runs.txt or tests/wine/malformed.txt, a row's message of
# tests/release/zip-faults-test.sh, or a fuzzer's PLANTS row. The exceptions, each with why, are
# the table at the end; an exception that matches no failure report fails too.
set -u
case ${1:-} in
  --help | -h)
    echo "usage: planted-coverage-test.sh SOURCE [FILE...]"
    exit 0
    ;;
  -*) echo "planted-coverage-test.sh: unknown option: $1" >&2; exit 2 ;;
esac
if [ $# -lt 1 ] || [ ! -d "$1" ]; then
  echo "usage: planted-coverage-test.sh SOURCE [FILE...]" >&2
  exit 2
fi
src=$1
shift
cd "$src" || exit 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The expected messages, one a line.
{
  for file in tests/*/planted/* tests/*/planted/*/*; do
    [ -f "$file" ] && sed -n 's/^\(#\|\/\/\) expect: //p' "$file"
  done
  grep -v '^#' tests/wine/wrong-runs.txt | cut -d '|' -f 3
  grep -v '^#' tests/wine/malformed.txt | cut -d '|' -f 2-
  sed -n "/<<'TABLE'\$/,/^TABLE\$/p" tests/release/zip-faults-test.sh | sed '1d; $d' | cut -d '|' -f 2-
  LC_ALL=C grep -ho '"[a-z-]*|[^"]*\(\\"[^"]*\)*"' tests/fuzz/CMakeLists.txt | sed 's/^"[^|]*|//; s/"$//'
} >"$work/expected"

# FILE<tab>LINE<tab>FIXED TEXT of each failure report of FILE: C++ (the literals of the line
# that calls or prints, or of the next line if it holds none) or shell (the text after bad ").
reports() {  # FILE cpp|sh
  LC_ALL=C awk -v kind="$2" '
    function longest(text, cut,   n, parts, i, best) {
      n = split(text, parts, cut)
      best = ""
      for (i = 1; i <= n; i++) {
        sub(/^[ \t:)]+/, "", parts[i]); sub(/[ \t:(]+$/, "", parts[i])
        if (length(parts[i]) > length(best)) best = parts[i]
      }
      return best
    }
    function literals(line,   out) {
      out = ""
      while (match(line, /"([^"\\]|\\.)*"/)) {
        out = out "\001" substr(line, RSTART + 1, RLENGTH - 2)
        line = substr(line, RSTART + RLENGTH)
      }
      return out
    }
    function report(at, text) {
      print FILENAME "\t" at "\t" text
    }
    kind == "cpp" && pending {
      report(pending, longest(literals($0), "\001|%[-+ 0-9.]*[a-z]+|\\\\."))
      pending = 0
    }
    # The body of a report function prints what its callers give it: it is no report itself.
    kind == "cpp" && /void (fail|breach|differ)\(/ { body = !/;[ \t]*$/; next }
    body { if (/^}/) body = 0; next }
    kind == "cpp" && /(^|[^A-Za-z_:])(fail|breach|differ)\(/ ||
    kind == "cpp" && /"FAIL/ ||
    kind == "cpp" && /fprintf\(stderr,/ && !/usage: / {
      text = literals($0)
      if (text == "") { pending = FNR; next }
      report(FNR, longest(text, "\001|%[-+ 0-9.]*[a-z]+|\\\\."))
    }
    kind == "sh" && /(^|[^A-Za-z_])bad "/ {
      text = $0; sub(/.*(^|[^A-Za-z_])bad "/, "", text)
      # Commands and arithmetic first, as they may hold quotes of their own.
      gsub(/\$\(\([^)]*\)\)|\$\([^)]*\)/, "\001", text)
      if (match(text, /([^"\\]|\\.)*/)) text = substr(text, RSTART, RLENGTH)
      report(FNR, longest(text, "\001|\\$[{][^}]*[}]|\\$[A-Za-z0-9_#?*@]+|\\\\."))
    }
  ' "$1"
}
{
  for file in tests/wine/scenario.cpp tests/wine/scenario_file.cpp tests/wine/faults.cpp \
    tests/wine/watchdog.cpp tests/harness/sim.cpp tests/fuzz/script_fuzz.cpp \
    tests/fuzz/settings_fuzz.cpp; do
    reports "$file" cpp
  done
  for file in tests/release/*.sh tests/pe/*.sh tests/docs/check-docs.sh tests/wine/verdict.sh; do
    reports "$file" sh
  done
  for file in "$@"; do
    case $file in
      *.sh) reports "$file" sh ;;
      *) reports "$file" cpp ;;
    esac
  done
} >"$work/reports"
[ -s "$work/reports" ] || { echo "planted-coverage: no failure report found"; exit 1; }

# FILE|FIXED TEXT|why no planted fault proves it.
cat >"$work/exempt" <<'EXEMPT'
tests/fuzz/script_fuzz.cpp|a freshly loaded module has fee|proven by fuzz.script.catches.start-fee, whose message pins the model's side after the module's values: "the model says 5001, 0 and -1"
tests/wine/scenario.cpp|FAIL: cannot make a game folder in the current folder|needs a run in a folder that Wine may not write in; no planted fault yet
tests/wine/scenario.cpp|FreeLibrary failed|FreeLibrary fails only on a handle that is no loaded module, and the runner frees only the one it loaded
tests/release/check-dist-folder.sh|dist/CampUpkeep.asi is not the DLL in the zip|only a zip that is not this build's can hold another DLL, and that fails first as "is not the zip this build made" (release.dist.catches.stale-zip), which it then follows
tests/release/zip-faults-test.sh|the fault changed nothing|the zip-faults player's own failure: its rows are a table inside it, and it takes no other table in which to plant a row that changes nothing
tests/release/zip-faults-test.sh|expected it to fail with|the zip-faults player's own failure, for a row whose fault check-zip.sh passes: as above, it takes no other table to plant such a row in
tests/pe/check-mangling.sh|the .def binds|proven by pe.host-names.catches.misspelt-def, whose message is the misspelt name that follows this heading on a line of its own
EXEMPT

status=0
count=0
tab=$(printf '\t')
while IFS=$tab read -r file line text; do
  count=$((count + 1))
  if [ ${#text} -lt 8 ]; then
    # A few characters are in some message or other, and so would prove nothing.
    echo "planted-coverage: $file:$line: a failure report whose fixed text (\"$text\") is too" \
      "short to look for"
    status=1
  elif grep -qF -- "$text" "$work/expected"; then
    :
  elif grep -qxF -- "$file|$text" "$work/exempt.keys" 2>/dev/null ||
    cut -d '|' -f 1-2 "$work/exempt" | grep -qxF -- "$file|$text"; then
    printf '%s|%s\n' "$file" "$text" >>"$work/exempted"
  else
    echo "planted-coverage: $file:$line: no planted fault's expected message holds \"$text\""
    status=1
  fi
done <"$work/reports"
# An exception that no report needs any longer is named, so that none stays by mistake.
while IFS='|' read -r file text why; do
  [ -n "$file" ] || continue
  grep -qxF -- "$file|$text" "$work/exempted" 2>/dev/null || {
    echo "planted-coverage: the exception \"$text\" of $file matches no unproven report: drop it"
    status=1
  }
  : "$why"
done <"$work/exempt"
[ $status = 0 ] || exit 1
echo "planted-coverage: each of the $count failure reports is proven by a planted fault" \
  "(but $(grep -c . "$work/exempt") exceptions, each with its reason)"
