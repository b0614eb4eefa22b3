#!/bin/sh
# malformed.sh WINE_RUN RUNNER PLUGIN: each malformed scenario line below, as line 2 of a
# scenario, must stop the run before any step is played with "bad.txt:2: MESSAGE", and the run
# must not pass. It writes bad.txt in the current folder.
set -u
[ $# -eq 3 ] || { echo "usage: malformed.sh WINE_RUN RUNNER PLUGIN" >&2; exit 2; }
wine_run=$1
runner=$2
plugin=$3
work=$PWD
status=0
# line | what the runner must say about it
while IFS='|' read -r line message; do
  printf '# a malformed line\n%s\nload\nunload\n' "$line" >bad.txt
  out=$("$wine_run" "$runner" "Z:$plugin" "Z:$work/bad.txt" 2>&1; echo "(exit status $?)")
  out=$(printf '%s\n' "$out" | tr -d '\r')
  if printf '%s\n' "$out" | grep -qx 'scenario passed'; then
    echo "PASSED, but should not: $line"
    status=1
  elif ! printf '%s\n' "$out" | grep -qxF -- "bad.txt:2: $message"; then
    printf 'for: %s\nexpected: bad.txt:2: %s\ngot:\n%s\n' "$line" "$message" "$out"
    status=1
  elif printf '%s\n' "$out" | grep -q 'scriptRegister\|terminate called'; then
    printf 'for: %s, steps were played or an exception escaped:\n%s\n' "$line" "$out"
    status=1
  else
    echo "stopped as it should: $line"
  fi
done <<'TABLE'
frames ten|frames needs a whole number of 0 or more, not "ten"
frames|frames needs a whole number of 0 or more, not ""
ms -5|ms needs a whole number of 0 or more, not "-5"
day 2147483648|day needs a 32-bit whole number, not "2147483648"
cash 12.5|cash needs a 32-bit whole number, not "12.5"
expect cash lots|expect cash needs a 32-bit whole number, not "lots"
expect shown maybe|expect shown needs yes or no, not "maybe"
settings \xZZ|\x needs two hex digits
settings a\qb|unknown escape \q
settings ends in \|a lone \ at the end of the line
repeat 0|repeat needs a count of 1 or more, not "0"
repeat 2|repeat without end
end|end without repeat
load now|load takes nothing after it
hold tight|unknown step "hold tight"; the steps are: load, unload, start, frames N, ms N, day N, cash N, earn N, thread, settings TEXT, settings-folder, no-settings, hold shared, hold exclusive, release, > TEXT, expect cash N, expect notice TEXT, expect shown yes|no, heap mark, expect heap unchanged, repeat N, end, include TEXT, say TEXT
day	5|unknown step "day\t5"; the steps are: load, unload, start, frames N, ms N, day N, cash N, earn N, thread, settings TEXT, settings-folder, no-settings, hold shared, hold exclusive, release, > TEXT, expect cash N, expect notice TEXT, expect shown yes|no, heap mark, expect heap unchanged, repeat N, end, include TEXT, say TEXT
day 5 |day needs a 32-bit whole number, not "5\x20"
include missing.txt|the file it includes cannot be read
include bad.txt|bad.txt is already being read: an include cycle
TABLE
exit $status
