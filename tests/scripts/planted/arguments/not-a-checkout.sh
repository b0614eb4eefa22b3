#!/bin/sh
# expect: arguments: source-files.sh lists nothing in @CMAKE_BINARY_DIR@/test-folders/scripts.arguments.catches.not-a-checkout/plant.@ANY@
# patches: .
# A folder that is no git checkout and holds nothing but a script in each folder that
# .gitignore keeps out (build/, dist/ ...), which are no sources: the check must fail, rather
# than pass on no script at all. Run by plant.sh in its copy.
kept_out=$(sed -n 's|^/\(.*\)/$|\1|p' .gitignore)
find . -mindepth 1 -delete
printf '%s\n' "$kept_out" | while IFS= read -r folder; do
  mkdir "$folder" && printf '#!/bin/sh\necho built\n' >"$folder/tool.sh"
done
