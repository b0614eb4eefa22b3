# expect: FAIL at load_unload_cycles.txt:8: heap in use is @ANY@ bytes, 74752 since the mark
# The runtime's emergency exception pool given back only at process exit, not on FreeLibrary:
# each load and unload leaks it.
s/if (!reserved) __gnu_cxx::__freeres();/if (reserved) __gnu_cxx::__freeres();/
