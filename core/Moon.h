// The moon's place, phase and age from the sun results of the same instant.
// Truncated theory: the mean elements and the six largest periodic terms of
// latitude and longitude of Meeus, Astronomical Algorithms (1991), ch. 45
// (tables 45.A and 45.B); equatorial coordinates with the mean obliquity,
// ch. 12 (eqs. 12.3, 12.4). Geocentric, no parallax; the centuries are those
// of the Julian day in Universal Time. Phase and age come from the
// difference in right ascension between moon and sun.
#pragma once

#include "core/SharedState.h"

namespace lumora {

// Where the moon's phases end, in MoonElongationHours (0 at new moon, 6 at
// first quarter, 12 at full moon, 18 at last quarter), each the last value
// of its phase, compared as 32-bit floats. The almanac panel's phase words
// change at eight of them; the moon symbol on the map at all twelve, drawing
// the crescents and the gibbous moons in two steps each.
inline constexpr float kMoonNewEnds = 0.541f;  // below it: new moon
inline constexpr float kMoonThinWaxingCrescentEnds = 2.2f;
inline constexpr float kMoonWaxingEnds = 5.23f;
inline constexpr float kMoonFirstQuarterEnds = 6.77f;
inline constexpr float kMoonNarrowWaxingGibbousEnds = 9.07f;
inline constexpr float kMoonWaxingGibbousEnds = 11.459f;
inline constexpr float kMoonFullEnds = 12.541f;
inline constexpr float kMoonBroadWaningGibbousEnds = 14.93f;
inline constexpr float kMoonWaningGibbousEnds = 17.23f;
inline constexpr float kMoonThirdQuarterEnds = 18.77f;
inline constexpr float kMoonWaningCrescentEnds = 21.8f;  // then the thin crescent
inline constexpr float kMoonWaningEnds = 23.459f;        // above it: new moon

// Reads: JulianCenturies, JulianCenturies2, JulianCenturies3, Obliquity and
// SunMeanAnomaly (degrees), SunRightAscension (hours) and
// EquationOfTimeMinutes, as CalcSunPosition left them; no time input of its
// own, so it describes the instant of the last CalcSunPosition.
// Writes: MoonMeanLongitude, MoonMeanElongation, MoonMeanAnomaly,
// MoonArgumentOfLatitude, MoonEclipticLongitude, MoonEclipticLatitude
// (degrees, unreduced); MoonDeclination (degrees); MoonRightAscension (hours
// 0..24); MoonMapHour (local mean time 0..24 of the meridian under the moon;
// exactly 24 is kept, the map's right edge); MoonElongationHours (0 at new
// moon, 12 at full); MoonAgeDays (0..29.530589); MoonIllumPercent (0..100).
void CalcMoonPosition(SharedState& s);

}  // namespace lumora
