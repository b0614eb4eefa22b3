#include "faults.h"

#include <windows.h>

#include <cstdint>

namespace {

// Raised by Wine when a missing import is called; its record holds the DLL and function names.
constexpr DWORD wineStubException = 0x80000100;

volatile LONG reported = 0;

const char* faultName(DWORD code) {
  switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
      return "access violation";
    case EXCEPTION_IN_PAGE_ERROR:
      return "in-page error";
    case EXCEPTION_ILLEGAL_INSTRUCTION:
      return "illegal instruction";
    case EXCEPTION_PRIV_INSTRUCTION:
      return "privileged instruction";
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
      return "integer divide by zero";
    case EXCEPTION_INT_OVERFLOW:
      return "integer overflow";
    case EXCEPTION_STACK_OVERFLOW:
      return "stack overflow";
    case EXCEPTION_DATATYPE_MISALIGNMENT:
      return "datatype misalignment";
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
      return "array bounds exceeded";
    case EXCEPTION_BREAKPOINT:
      return "breakpoint";
    case wineStubException:
      return "call to a function the host does not export";
    default:
      return nullptr;
  }
}

// No CRT in here: the fault may have hit inside it, or with little stack left.
struct Message {
  char text[512];
  std::size_t size = 0;
  void add(const char* s) {
    for (; s && *s && size < sizeof text - 1; ++s) text[size++] = *s;
  }
  void addHex(std::uintptr_t value, int digits) {
    char hex[2] = {};
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
      hex[0] = "0123456789ABCDEF"[(value >> shift) & 0xF];
      add(hex);
    }
  }
};

LONG CALLBACK onException(EXCEPTION_POINTERS* info) {
  const EXCEPTION_RECORD& record = *info->ExceptionRecord;
  const char* name = faultName(record.ExceptionCode);
  if (!name) return EXCEPTION_CONTINUE_SEARCH;  // a software exception someone means to catch
  InterlockedIncrement(&reported);

  Message line;
  line.add("FAIL: exception 0x");
  line.addHex(record.ExceptionCode, 8);
  line.add(" (");
  line.add(name);
  line.add(") at 0x");
  line.addHex(reinterpret_cast<std::uintptr_t>(record.ExceptionAddress), 16);
  if (record.ExceptionCode == wineStubException && record.NumberParameters >= 2) {
    line.add(": ");
    line.add(reinterpret_cast<const char*>(record.ExceptionInformation[0]));
    line.add(".");
    line.add(reinterpret_cast<const char*>(record.ExceptionInformation[1]));
  }
  line.add("\n");
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.text, static_cast<DWORD>(line.size), &written,
            nullptr);
  return EXCEPTION_CONTINUE_SEARCH;  // whoever catches it may, but the run has failed
}

}  // namespace

void reportFaults() { AddVectoredExceptionHandler(1, onException); }

std::size_t faultsReported() { return static_cast<std::size_t>(reported); }
