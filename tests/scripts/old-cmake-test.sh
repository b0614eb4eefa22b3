#!/bin/sh
# old-cmake-test.sh SOURCE: with a cmake 3.22 first on PATH, each of the three scripts stops
# at once with the version message and a non-zero exit status. The stand-in cmake and ctest do
# nothing else and fail, so that a script that went on cannot build or run anything.
set -u
[ $# -eq 1 ] || { echo "usage: old-cmake-test.sh SOURCE" >&2; exit 2; }
src=$1
work=$PWD
mkdir -p "$work/bin"
cat >"$work/bin/cmake" <<'FAKE'
#!/bin/sh
[ "$1" = --version ] && echo "cmake version 3.22.1" && exit 0
echo "stand-in cmake 3.22.1: not run for real" >&2
exit 1
FAKE
cp "$work/bin/cmake" "$work/bin/ctest"
chmod +x "$work/bin/cmake" "$work/bin/ctest"
status=0
for script in "./build.sh --no-demo" "./test.sh --quick" ./bench.sh; do
  out=$(cd "$src" && PATH="$work/bin:$PATH" $script 2>&1)
  code=$?
  if [ $code -eq 0 ] || ! printf '%s\n' "$out" | grep -qF "CMake 3.25 or later is needed; this is 3.22.1."; then
    printf '%s: exit status %s, said:\n%s\n' "$script" $code "$out"
    status=1
  elif printf '%s\n' "$out" | grep -q 'stand-in\|delete'; then
    printf '%s went on past the version check:\n%s\n' "$script" "$out"
    status=1
  else
    echo "$script stopped at the version check"
  fi
done
exit $status
