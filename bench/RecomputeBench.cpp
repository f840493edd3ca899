// One full recompute of the astronomy after the instant changes: what every
// animation step and every Configure OK runs before the panel and the map.
#include <benchmark/benchmark.h>

#include "core/Calendar.h"
#include "core/MapGeometry.h"
#include "core/Moon.h"
#include "core/Season.h"
#include "core/SharedState.h"
#include "core/Sun.h"
#include "core/SunriseSunset.h"

namespace lumora {
namespace {

void BM_FullRecompute(benchmark::State& state) {
    SharedState s{};
    ApplyStartupDefaults(s);
    s.MapWidth = kMapSizes[2].width;
    s.CurrentJulianDay = 2452471.1666666667;  // 15 July 2002, 16:00 UT
    for ([[maybe_unused]] auto _ : state) {
        CalcSunPosition(s);
        CalcMoonPosition(s);
        CalcSunriseSunset(s);
        SplitCurrentJulianDay(s);
        CalcSeason(s);
        benchmark::DoNotOptimize(s.DaysToNextSeason);
        benchmark::DoNotOptimize(s.MoonIllumPercent);
        benchmark::ClobberMemory();
        // An animation step of one hour, so no two rounds see the same instant.
        s.CurrentJulianDay += 1.0 / 24.0;
        if (s.CurrentJulianDay > 3182000.0) s.CurrentJulianDay = 2452471.1666666667;
    }
}
BENCHMARK(BM_FullRecompute);

}  // namespace
}  // namespace lumora
