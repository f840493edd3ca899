// Configuration settings that a file must not hold, and settings at the
// edges of what it may hold, for the tests of the reader, the start-up and
// File > Open alike.
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "core/Calendar.h"
#include "core/SharedState.h"

namespace lumora::test {

// A configuration file damaged in one setting, as a hand-edited or broken
// file holds it: a value that no dialog can produce and the computations
// cannot carry. `record` is the record that breaks the rule.
struct DamagedSetting {
    const char* name;
    int record;
    std::function<void(SharedState&)> damage;
};

// One row per kind of damage met so far. The numbers are those that once
// crashed the program or showed garbage, and those just past each bound.
inline std::vector<DamagedSetting> DamagedSettings() {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr float nanf = std::numeric_limits<float>::quiet_NaN();
    constexpr float inff = std::numeric_limits<float>::infinity();
    return {
        {"offset NaN", 1, [=](SharedState& c) { c.TimeOffsetDays = nan; }},
        {"offset infinity", 1, [=](SharedState& c) { c.TimeOffsetDays = inf; }},
        {"offset minus infinity", 1, [=](SharedState& c) { c.TimeOffsetDays = -inf; }},
        {"offset 1e300", 1, [](SharedState& c) { c.TimeOffsetDays = 1e300; }},
        {"offset -1e16, beyond the calendar", 1, [](SharedState& c) { c.TimeOffsetDays = -1e16; }},
        {"offset 1e8, where sun and moon run away", 1,
         [](SharedState& c) { c.TimeOffsetDays = 1e8; }},
        {"offset just past the largest", 1,
         [](SharedState& c) { c.TimeOffsetDays = std::nextafter(kMaxTimeOffsetDays, 1e300); }},
        {"zone NaN", 2, [=](SharedState& c) { c.ZoneHoursWest = nanf; }},
        {"zone infinity", 2, [=](SharedState& c) { c.ZoneHoursWest = inff; }},
        {"daylight saving 2", 3, [](SharedState& c) { c.DaylightSaving = 2; }},
        {"daylight saving -1", 3, [](SharedState& c) { c.DaylightSaving = -1; }},
        {"map style 2", 4, [](SharedState& c) { c.MapKind = 2; }},
        {"year step 1e30", 11, [](SharedState& c) { c.AnimStepYears = 1e30f; }},
        {"year step NaN", 11, [=](SharedState& c) { c.AnimStepYears = nanf; }},
        {"year step just past 100", 11,
         [](SharedState& c) { c.AnimStepYears = std::nextafter(100.0f, 200.0f); }},
        {"day step infinity", 12, [=](SharedState& c) { c.AnimStepDays = inff; }},
        {"day step -366", 12, [](SharedState& c) { c.AnimStepDays = -366; }},
        {"hour step NaN", 13, [=](SharedState& c) { c.AnimStepHours = nanf; }},
        {"hour step 24.5", 13, [](SharedState& c) { c.AnimStepHours = 24.5f; }},
        {"latitude NaN", 16, [=](SharedState& c) { c.LocLatitude = nan; }},
        {"latitude infinity", 16, [=](SharedState& c) { c.LocLatitude = inf; }},
        {"latitude 91", 16, [](SharedState& c) { c.LocLatitude = 91; }},
        {"latitude 1e300", 16, [](SharedState& c) { c.LocLatitude = 1e300; }},
        {"latitude just past -90", 16,
         [](SharedState& c) { c.LocLatitude = std::nextafter(-90.0, -100.0); }},
        {"longitude NaN", 17, [=](SharedState& c) { c.LocLongitude = nanf; }},
        {"longitude -1000", 17, [](SharedState& c) { c.LocLongitude = -1000; }},
        {"longitude just past 180", 17,
         [](SharedState& c) { c.LocLongitude = std::nextafter(180.0f, 200.0f); }},
    };
}

// Settings at the edges of what a file may hold, and flags that are neither
// -1 nor 0: a file with them loads, bit for bit.
inline void EdgeSettings(SharedState& c) {
    c.TimeOffsetDays = -kMaxTimeOffsetDays;
    c.DaylightSaving = 1;
    c.MapKind = 1;
    c.AnimStepYears = -100;
    c.AnimStepDays = 365;
    c.AnimStepHours = -24;
    c.LocLatitude = -90;
    c.LocLongitude = 180;
    for (int16_t SharedState::*flag :
         {&SharedState::ShowMapGrid, &SharedState::ShowAnalemma, &SharedState::ShowCities,
          &SharedState::ShowTimeZones, &SharedState::ShowSun, &SharedState::ShowMoon,
          &SharedState::AnimForward, &SharedState::ShowSundial,
          &SharedState::SundialLongitudeCorrection, &SharedState::SundialEOTCorrection,
          &SharedState::SundialDSTCorrection})
        c.*flag = 1;
}

}  // namespace lumora::test
