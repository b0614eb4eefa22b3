# expect: CampUpkeep-README.txt's title is not underlined to its length: ==========================
# patches: packaging/make-zip.sh
# The readme's underline lengthened to a longer title but never shortened, which only a shorter
# version shows.
s|{ gsub(/./, "=", title); print title; next }|{ u = title; gsub(/./, "=", u); print (length(u) > length($0) ? u : $0); next }|
