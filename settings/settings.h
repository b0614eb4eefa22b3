// The daily maintenance fee and the settings file that overrides its default.
#pragma once

#include <cstdint>

// Cents per in-game day; $50 unless maintenance_config.ini says otherwise.
extern std::int32_t dailyMaintenanceCost;

// Reads maintenance_config.ini from the working directory. Silent on any failure.
void loadMaintenanceSettings();
