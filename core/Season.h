// The season in both hemispheres and the days to the next equinox or
// solstice. Meeus, Astronomical Algorithms (1991), ch. 26.
#pragma once

#include "core/SharedState.h"

namespace lumora {

void CalcSeason(SharedState& s);

}  // namespace lumora
