# expect: HeldOpenExclusively, but: no answer for 5 s: the plug-in's script has not given control back (no scriptWait)
# The open tried again until it works, as if the file were only ever held for a moment: held
# for good, the script never gives control back.
s/^\(  *\)file\.open(settingsFileName);/\1while (!file.is_open()) file.open(settingsFileName);/
