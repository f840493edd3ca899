// Sunrise and sunset on the location's clock for the local standard date,
// and their change against the day before. Hour angle of rising and setting
// for the standard altitude of -0.833 degrees (refraction and the sun's
// semi-diameter), Meeus, Astronomical Algorithms (1991), ch. 14, eq. 14.1,
// with the sun of the low-accuracy sun block (Sun.h) taken at 12 h UT.
#pragma once

#include <cstdint>

#include "core/SharedState.h"

namespace lumora {

inline constexpr const char* kPolarDayText = "24 hour day";
inline constexpr const char* kPolarNightText = "24 hour night";
inline constexpr const char* kLaterThanYesterdayText = " Sec Later Than Yesterday)";
inline constexpr const char* kEarlierThanYesterdayText = " Sec Earlier Than Yesterday)";

// A clock time in hours as whole hours and the nearest whole minute; a minute
// that rounds to 60 carries into the hour. The hour may lie below 0 or at 24
// and above (-0.25 h is hour -1, minute 45).
struct ClockHourMinute {
    int16_t Hour = 0;
    int16_t Minute = 0;
};
ClockHourMinute SplitClockHours(double hours);

// The change of an event's clock time (hours) against the day before:
// its size in seconds and the text that says which way; no change at all
// counts as earlier.
struct DayChange {
    float Seconds = 0;
    const char* Text = kEarlierThanYesterdayText;
};
DayChange ChangeAgainstYesterday(double todayHours, double yesterdayHours);

// Reads: CurrentJulianDay (JD, UT), ZoneHoursWest (hours West),
// DaylightSaving (0/1), LocLatitude (degrees North), LocLongitude (degrees
// East).
// Writes: PolarDayNight and PolarText; unless the sun stays above or below
// the horizon all day, SunriseHour, SunriseMinute, SunsetHour, SunsetMinute
// (local clock, Universal Time - zone + daylight hour), SunriseChangeSec,
// SunsetChangeSec (seconds, from the unrounded times), SunriseChangeText,
// SunsetChangeText. On a polar day or night those keep their earlier values.
// The date is that of the location's standard-time clock; the sun is taken
// at 12 h UT of that date and of the day before.
void CalcSunriseSunset(SharedState& s);

}  // namespace lumora
