#!/bin/sh
# shell-lint-test.sh SOURCE [FILE...]: ShellCheck over the given FILEs, or over every shell script
# under SOURCE: each file whose first line starts "#!/bin/sh" or names bash, and each *.sh or
# *.sh.in, outside build/ and .git/. A finding of any level fails it, and so does a
# "shellcheck disable=" that does not say why in a comment of its own on its line.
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
command -v shellcheck >/dev/null || { bad "shell-lint: shellcheck is not installed"; exit; }
sandbox "$src"
list=$SANDBOX/list
if [ $# -gt 0 ]; then
  printf '%s\n' "$@" >"$list"
else
  # Found by name and by first line, so that a new script is checked without being listed.
  # From SOURCE itself, as a [ or * of its path would make a pattern of -path.
  (cd "$src" && find . \( -path ./build -o -path ./.git \) -prune -o -type f -print) |
    while IFS= read -r file; do
      file=$src/${file#./}
      case $file in
        *.sh | *.sh.in) echo "$file" ;;
        *) head -n 1 "$file" 2>/dev/null | grep -qE '^#! */(usr/)?bin/(env +)?(ba)?sh' &&
          echo "$file" ;;
      esac
    done | LC_ALL=C sort >"$list"
fi
[ -s "$list" ] || { bad "shell-lint: no shell script found under $src"; exit; }
count=$(grep -c . "$list")
while IFS= read -r file; do
  # -s sh: every script here is POSIX sh; the .in files are scripts with @VAR@ for CMake.
  shellcheck -s sh -f gcc "$file" || failed
  LC_ALL=C grep -n 'shellcheck disable=[A-Z0-9,]*[[:space:]]*$' "$file" |
    while IFS= read -r found; do bad "$file:$found (a disable must say why: # REASON)"; done
done <"$list"
if passing; then
  echo "shell-lint: $count scripts, no findings"
else
  echo "shell-lint: FAILED, findings above"
fi
