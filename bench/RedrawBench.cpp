// The map redraw (copies only, all overlays off) and the rebuild of the
// working pictures (ten scaled copies, city dots, zone lines), at each of
// the four size classes, with the built-in pictures and tables.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/SharedState.h"
#include "core/Trig.h"
#include "core/tables/CityTable.h"
#include "render/MapPictureSet.h"
#include "render/MapRedraw.h"
#include "render/StaticOverlays.h"

namespace lumora {
namespace {

constexpr int16_t kWidths[4] = {580, 740, 956, 1182};
constexpr int16_t kHeights[4] = {284, 380, 510, 640};

struct Map {
    std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
    MapPictureSet p;

    explicit Map(int sizeClass) {
        s->SizeClass = static_cast<int16_t>(sizeClass);
        s->MapWidth = kWidths[sizeClass];
        s->MapHeight = kHeights[sizeClass];
        s->CityDotRadius = sizeClass < 2 ? 0.45f : 1.0f;
        s->UTHour = 7;
        s->UTMinute = 23;
        s->SunDeclination = 15.3;
        s->TanSunDeclination = TanD(15.3);
        s->EquationOfTimePixels = -2.5f;
        LoadStoredPictures(p);
        InitCityTable(*s);
        SizeMapPictures(*s, p);
        ScaleMapPictures(*s, p);
        DrawCityDots(*s, p);
        DrawTimeZoneLines(*s, p);
    }
};

void BM_RedrawMap(benchmark::State& state) {
    Map map(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RedrawMap(*map.s, map.p);
        benchmark::DoNotOptimize(map.p.PictureLM.Image().constBits());
    }
}
BENCHMARK(BM_RedrawMap)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_Rebuild(benchmark::State& state) {
    Map map(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ScaleMapPictures(*map.s, map.p);
        DrawCityDots(*map.s, map.p);
        DrawTimeZoneLines(*map.s, map.p);
        benchmark::DoNotOptimize(map.p.PictureTZCitiesNight.Image().constBits());
    }
}
BENCHMARK(BM_Rebuild)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora
