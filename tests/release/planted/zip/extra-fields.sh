#!/bin/sh
# expect: the zip carries extra fields (owners, times) of the machine that made it: 4
# check-zip.sh CHECK_ZIP CMAKE ZIP DLL SOURCE VERSION on the release zip made again without -X:
# its files, but with the owner and times of this machine in each entry.
set -eu
check_zip=$1
shift
rm -rf files && mkdir files
cp "$2" release.zip
(cd files && "$1" -E tar xf ../release.zip)
(cd files && zip -q ../with-extras.zip -- *)
sh "$check_zip" "$1" "$PWD/with-extras.zip" "$3" "$4" "$5"
