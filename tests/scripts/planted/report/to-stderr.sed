# expect:   exit status 1, expected 1 and the line: in a substitution: said; it printed:
# patches: tests/harness/report.sh
# bad printing its report on standard error: a check that takes a report in $(...), to say it
# in its own words, gets nothing.
/^bad() {$/,/^}$/s/^  printf '%s\\n' "\$\*"$/  printf '%s\\n' "$*" >\&2/
