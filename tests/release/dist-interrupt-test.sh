#!/bin/sh
# dist-interrupt-test.sh MAKE_DIST BUILD SOURCE: the release step stopped at each of its steps.
# Every tool it runs is a stand-in that counts the steps and, at the one a case picks, sends a
# signal to the step's whole process group, as Ctrl-C does, just before or just after the real
# tool runs. After each hang-up, Ctrl-C or kill, the folder must hold just what it held before
# (an older release, an older run's leftover, or nothing) or the new release, nothing beside it;
# after a hard kill anything may be left. Either way the next run must then succeed and leave
# the new release alone. Both releases are first checked whole (check-dist-folder.sh), and a
# run that Ctrl-C stops before its first step must end unfinished. Every signal, before and
# after each step, is played from each of these folders, each such row side by side with the
# others in a folder of its own; once a case has failed, each row stops at its next step (a
# passing run plays every row whole). It works in interrupts/ of its sandbox (cases.sh).
set -u
[ $# -eq 3 ] || { echo "usage: dist-interrupt-test.sh MAKE_DIST BUILD SOURCE" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
make_dist=$1
build=$2
src=$3
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$here/../scripts/cases.sh"
sandbox "$here"
work=$SANDBOX/interrupts
mkdir -p "$work/bin" "$work/old-build/bin" "$work/made" "$work/refs/none"
cd "$work" || exit 1
STEP_PATH=$PATH  # the stand-ins' own, to find the real tools
export STEP_PATH

# The stand-ins: each claims the next step's number as a file in $STEP_DIR, with the command it
# runs in it (noclobber makes the claim atomic, for the tools of a pipeline; printf, as a special
# built-in such as : would end the stand-in on a file that is there, and echo would read the
# backslashes of a sed script).
for tool in awk cat cmp cp cut find grep head ln ls mkdir mv rm rmdir sed sha256sum sort tail \
  touch tr; do
  cat >"bin/$tool" <<EOF
#!/bin/sh
PATH=\$STEP_PATH
set -C
n=1
until printf '%s\\n' "$tool \$*" 2>/dev/null >"\$STEP_DIR/\$n"; do n=\$((n + 1)); done
set +C
[ "\$n" != "\$STEP_AT" ] || [ "\$STEP_WHEN" != before ] || kill -s "\$STEP_SIGNAL" 0
$tool "\$@"
status=\$?
[ "\$n" != "\$STEP_AT" ] || [ "\$STEP_WHEN" != after ] || kill -s "\$STEP_SIGNAL" 0
exit \$status
EOF
  chmod +x "bin/$tool"
done

# The new release, from BUILD, and an older one: another DLL, in the zip of another version.
# refs/NAME/ is each folder as a case starts or may end: dist/ and nothing beside it.
new_dll=$build/$(sed -n 1p "$build/release-files.txt")
new_zip=$build/$(sed -n 2p "$build/release-files.txt")
old_dll=$work/old-build/bin/CampUpkeep.asi
old_zip=$work/old-build/CampUpkeep-0.0.1-win64.zip
{ cat "$new_dll" && echo "an older build"; } >"$old_dll"
printf 'bin/CampUpkeep.asi\nCampUpkeep-0.0.1-win64.zip\n' >old-build/release-files.txt
SOURCE_DIR=$src sh "$src/packaging/make-zip.sh" "$old_zip" "$old_dll" 0.0.1 || exit 1
if ! { sh "$make_dist" "$build" "$work/made/new" &&
  sh "$here/check-dist-folder.sh" made/new "$new_dll" "$new_zip" &&
  sh "$make_dist" "$work/old-build" "$work/made/old" &&
  sh "$here/check-dist-folder.sh" made/old "$old_dll" "$old_zip"; }; then
  bad "the release step does not make a whole release even when it is not stopped"
  exit
fi
for name in new old; do mkdir "refs/$name" && cp -R "made/$name" "refs/$name/dist"; done
# What an interrupted run of an older make-dist.sh left: the sums of files it had removed.
mkdir -p refs/sums-only/dist && cp refs/old/dist/SHA256SUMS refs/sums-only/dist/

# One case: the release step run on a copy of refs/FROM/ in the new folder FOLDER, with the
# signal SIGNAL sent WHEN (before or after) its step AT; its exit status is the run's (a folder
# it cannot make ends the test, or the row).
stopped_run() {
  rm -rf "$1" && mkdir "$1" && cp -R "refs/$2" "$1/case" || exit 1
  STEP_DIR=$1 STEP_AT=$3 STEP_SIGNAL=$4 STEP_WHEN=$5 \
    setsid -w env --default-signal=HUP,INT,TERM PATH="$work/bin:$PATH" \
    sh "$make_dist" "$build" "$1/case/dist" >"$1/stopped.log" 2>&1
}
# A run that no signal stops leaves the new release, as one not stopped does: no case could fail.
if stopped_run "$work/row0" old 1 INT before; then
  bad "no signal stopped a run: the test cannot tell an interrupt from none"
  exit
fi

# One row: the folder as FROM, then signal SIGNAL WHEN (before or after) step 1, 2, ... until a
# run ends before that step, or a case of any row has failed (the report form's mark, which the
# rows share: a failing check need not play the rest). It works in the folder ROW; a case that
# fails, fails the test (bad).
row() {
  from=$1 signal=$2 when=$3 folder=$work/$4
  at=1
  while :; do
    if ! passing; then
      echo "SIG$signal $when step $at on, with dist/ as $from before: not played, as a case failed"
      return
    fi
    stopped_run "$folder" "$from" $at "$signal" "$when"
    [ -f "$folder/$at" ] || break
    # On one line, as each report starts: an awk program's lines joined.
    step=$(tr '\n' ' ' <"$folder/$at")
    what="SIG$signal $when step $at (${step% }), with dist/ as $from before"
    if [ "$signal" != KILL ]; then
      if ! diff -r "$folder/case" "refs/$from" >/dev/null &&
        ! diff -r "$folder/case" refs/new >/dev/null; then
        bad "after $what: dist/ is neither what it was nor the new release alone; there is:
$(cd "$folder/case" && find . | LC_ALL=C sort)"
      fi
    fi
    if ! sh "$make_dist" "$build" "$folder/case/dist" >"$folder/next.log" 2>&1; then
      bad "after $what: the next run failed:
$(cat "$folder/next.log")"
    elif ! diff -r "$folder/case" refs/new >/dev/null; then
      bad "after $what: the next run did not leave the new release alone; there is:
$(cd "$folder/case" && find . | LC_ALL=C sort)"
    fi
    at=$((at + 1))
  done
  echo "stopped by SIG$signal $when each of its $((at - 1)) steps, with dist/ as $from before"
}

# Each signal, before and after each step, with dist/ as each of refs/ before.
rows=0
pids=""
for from in old none sums-only; do
  for signal in HUP INT TERM KILL; do
    for when in before after; do
      rows=$((rows + 1))
      row "$from" "$signal" "$when" "row$rows" >"row$rows.log" 2>&1 &
      pids="$pids $!"
    done
  done
done
for pid in $pids; do wait "$pid" || failed; done
n=1
while [ $n -le $rows ]; do cat "row$n.log"; n=$((n + 1)); done

passing &&
  echo "every interrupt left the old or the new release, and the next run made the new one"
