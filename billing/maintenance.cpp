#include "billing/maintenance.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <string_view>

#include "host/natives.h"
#include "settings/settings.h"

std::int32_t unpaidTotal = 0;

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
  text.reserve(unpaidPrefix.size() + sizeof figure);
  if (paid) {
    text.append(paidPrefix).append(digits).append(paidSuffix);
  } else {
    text.append(unpaidPrefix).append(digits);
  }
  return text;
}

void postNotice(bool paid, std::int32_t dollars) {
  const std::string text = noticeText(paid, dollars);
  setNoticeText(text.c_str());
}  // the game has its own copy by now, so the text goes at once

}  // namespace

void chargeMaintenance() {
  const std::int32_t balance = getCashBalance();
  // Summed in 64 bits: a debt wrapped past the 32-bit limit would turn negative, count as paid
  // and hand the player money. Beyond the limit it saturates, and no 32-bit balance covers it.
  const std::int64_t sum = std::int64_t{unpaidTotal} + dailyMaintenanceCost;
  const auto owed = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  const std::int32_t dollars = owed / 100;

  if (balance >= sum) {
    takeCash(owed);
    postNotice(true, dollars);
    showNotice();
    unpaidTotal = 0;
  } else {
    unpaidTotal = owed;
    postNotice(false, dollars);
    showNotice();
  }
  scriptWait(noticeMs);
  clearNotice();
}
