// The four ranges of screen width that choose the size class of the main
// window and the places of the dialogs' panels.
#pragma once

#include <iterator>

namespace lumora {

// Whole pixels: below 800, 800 to 1023, 1024 to 1279, 1280 and more.
inline constexpr int kWidthRangeStarts[] = {0, 800, 1024, 1280};

// The range, 0 to 3, that a screen `screenWidthPixels` wide falls in.
constexpr int WidthRangeOf(int screenWidthPixels) {
    int range = 0;
    while (range + 1 < static_cast<int>(std::size(kWidthRangeStarts)) &&
           screenWidthPixels >= kWidthRangeStarts[range + 1])
        ++range;
    return range;
}

}  // namespace lumora
