# shellcheck shell=sh
# cases.sh, sourced by the scripts' self-tests: a folder of the test's own, and the one loop
# "run it, expect this exit status and this line".
#
# sandbox SOURCE PATH...: makes a fresh folder, $SANDBOX (mktemp -d in the current folder, its
# name holding a space, ' ( ) & $HOME and a letter beyond ASCII, as a modder's checkout may),
# removed when the test exits, and in it a git checkout of its own,
# $COPY, holding copies of SOURCE's PATH... (files or folders), committed. The test plays the
# copies, so that nothing it does can reach SOURCE, and it deletes no name it did not make.
#
# expect STATUS LINE COMMAND...: runs COMMAND (standard output and error together); unless it
# exits with STATUS and one line of what it printed is LINE, whole, the case fails, saying
# what it got. An empty LINE: COMMAND must print nothing.
#
# fail_case TEXT...: a case that failed in a way of its own: prints TEXT.
# finish TEXT: ends the test, printing TEXT if no case failed; exit status 1 if one did.
cases_failed=0
sandbox() {
  cases_from=$1
  shift
  SANDBOX=$(mktemp -d "$PWD/self test (copy) 'x' & \$HOME é.XXXXXX") || exit 1
  trap 'rm -rf "$SANDBOX"' EXIT
  trap 'exit 1' HUP INT TERM
  COPY=$SANDBOX/copy
  mkdir "$COPY" || exit 1
  for cases_path; do
    mkdir -p "$COPY/$(dirname "$cases_path")" &&
      cp -R "$cases_from/$cases_path" "$COPY/$cases_path" || exit 1
  done
  (cd "$COPY" && git init -q . && git add -A &&
    git -c user.email=test@example.org -c user.name=test commit -qm copy --allow-empty) || exit 1
}
fail_case() {
  printf 'FAILED: %s\n' "$*"
  cases_failed=1
}
expect() {
  cases_status=$1
  cases_line=$2
  shift 2
  cases_out=$("$@" 2>&1)
  cases_got=$?
  if [ "$cases_got" = "$cases_status" ]; then
    if [ -z "$cases_line" ]; then
      [ -z "$cases_out" ] && return 0
    elif printf '%s\n' "$cases_out" | grep -qxF -- "$cases_line"; then
      return 0
    fi
  fi
  fail_case "$(printf '%s\n  expected exit status %s and %s\n  got exit status %s and:\n%s' \
    "$*" "$cases_status" "${cases_line:+the line: }${cases_line:-no output}" "$cases_got" \
    "$cases_out")"
  return 1
}
finish() {
  [ $cases_failed = 0 ] && echo "$1"
  exit $cases_failed
}
