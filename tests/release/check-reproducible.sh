#!/bin/sh
# check-reproducible.sh: two release builds of the same sources, each in a copy and an
# environment of its own, give byte-identical release files. See usage below.
set -eu

usage() {
  cat <<'TEXT'
Usage: check-reproducible.sh build first|second SOURCE [-DNAME=VALUE...]
       check-reproducible.sh compare FIRST SECOND
       check-reproducible.sh vary first|second OTHER SOURCE [-DNAME=VALUE...]
       check-reproducible.sh pair SOURCE
       check-reproducible.sh tests SOURCE [TARGET...]
       check-reproducible.sh check FIRST SECOND SOURCE
       check-reproducible.sh seen first|second
Two release builds of the same sources, each in a copy and an environment of its own, must
give byte-identical release files. Each step works in the current folder.
  build    copy SOURCE (all but its build/ and dist/) into first/ or second/ (made anew) and
           make the release build there, with the settings -D given; it checks nothing. The
           first copy is the tree as it is, built 12 hours behind UTC in the locale C. The
           second is the tree as Git for Windows checks it out (core.autocrlf=true), at a
           path with a space, ' ( ) [ ] & $HOME and letters beyond ASCII, its files' times
           changed, built 14 hours ahead of UTC in a Turkish locale made for it (other names
           of days, case rules and sort order) with umask 077
  compare  FIRST and SECOND, folders that build made, saw other dates and day names (first,
           since without that the bytes prove nothing), hold the same bytes of each file
           that FIRST's release-files.txt lists, and their TMPDIRs were left empty
  vary     build first or second from SOURCE, with the settings -D given, and compare it
           with OTHER, the other build of a pair that build made: the check of a build that
           a planted fault varies, against the pair's other one
  pair     build first, then second, from SOURCE, and compare them: the check of
           SOURCE's release files in one step
  tests    in tests/, a copy of SOURCE made as the second's is, which must hold every file
           with the source's bytes, configure the native and the Windows test trees: the
           latter's wine-run.sh must start Wine in that build's own prefix; then build each
           TARGET there, leaving TMPDIR empty
  check    compare, then tests with the Wine tests' runner: the whole check, on a pair that
           build made
  seen     the first step of build alone: what a build step sees in that environment
  --help   show this text
TEXT
}
wrong() {
  echo "check-reproducible.sh: $*" >&2
  usage >&2
  exit 2
}
role() { case $1 in first | second) ;; *) wrong "a build is first or second, not $1" ;; esac; }
built() { [ -f "$1/seen" ] || wrong "$1 is no folder that build made"; }
case ${1:-} in
  --help | -h) usage; exit 0 ;;
  build) [ $# -ge 3 ] || wrong "build takes first or second, and SOURCE"; role "$2"
    [ -d "$3" ] || wrong "$3 is not a folder" ;;
  compare) [ $# -eq 3 ] || wrong "compare takes FIRST and SECOND"; built "$2"; built "$3" ;;
  vary) [ $# -ge 4 ] || wrong "vary takes first or second, OTHER and SOURCE"; role "$2"
    built "$3"; [ -d "$4" ] || wrong "$4 is not a folder" ;;
  pair) { [ $# -eq 2 ] && [ -d "$2" ]; } || wrong "pair takes SOURCE, a folder" ;;
  tests) { [ $# -ge 2 ] && [ -d "$2" ]; } || wrong "tests takes SOURCE, a folder" ;;
  check) { [ $# -eq 4 ] && [ -d "$4" ]; } || wrong "check takes FIRST, SECOND and SOURCE"
    built "$2"; built "$3" ;;
  seen) [ $# -eq 2 ] || wrong "seen takes first or second"; role "$2" ;;
  *) wrong "no such step: ${1:-(none)}" ;;
esac

# shellcheck disable=SC1091 # report.sh is checked on its own
. "$(dirname "$0")/../harness/report.sh"
build_failed() { bad "the $1 build failed (its output is above): $2"; }  # WHICH COPY
odd="camp (copy) [1] 'x' & \$HOME é ı"
copy_in() { if [ "$2" = first ]; then echo "$1/camp"; else echo "$1/$odd"; fi; }

# A build's environment, set in the calling (sub)shell, in the folder ROLE/ made anew: a
# TMPDIR of its own, to see that the build leaves it empty; the time zone (12 hours behind
# UTC, then 14 ahead, so that no two dates are the same), the locale (C, then Turkish, made
# here) and the umask. ROLE/seen is what a build step sees of it: a date and its offset (the
# time zone alone), and a day's name in UTC (the locale alone).
enter() {
  rm -rf "./$1" && mkdir -p "$1/temp" || return 1
  TMPDIR=$PWD/$1/temp
  if [ "$1" = first ]; then
    TZ=WEST12 LC_ALL=C LANG=C
  else
    umask 077
    mkdir "$1/locales" || return 1
    localedef -i tr_TR -f UTF-8 "$PWD/$1/locales/tr_TR.UTF-8" >/dev/null 2>&1 || true
    TZ=EAST-14 LC_ALL=tr_TR.UTF-8 LANG=tr_TR.UTF-8 LOCPATH=$PWD/$1/locales
    export LOCPATH
  fi
  export TMPDIR TZ LC_ALL LANG
  { date -d @0 '+%F %z' && date -u -d @0 +%A; } >"$1/seen"
}

# SOURCE's files, but build/ and dist/, in COPY, with its .git if any (the zip's entries take
# the time of its last commit). The second's are then the working tree as Git for Windows
# checks it out, with core.autocrlf=true: an index of their own takes every file that git
# would, a modder's edits and new files too, and writes them anew. Its files' times change
# after, which is what the zip script's fixed time and time zone are for.
copy() {  # SOURCE ROLE COPY
  mkdir -p "$3" && (cd "$1" && tar --exclude=./build --exclude=./dist -cf - .) |
    tar -xf - -C "$3" || return 1
  [ "$2" = second ] || return 0
  git init -q --bare "$3.git" && (
    GIT_DIR=$3.git GIT_WORK_TREE=$3 && export GIT_DIR GIT_WORK_TREE && cd "$3" &&
      git add -A && git ls-files -z | xargs -0 rm -f -- &&
      git -c core.autocrlf=true checkout-index -a -f
  ) && find "$3" -exec touch -d '2001-02-03 04:05:06' {} +
}

# A build of ROLE from SOURCE in ROLE/, the settings -D given to CMake.
build() {  # ROLE SOURCE -D...
  role=$1
  src=$2
  shift 2
  copy=$(copy_in "$PWD/$role" "$role")
  (enter "$role" && copy "$src" "$role" "$copy" && cd "$copy" &&
    cmake --preset windows -DCAMP_TESTS=OFF "$@" >/dev/null &&
    cmake --build --preset windows -j 4 >/dev/null) ||
    build_failed "$role" "$copy"
}

left_nothing() {  # FOLDER: its builds left their TMPDIR, FOLDER/temp, empty
  left=$(cd "$1/temp" && find . ! -name . | LC_ALL=C sort | tr '\n' ' ')
  [ -z "$left" ] || bad "the builds left files in TMPDIR: ${left% }"
}

# differ FIRST SECOND LINE: line LINE of what the two builds saw is not the same.
differ() { [ "$(sed -n "$3p" "$1/seen")" != "$(sed -n "$3p" "$2/seen")" ]; }

compare() {  # FIRST SECOND
  # Each must differ, or the builds prove nothing of it: that comes first, and alone.
  if ! { differ "$1" "$2" 1 && differ "$1" "$2" 2; }; then
    bad "the two builds do not differ in both time zone and locale (tr_TR.UTF-8 is made from the" \
      "package locales): $(tr '\n' ' ' <"$1/seen")against $(tr '\n' ' ' <"$2/seen")"
    return
  fi
  # A last line without its line end is a file too; a list that names none proves nothing.
  compared=0
  while IFS= read -r file || [ -n "$file" ]; do
    compared=$((compared + 1))
    a=$(copy_in "$1" first)/build/windows/$file
    b=$(copy_in "$2" second)/build/windows/$file
    if cmp "$a" "$b"; then
      echo "same bytes: $(basename "$a") $(sha256sum <"$a" | cut -c1-16)"
    else
      bad "DIFFERENT: $(basename "$a")"
    fi
  done <"$(copy_in "$1" first)/build/windows/release-files.txt"
  [ $compared -gt 0 ] || bad "release-files.txt names no file to compare"
  left_nothing "$1"
  left_nothing "$2"
}

# The test trees from a path like the second's: both configured (CMake's globs find the planted
# faults and self-tests there too), the Windows one's wine-run.sh, with a stand-in
# Wine that passes only in that build's own prefix; and each TARGET built from there (the
# runner: the stand-in host links its .def, and the runner its resource script, from that path).
tests() {  # SOURCE TARGET...
  src=$(cd "$1" && pwd)
  shift
  rm -rf ./tests && mkdir -p tests/temp tests/bin
  copy=$PWD/tests/$odd
  # The native tree keeps the caller's TMPDIR: where TMPDIR's path holds a ', as this one's does
  # under a checkout such as "it's mine", CMake's check of the native compiler learns no library
  # folder and finds no GTest; that tree is configured here only for its globs.
  caller_tmpdir=${TMPDIR:-/tmp}
  (TMPDIR=$PWD/tests/temp && export TMPDIR && copy "$src" second "$copy" && cd "$copy" &&
    TMPDIR=$caller_tmpdir cmake --preset native -DCAMP_TESTS=ON >/dev/null &&
    cmake --preset windows -DCAMP_TESTS=ON >/dev/null &&
    { [ $# -eq 0 ] || cmake --build --preset windows -j 4 --target "$@" >/dev/null; }) ||
    { build_failed "test tree's" "$copy"; return; }
  # Git for Windows keeps every file's bytes: the text files' LF, and those of the fixtures that
  # .gitattributes marks -text (CR LF, a byte-order mark), which an add would otherwise change.
  changed=$(cd "$copy" && git --git-dir="$copy.git" -c core.quotePath=false ls-files |
    while IFS= read -r file; do cmp -s "$file" "$src/$file" || printf '%s ' "$file"; done)
  [ -z "$changed" ] || bad "Git for Windows checks out other bytes than the source's of:" \
    "${changed% } (a file that must keep its bytes is marked -text in .gitattributes)"
  cat >tests/bin/wine <<'EOF_WINE'
#!/bin/sh
[ "$WINEPREFIX" = "$WANT_PREFIX" ]
EOF_WINE
  chmod +x tests/bin/wine
  WANT_PREFIX=$copy/build/windows/wineprefix PATH=$PWD/tests/bin:$PATH \
    sh "$copy/build/windows/wine-run.sh" runner.exe >/dev/null 2>&1 ||
    bad "wine-run.sh cannot start Wine in its prefix from a checkout at $copy"
  left_nothing tests
}

case $1 in
  build) shift; build "$@" ;;
  compare) compare "$2" "$3" ;;
  vary) varied=$2 other=$3; shift 3; build "$varied" "$@"
    if [ "$varied" = first ]; then set -- first "$other"; else set -- "$other" second; fi
    ! passing || compare "$@" ;;
  pair) build first "$2"; ! passing || build second "$2"
    ! passing || compare first second ;;
  tests) shift; tests "$@" ;;
  check) compare "$2" "$3"; tests "$4" runner ;;
  seen) (enter "$2") ;;
esac
