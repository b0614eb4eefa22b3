# shellcheck shell=sh
# report.sh, sourced by each check of the harness once its arguments are checked: the one way a
# check reports a failure, so that a failure can never be printed without failing the check.
#
# bad TEXT...: prints TEXT (the words joined by spaces, as they are, and a line end) on standard
# output, where "bad ... >&2" sends it elsewhere, and fails the check: however the script then
# ends (its own exit 0, its last command, the end of the file), its exit status is not 0. That
# holds also when bad is called in a subshell (a loop at the end of a pipeline, $(...), ( )),
# whose variables the script never sees: the mark is a file made here and unlinked at once,
# written through file descriptor 7, which every subshell shares, so that nothing is left in
# TMPDIR however the script ends. bad returns 0, so that a check goes on to report the rest, also
# under set -e; "bad ...; exit" stops at once.
# failed: fails the check with no text of its own, for another check that it ran and that said
# why: "sh check-other.sh || failed".
# passing: true while neither was called, in this shell or any subshell of it.
# report_exit CODE: exits with CODE, or 1 if CODE is 0 and the check failed: what the script's
# EXIT trap does. A script that needs an EXIT trap of its own sets it after this one, and ends
# it with report_exit "$CODE", CODE the status the script was ending with.
# holds_line LINE: true if a line of standard input is LINE, whole: the one way a check of the
# harness matches a line it expects, so that a line that only holds LINE among more never
# counts. In LINE, @ANY@ stands for any run of characters (none too) and every other character
# for itself, glob and regex characters included: for a part that differs from run to run.
if [ -z "${report_ready:-}" ]; then
  report_mark=$(mktemp) || {
    echo "report.sh: cannot make a file in ${TMPDIR:-/tmp}" >&2
    exit 2
  }
  exec 7>>"$report_mark"
  rm -f "$report_mark"
  report_ready=yes
  trap 'report_exit $?' EXIT
fi
bad() {
  printf '%s\n' "$*"
  printf 'x' >&7
}
failed() {
  printf 'x' >&7
}
# The mark's size, through the descriptor: Linux opens /dev/fd/7 as the file it is.
passing() {
  [ ! -s /dev/fd/7 ]
}
report_exit() {
  if [ "$1" = 0 ] && ! passing; then exit 1; fi
  exit "$1"
}
holds_line() {
  HOLDS_LINE=$1 LC_ALL=C awk 'BEGIN { n = split(ENVIRON["HOLDS_LINE"], part, /@ANY@/)
  if (n == 0) part[n = 1] = ""
}
function holds(s,   i, at) {
  if (n == 1) return s == part[1]
  if (length(s) < length(part[1]) + length(part[n])) return 0
  if (substr(s, 1, length(part[1])) != part[1]) return 0
  if (substr(s, length(s) - length(part[n]) + 1) != part[n]) return 0
  s = substr(s, length(part[1]) + 1, length(s) - length(part[1]) - length(part[n]))
  for (i = 2; i < n; i++) {
    if (part[i] == "") continue
    if (!(at = index(s, part[i]))) return 0
    s = substr(s, at + length(part[i]))
  }
  return 1
}
holds($0) { found = 1 }
END { exit !found }'
}
