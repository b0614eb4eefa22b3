// The daily camp maintenance charge and the debt it carries between days.
#pragma once

#include <cstdint>

// The whole unpaid sum of the last charge the cash could not cover; 0 after a paid charge.
extern std::int32_t unpaidTotal;

// 1 from a charge's showNotice to its clearNotice, else 0. A restart that cuts the charge off
// inside its wait leaves it at 1, with the notice still on screen.
extern std::int32_t noticeUp;

// Charges the day's fee plus any debt, all or nothing, and shows the outcome for five seconds.
void chargeMaintenance();

// Takes down a notice that a restart left on screen; does nothing if none is up.
void clearCutOffNotice();
