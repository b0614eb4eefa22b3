# expect: the version resource's OriginalFilename is "CampUpkeep.dll", not "CampUpkeep.asi"
# patches: bin/CampUpkeep.asi
# The DLL's resource names the file CampUpkeep.dll, as a resource would that was not told of the
# file's .asi name. The resource's strings are UTF-16: ".asi" and its terminator.
s/\.\x00a\x00s\x00i\x00\x00\x00/.\x00d\x00l\x00l\x00\x00\x00/
