#!/bin/sh
# zip-faults-test.sh CHECK_ZIP CMAKE ZIP DLL SOURCE VERSION: CHECK_ZIP, check-zip.sh, on copies
# of the release ZIP, each with one fault below planted in its files. Each must fail it, saying
# so. It works in its sandbox (cases.sh).
set -u
[ $# -eq 6 ] ||
  { echo "usage: zip-faults-test.sh CHECK_ZIP CMAKE ZIP DLL SOURCE VERSION" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck disable=SC1091 # cases.sh is checked on its own
. "$here/../scripts/cases.sh"
sandbox "$here"
cd "$SANDBOX" || exit 1
check_zip=$1
shift
cmake=$1
zip=$2
version=$5
# A folder whose name holds a letter beyond ASCII, and the test runs under LC_ALL=C: the check
# must still unpack the zips it is given there.
each="case é"
# A row that goes wrong before check-zip.sh can judge it reports as fail_case would, but
# through bad, which scripts.planted-coverage reads.
# the fault, a command run among the zip's files, with the source's readmes in ../source | a
# line check-zip.sh must print as it fails, with exit status 1 (in both, VERSION is the version)
while IFS='|' read -r fault message; do
  fault=$(printf '%s' "$fault" | sed "s/VERSION/$version/g")
  message=$(printf '%s' "$message" | sed "s/VERSION/$version/g")
  rm -rf "$each" && mkdir -p "$each/now/files" && cd "$each" || exit 1
  cp "$zip" release.zip
  (cd now/files && "$cmake" -E tar xf ../../release.zip)
  # The source files the check reads, for a fault in a readme (../source/ of the zip's files).
  (cd "$4" && tar cf - README.md packaging/README.txt packaging/maintenance_config.ini LICENSE \
    host/ScriptHookRDR2.def) | (mkdir now/source && cd now/source && tar xf -)
  cp -R now before
  (cd now/files && sh -c "$fault")
  if diff -r before now >/dev/null; then
    bad "FAILED: the fault changed nothing: $fault"
  else
    (cd now/files && find . -mindepth 1 | sed "s|^\./||" | zip -q -X -@ ../../faulty.zip)
    expect 1 "$message" sh "$check_zip" "$cmake" "$PWD/faulty.zip" "$3" "$PWD/now/source" \
      "$version"
  fi
  cd .. || exit 1
done <<'TABLE'
sed -i '1s/.*/Camp Upkeep\r/; 2s/.*/==========\r/' CampUpkeep-README.txt|CampUpkeep-README.txt's title is not underlined to its length: ==========
printf '%079d\r\n' 0 >>CampUpkeep-README.txt|CampUpkeep-README.txt lines over 78 columns:
sed -i '$s/^./X/' CampUpkeep-README.txt|CampUpkeep-README.txt is not its repository file with CR LF line ends
sed -i 's/version VERSION/version 0.0.0/' CampUpkeep-README.txt|CampUpkeep-README.txt does not say version VERSION
sed -i '1s/\r$/-beta\r/; 2s/\r$/=====\r/' CampUpkeep-README.txt && sed -i '1s/$/-beta/' ../source/packaging/README.txt|CampUpkeep-README.txt does not say version VERSION
tr -d '\r' <maintenance_config.ini >x && mv x maintenance_config.ini|maintenance_config.ini is not its repository file with CR LF line ends
echo more >>CampUpkeep-LICENSE.txt|CampUpkeep-LICENSE.txt is not its repository file with CR LF line ends
printf x >>CampUpkeep.asi|CampUpkeep.asi is not the DLL as built
echo extra >extra.txt|the zip holds: CampUpkeep-LICENSE.txt CampUpkeep-README.txt CampUpkeep.asi extra.txt maintenance_config.ini
rm CampUpkeep-LICENSE.txt|the zip holds: CampUpkeep-README.txt CampUpkeep.asi maintenance_config.ini
sed -i 's/^Uninstall: delete /&`CampUpkeep.log`, /' ../source/README.md|README.md names CampUpkeep.log, which the zip does not hold
sed -i 's/Delete CampUpkeep.asi/Delete CampUpkeep.dll/' ../source/packaging/README.txt|packaging/README.txt names CampUpkeep.dll, which the zip does not hold
sed -i '1i ## For modders' ../source/README.md|README.md names no file for the player
sed -i 's/[A-Za-z0-9_.-]*\.[a-z][a-z]*\b//g' ../source/packaging/README.txt|packaging/README.txt names no file for the player
mv CampUpkeep-README.txt README.txt|the zip holds: CampUpkeep-LICENSE.txt CampUpkeep.asi README.txt maintenance_config.ini
TABLE
finish "every fault planted in the zip failed its check"
