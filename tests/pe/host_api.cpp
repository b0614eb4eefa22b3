// The host's six functions as its C++ API declares them, with the Windows types spelt out. clang
// mangles these for the MSVC target (the compiler the host is built with), which gives the
// decorated names that host/ScriptHookRDR2.def must bind to, from a source other than our own.
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using DWORD = unsigned long;

void scriptRegister(HINSTANCE, void (*)()) {}
void scriptUnregister(HINSTANCE) {}
void scriptWait(DWORD) {}
void nativeInit(unsigned long long) {}
void nativePush64(unsigned long long) {}
unsigned long long* nativeCall() { return nullptr; }
