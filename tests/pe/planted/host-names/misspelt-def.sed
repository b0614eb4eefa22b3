# expect: ?scriptWait@@YAXI@Z
# patches: host/ScriptHookRDR2.def
# One character of one decorated name changed: scriptWait taking an unsigned int, not a DWORD.
s/?scriptWait@@YAXK@Z/?scriptWait@@YAXI@Z/
