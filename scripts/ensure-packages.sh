#!/bin/sh
# ensure-packages.sh --again COMMAND [--or "PACKAGES" OTHER] PACKAGE...
# Installs whichever of these Debian packages are missing: as root, or through sudo where it
# needs no password. Otherwise it names the commands to run, then COMMAND to run again; and
# if only PACKAGES are missing, it offers OTHER, a command that does without them.
set -eu
again=""
optional=""
other=""
while [ $# -gt 0 ]; do
  case $1 in
    --again) again=$2; shift 2 ;;
    --or) optional=$2; other=$3; shift 3 ;;
    *) break ;;
  esac
done

missing=""
for package in "$@"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing="$missing $package"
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

echo "Installing missing Debian packages:$missing"
echo "+ ${sudo}apt-get update"
${sudo}apt-get update ||
  tell "apt-get update failed (see above)." "$sudo"
echo "+ ${sudo}apt-get install -y$missing"
${sudo}env DEBIAN_FRONTEND=noninteractive apt-get install -y $missing ||
  tell "apt-get install failed (see above)." "$sudo"
