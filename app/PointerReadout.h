// What the labels on the map read out for a pointer position: latitude,
// longitude and, while the cities are shown, the first city whose box of
// 0.8 degrees holds the pointer.
#pragma once

#include <string>

#include "core/SharedState.h"

namespace lumora {

struct PointerTexts {
    std::string LabelMouseLat;
    std::string LabelMouseLong;
    std::string LabelCity;
};

// X and Y in the map picture's user scale: X from MapWidth at the left edge
// to 0 at the right edge of the displayed (turned) map, Y the latitude.
PointerTexts ReadPointer(const SharedState& s, float X, float Y);

// The longitude under a displayed x: undoes the map's turn by MapShift.
double PointerLongitude(const SharedState& s, float X);

}  // namespace lumora
