// Calendar dates and Julian days, Julian calendar before 15 October 1582 and
// Gregorian from then on, astronomical years (the year before 1 is 0).
// Meeus, Astronomical Algorithms (1991), ch. 7.
//
// The conversions check no range; callers keep the instant between the
// years -4000 and +4000, except that the clock runs on unchecked below it.
#pragma once

#include "core/SharedState.h"

namespace lumora {

// The calendar fields are 32-bit floats holding whole numbers, which they
// hold exactly up to 2^24: a Julian day within this distance of 0 splits
// into exact fields (the years stay within about -16.4 to +16.4 million).
inline constexpr double kCalendarLimitDays = 6.0e9;

// The largest offset of the displayed instant from the clock
// (TimeOffsetDays) that the program holds, and that a configuration file may
// hold, either way: about 13,700 years. Within it, with a clock of our era,
// the sun's and moon's series and the seasons still give plausible values
// (a declination within the obliquity's range, a season countdown under a
// year, an equation of time under half an hour); far beyond it they run away
// (10^8 days on, the equation of time exceeds 1500 minutes and no sunrise
// can be placed), though the calendar itself stays exact much further out.
inline constexpr double kMaxTimeOffsetDays = 5.0e6;
// With any clock the system can report (years -32768 to 32767) and one
// animation step beyond (at most 101 years) the calendar still holds it.
static_assert(kMaxTimeOffsetDays + 1.4e7 + 36900 <= kCalendarLimitDays);

// WorkYear..WorkSecond on the clock of WorkZoneHoursWest / WorkDaylightSaving
// -> WorkJulianDay (UT) and GregorianFlag. For January and February it leaves
// WorkYear one lower and WorkMonth twelve higher in the work fields.
void CalcJulianDay(SharedState& s);

// WorkJulianDay (UT) -> WorkYear..WorkSecond on the clock of
// WorkZoneHoursWest / WorkDaylightSaving. An instant within half a second of
// a whole second comes back as that second. Days before Julian day 0 are
// dates of the proleptic Julian calendar. An instant the fields cannot hold
// (NaN, infinite, or beyond kCalendarLimitDays) gives NaN in all six.
void CalcDateFromJulianDay(SharedState& s);

// CurrentJulianDay -> LocalDateTime (ZoneHoursWest, DaylightSaving) and
// UTDateTime (zone 0, no daylight saving). Leaves the Greenwich fields in the
// work set with zone 0, daylight 0 and WorkJulianDay = CurrentJulianDay.
void SplitCurrentJulianDay(SharedState& s);

}  // namespace lumora
