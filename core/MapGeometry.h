// The map's size in each screen size class.
#pragma once

#include <cstdint>

namespace lumora {

// MapWidth by MapHeight, pixels.
struct MapSize {
    int16_t width, height;
};

// The map of each size class, indexed by SizeClass (0 for the narrowest
// screens, 3 for the widest). The stored maps are 960 x 510: class 2
// squeezes their columns into 956 and keeps their rows, class 3 enlarges
// them, classes 0 and 1 shrink them.
inline constexpr MapSize kMapSizes[] = {{580, 284}, {740, 380}, {956, 510}, {1182, 640}};

}  // namespace lumora
