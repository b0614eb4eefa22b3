# expect: imports from: KERNEL32.dll msvcrt.dll ScriptHookRDR2.dll (expected KERNEL32.dll ScriptHookRDR2.dll msvcrt.dll)
# patches: tests/pe/check-imports.sh
# The DLLs' names sorted in the caller's locale: en_US.UTF-8 puts msvcrt.dll before
# ScriptHookRDR2.dll.
s/DLL Name: \/\/p' | LC_ALL=C sort/DLL Name: \/\/p' | sort/
