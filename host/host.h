// The six functions of the host script library, ScriptHookRDR2.dll.
// They are bound to the host's decorated export names by ScriptHookRDR2.def.
#pragma once

#include <cstdint>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
// Just enough of the Windows names for the same sources to build natively for the tests.
using BOOL = int;
using DWORD = std::uint32_t;
using LPVOID = void*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
#define WINAPI
#define TRUE 1
#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#endif

extern "C" {
void scriptRegister(HINSTANCE module, void (*entry)());
void scriptUnregister(HINSTANCE module);
void scriptWait(DWORD ms);
void nativeInit(std::uint64_t hash);
void nativePush64(std::uint64_t slot);
std::uint64_t* nativeCall();
}
