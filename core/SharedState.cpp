/*
 * Sets up the shared state at start-up. ApplyStartupDefaults gives the settings used when no
 * configuration loads. ReadSystemClock turns the operating system's Universal Time reading into
 * the displayed instant through the calendar work set.
 */
#include "core/SharedState.h"

#include "core/Calendar.h"
#include "core/Clock.h"

namespace lumora {

void ApplyStartupDefaults(SharedState& s) {
    s.ConfigFilePath = kConfigPlaceholderPath;
    s.TimeOffsetDays = 0;
    s.ZoneHoursWest = 5.0f;
    s.DaylightSaving = 0;
    s.MapKind = 0;
    s.ShowMapGrid = kFalse;
    s.ShowAnalemma = kFalse;
    s.ShowCities = kFalse;
    s.ShowTimeZones = kFalse;
    s.ShowSun = kFalse;
    s.ShowMoon = kFalse;
    s.ShowSundial = kFalse;
    s.SundialLongitudeCorrection = kFalse;
    s.SundialEOTCorrection = kFalse;
    s.SundialDSTCorrection = kFalse;
    s.AnimStepYears = 0;
    s.AnimStepDays = 0;
    s.AnimStepHours = 1.0f;
    s.AnimForward = kTrue;
    s.LocationName = "Cleveland, Ohio";
    s.LocLatitude = 41.598;
    s.LocLongitude = -81.697f;
    s.ConfigSaved = kFalse;
}

void ReadSystemClock(SharedState& s, SystemClock& clock) {
    s.SystemTimeBuffer = clock.GetSystemTime();
    s.WorkMonth = s.SystemTimeBuffer.wMonth;
    s.WorkDay = s.SystemTimeBuffer.wDay;
    s.WorkYear = s.SystemTimeBuffer.wYear;
    s.WorkHour = s.SystemTimeBuffer.wHour;
    s.WorkMinute = s.SystemTimeBuffer.wMinute;
    s.WorkSecond = s.SystemTimeBuffer.wSecond;
    // Zone 0 and no daylight saving make CalcJulianDay read the clock fields as Greenwich time;
    // milliseconds are dropped. TimeOffsetDays is then added, so a displayed instant moved off the
    // clock keeps its distance from each new reading.
    s.WorkDaylightSaving = 0;
    s.WorkZoneHoursWest = 0;
    CalcJulianDay(s);
    s.SystemJulianDay = s.WorkJulianDay;
    s.CurrentJulianDay = s.SystemJulianDay + s.TimeOffsetDays;
}

}  // namespace lumora
