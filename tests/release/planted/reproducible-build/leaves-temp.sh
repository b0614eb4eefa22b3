#!/bin/sh
# expect: the builds left files in TMPDIR: ./left-by-windres
# leaves-temp.sh SOURCE: check-reproducible.sh with a second build whose resource compiler
# leaves a file in TMPDIR. It works in the current folder.
set -eu
[ $# -eq 1 ] || { echo "usage: leaves-temp.sh SOURCE" >&2; exit 2; }
cat >windres-leaving <<'EOF_TOOL'
#!/bin/sh
: >"$TMPDIR/left-by-windres"
exec x86_64-w64-mingw32-windres "$@"
EOF_TOOL
chmod +x windres-leaving
sh "$(dirname "$0")/../../check-reproducible.sh" "$1" -DCMAKE_RC_COMPILER="$PWD/windres-leaving"
