#include "billing/maintenance.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "host/natives.h"
#include "settings/settings.h"

std::int32_t unpaidTotal = 0;
std::int32_t noticeUp = 0;

namespace {

constexpr std::string_view paidPrefix = "Paid $";
constexpr std::string_view paidSuffix = " for camp maintenance, including unpaid debts.";
constexpr std::string_view unpaidPrefix =
    "You don't have enough money to pay for camp maintenance. Unpaid total: $";
constexpr DWORD noticeMs = 5000;

// The one allocation of a charge: the figure goes through a stack buffer and the text is
// reserved at its full length before it is filled.
std::string noticeText(bool paid, std::int32_t dollars) {
  char figure[12];
  const char* figureEnd = std::to_chars(figure, figure + sizeof figure, dollars).ptr;
  const std::string_view digits(figure, static_cast<std::size_t>(figureEnd - figure));
  std::string text;
  // The unpaid text is the longer of the two (checked below), so its length covers both.
  text.reserve(unpaidPrefix.size() + sizeof figure);
  if (paid) {
    text.append(paidPrefix).append(digits).append(paidSuffix);
  } else {
    text.append(unpaidPrefix).append(digits);
  }
  return text;
}

static_assert(unpaidPrefix.size() >= paidPrefix.size() + paidSuffix.size(),
              "the reserve in noticeText assumes the unpaid text is the longer");

}  // namespace

void chargeMaintenance() {
  const std::int32_t balance = getCashBalance();
  // Summed in 64 bits: a debt wrapped past the 32-bit limit would turn negative, count as paid
  // and hand the player money. Beyond the limit it saturates, and no 32-bit balance covers it.
  // Below the 32-bit minimum (a negative fee on a negative debt) it clamps to the minimum:
  // every balance covers that sum, and the most a 32-bit sum can pay out is paid.
  const std::int64_t sum = std::int64_t{unpaidTotal} + dailyMaintenanceCost;
  const auto owed = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  const std::int32_t dollars = owed / 100;

  if (balance >= sum) {
    takeCash(owed);
    setNoticeText(noticeText(true, dollars).c_str());  // the game copies the text
    showNotice();
    unpaidTotal = 0;
  } else {
    unpaidTotal = owed;
    setNoticeText(noticeText(false, dollars).c_str());
    showNotice();
  }
  noticeUp = 1;
  // A restart drops the script's stack inside this wait, so nothing that owns memory may be
  // alive across it: the notice text is gone by now, and the restart would leak it otherwise.
  scriptWait(noticeMs);
  clearNotice();
  noticeUp = 0;
}

void clearCutOffNotice() {
  if (!noticeUp) return;
  clearNotice();
  noticeUp = 0;
}
