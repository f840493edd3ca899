// What the picture benchmarks share: a shared state for a summer morning's
// map at one of the size classes, and the application the text overlays
// need for their fonts.
#pragma once

#include <QGuiApplication>

#include <cstdint>
#include <memory>

#include "core/MapGeometry.h"
#include "core/SharedState.h"
#include "core/Trig.h"
#include "core/tables/CityTable.h"

namespace lumora::bench {

// The sun at 15.3 degrees north at 07:23 UT, the city table loaded.
inline std::unique_ptr<SharedState> MapStateFor(int sizeClass) {
    auto s = std::make_unique<SharedState>();
    s->SizeClass = static_cast<int16_t>(sizeClass);
    s->MapWidth = kMapSizes[sizeClass].width;
    s->MapHeight = kMapSizes[sizeClass].height;
    s->CityDotRadius = sizeClass < 2 ? 0.45f : 1.0f;
    s->UTHour = 7;
    s->UTMinute = 23;
    s->SunDeclination = 15.3;
    s->TanSunDeclination = TanD(15.3);
    s->EquationOfTimePixels = -2.5f;
    InitCityTable(*s);
    return s;
}

// The zone hours and the date captions are text, which needs the
// application's fonts.
inline void EnsureGuiApplication() {
    static int argc = 1;
    static char name[] = "lumora_bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) new QGuiApplication(argc, argv);
}

}  // namespace lumora::bench
