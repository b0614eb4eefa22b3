#!/bin/sh
# check-zip-version.sh CMAKE DLL SOURCE VERSION WORK: makes the release zip for another VERSION
# with the zip script, and checks it as the real one is checked: a title of another length must
# get an underline of its length.
set -eu
work=$5
rm -rf "$work"
mkdir -p "$work"
SOURCE_DIR=$3 sh "$3/packaging/make-zip.sh" "$work/CampUpkeep-$4-win64.zip" "$2" "$4"
sh "$(dirname "$0")/check-zip.sh" "$1" "$work/CampUpkeep-$4-win64.zip" "$2" "$3" "$4" "$work/check"
