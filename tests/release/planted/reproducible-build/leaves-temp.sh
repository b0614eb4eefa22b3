#!/bin/sh
# expect: the builds left files in TMPDIR: ./left-by-windres@ANY@
# against: the pair's first build
# leaves-temp.sh vary ROLE OTHER SOURCE: check-reproducible.sh's step vary, on the pair's build
# OTHER and a build ROLE (second here) whose resource compiler leaves a file in TMPDIR. It works
# in the current folder.
set -eu
[ $# -eq 4 ] || { echo "usage: leaves-temp.sh vary ROLE OTHER SOURCE" >&2; exit 2; }
cat >windres-leaving <<'EOF_TOOL'
#!/bin/sh
: >"$TMPDIR/left-by-windres"
exec x86_64-w64-mingw32-windres "$@"
EOF_TOOL
chmod +x windres-leaving
sh "$(dirname "$0")/../../check-reproducible.sh" "$@" -DCMAKE_RC_COMPILER="$PWD/windres-leaving"
