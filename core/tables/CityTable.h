// The 350 built-in places.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SharedState.h"

namespace lumora {

// Fills CityNames, CityCoords (rows 1..350: [1] longitude, [2] latitude, in
// degrees, East and North positive) and CityCount. Entries 351..400 are left
// as they are (empty).
void InitCityTable(SharedState& s);

// An item of the city pick list: the name shown and the entry number it
// stands for (its data value).
struct CityListItem {
    std::string text;
    int16_t entry;
};

// Entries 1..CityCount as a sorted pick list holds them: ordered by their
// text without regard to case, equal names in entry order (the two
// "Ahmenabad, India" as 74 then 75). A list position is not an entry number;
// the item's entry is.
std::vector<CityListItem> SortedCityListItems(const SharedState& s);

}  // namespace lumora
