// The map redraw (copies only, all overlays off) and the rebuild of the
// working pictures (ten scaled copies, city dots, zone lines), at each of
// the four size classes.
#include <benchmark/benchmark.h>

#include <QImage>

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

// Stored pictures with some texture, so that nothing is a plain fill.
QImage Textured(int seed) {
    QImage image(kStoredPictureWidth, kStoredPictureHeight, QImage::Format_RGB32);
    for (int r = 0; r < image.height(); ++r) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(r));
        for (int c = 0; c < image.width(); ++c) line[c] = qRgb((c * 7 + seed) & 255, (r * 3) & 255, seed);
    }
    return image;
}

// The built-in cities, and outline tables the size of the built-in ones:
// 57 boundary polylines of 1030 segments, a date line of 11 segments.
void FillTables(SharedState& s) {
    InitCityTable(s);
    int r = 1;
    for (int line = 0; line < 57; ++line) {
        s.ZoneBoundaryTable[r++] = CoordRow{0, kPolylineStart, 0};
        const int segments = line < 4 ? 19 : 18;  // 4 x 19 + 53 x 18 = 1030
        for (int k = 0; k <= segments; ++k)
            s.ZoneBoundaryTable[r++] =
                CoordRow{0, -178.0f + line * 6.25f + (k % 2) * 2.5f, 75.0f - k * 140.0f / segments};
    }
    s.ZoneBoundaryTable[r] = CoordRow{0, kTableEnd, 0};
    r = 1;
    s.DateLineTable[r++] = CoordRow{0, kPolylineStart, 0};
    for (int k = 0; k <= 11; ++k) s.DateLineTable[r++] = CoordRow{0, 180.0f - (k % 3) * 4.0f, 75.0f - k * 12.5f};
    s.DateLineTable[r] = CoordRow{0, kTableEnd, 0};
}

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
        p.PictureDayOrig.SetPicture(Textured(40));
        p.PictureNightOrig.SetPicture(Textured(200));
        FillTables(*s);
        SizeMapPictures(*s, p);
        ScaleMapPictures(*s, p);
        DrawCityDots(*s, p);
        DrawZoneLineTables(*s, p);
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
        DrawZoneLineTables(*map.s, map.p);
        benchmark::DoNotOptimize(map.p.PictureTZCitiesNight.Image().constBits());
    }
}
BENCHMARK(BM_Rebuild)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumora
