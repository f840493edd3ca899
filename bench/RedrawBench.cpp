// The map redraw (copies only, all overlays off; and at size class 3 with
// every overlay on), at each of the four size classes, with the built-in
// pictures and tables; and, beside the variants the program builds on
// demand (StartupBench), the reference rebuild of all the working pictures
// at once (nine scaled copies, city dots, zone lines).
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchMap.h"
#include "common/GuiApplication.h"
#include "core/SharedState.h"
#include "core/tables/NameTables.h"
#include "reference/EagerMapPictures.h"
#include "render/MapPictureSet.h"
#include "render/MapRedraw.h"

namespace lumora {
namespace {

struct Map {
    std::unique_ptr<SharedState> s;
    MapPictureSet p;

    explicit Map(int sizeClass) : s(bench::MapStateFor(sizeClass)) {
        LoadStoredPictures(p);
        reference::SizeMapPictures(*s, p);
        reference::ScaleMapPictures(*s, p);
        reference::DrawCityDots(*s, p);
        reference::DrawTimeZoneLines(*s, p);
    }
};

void BM_RedrawMap(benchmark::State& state) {
    Map map(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        RedrawMap(*map.s, map.p);
        benchmark::DoNotOptimize(map.p.PictureLM.Image().constBits());
    }
}
BENCHMARK(BM_RedrawMap)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// Every overlay on, size class 3 (1182 x 640 on a 1280-pixel screen), at
// Cleveland on a summer afternoon: sun, moon, the analemma's 37 sun
// computations, zone hours (text), grid, date bars and the sundial with its
// shadow fan.
void BM_RedrawMapAllOverlays(benchmark::State& state) {
    test::EnsureGuiApplication();

    Map map(3);
    SharedState& s = *map.s;
    InitMonthNames(s);
    PlaceOverlayPictures({1280, 32, 94, 320, 240}, map.p);
    s.CurrentJulianDay = 2452459.8;  // 3 July 2002, 07:12 UT
    s.UTYear = 2002, s.UTMonth = 7, s.UTDay = 3;
    s.MoonMapHour = 15.2f;
    s.MoonDeclination = -12.5f;
    s.MoonElongationHours = 3.7f;
    s.LocLatitude = 41.598;
    s.LocLongitude = -81.697f;
    s.LocalHour = 15, s.LocalMinute = 12;
    s.EquationOfTimeMinutes = -4.1f;
    for (int16_t* flag : {&s.ShowSun, &s.ShowMoon, &s.ShowAnalemma, &s.ShowCities, &s.ShowMapGrid,
                          &s.ShowTimeZones, &s.ShowSundial})
        *flag = kTrue;
    for ([[maybe_unused]] auto _ : state) {
        RedrawMap(s, map.p);
        benchmark::DoNotOptimize(map.p.PictureLM.Image().constBits());
        benchmark::DoNotOptimize(map.p.PictureSundial.Image().constBits());
    }
}
BENCHMARK(BM_RedrawMapAllOverlays)->Unit(benchmark::kMicrosecond);

void BM_Rebuild(benchmark::State& state) {
    Map map(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        reference::ScaleMapPictures(*map.s, map.p);
        reference::DrawCityDots(*map.s, map.p);
        reference::DrawTimeZoneLines(*map.s, map.p);
        benchmark::DoNotOptimize(map.p.PictureTZCitiesNight.Image().constBits());
    }
}
BENCHMARK(BM_Rebuild)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora
