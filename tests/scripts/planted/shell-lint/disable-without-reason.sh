#!/bin/sh
# expect: @CMAKE_BINARY_DIR@/test-folders/scripts.shell-lint.catches.disable-without-reason/silenced.@ANY@/run:2:# shellcheck disable=SC2034 (a disable must say why: # REASON)
# shell-lint-test.sh on a tree whose one script silences a finding without a word of why. The
# directive is put together here, so that the test's own scan of the repository does not find it.
set -eu
silenced=$(mktemp -d "$PWD/silenced.XXXXXX")
trap 'rm -rf "$silenced"' EXIT
{
  echo '#!/bin/sh'
  printf '# shellcheck %s\n' 'disable=SC2034'
  echo 'unused=1'
} >"$silenced/run"
sh "$1" "$silenced"
