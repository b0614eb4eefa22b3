#!/bin/sh
# planted-coverage-test.sh SOURCE [FILE...]: every failure the harness can report is the expected
# message of a planted fault, or of a failing case of a self-test, of its own check. It finds the
# harness's sources in SOURCE by itself: every file that source-files.sh lists under tests/, but
# for the planted faults, and test.sh and scripts/*.sh (the product's own scripts: read, so that
# a report of the form there would need its proof too, though what they print now is a desk that
# cannot build, a missing tool or package or an old CMake, which stops them where it says why,
# and no check's failure); C++ by its extension (.cpp, .h), shell scripts as source-files.sh's
# shell_scripts finds them (by name or first line); and reads each FILE too, a source of either
# kind, named by its extension. From each failure report it takes its fixed text: the longest
# run of plain text between the parts that vary (format directives, escapes, expansions, code),
# less the spaces, colons and brackets at its ends, and 8 characters or more; a first run that
# is only a name and a colon, a script's prefix, counts only where no other run is that long. A
# failure report is, in C++, a call fail("...") (the runner), breach("...") (the simulated
# host), differ("...") (the script fuzzer), or a printf of a "FAIL..." line or of a fuzzer's
# report to stderr; in a shell script, a call bad "..." of the one report form,
# tests/harness/report.sh, which fails the check as it prints. A shell script with a function
# bad of its own (in shell or in its awk), or that prints a failure and exits 1 in one line
# without the form, fails it. Each fixed text must be part of an expected message of its own
# tier, the folder tests/TIER/ its source is in (tests/harness/'s C++: wine, whose stand-in host
# runs its simulated host; its scripts, test.sh and scripts/: scripts, whose self-tests prove
# them): a line "# expect: ..." or "// expect: ..." of a file in tests/TIER/planted/, a row's
# line of tests/wine/wrong-runs.txt or tests/wine/malformed.txt, a row's message of
# tests/release/zip-faults-test.sh, or of tests/fuzz/plants.txt (the fuzzers' plants), or the
# LINE of a case of a self-test of the tier that must fail (expect STATUS LINE ..., STATUS not
# 0; or a row of its table that a loop plays through expect, read below). A shell script's
# report counts only the messages of its own checks: each folder of planted faults, table or
# self-test of which a message holds reports of that script and of no other source (the C++ of
# a tier, which all its checks run, counts them all). A source or table it cannot read, or that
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
tier() {  # FILE [cpp|sh]: the tier whose planted faults and self-tests prove its reports
  case $1 in
    "$PWD"/*) set -- "${1#"$PWD"/}" "${2:-}" ;;
  esac
  case $1 in
    tests/harness/*) if [ "${2:-}" = cpp ]; then echo wine; else echo scripts; fi ;;
    tests/*/*) set -- "${1#tests/}"; echo "${1%%/*}" ;;
    *) echo scripts ;;
  esac
}

# The expected messages, TIER<tab>CHECK<tab>MESSAGE a line, CHECK the folder of planted faults,
# the table or the self-test that the message is of: the planted faults' ...
for file in tests/*/planted/* tests/*/planted/*/*; do
  [ -f "$file" ] || continue
  check="$(tier "$file")$tab$(dirname "$file")$tab" \
    awk 'sub(/^(#|\/\/) expect: /, "") { print ENVIRON["check"] $0 }' "$file" >>"$work/expected" ||
    { bad "planted-coverage: cannot read $file"; exit; }
done
[ -s "$work/expected" ] ||
  { bad "planted-coverage: no planted fault in tests/*/planted/ says what it expects"; exit; }
# ... and the rows of the tables: TIER FILE COMMAND..., COMMAND printing the messages of FILE.
table() {
  set -- "$1" "$2" "$3"
  [ -r "$2" ] || { bad "planted-coverage: cannot read $2"; exit; }
  sh -c "$3" <"$2" | grep . | sed "s|^|$1$tab$2$tab|" >"$work/table"
  [ -s "$work/table" ] || { bad "planted-coverage: $2 yields no expected message"; exit; }
  cat "$work/table" >>"$work/expected"
}
table wine tests/wine/wrong-runs.txt "grep -v '^#' | cut -d '|' -f 3"
table wine tests/wine/malformed.txt "grep -v '^#' | cut -d '|' -f 2-"
table release tests/release/zip-faults-test.sh \
  "sed -n \"/<<'TABLE'\\\$/,/^TABLE\\\$/p\" | sed '1d; \$d' | cut -d '|' -f 2-"
table fuzz tests/fuzz/plants.txt "grep -v '^#' | cut -d '|' -f 3-"

# FILE<tab>TIER<tab>cpp|sh<tab>LINE<tab>KIND<tab>TEXT for what FILE holds, of these KINDs:
#   report   a failure report, TEXT its fixed text: in C++ the literals of the line that calls
#            or prints (or of the next line, if it holds none); in shell the text after bad ";
#   own      a function bad of a shell script's own (in shell, or in the awk it runs), which
#            tests/harness/report.sh alone defines, TEXT "function bad";
#   outside  a failure that a shell script prints and fails on in one line without the form
#            ("echo TEXT; exit 1", or printf), TEXT the fixed text of what it prints.
# And into $work/expected, TIER<tab>FILE<tab>LINE for each expect case of a shell script whose
# STATUS is not 0, as proof of the reports of its tier: a line expect STATUS "LINE" ..., or a
# row of the table that a loop while IFS='|' read -r NAME... plays through expect "$STATUS"
# "$LINE" (or expect DIGITS "$LINE"), the fields by their names, the rows the here-document
# after its done.
# In shell, what is in a comment, in a string in quotes (by the quotes of its own line) or in a
# here-document is read as none of these, but for a table's rows.
reports() {  # FILE cpp|sh
  [ -r "$1" ] || { bad "planted-coverage: cannot read $1"; exit; }
  LC_ALL=C awk -v kind="$2" -v tier="$(tier "$1" "$2")" -v expected="$work/expected" '
    # A first part that is only a name and a colon, the prefix that a script gives each of its
    # reports, is taken only where no other part is long enough.
    function longest(text, cut,   n, parts, i, best, named) {
      n = split(text, parts, cut)
      named = n > 1 && parts[1] ~ /^[A-Za-z0-9_.-]+:[ \t]*$/
      best = ""
      for (i = 1; i <= n; i++) {
        sub(/^[ \t:)]+/, "", parts[i]); sub(/[ \t:(]+$/, "", parts[i])
        if (i > 1 || !named) if (length(parts[i]) > length(best)) best = parts[i]
      }
      if (named && length(best) < 8 && length(parts[1]) > length(best)) best = parts[1]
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
    function report(at, what, text) {
      print FILENAME "\t" tier "\t" kind "\t" at "\t" what "\t" text
    }
    # The fixed text of a shell word that starts TEXT: a string in double quotes (commands and
    # arithmetic cut out first, as they may hold quotes of their own), or in single quotes.
    function fixed(text) {
      if (text ~ /^\047/) {
        text = substr(text, 2); sub(/\047.*/, "", text)
      } else {
        sub(/^"/, "", text)
        gsub(/\$\(\([^)]*\)\)|\$\([^)]*\)/, "\001", text)
        if (match(text, /([^"\\]|\\.)*/)) text = substr(text, RSTART, RLENGTH)
      }
      return longest(text, "\001|\\$[{][^}]*[}]|\\$[A-Za-z0-9_#?*@]+|\\\\.|%[-+ 0-9.]*[a-z]+")
    }
    # The text of a string in double quotes, as the shell reads it.
    function unquote(text) {
      gsub(/\\\\/, "\001", text); gsub(/\\"/, "\"", text); gsub(/\\\$/, "$", text)
      gsub(/\\`/, "`", text); gsub(/\001/, "\\", text)
      return text
    }
    # Whether what starts at AT on LINE is outside any string, in single or double quotes, that
    # the line opens before it (a backslash, outside single quotes, escapes what follows it).
    function unquoted(line, at,   i, c, quote) {
      quote = ""
      for (i = 1; i < at; i++) {
        c = substr(line, i, 1)
        if (quote == "\047") { if (c == "\047") quote = "" }
        else if (c == "\\") i++
        else if (quote == "\"") { if (c == "\"") quote = "" }
        else if (c == "\047" || c == "\"") quote = c
      }
      return quote == ""
    }
    # Whether LINE calls NAME, followed by what REST matches, as a command of its own: what stands
    # before it is no part of a word, and it is in no string. RSTART and RLENGTH span the call.
    function calls(line, name, rest) {
      if (!match(line, "(^|[^A-Za-z0-9_])" name rest)) return 0
      if (substr(line, RSTART, 1) != substr(name, 1, 1)) { RSTART++; RLENGTH-- }
      return unquoted(line, RSTART)
    }
    function proves(line) { print tier "\t" FILENAME "\t" line >>expected }
    function row(text,   n, f, i, status, line) {
      n = split(text, f, "|")
      status = status_at ? f[status_at] : status_is
      line = f[line_at]
      if (line_at == fields) for (i = line_at + 1; i <= n; i++) line = line "|" f[i]
      if (status ~ /^[0-9]+$/ && status != 0 && line != "") proves(line)
    }
    FNR == 1 { heredoc = ""; rows = 0; fields = 0 }
    kind == "cpp" && pending {
      report(pending, "report", longest(literals($0), "\001|%[-+ 0-9.]*[a-z]+|\\\\."))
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
      report(FNR, "report", longest(text, "\001|%[-+ 0-9.]*[a-z]+|\\\\."))
    }
    kind == "sh" && heredoc != "" {
      line = $0
      if (tabs) sub(/^\t+/, "", line)
      if (line == heredoc) heredoc = ""
      else if (rows) row($0)
      next
    }
    kind == "sh" && /^[ \t]*#/ { next }
    kind == "sh" {
      # A call, as a command of its own: not a pattern that looks for one.
      if (calls($0, "bad", " \"")) {
        text = substr($0, RSTART + RLENGTH - 1)
        report(FNR, "report", fixed(text))
      }
      if ((/^[ \t]*bad[ \t]*\(\)/ || /function[ \t]+bad[ \t]*\(/) &&
          FILENAME !~ /(^|\/)tests\/harness\/report\.sh$/)
        report(FNR, "own", "function bad")
      if (match($0, /(^|[^A-Za-z0-9_])(echo|printf)[ \t][^;]*;[ \t]*exit[ \t]+1([^0-9]|$)/) &&
          unquoted($0, RSTART + (substr($0, RSTART, 1) !~ /[ep]/))) {
        text = substr($0, RSTART, RLENGTH); sub(/^.*(echo|printf)[ \t]+/, "", text)
        report(FNR, "outside", fixed(text))
      }
      # A table loop: its fields by name, and which of them its expect takes.
      if (match($0, /while IFS=\047\|\047 read -r [A-Za-z_][A-Za-z0-9_ ]*/)) {
        fields = split(substr($0, RSTART + 22, RLENGTH - 22), name, " ")
        split("", at)
        for (i = 1; i <= fields; i++) at[name[i]] = i
        status_at = line_at = 0; status_is = ""
      }
      if (fields && calls($0, "expect", " +(\"\\$\\{?[A-Za-z_][A-Za-z0-9_]*\\}?\"|[0-9]+) +\"\\$\\{?[A-Za-z_][A-Za-z0-9_]*\\}?\"")) {
        call = substr($0, RSTART, RLENGTH); sub(/^[^e]*expect +/, "", call)
        split(call, arg, / +/)
        gsub(/["${}]/, "", arg[1]); gsub(/["${}]/, "", arg[2])
        status_is = arg[1] ~ /^[0-9]+$/ ? arg[1] : ""
        status_at = status_is == "" ? at[arg[1]] + 0 : 0
        line_at = at[arg[2]] + 0
      }
      # A case of its own.
      if (calls($0, "expect", " +[0-9]+ +(\"([^\"\\\\]|\\\\.)*\"|\047[^\047]*\047)")) {
        call = substr($0, RSTART, RLENGTH); sub(/^[^e]*expect +/, "", call)
        status = call; sub(/ .*/, "", status)
        text = call; sub(/^[0-9]+ +/, "", text)
        quote = substr(text, 1, 1); text = substr(text, 2, length(text) - 2)
        if (quote == "\"") text = unquote(text)
        if (status != 0 && text != "") proves(text)
      }
      # A here-document from here on: the table of the loop that it ends, or nothing to read.
      if (match($0, /<<-?[ \t]*[\047"]?[A-Za-z_][A-Za-z0-9_]*/) && unquoted($0, RSTART)) {
        heredoc = substr($0, RSTART, RLENGTH); tabs = heredoc ~ /^<<-/
        sub(/^<<-?[ \t]*[\047"]?/, "", heredoc)
        rows = 0
        if (/^[ \t]*done[ \t]*</) {
          rows = fields && line_at && (status_at || status_is != "")
          fields = 0
        }
      }
    }
  ' "$1" >>"$work/reports" || { bad "planted-coverage: cannot read $1"; exit; }
}
: >"$work/reports"
# The sources: the source's files (source-files.sh) under tests/ but the planted faults, test.sh
# and scripts/*.sh, the C++ by its extension and the shell scripts as shell_scripts finds them;
# then each FILE.
harness() { grep -E '^(tests/|test\.sh$|scripts/[^/]*\.sh$)' | grep -v '^tests/[^/]*/planted/'; }
{
  source_files . | harness | grep -E '\.(cpp|h)$' | sed "s/^/cpp$tab/"
  shell_scripts . | harness | sed "s/^/sh$tab/"
} >"$work/sources"
# The harness is tests/: test.sh and scripts/ alone are not it.
grep -q "${tab}tests/" "$work/sources" ||
  { bad "planted-coverage: source-files.sh finds no harness source in $src"; exit; }
for file; do
  # By its path from SOURCE, where it has one, for its tier.
  file=$(cd "$caller" && cd "$(dirname "$file")" && pwd)/$(basename "$file") || exit 2
  case $file in
    *.sh) echo "sh$tab$file" ;;
    *) echo "cpp$tab$file" ;;
  esac
done >>"$work/sources"
while IFS=$tab read -r kind file; do reports "$file" "$kind"; done <"$work/sources"
[ -s "$work/reports" ] || { bad "planted-coverage: no failure report found"; exit; }

# FILE|FIXED TEXT|why no planted fault proves it.
cat >"$work/exempt" <<'EXEMPT'
tests/wine/scenario.cpp|FAIL: cannot make a game folder in the current folder|needs a run in a folder that Wine may not write in; no planted fault yet
tests/wine/scenario.cpp|FreeLibrary failed|FreeLibrary fails only on a handle that is no loaded module, and the runner frees only the one it loaded
tests/release/check-dist-folder.sh|dist/CampUpkeep.asi is not the DLL in the zip|only a zip that is not this build's can hold another DLL, and that fails first as "is not the zip this build made" (release.dist.catches.stale-zip), which it then follows
tests/release/zip-faults-test.sh|FAILED: the fault changed nothing|the zip-faults player's own failure: its rows are a table inside it, and it takes no other table in which to plant a row that changes nothing
tests/fuzz/script_fuzz.cpp|protocol breach|the simulated host's breaches, proven under Wine (wine.catches.breach_*, the same sim.cpp); the script fuzzer plays only the real plug-in, which breaks no rule
tests/fuzz/settings_seeds.cpp|settings_seeds|what follows it is the table reader's message, proven by native.catches.settings_cases_*; a table it cannot read fails the build
tests/pe/check-mangling.sh|the .def binds|proven by pe.host-names.catches.misspelt-def, whose message is the misspelt name that follows this heading on a line of its own
tests/wine/fee-table.sh|, but|the row's name and what its run got both vary: proven by the settings player's planted rows, each "NAME, but: WHAT" (wine.settings_table.catches.NoFile and the rest)
tests/scripts/cases.sh|FAILED|fail_case's own body: its text is its caller's, a case of a self-test that failed its own way; that it fails the test, from $(...) too, is proven by cases-test.sh and scripts.cases.catches.unmarked
scripts/build-lock.sh|flock is missing: apt-get install util-linux|a product script's own error, not a check's: ./build.sh and ./bench.sh take the lock too, and a build takes nothing from tests/; it exits where it says why
EXEMPT

# Which reports each expected message holds: a message that holds those of one source alone
# makes the check it is of (its folder of planted faults, table or self-test) one of that
# source's. A shell script's report is proven by a message of its tier that holds its fixed
# text and is of one of its own checks; the C++ of a tier, which all its checks run, by any of
# the tier. FILE<tab>TIER<tab>LINE<tab>KIND<tab>VERDICT<tab>OTHER CHECKS<tab>TEXT, VERDICT
# proven, other (held only by the messages of OTHER CHECKS) or none.
LC_ALL=C awk -F '\t' '
  FNR == NR { n++; etier[n] = $1; echeck[n] = $2; emsg[n] = substr($0, length($1 $2) + 3); next }
  {
    r++; rfile[r] = $1; rtier[r] = $2; rlang[r] = $3; rline[r] = $4; rkind[r] = $5
    rtext[r] = substr($0, length($1 $2 $3 $4 $5) + 6)
  }
  END {
    for (i = 1; i <= r; i++) {
      if (rkind[i] != "report" || length(rtext[i]) < 8) continue
      for (e = 1; e <= n; e++) {
        if (etier[e] != rtier[i] || !index(emsg[e], rtext[i])) continue
        held[i] = held[i] SUBSEP e
        if (!((e, rfile[i]) in seen)) { seen[e, rfile[i]] = 1; sources[e]++; source[e] = rfile[i] }
      }
    }
    for (e = 1; e <= n; e++) if (sources[e] == 1) own[echeck[e], source[e]] = 1
    for (i = 1; i <= r; i++) {
      verdict = "none"; others = ""
      k = split(substr(held[i], 2), es, SUBSEP)
      for (j = 1; j <= k; j++) {
        c = echeck[es[j]]
        if (rlang[i] == "cpp" || (c, rfile[i]) in own) verdict = "proven"
        else if (!((i, c) in named)) {
          named[i, c] = 1; others = others (others == "" ? "" : ", ") c
        }
      }
      if (verdict == "none" && others != "") verdict = "other"
      print rfile[i] "\t" rtier[i] "\t" rline[i] "\t" rkind[i] "\t" verdict "\t" \
        (others == "" ? "-" : others) "\t" rtext[i]
    }
  }' "$work/expected" "$work/reports" >"$work/judged" || exit 2

count=0
while IFS=$tab read -r file tier line kind verdict others text; do
  [ "$kind" = report ] && count=$((count + 1))
  if [ "$verdict" = proven ]; then
    :
  elif cut -d '|' -f 1-2 "$work/exempt" | grep -qxF -- "$file|$text"; then
    printf '%s|%s\n' "$file" "$text" >>"$work/exempted"
  elif [ "$kind" = own ]; then
    bad "planted-coverage: $file:$line: a function bad of its own: a check reports through" \
      "tests/harness/report.sh's, which fails it"
  elif [ "$kind" = outside ]; then
    bad "planted-coverage: $file:$line: a failure reported outside tests/harness/report.sh:" \
      "\"$text\" (bad TEXT; exit, which fails the check)"
  elif [ ${#text} -lt 8 ]; then
    # A few characters are in some message or other, and so would prove nothing.
    bad "planted-coverage: $file:$line: a failure report whose fixed text (\"$text\") is too" \
      "short to look for"
  elif [ "$verdict" = other ]; then
    bad "planted-coverage: $file:$line: only the planted faults or cases of other checks" \
      "($others) hold \"$text\": a report is proven by one of its own check"
  else
    bad "planted-coverage: $file:$line: no planted fault of tests/$tier/ holds \"$text\""
  fi
done <"$work/judged"
# An exception that no report needs any longer is named, so that none stays by mistake.
while IFS='|' read -r file text why; do
  [ -n "$file" ] || continue
  grep -qxF -- "$file|$text" "$work/exempted" 2>/dev/null ||
    bad "planted-coverage: the exception \"$text\" of $file matches no unproven report: drop it"
  : "$why"
done <"$work/exempt"
passing || exit
echo "planted-coverage: each of the $count failure reports is proven by a planted fault" \
  "(but $(grep -c . "$work/exempt") exceptions, each with its reason)"
