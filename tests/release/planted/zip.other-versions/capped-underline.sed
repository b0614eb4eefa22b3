# expect: CampUpkeep-README.txt's title is not underlined to its length: ==========================
# patches: packaging/make-zip.sh
# The readme's underline shortened to a shorter title but never lengthened, which only a longer
# version shows.
s|{ gsub(/./, "=", title); print title; next }|{ u = title; gsub(/./, "=", u); print (length(u) < length($0) ? u : $0); next }|
