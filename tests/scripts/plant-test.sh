#!/bin/sh
# plant-test.sh SOURCE: tests/harness/plant.sh, a copy in a checkout of its own (cases.sh) that
# stands for the source, with a file and a folder of its own and a file git does not track, and
# planted faults beside them; and a folder that stands for a build's. Each run must copy the
# source's files alone (in a checkout whose index holds them; without .git, every file), or a
# build's file alone, make the plant's change to the copy, give the check the copy where its
# arguments name the source or the file patched, pass on the check's status and leave nothing
# in the folder it runs in; and a plant that changes nothing, fails, patches a file that is not
# there, or is not there itself, must fail it, with its message.
set -u
[ $# -eq 1 ] || { echo "usage: plant-test.sh SOURCE" >&2; exit 2; }
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$1/tests/scripts/cases.sh"
sandbox "$1" tests/harness/plant.sh tests/harness/report.sh tests/harness/source-files.sh \
  tests/harness/tree-state.sh
src=$COPY
mkdir "$src/a folder" "$src/tests/x" "$src/tests/x/planted" "$SANDBOX/work" "$SANDBOX/build" \
  "$SANDBOX/build/out" || exit 1
echo "a line" >"$src/notes.txt"
echo "its own" >"$src/a folder/b file.txt"
echo "not a source" >"$src/mine.txt"
(cd "$src" && git add notes.txt "a folder") || exit 1
echo "made" >"$SANDBOX/build/out/made.txt"
echo "also made" >"$SANDBOX/build/other.txt"
# The plants, untracked beside the source's files, as a modder's new one would be.
planted=tests/x/planted
cd "$src/$planted" || exit 1
printf '# patches: notes.txt\ns/a line/an edited line/\n' >edits.sed
printf '# patches: notes.txt\ns/no such line/x/\n' >nothing.sed
printf '# patches: mine.txt\ns/not/now/\n' >untracked.sed
printf '# patches: gone.txt\ns/a/b/\n' >gone.sed
printf 's/a line/an edited line/\n' >unsaid.sed
cat >removes.sh <<'EOF'
#!/bin/sh
# patches: notes.txt
rm "$1"
EOF
cat >fails.sh <<'EOF'
#!/bin/sh
# patches: notes.txt
false
echo "edited" >"$1"
EOF
printf '# patches: out/made.txt\ns/made/remade/\n' >built.sed
# What the check is given: each argument, with the copy's path as COPY; and what the copy holds.
cat >"$SANDBOX/show.sh" <<'EOF'
for arg; do
  rest=${arg#"$PWD"/plant.}
  [ "$rest" = "$arg" ] || arg=COPY${rest#??????}
  printf '%s;' "$arg"
done
echo
EOF
cat >"$SANDBOX/holds.sh" <<'EOF'
cd "$1" || exit 1
echo "files: $(find . -path ./.git -prune -o -type f -print | LC_ALL=C sort | tr '\n' ' ')"
if [ -d .git ]; then
  echo "index: $(git ls-files | tr '\n' ' ')"
else
  echo "no checkout"
fi
EOF
# plant.sh on a plant of the folder above, run in work/: plant NAME TREE CHECK...
plant() {
  plant_name=$1
  shift
  sh "$src/tests/harness/plant.sh" "$src/$planted/$plant_name" "$@"
}
state() { sh "$src/tests/harness/tree-state.sh" "$1"; }
source_state=$(state "$src")
build_state=$(state "$SANDBOX/build")
cd "$SANDBOX/work" || exit 1
own="./a folder/b file.txt ./notes.txt ./tests/harness/plant.sh ./tests/harness/report.sh"
own="$own ./tests/harness/source-files.sh ./tests/harness/tree-state.sh "
expect 0 "files: $own" plant edits.sed "$src" sh "$SANDBOX/holds.sh" "$src"
expect 0 "index: $(echo "$own" | sed 's|\./||g')" plant edits.sed "$src" sh "$SANDBOX/holds.sh" "$src"
expect 0 "COPY;COPY/notes.txt;$src/a folder/b file.txt;$src/mine.txt;other;" \
  plant edits.sed "$src" sh "$SANDBOX/show.sh" "$src" "$src/notes.txt" "$src/a folder/b file.txt" \
  "$src/mine.txt" other
expect 0 "an edited line" plant edits.sed "$src" cat "$src/notes.txt"
# shellcheck disable=SC2016 # $1 is the inner shell's own
expect 0 "notes.txt is gone" plant removes.sh "$src" \
  sh -c '[ -e "$1" ] || echo "notes.txt is gone"' sh "$src/notes.txt"
expect 3 "" plant edits.sed "$src" sh -c 'exit 3'
expect 0 "" plant edits.sed "$src" touch made-by-check
expect 0 "made-by-check" ls -A
rm made-by-check
expect 1 "plant.sh: $planted/nothing.sed changed nothing in notes.txt: plant it anew" \
  plant nothing.sed "$src" cat "$src/notes.txt"
expect 1 "plant.sh: $planted/fails.sh failed on notes.txt: plant it anew" \
  plant fails.sh "$src" cat "$src/notes.txt"
expect 1 "plant.sh: $planted/gone.sed patches gone.txt, which $src does not hold: plant it anew" \
  plant gone.sed "$src" true
expect 1 "plant.sh: $planted/untracked.sed patches mine.txt, which $src does not hold: plant it anew" \
  plant untracked.sed "$src" true
expect 2 "plant.sh: no plant $src/$planted/none.sed" plant none.sed "$src" true
expect 2 "plant.sh: $planted/unsaid.sed has no line \"# patches: PATH\"" plant unsaid.sed "$src" true
# A build's file: the copy holds it alone, and only an argument that names it is the copy's.
build=$SANDBOX/build
expect 0 "$build;COPY/out/made.txt;$build/other.txt;" \
  plant built.sed "$build" sh "$SANDBOX/show.sh" "$build" "$build/out/made.txt" "$build/other.txt"
# shellcheck disable=SC2016 # $1 and $2 are the inner shell's own
expect 0 "files: ./out/made.txt " plant built.sed "$build" \
  sh -c 'sh "$1" "${2%/out/made.txt}"' sh "$SANDBOX/holds.sh" "$build/out/made.txt"
expect 0 "remade" plant built.sed "$build" cat "$build/out/made.txt"
# Without .git, every file of the source is its own, and the copy is no checkout.
[ "$(state "$src")" = "$source_state" ] || fail_case "plant.sh changed the source it copied"
[ "$(state "$build")" = "$build_state" ] || fail_case "plant.sh changed the build it copied from"
rm -rf "$src/.git"
source_state=$(state "$src")
expect 0 "files: ./a folder/b file.txt ./mine.txt ${own#./a folder/b file.txt }$(cd "$src" &&
  find "$planted" -type f | LC_ALL=C sort | sed 's|^|./|' | tr '\n' ' ')" \
  plant edits.sed "$src" sh "$SANDBOX/holds.sh" "$src"
expect 0 "no checkout" plant edits.sed "$src" sh "$SANDBOX/holds.sh" "$src"
[ "$(state "$src")" = "$source_state" ] || fail_case "plant.sh changed the source without .git"
expect 0 "" ls -A
finish "plant.sh copies the source's files or a build's file, changes it, guards the change, and runs the check on the copy"
