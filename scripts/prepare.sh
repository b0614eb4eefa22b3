#!/bin/sh
# prepare.sh --again COMMAND [--or "PACKAGES" OTHER] PACKAGE...: what ./build.sh, ./test.sh and
# ./bench.sh do first. Stops if the cmake on PATH is too old, installs whichever of these Debian
# packages are missing (as root, or through sudo where it needs no password), then checks the
# cmake again, since the install may have brought it. Where it cannot install, it names the
# commands to run, then COMMAND to run again; and if only PACKAGES are missing, it offers OTHER,
# a command that does without them. A checkout path that CMake or Wine cannot take stops it
# first.
set -eu
usage() {
  sed -n '2,8s/^# \{0,1\}//p' "$0"
}
again=""
optional=""
other=""
while [ $# -gt 0 ]; do
  case $1 in
    --again) [ $# -ge 2 ] || { usage >&2; exit 2; }; again=$2; shift 2 ;;
    --or) [ $# -ge 3 ] || { usage >&2; exit 2; }; optional=$2; other=$3; shift 3 ;;
    --help | -h) usage; exit 0 ;;
    -*) echo "prepare.sh: unknown argument: $1" >&2; usage >&2; exit 2 ;;
    *) break ;;
  esac
done
if [ -z "$again" ] || [ $# -eq 0 ]; then
  usage >&2
  exit 2
fi
here=$(dirname "$0")

# CMake builds in no folder whose path holds " \ ; < > | (its own syntax), and Wine opens no
# file whose path holds * ?: such a checkout stops here, before anything is installed or built.
checkout=$(CDPATH='' cd -- "$here/.." && pwd)
case $checkout in
  *[\"\\\;\*\?\<\>\|]* | *[[:cntrl:]]*)
    script=${again%% *}
    # printf, not echo: a \ of the path is no escape.
    printf '%s %s\n' "${script#./}: this checkout's path holds one of \" \\ ; * ? < > | or a" \
      "control character, which CMake or Wine cannot take: $checkout; move it to a plainer path" >&2
    exit 1
    ;;
esac
sh "$here/check-cmake.sh"
missing=""
for package in "$@"; do
  # Installed is the last two words of the status, whatever is wanted of the package (install,
  # hold, deinstall): "hold ok installed" is as installed as "install ok installed".
  case $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) in
    *" ok installed") ;;
    *) missing="$missing $package" ;;
  esac
done
[ -z "$missing" ] && exit 0

only_optional=yes
for package in $missing; do
  case " $optional " in *" $package "*) ;; *) only_optional=no ;; esac
done

tell() {
  echo "$1" >&2
  echo "Install them with:" >&2
  echo "  ${2}apt-get update" >&2
  echo "  ${2}apt-get install -y$missing" >&2
  echo "then run $again again." >&2
  if [ -n "$other" ] && [ $only_optional = yes ]; then
    echo "Or run $other, which does not need them." >&2
  fi
  exit 1
}

if [ "$(id -u)" = 0 ]; then
  sudo=""
elif command -v sudo >/dev/null 2>&1; then
  sudo -n true 2>/dev/null || tell "Missing Debian packages:$missing (sudo needs a password)." "sudo "
  sudo="sudo "
else
  tell "Missing Debian packages:$missing. There is no sudo here: run these as root." ""
fi

# Another install running at the same time holds the package manager's lock: wait for it.
lock="-o DPkg::Lock::Timeout=600"
echo "Installing missing Debian packages:$missing"
echo "+ ${sudo}apt-get update"
# shellcheck disable=SC2086 # split on purpose: the options are words, or none
${sudo}apt-get $lock update ||
  tell "apt-get update failed (see above)." "$sudo"
echo "+ ${sudo}apt-get install -y$missing"
# shellcheck disable=SC2086 # split on purpose: the options are words, or none
${sudo}env DEBIAN_FRONTEND=noninteractive apt-get $lock install -y $missing ||
  tell "apt-get install failed (see above)." "$sudo"
sh "$here/check-cmake.sh"
