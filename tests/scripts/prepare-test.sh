#!/bin/sh
# prepare-test.sh SOURCE: scripts/prepare.sh on a table of package states, as dpkg-query prints
# them, and of ways to install, with stand-in dpkg-query, id, sudo and apt-get first on PATH in a
# fresh folder of its own. Each row must end with its exit status, print its line, and make
# exactly its apt-get calls.
set -u
[ $# -eq 1 ] || { echo "usage: prepare-test.sh SOURCE" >&2; exit 2; }
prepare=$1/scripts/prepare.sh
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$1/tests/scripts/cases.sh"
sandbox "$1"
work=$SANDBOX
bin=$work/bin
mkdir "$bin"
# dpkg-query -W -f=... PACKAGE prints the file $STATES/PACKAGE, or fails as for a package it
# does not know where that is empty; apt-get logs its arguments and fails if $APT_FAILS names
# its verb.
cat >"$bin/dpkg-query" <<'EOF_TOOL'
#!/bin/sh
for last; do :; done
[ -s "$STATES/$last" ] || exit 1
cat "$STATES/$last"
EOF_TOOL
cat >"$bin/apt-get" <<'EOF_TOOL'
#!/bin/sh
echo "apt-get $*" | sed 's/-o DPkg::Lock::Timeout=600 //' >>"$CALLS"
case " $* " in *" ${APT_FAILS:-none} "*) exit 100 ;; esac
EOF_TOOL
cat >"$bin/id" <<'EOF_TOOL'
#!/bin/sh
echo "$ID"
EOF_TOOL
# sudo -n true answers $SUDO (yes or password); any other sudo runs its command.
cat >"$bin/sudo" <<'EOF_TOOL'
#!/bin/sh
if [ "$1" = -n ]; then [ "$SUDO" = yes ]; exit; fi
exec "$@"
EOF_TOOL
printf '#!/bin/sh\necho "cmake version 3.25.1"\n' >"$bin/cmake"
chmod +x "$bin"/*

# id -u | sudo (none, yes, password) | apt-get verb that fails | states: PACKAGE=STATE, ... |
# exit status | a line it prints (none: it prints nothing) | the apt-get calls, ";" between
# them | text it must not print, if any
while IFS='|' read -r uid sudo fails states code line calls absent; do
  : >"$work/calls"
  # Only the tools prepare.sh uses, so that "none" means no sudo at all.
  rm -rf "$work/path" && mkdir "$work/path"
  for tool in sh dirname grep sed tr env cat; do ln -s "$(command -v "$tool")" "$work/path/$tool"; done
  for tool in "$bin"/*; do
    [ "$sudo" = none ] && [ "${tool##*/}" = sudo ] && continue
    ln -s "$tool" "$work/path/"
  done
  packages=""
  rm -rf "$work/states" && mkdir "$work/states"
  old_ifs=$IFS; IFS=,
  for pair in $states; do
    packages="$packages ${pair%%=*}"
    printf '%s' "${pair#*=}" >"$work/states/${pair%%=*}"
  done
  IFS=$old_ifs
  # shellcheck disable=SC2086 # the packages are a list of words
  expect "$code" "$line" env PATH="$work/path" ID="$uid" SUDO="$sudo" APT_FAILS="$fails" \
    CALLS="$work/calls" STATES="$work/states" \
    sh "$prepare" --again ./x.sh --or "wine" "./x.sh --lite" $packages
  made=$(tr '\n' ';' <"$work/calls" | sed 's/;$//')
  [ "$made" = "$calls" ] ||
    fail_case "row $uid|$sudo|$fails|$states: the apt-get calls \"$made\", not \"$calls\""
  if [ -n "$absent" ]; then
    case $OUTPUT in
      *"$absent"*) fail_case "row $uid|$sudo|$fails|$states printed \"$absent\":" "$OUTPUT" ;;
    esac
  fi
done <<'TABLE'
0|yes|-|zip=install ok installed,git=install ok installed|0||
0|yes|-|zip=deinstall ok installed|0||
0|yes|-|zip=hold ok installed|0||
0|yes|-|zip=install ok installed,git=deinstall ok config-files|0|Installing missing Debian packages: git|apt-get update;apt-get install -y git
0|yes|-|zip=install ok half-installed|0|Installing missing Debian packages: zip|apt-get update;apt-get install -y zip
0|yes|-|zip=install ok unpacked,git=|0|Installing missing Debian packages: zip git|apt-get update;apt-get install -y zip git
0|yes|update|zip=|1|apt-get update failed (see above).|apt-get update
0|yes|install|zip=|1|apt-get install failed (see above).|apt-get update;apt-get install -y zip
1000|yes|-|zip=|0|+ sudo apt-get install -y zip|apt-get update;apt-get install -y zip
1000|password|-|zip=,wine=|1|Missing Debian packages: zip wine (sudo needs a password).||Or run
1000|password|-|wine=|1|Or run ./x.sh --lite, which does not need them.|
1000|none|-|zip=|1|Missing Debian packages: zip. There is no sudo here: run these as root.|
TABLE
# A checkout whose path CMake or Wine cannot take stops before any package is looked at: a word
# for each character it refuses.
for odd in 'a "quoted" name' 'back\new' 'semi;colon' 'star*' 'what?' 'less<' 'more>' 'pipe|' \
  "tab$(printf '\t')here"; do
  mkdir -p "$work/$odd/scripts" && cp "$1/scripts/prepare.sh" "$work/$odd/scripts/" || exit 1
  : >"$work/calls"
  line="x.sh: this checkout's path holds one of \" \\ ; * ? < > | or a control character, which"
  line="$line CMake or Wine cannot take: $work/$odd; move it to a plainer path"
  # That line alone, and no package looked at.
  expect 1 "$line" env PATH="$work/path" CALLS="$work/calls" sh "$work/$odd/scripts/prepare.sh" \
    --again ./x.sh zip && [ "$OUTPUT" != "$line" ] &&
    fail_case "a checkout in \"$odd\": more than that line:" "$OUTPUT"
done
finish "prepare.sh: every package state and way to install as expected"
