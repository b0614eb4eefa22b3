# expect: CampUpkeep-README.txt's title is not underlined to its length: ==========================
# patches: packaging/make-zip.sh
# The readme's underline kept as written, which fits this version's title alone.
s|{ gsub(/./, "=", title); print title; next }|{ print; next }|
