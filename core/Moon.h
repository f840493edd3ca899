// The moon's place, phase and age from the sun results of the same instant.
// Truncated theory: Meeus, Astronomical Algorithms (1991), ch. 45.
#pragma once

#include "core/SharedState.h"

namespace lumora {

// Reads JulianCenturies(2,3), Obliquity, SunMeanAnomaly, SunRightAscension
// and EquationOfTimeMinutes left by CalcSunPosition.
void CalcMoonPosition(SharedState& s);

}  // namespace lumora
