// Sunrise and sunset on the location's clock for the local standard date,
// and their change against the day before.
#pragma once

#include "core/SharedState.h"

namespace lumora {

void CalcSunriseSunset(SharedState& s);

}  // namespace lumora
