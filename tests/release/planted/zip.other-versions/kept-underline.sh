#!/bin/sh
# expect: README.txt's title is not underlined to its length
# kept-underline.sh CHECK CMAKE DLL SOURCE VERSION...: CHECK (check-zip-version.sh) on a copy of
# SOURCE whose zip script keeps the readme's underline as written, which fits this version's
# title alone; or, with UNDERLINE set, does that awk action with the underline line instead. It
# works in planted-source/ of the current folder.
set -eu
check=$1
cmake=$2
dll=$3
src=$4
shift 4
rm -rf planted-source
mkdir planted-source
(cd "$src" && tar --exclude=./build --exclude=./dist -cf - .) | tar -xf - -C planted-source
zip_sh=planted-source/packaging/make-zip.sh
sed "s|{ gsub(/./, \"=\", title); print title; next }|${UNDERLINE:-{ print; next \}}|" \
  "$src/packaging/make-zip.sh" >"$zip_sh"
if cmp -s "$zip_sh" "$src/packaging/make-zip.sh"; then
  echo "make-zip.sh no longer underlines with gsub(/./, \"=\", title): plant this fault anew"
  exit 1
fi
status=0
sh "$check" "$cmake" "$dll" "$PWD/planted-source" "$@" || status=$?
rm -rf planted-source
exit $status
