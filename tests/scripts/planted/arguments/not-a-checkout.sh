#!/bin/sh
# expect: arguments: source-files.sh lists nothing in
# not-a-checkout.sh CHECK SOURCE: the check on a fresh folder in the current one that is no git
# checkout and holds nothing but a script in each folder that .gitignore keeps out (build/,
# dist/ ...), which are no sources: it must fail, rather than pass on no script at all.
tree=""  # made by planted-tree.sh
# shellcheck disable=SC1091 # planted-tree.sh is checked on its own
. "$(dirname "$0")/../../planted-tree.sh"
find "$tree" -mindepth 1 -delete
sed -n 's|^/\(.*\)/$|\1|p' "$2/.gitignore" | while IFS= read -r kept_out; do
  mkdir "$tree/$kept_out" && printf '#!/bin/sh\necho built\n' >"$tree/$kept_out/tool.sh"
done
sh "$1" "$tree"
