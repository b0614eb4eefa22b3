# expect: the version resource's Translation is 040904E4, its string blocks 040904B0
# patches: bin/CampUpkeep.asi
# The DLL's Translation names code page 1252 (04E4) while its strings are in the block of 1200
# (04B0): Windows would then find no strings. The UTF-16 key "Translation" and its terminator;
# its value, language then code page (two little-endian words), starts at the next multiple of 4.
s/\(T\x00r\x00a\x00n\x00s\x00l\x00a\x00t\x00i\x00o\x00n\x00\x00\x00\(\x00\x00\)\{0,1\}\x09\x04\)\xb0\x04/\1\xe4\x04/
