#!/bin/sh
# expect: the builds left files in TMPDIR: ./left-by-windres@ANY@
# against: the pair's first build
# leaves-temp.sh SOURCE FIRST: check-reproducible.sh on the pair's first build FIRST and a
# second whose resource compiler leaves a file in TMPDIR. It works in the current folder.
set -eu
[ $# -eq 2 ] || { echo "usage: leaves-temp.sh SOURCE FIRST" >&2; exit 2; }
cat >windres-leaving <<'EOF_TOOL'
#!/bin/sh
: >"$TMPDIR/left-by-windres"
exec x86_64-w64-mingw32-windres "$@"
EOF_TOOL
chmod +x windres-leaving
check=$(dirname "$0")/../../check-reproducible.sh
sh "$check" build second "$1" -DCMAKE_RC_COMPILER="$PWD/windres-leaving"
sh "$check" compare "$2" second
