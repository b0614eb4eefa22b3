# expect: CtrlZEndsTheFile, but: cash is 2147482747, expected 2147482897
# The settings file opened in binary mode: a Ctrl-Z no longer ends it, so the line after one
# sets the fee.
s/file\.open(settingsFileName);/file.open(settingsFileName, std::ios::binary);/
