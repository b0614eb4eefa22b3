#!/bin/sh
# make-zip.sh: the release zip, byte for byte the same from any checkout. See usage below.
set -eu

usage() {
  cat <<'TEXT'
Usage: SOURCE_DIR=SOURCE make-zip.sh OUT.zip CampUpkeep.asi VERSION
Makes the release zip OUT.zip: the DLL CampUpkeep.asi, and from the source folder SOURCE (the
environment variable SOURCE_DIR, required) the sample maintenance_config.ini, the readme
CampUpkeep-README.txt with VERSION in its title, and the licence CampUpkeep-LICENSE.txt, the
text files with Windows line ends (the readme and licence by the plug-in's name, so that a zip
extracted whole into the game folder overwrites no other mod's README.txt). Every entry
carries one fixed time: SOURCE_DATE_EPOCH if set, else the time of SOURCE's last commit. The
zip is made beside OUT.zip and then moved to it, so that OUT.zip is never half written.
  --help  show this text
TEXT
}
wrong() {
  echo "make-zip.sh: $*" >&2
  usage >&2
  exit 2
}

for arg in "$@"; do
  case $arg in
    --help | -h) usage; exit 0 ;;
    -?*) wrong "unknown option: $arg" ;;
  esac
done
[ $# -eq 3 ] || wrong "it takes three arguments, not $#"
case $1 in *.zip) ;; *) wrong "$1 is not a .zip" ;; esac
# The zip is made inside its stage folder, so OUT is made absolute first.
case $1 in /*) out=$1 ;; *) out=$PWD/$1 ;; esac
asi=$2
version=$3
[ -n "${SOURCE_DIR:-}" ] || wrong "SOURCE_DIR is not set: set it to the source folder"
src=$SOURCE_DIR
[ -f "$asi" ] || wrong "$asi is not a file"
[ -n "$version" ] || wrong "VERSION is empty"
for file in packaging/maintenance_config.ini packaging/README.txt LICENSE; do
  [ -f "$src/$file" ] || wrong "$src/$file is missing: is SOURCE_DIR the source folder?"
done
[ -d "${out%/*}/" ] || wrong "${out%/*} is not a folder"

# One fixed time for every entry: SOURCE_DATE_EPOCH if given, else the commit's own time.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$src" log -1 --format=%ct 2>/dev/null || echo 1767225600)}

# The stage is a new folder of its own beside the zip, in the build tree; it goes on any exit.
stage=$(mktemp -d "$out.stage.XXXXXX")
trap 'rm -rf -- "$stage"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
cp -- "$asi" "$stage/CampUpkeep.asi"
# Windows line ends for the files a player opens in Notepad.
sed 's/$/\r/' "$src/packaging/maintenance_config.ini" >"$stage/maintenance_config.ini"
# The readme's title takes the version, and its underline (line 2) the title's length.
sed "s/@VERSION@/$version/g" "$src/packaging/README.txt" |
  awk 'NR == 2 { gsub(/./, "=", title); print title; next } { title = $0; print }' |
  sed 's/$/\r/' >"$stage/CampUpkeep-README.txt"
sed 's/$/\r/' "$src/LICENSE" >"$stage/CampUpkeep-LICENSE.txt"
(
  cd "$stage"
  set -- CampUpkeep.asi maintenance_config.ini CampUpkeep-README.txt CampUpkeep-LICENSE.txt
  chmod 644 -- "$@"
  touch -d "@$epoch" -- "$@"
  TZ=UTC zip -q -X -D release.zip -- "$@"
)
mv -f -- "$stage/release.zip" "$out"
