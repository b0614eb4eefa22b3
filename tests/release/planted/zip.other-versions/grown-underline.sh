#!/bin/sh
# expect: README.txt's title is not underlined to its length
# grown-underline.sh CHECK CMAKE DLL SOURCE VERSION...: CHECK on a copy of SOURCE whose zip
# script lengthens the readme's underline to a longer title but never shortens it, which only a
# shorter version shows (kept-underline.sh, beside it, plants it).
UNDERLINE='{ u = title; gsub(/./, "=", u); print (length(u) > length($0) ? u : $0); next }' \
  exec sh "$(dirname "$0")/kept-underline.sh" "$@"
