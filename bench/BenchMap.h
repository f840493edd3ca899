// What the picture benchmarks share: a shared state for a summer morning's
// map at one of the size classes.
#pragma once

#include <cstdint>
#include <memory>

#include "app/MainLayout.h"
#include "core/MapGeometry.h"
#include "core/SharedState.h"
#include "core/Trig.h"
#include "core/tables/CityTable.h"

namespace lumora::bench {

// The sun at 15.3 degrees north at 07:23 UT, the city table loaded, the size
// class's map size and symbol sizes.
inline std::unique_ptr<SharedState> MapStateFor(int sizeClass) {
    auto s = std::make_unique<SharedState>();
    s->SizeClass = static_cast<int16_t>(sizeClass);
    s->MapWidth = kMapSizes[sizeClass].width;
    s->MapHeight = kMapSizes[sizeClass].height;
    ApplySizeClassConstants(*s);
    s->UTHour = 7;
    s->UTMinute = 23;
    s->SunDeclination = 15.3;
    s->TanSunDeclination = TanD(15.3);
    s->EquationOfTimePixels = -2.5f;
    InitCityTable(*s);
    return s;
}

}  // namespace lumora::bench
