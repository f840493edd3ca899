// Calendar dates and Julian days, Julian calendar before 15 October 1582 and
// Gregorian from then on, astronomical years (the year before 1 is 0).
// Meeus, Astronomical Algorithms (1991), ch. 7.
//
// The conversions check no range; callers keep the instant between the
// years -4000 and +4000.
#pragma once

#include "core/SharedState.h"

namespace lumora {

// WorkYear..WorkSecond on the clock of WorkZoneHoursWest / WorkDaylightSaving
// -> WorkJulianDay (UT) and GregorianFlag. For January and February it leaves
// WorkYear one lower and WorkMonth twelve higher in the work fields.
void CalcJulianDay(SharedState& s);

// WorkJulianDay (UT) -> WorkYear..WorkSecond on the clock of
// WorkZoneHoursWest / WorkDaylightSaving. An instant within half a second of
// a whole second comes back as that second.
void CalcDateFromJulianDay(SharedState& s);

// CurrentJulianDay -> LocalDateTime (ZoneHoursWest, DaylightSaving) and
// UTDateTime (zone 0, no daylight saving). Leaves the Greenwich fields in the
// work set with zone 0, daylight 0 and WorkJulianDay = CurrentJulianDay.
void SplitCurrentJulianDay(SharedState& s);

}  // namespace lumora
