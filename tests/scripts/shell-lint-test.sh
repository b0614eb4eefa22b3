#!/bin/sh
# shell-lint-test.sh SOURCE [FILE...]: ShellCheck over the given FILEs, or over every shell script
# of SOURCE, as tests/harness/source-files.sh finds them (shell_scripts: by name and by first
# line, among the source's files). A finding of any level fails it, and so does a
# "shellcheck disable=" that does not say why in a comment of its own on its line, or a script
# of the list that ShellCheck did not check.
set -u
case ${1:-} in
  --help | -h)
    echo "usage: shell-lint-test.sh SOURCE [FILE...]"
    exit 0
    ;;
  -*) echo "shell-lint-test.sh: unknown option: $1" >&2; exit 2 ;;
esac
if [ $# -lt 1 ] || [ ! -d "$1" ]; then
  echo "usage: shell-lint-test.sh SOURCE [FILE...]" >&2
  exit 2
fi
src=$1
shift
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$(dirname "$0")/cases.sh"
# shellcheck disable=SC1091 # source-files.sh is checked on its own
. "$(dirname "$0")/../harness/source-files.sh"
command -v shellcheck >/dev/null || { bad "shell-lint: shellcheck is not installed"; exit; }
sandbox "$src"
list=$SANDBOX/list
if [ $# -gt 0 ]; then
  printf '%s\n' "$@" >"$list"
else
  # Found by name and by first line, so that a new script is checked without being listed.
  shell_scripts "$src" | while IFS= read -r file; do printf '%s\n' "$src/$file"; done >"$list"
fi
[ -s "$list" ] || { bad "shell-lint: no shell script found under $src"; exit; }
count=$(grep -c . "$list")
checked=0
while IFS= read -r file; do
  # -s sh: every script here is POSIX sh; the .in files are scripts with @VAR@ for CMake.
  shellcheck -s sh -f gcc "$file" || failed
  LC_ALL=C grep -n 'shellcheck disable=[A-Z0-9,]*[[:space:]]*$' "$file" |
    while IFS= read -r found; do bad "$file:$found (a disable must say why: # REASON)"; done
  checked=$((checked + 1))
done <"$list"
[ "$checked" -eq "$count" ] ||
  bad "shell-lint: ShellCheck checked $checked of the $count scripts listed"
if passing; then
  echo "shell-lint: $count scripts, no findings"
else
  echo "shell-lint: FAILED, findings above"
fi
