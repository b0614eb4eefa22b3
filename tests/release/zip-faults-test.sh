#!/bin/sh
# zip-faults-test.sh CMAKE ZIP DLL SOURCE VERSION: check-zip.sh on copies of the release ZIP, each
# with one fault below planted in its files. Each must fail it, saying so. It works in the
# current folder.
set -u
[ $# -eq 5 ] || { echo "usage: zip-faults-test.sh CMAKE ZIP DLL SOURCE VERSION" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
cmake=$1
zip=$2
version=$5
# A folder whose name holds a letter beyond ASCII, and the test runs under LC_ALL=C: the check
# must still unpack the zips it is given there.
each="case é"
status=0
bad() {
  echo "$*"
  status=1
}
# the fault, a command run among the zip's files | what check-zip.sh must say (in both, VERSION
# is the version)
while IFS='|' read -r fault message; do
  fault=$(printf '%s' "$fault" | sed "s/VERSION/$version/g")
  message=$(printf '%s' "$message" | sed "s/VERSION/$version/g")
  rm -rf "$each" && mkdir -p "$each/files" && cd "$each" || exit 1
  cp "$zip" release.zip
  (cd files && "$cmake" -E tar xf ../release.zip)
  cp -R files before
  (cd files && sh -c "$fault")
  if diff -r before files >/dev/null; then
    bad "the fault changed nothing: $fault"
  else
    (cd files && find . -mindepth 1 | sed "s|^\./||" | zip -q -X -@ ../faulty.zip)
    code=0
    out=$(sh "$here/check-zip.sh" "$cmake" "$PWD/faulty.zip" "$3" "$4" "$version" 2>&1) || code=$?
    if [ $code -eq 0 ] || ! printf '%s\n' "$out" | grep -qF -- "$message"; then
      bad "expected it to fail with: $message
for: $fault
got:
$out"
    fi
  fi
  cd .. || exit 1
done <<'TABLE'
sed -i '2s/=\r$/\r/' README.txt|README.txt's title is not underlined to its length
printf '%079d\r\n' 0 >>README.txt|README.txt lines over 78 columns
sed -i '$s/^./X/' README.txt|README.txt is not its repository file with CR LF line ends
sed -i 's/version VERSION/version 0.0.0/' README.txt|README.txt does not say version VERSION
tr -d '\r' <maintenance_config.ini >x && mv x maintenance_config.ini|maintenance_config.ini is not its repository file with CR LF line ends
echo more >>LICENSE.txt|LICENSE.txt is not its repository file with CR LF line ends
printf x >>CampUpkeep.asi|CampUpkeep.asi is not the DLL as built
echo extra >extra.txt|the zip holds: CampUpkeep.asi LICENSE.txt README.txt extra.txt maintenance_config.ini
rm LICENSE.txt|the zip holds: CampUpkeep.asi README.txt maintenance_config.ini
TABLE
rm -rf "$each"
[ $status = 0 ] && echo "every fault planted in the zip failed its check"
exit $status
