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
