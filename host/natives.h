// The game natives the plug-in calls, each made through the host's init / push / call protocol.
#pragma once

#include <cstdint>

#include "host/host.h"

using NativeHash = std::uint64_t;

constexpr NativeHash getGameDayHash = 0xDF2FD796C54480A5;
constexpr NativeHash getCashBalanceHash = 0x0C02DABFA3B98176;
constexpr NativeHash takeCashHash = 0x466BC8769CF26A7A;
constexpr NativeHash setNoticeTextHash = 0xFA233F8FE190514C;
constexpr NativeHash showNoticeHash = 0xE9990552DEC71600;
constexpr NativeHash clearNoticeHash = 0xDFF0D417277B41F8;

// An integer result is the first four bytes of the slot: its low half, as both targets are
// little-endian. The high half is not ours to read.
inline std::int32_t int32Result(const std::uint64_t* slot) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(*slot));
}

// A 32-bit argument is its two's-complement pattern in the low half, with the high half zero.
inline std::uint64_t int32Slot(std::int32_t value) { return static_cast<std::uint32_t>(value); }

inline std::int32_t getGameDay() {
  nativeInit(getGameDayHash);
  return int32Result(nativeCall());
}

inline std::int32_t getCashBalance() {
  nativeInit(getCashBalanceHash);
  return int32Result(nativeCall());
}

inline void takeCash(std::int32_t cents) {
  nativeInit(takeCashHash);
  nativePush64(int32Slot(cents));
  nativeCall();
}

// The game copies the text before the call returns, so it only has to live until then.
inline void setNoticeText(const char* text) {
  nativeInit(setNoticeTextHash);
  nativePush64(reinterpret_cast<std::uintptr_t>(text));
  nativeCall();
}

inline void showNotice() {
  nativeInit(showNoticeHash);
  nativeCall();
}

inline void clearNotice() {
  nativeInit(clearNoticeHash);
  nativeCall();
}
