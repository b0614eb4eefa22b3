#!/bin/sh
# planted-coverage-test.sh SOURCE [FILE...]: every failure the harness can report is the expected
# message of a planted fault of its own check. It finds the harness's sources in SOURCE by
# itself: every file that source-files.sh lists under tests/, but for the planted faults, C++
# by its extension (.cpp, .h), shell by its extension (.sh, .sh.in) or first line; and reads
# each FILE too, a source of either kind, named by its extension. From each failure report it
# takes its fixed text: the longest run of plain text between the parts that vary (format
# directives, escapes, expansions, code), less the spaces, colons and brackets at its ends, and
# 8 characters or more. A failure report is, in C++, a call fail("...") (the runner),
# breach("...") (the simulated host), differ("...") (the script fuzzer), or a printf of a
# "FAIL..." line or of a fuzzer's report to stderr; in a shell script, a call bad "..." (each
# check script reports its failures through a function bad). Each fixed text must be part of an
# expected message of its own tier, the folder tests/TIER/ its source is in (tests/harness/:
# wine, whose stand-in host runs its simulated host): a line "# expect: ..." or
# "// expect: ..." of a file in tests/TIER/planted/, a row's line of tests/wine/wrong-runs.txt or
# tests/wine/malformed.txt, a row's message of tests/release/zip-faults-test.sh, or of
# tests/fuzz/plants.txt (the fuzzers' plants). A source or table it cannot read, or that
# yields nothing, fails it. The exceptions, each with why, are the table at the end; an
# exception that matches no failure report fails too.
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
caller=$PWD  # a relative FILE is the caller's
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$(dirname "$0")/cases.sh"
# shellcheck disable=SC1091 # source-files.sh is checked on its own
. "$(dirname "$0")/../harness/source-files.sh"
sandbox "$src"
work=$SANDBOX
cd "$src" || exit 2
tab=$(printf '\t')
stop() {
  echo "planted-coverage: $*"
  exit 1
}
tier() {  # FILE: the tier whose planted faults prove its reports
  case $1 in
    "$PWD"/*) set -- "${1#"$PWD"/}" ;;
  esac
  case $1 in
    tests/harness/*) echo wine ;;
    tests/*/*) set -- "${1#tests/}"; echo "${1%%/*}" ;;
  esac
}

# The expected messages, TIER<tab>MESSAGE a line: the planted faults' ...
for file in tests/*/planted/* tests/*/planted/*/*; do
  [ -f "$file" ] || continue
  sed -n "s/^\(#\|\/\/\) expect: /$(tier "$file")$tab/p" "$file" >>"$work/expected" ||
    stop "cannot read $file"
done
[ -s "$work/expected" ] || stop "no planted fault in tests/*/planted/ says what it expects"
# ... and the rows of the tables: TIER FILE COMMAND..., COMMAND printing the messages of FILE.
table() {
  set -- "$1" "$2" "$3"
  [ -r "$2" ] || stop "cannot read $2"
  sh -c "$3" <"$2" | grep . | sed "s/^/$1$tab/" >"$work/table"
  [ -s "$work/table" ] || stop "$2 yields no expected message"
  cat "$work/table" >>"$work/expected"
}
table wine tests/wine/wrong-runs.txt "grep -v '^#' | cut -d '|' -f 3"
table wine tests/wine/malformed.txt "grep -v '^#' | cut -d '|' -f 2-"
table release tests/release/zip-faults-test.sh \
  "sed -n \"/<<'TABLE'\\\$/,/^TABLE\\\$/p\" | sed '1d; \$d' | cut -d '|' -f 2-"
table fuzz tests/fuzz/plants.txt "grep -v '^#' | cut -d '|' -f 3-"

# FILE<tab>LINE<tab>FIXED TEXT of each failure report of FILE: C++ (the literals of the line
# that calls or prints, or of the next line if it holds none) or shell (the text after bad ").
reports() {  # FILE cpp|sh
  [ -r "$1" ] || stop "cannot read $1"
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
    # A call, as a command of its own: not a comment, nor a pattern that looks for one.
    kind == "sh" && !/^[ \t]*#/ && /(^|[ \t;&|{(])bad "/ {
      text = $0; sub(/.*(^|[ \t;&|{(])bad "/, "", text)
      # Commands and arithmetic first, as they may hold quotes of their own.
      gsub(/\$\(\([^)]*\)\)|\$\([^)]*\)/, "\001", text)
      if (match(text, /([^"\\]|\\.)*/)) text = substr(text, RSTART, RLENGTH)
      report(FNR, longest(text, "\001|\\$[{][^}]*[}]|\\$[A-Za-z0-9_#?*@]+|\\\\."))
    }
  ' "$1" >>"$work/reports" || stop "cannot read $1"
}
: >"$work/reports"
# The sources: the source's files (source-files.sh) under tests/ but the planted faults, then
# each FILE.
{ source_files . | grep '^tests/' || :; } >"$work/tracked"
while IFS= read -r file; do
  case $file in
    tests/*/planted/*) ;;
    *.cpp | *.h) echo "cpp$tab$file" ;;
    *.sh | *.sh.in) echo "sh$tab$file" ;;
    *) head -n 1 "$file" 2>/dev/null | grep -qE '^#! */(usr/)?bin/(env +)?(ba)?sh' &&
      echo "sh$tab$file" ;;
  esac
done <"$work/tracked" >"$work/sources"
[ -s "$work/sources" ] || stop "source-files.sh finds no harness source in $src"
for file; do
  # By its path from SOURCE, where it has one, for its tier.
  file=$(cd "$caller" && cd "$(dirname "$file")" && pwd)/$(basename "$file") || exit 2
  case $file in
    *.sh) echo "sh$tab$file" ;;
    *) echo "cpp$tab$file" ;;
  esac
done >>"$work/sources"
while IFS=$tab read -r kind file; do reports "$file" "$kind"; done <"$work/sources"
[ -s "$work/reports" ] || stop "no failure report found"

# FILE|FIXED TEXT|why no planted fault proves it.
cat >"$work/exempt" <<'EXEMPT'
tests/fuzz/script_fuzz.cpp|a freshly loaded module has fee|proven by fuzz.script.catches.start-fee, whose message pins the model's side after the module's values: "the model says 5001, 0 and -1"
tests/wine/scenario.cpp|FAIL: cannot make a game folder in the current folder|needs a run in a folder that Wine may not write in; no planted fault yet
tests/wine/scenario.cpp|FreeLibrary failed|FreeLibrary fails only on a handle that is no loaded module, and the runner frees only the one it loaded
tests/release/check-dist-folder.sh|dist/CampUpkeep.asi is not the DLL in the zip|only a zip that is not this build's can hold another DLL, and that fails first as "is not the zip this build made" (release.dist.catches.stale-zip), which it then follows
tests/release/zip-faults-test.sh|the fault changed nothing|the zip-faults player's own failure: its rows are a table inside it, and it takes no other table in which to plant a row that changes nothing
tests/fuzz/script_fuzz.cpp|protocol breach|the simulated host's breaches, proven under Wine (wine.catches.breach_*, the same sim.cpp); the script fuzzer plays only the real plug-in, which breaks no rule
tests/fuzz/settings_seeds.cpp|settings_seeds|what follows it is the table reader's message, proven by native.catches.settings_cases_*; a table it cannot read fails the build
tests/pe/check-mangling.sh|the .def binds|proven by pe.host-names.catches.misspelt-def, whose message is the misspelt name that follows this heading on a line of its own
EXEMPT

status=0
count=0
while IFS=$tab read -r file line text; do
  count=$((count + 1))
  if [ ${#text} -lt 8 ]; then
    # A few characters are in some message or other, and so would prove nothing.
    echo "planted-coverage: $file:$line: a failure report whose fixed text (\"$text\") is too" \
      "short to look for"
    status=1
  elif grep "^$(tier "$file")$tab" "$work/expected" | cut -f 2- | grep -qF -- "$text"; then
    :
  elif cut -d '|' -f 1-2 "$work/exempt" | grep -qxF -- "$file|$text"; then
    printf '%s|%s\n' "$file" "$text" >>"$work/exempted"
  else
    echo "planted-coverage: $file:$line: no planted fault of tests/$(tier "$file")/ holds" \
      "\"$text\""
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
