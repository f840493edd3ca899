// The city dots and zone lines, drawn through the reference build, which
// puts them on the four pictures of their variants.
#include "render/StaticOverlays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "MapFixture.h"
#include "render/Projection.h"

namespace lumora {
namespace {

using test::kDayColour;
using test::kNightColour;
using test::MapFixture;

constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kBoundaryDay = qRgb(160, 160, 160), kBoundaryNight = qRgb(130, 130, 130);
constexpr QRgb kDateLineDay = qRgb(255, 80, 80), kDateLineNight = qRgb(210, 160, 80);

// Fills an outline table from (longitude, latitude) rows, markers included.
template <size_t N>
void Fill(std::array<CoordRow, N>& table, std::initializer_list<std::pair<float, float>> rows) {
    size_t r = 1;
    for (auto [lon, lat] : rows) {
        if (r >= N) break;
        table[r++] = CoordRow{0, lon, lat};
    }
}
constexpr std::pair<float, float> kStart{kPolylineStart, 0};
constexpr std::pair<float, float> kEnd{kTableEnd, 0};

int Count(const PictureBox& box, QRgb colour) {
    int n = 0;
    for (int r = 0; r < box.Height(); ++r) {
        for (int c = 0; c < box.Width(); ++c)
            if (*box.PixelAt(c, r) == colour) ++n;
    }
    return n;
}

TEST(DrawCityDots, PutsLondonAtTheCentreColumnOfTheCityPictures) {
    struct Case {
        int sizeClass;
        float radius;
        int row;
        int pixels;  // one pixel, or a plus of five
    };
    for (const Case& c : {Case{0, 0.45f, 54, 1}, Case{2, 1.0f, 97, 5}}) {
        MapFixture f(kMapSizes[c.sizeClass]);
        f.s.CityDotRadius = c.radius;
        f.s.CityCount = 1;
        f.s.CityNames[1] = "London, England";
        f.s.CityCoords[1] = CoordRow{0, 0.0f, 51.48f};
        reference::DrawCityDots(f.s, f.p);
        const int centre = f.s.MapWidth / 2;
        for (const PictureBox* box : {&f.p.PictureCitiesDay, &f.p.PictureCitiesNight,
                                      &f.p.PictureTZCitiesDay, &f.p.PictureTZCitiesNight}) {
            EXPECT_EQ(*box->PixelAt(centre, c.row), kYellow) << c.sizeClass;
            EXPECT_EQ(Count(*box, kYellow), c.pixels) << c.sizeClass;
        }
        for (const PictureBox* box : {&f.p.PictureDay, &f.p.PictureNight, &f.p.PictureTZDay,
                                      &f.p.PictureTZNight, &f.p.PictureNightSplit})
            EXPECT_EQ(Count(*box, kYellow), 0) << c.sizeClass;
        EXPECT_EQ(f.p.PictureCitiesNight.GetFillStyle(), FillStyle::Solid);
    }
}

TEST(DrawZoneLineTables, DrawsTheDateLineAfterAndOverTheBoundaries) {
    MapFixture f(kMapSizes[0]);
    // A boundary along the equator and the date line across it at Greenwich
    // (any meridian shows the order).
    Fill(f.s.ZoneBoundaryTable, {kStart, {10, 0}, {-10, 0}, kEnd});
    Fill(f.s.DateLineTable, {kStart, {0, 20}, {0, -20}, kEnd});
    f.p.PictureTZNight.SetLineStyle(LineStyle::Dot);  // the walk sets solid
    reference::DrawZoneLineTables(f.s, f.p);
    struct Expect {
        const PictureBox* box;
        QRgb boundary, dateLine;
    };
    for (const Expect& e : {Expect{&f.p.PictureTZDay, kBoundaryDay, kDateLineDay},
                            Expect{&f.p.PictureTZNight, kBoundaryNight, kDateLineNight},
                            Expect{&f.p.PictureTZCitiesDay, kBoundaryDay, kDateLineDay},
                            Expect{&f.p.PictureTZCitiesNight, kBoundaryNight, kDateLineNight}}) {
        EXPECT_EQ(*e.box->Point(LonToX(f.s, 0.0f), 0), e.dateLine);  // the crossing
        EXPECT_EQ(*e.box->Point(LonToX(f.s, 5.0f), 0), e.boundary);
        EXPECT_EQ(*e.box->Point(LonToX(f.s, 0.0f), 10), e.dateLine);
        EXPECT_EQ(Count(*e.box, e.boundary), 32);  // 33 columns, less the crossing
        EXPECT_EQ(Count(*e.box, e.dateLine), 76);  // rows 114 to 189
    }
    for (const PictureBox* box : {&f.p.PictureDay, &f.p.PictureCitiesNight})
        EXPECT_EQ(Count(*box, kBoundaryDay) + Count(*box, kBoundaryNight), 0);
    EXPECT_EQ(f.p.PictureTZNight.GetLineStyle(), LineStyle::Solid);
}

TEST(DrawZoneLineTables, NeverJoinsOnePolylineToTheNext) {
    MapFixture f(kMapSizes[0]);
    // A boundary that leaves the map at -180 and comes back at +180, as the
    // tables hold it: two polylines, so no line across the whole map.
    Fill(f.s.ZoneBoundaryTable,
         {kStart, {-170, 10}, {-180, 10}, kStart, {180, 10}, {170, 10}, kStart, {30, -40}, kEnd});
    Fill(f.s.DateLineTable, {kEnd});
    reference::DrawZoneLineTables(f.s, f.p);
    const PictureBox& day = f.p.PictureTZDay;
    const int row = day.PixelY(10);
    for (int c = 0; c < 580; ++c) {
        const bool nearAnEdge = c <= 16 || c >= 564;
        ASSERT_EQ(*day.PixelAt(c, row) == kBoundaryDay, nearAnEdge) << "column " << c;
    }
    // A polyline of one row is a single point.
    EXPECT_EQ(*day.Point(LonToX(f.s, 30.0f), -40), kBoundaryDay);
    EXPECT_EQ(Count(day, kBoundaryDay), 17 + 16 + 1);
}

TEST(DrawTimeZoneLines, RefillsTheBuiltInOutlinesAndDrawsThemOnTheZonePictures) {
    MapFixture f(kMapSizes[2]);
    reference::DrawTimeZoneLines(f.s, f.p);
    const QImage first = f.p.PictureTZDay.Image().copy();
    for (const PictureBox* box : {&f.p.PictureTZDay, &f.p.PictureTZCitiesDay}) {
        EXPECT_GT(Count(*box, kBoundaryDay), 1000);
        EXPECT_GT(Count(*box, kDateLineDay), 100);
    }
    for (const PictureBox* box : {&f.p.PictureTZNight, &f.p.PictureTZCitiesNight}) {
        EXPECT_GT(Count(*box, kBoundaryNight), 1000);
        EXPECT_GT(Count(*box, kDateLineNight), 100);
    }
    for (const PictureBox* box : {&f.p.PictureDay, &f.p.PictureNight, &f.p.PictureCitiesDay})
        EXPECT_EQ(Count(*box, kBoundaryDay) + Count(*box, kBoundaryNight), 0);

    // No segment of a polyline crosses half the map: a boundary that leaves
    // at one edge comes back at the other as a new polyline.
    auto noLongSegment = [&](const auto& table, const char* name) {
        for (size_t r = 2; r < table.size() && table[r][1] != kTableEnd; ++r) {
            const float a = table[r - 1][1];
            const float b = table[r][1];
            if (a == kPolylineStart || b == kPolylineStart) continue;
            ASSERT_LT(std::fabs(LonToX(f.s, a) - LonToX(f.s, b)), 956 / 2) << name << " row " << r;
        }
    };
    noLongSegment(f.s.ZoneBoundaryTable, "boundaries");
    noLongSegment(f.s.DateLineTable, "date line");

    // Cleared tables come back on the next call: the same lines again.
    f.s.ZoneBoundaryTable = {};
    f.s.DateLineTable = {};
    reference::ScaleMapPictures(f.s, f.p);
    reference::DrawTimeZoneLines(f.s, f.p);
    EXPECT_EQ(f.p.PictureTZDay.Image(), first);
}

TEST(StaticOverlays, StayInsideTheirTablesWhateverTheCounts) {
    MapFixture f(kMapSizes[0]);
    f.s.CityDotRadius = 0.45f;
    f.s.CityCount = 30000;  // beyond the table's room: held to it
    for (auto& row : f.s.DateLineTable) row = CoordRow{0, 10, 10};  // no end marker
    f.s.ZoneBoundaryTable[1] = CoordRow{0, kTableEnd, 0};
    reference::DrawCityDots(f.s, f.p);
    reference::DrawZoneLineTables(f.s, f.p);
    EXPECT_EQ(*f.p.PictureCitiesDay.Point(LonToX(f.s, 0.0f), 0), kYellow);  // the empty rows
    EXPECT_EQ(*f.p.PictureTZDay.Point(LonToX(f.s, 10.0f), 10), kDateLineDay);
    EXPECT_EQ(*f.p.PictureDay.PixelAt(0, 0), kDayColour);
    EXPECT_EQ(*f.p.PictureNight.PixelAt(0, 0), kNightColour);
}

}  // namespace
}  // namespace lumora
