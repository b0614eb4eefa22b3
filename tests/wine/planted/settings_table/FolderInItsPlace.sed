# expect: FolderInItsPlace, but: no answer for 5 s: the plug-in's script has not given control back (no scriptWait)
# Lines read until the end of the file: a file that could not be opened never reaches its end,
# and the script never gives control back.
s/std::getline(file, line); firstLine = false) {/!file.eof(); firstLine = false) {\
    std::getline(file, line);/
