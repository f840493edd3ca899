// The zone a place selects: what the Configure dialog reads from the
// time-zone mask whenever its location lists describe a new place.
#pragma once

#include <optional>

#include "app/MapView.h"

namespace lumora {

// What the mask gives for a place: the code read there (the red component,
// 0 to 255) and the row of the zone list whose mask code equals it exactly,
// if any row has it.
struct MaskZone {
    int code = 0;
    std::optional<int> row;
};

// Reads the mask at longitude (degrees, East positive) and latitude (degrees,
// North positive), at x = (180 - longitude) * 956 / 360 computed in 32-bit
// floats and y = latitude in the mask's scale (956, 80)-(0, -70). Nothing
// for a place outside the mask's box: east of about 179.81 degrees East,
// north of about 80.15 or south of about 69.85 degrees South.
std::optional<MaskZone> ZoneFromLocation(const MapView& map, float longitude, float latitude);

}  // namespace lumora
