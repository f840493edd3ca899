// The 350 built-in places.
#pragma once

#include "core/SharedState.h"

namespace lumora {

// Fills CityNames, CityCoords (rows 1..350) and CityCount.
void InitCityTable(SharedState& s);

}  // namespace lumora
