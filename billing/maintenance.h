// The daily camp maintenance charge and the debt it carries between days.
#pragma once

#include <cstdint>

// The whole unpaid sum of the last charge the cash could not cover; 0 after a paid charge.
extern std::int32_t unpaidTotal;

// Charges the day's fee plus any debt, all or nothing, and shows the outcome for five seconds.
void chargeMaintenance();
