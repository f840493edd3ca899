#include "render/Overlays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>
#include <utility>

#include "MapFixture.h"
#include "platform/PictureBox.h"
#include "render/Projection.h"

namespace lumora {
namespace {

using test::kNightColour;
using test::MapFixture;

using Pixel = std::pair<int, int>;  // column, row

// Every pixel of the night composition picture in `colour`.
std::set<Pixel> PixelsOf(const PictureBox& box, QRgb colour) {
    std::set<Pixel> found;
    for (int r = 0; r < box.Height(); ++r) {
        for (int c = 0; c < box.Width(); ++c)
            if (*box.PixelAt(c, r) == colour) found.insert({c, r});
    }
    return found;
}

constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kGrey = qRgb(128, 128, 128);

// 3 November 2002, 0:00 UT: the equation of time near its yearly maximum,
// +16.47 minutes (Meeus, Astronomical Algorithms (1991), example 28.b gives
// 13 October 1992; the annual maximum falls in early November).
constexpr double kNovember3rd2002 = 2452581.5;

TEST(SunSymbol, StandsWhereTheSunIsAtItsApparentNoonWithEightRays) {
    MapFixture f(kMapSizes[0]);
    f.s.CurrentJulianDay = kNovember3rd2002;
    f.s.SymbolRadius = 5;
    f.s.SunRayOffset = 3.5f;
    DrawSun(f.s, f.p);

    SunScratch sun;
    CalcSunScratch(kNovember3rd2002, sun);
    EXPECT_NEAR(sun.SunCalcEotHours, 16.47 / 60, 0.01 / 60);
    EXPECT_NEAR(sun.SunCalcDeclination, -14.94, 0.01);
    // The sun is ahead of the clock: its centre lies 0.2745 * 580 / 24 = 6.6
    // pixels left of the centre column 290, at row (80 + 14.94) * 284 / 150.
    const PictureBox& map = f.p.PictureNightSplit;
    const float x = SunMapX(f.s, sun);
    EXPECT_NEAR(x, 290 + 6.63, 0.01);
    const int cx = map.PixelX(x);
    const int cy = map.PixelY(sun.SunCalcDeclination);
    EXPECT_EQ(cx, 283);
    EXPECT_EQ(cy, 180);

    // The disc: 5 pixels each side of the centre, filled.
    for (int dc = -5; dc <= 5; ++dc) EXPECT_EQ(*map.PixelAt(cx + dc, cy), kYellow) << dc;
    EXPECT_EQ(*map.PixelAt(cx - 6, cy), kNightColour);
    EXPECT_EQ(*map.PixelAt(cx + 6, cy), kNightColour);

    // The rays: 1.4 r left and right (a positive offset is to the left on
    // the screen), s degrees above and below, and the diagonals at (r, 0.7 s).
    const double r = 5;
    const double s = 3.5;
    const std::pair<double, double> rays[] = {{1.4 * r, 0},   {-1.4 * r, 0}, {0, s},
                                              {0, -s},        {r, 0.7 * s},  {-r, 0.7 * s},
                                              {-r, -0.7 * s}, {r, -0.7 * s}};
    std::set<Pixel> expected;
    for (const auto& [dx, dy] : rays) {
        const Pixel p{map.PixelX(static_cast<float>(x + dx)),
                      map.PixelY(static_cast<float>(sun.SunCalcDeclination + dy))};
        EXPECT_EQ(*map.PixelAt(p.first, p.second), kYellow) << dx << ", " << dy;
        expected.insert(p);
    }
    // The side rays 1.4 r = 7 pixels left and right; the others 3.5 degrees
    // above and below, at -11.44 and -18.44: rows 173.1 and 186.4.
    EXPECT_EQ(*map.PixelAt(cx - 7, cy), kYellow);
    EXPECT_EQ(*map.PixelAt(cx + 7, cy), kYellow);
    EXPECT_EQ(*map.PixelAt(cx, 173), kYellow);
    EXPECT_EQ(*map.PixelAt(cx, 186), kYellow);
    // Nothing yellow outside the disc but the eight rays.
    for (const Pixel& p : PixelsOf(map, kYellow)) {
        const int dc = p.first - cx;
        const int dr = p.second - cy;
        if (dc * dc + dr * dr <= 25) continue;
        EXPECT_EQ(expected.count(p), 1u) << p.first << "," << p.second;
    }
    EXPECT_EQ(map.FillColor(), kYellow);
    EXPECT_EQ(map.GetFillStyle(), FillStyle::Solid);
}

// 37 dots, ten days apart from today over the coming year; none for day
// 365. The pixels of the dots from 24 June 2002 18:00 UT at W = 956, H = 510:
// the low-accuracy sun (Meeus) evaluated by hand for each day, at column
// 478 + 956 x (equation of time in hours) / 24 and row (80 - declination) x
// 3.4, rounded. Three of them lie within 0.02 pixel of a half, so a dot may
// stand one pixel off its hand value.
TEST(Analemma, DotsTheSunsPlaceEveryTenthDayOverTheComingYear) {
    // clang-format off
    const Pixel hand[37] = {
        {480, 192}, {481, 194}, {482, 198}, {482, 205}, {482, 213}, {481, 223}, {480, 234},
        {478, 246}, {476, 258}, {473, 271}, {471, 285}, {469, 298}, {468, 310}, {467, 321},
        {467, 332}, {469, 340}, {471, 346}, {474, 350}, {477, 352}, {480, 350}, {483, 347},
        {485, 340}, {487, 332}, {487, 322}, {487, 310}, {486, 298}, {485, 284}, {483, 271},
        {481, 258}, {479, 245}, {477, 233}, {476, 222}, {476, 212}, {476, 204}, {476, 198},
        {477, 194}, {479, 192}};
    // clang-format on
    MapFixture f(kMapSizes[2]);
    f.s.CurrentJulianDay = 2452450.25;  // 24 June 2002, 18:00 UT
    f.s.MapShift = 100;                 // the analemma does not turn with the map
    f.p.PictureNightSplit.SetLineWidth(3);
    DrawAnalemma(f.s, f.p);
    const PictureBox& map = f.p.PictureNightSplit;
    EXPECT_EQ(map.LineWidth(), 1);

    const auto near = [](const Pixel& a, const Pixel& b) {
        return std::abs(a.first - b.first) <= 1 && std::abs(a.second - b.second) <= 1;
    };
    const std::set<Pixel> white = PixelsOf(map, kWhite);
    for (const Pixel& h : hand) {
        EXPECT_TRUE(
            std::any_of(white.begin(), white.end(), [&](const Pixel& w) { return near(w, h); }))
            << "no dot at " << h.first << "," << h.second;
    }
    for (const Pixel& w : white) {
        EXPECT_TRUE(std::any_of(std::begin(hand), std::end(hand),
                                [&](const Pixel& h) { return near(w, h); }))
            << "a stray dot at " << w.first << "," << w.second;
    }
    // Single pixels: day 0 and day 360 share one (480, 192 and 479, 192 as
    // rounded by hand lie apart), so 36 or 37 of them.
    EXPECT_GE(white.size(), 36u);
    EXPECT_LE(white.size(), 37u);
}

// W = 580: meridians 24 1/6 pixels apart, turned with the map; parallels
// every 20 degrees; dotted tropics and polar circles.
TEST(MapGrid, DrawsParallelsMeridiansTurnedWithTheMapAndDottedCircles) {
    struct Case {
        int32_t shift;
        int dateLineColumn;  // of longitude -180
    };
    // Columns (lon + 180) * 580 / 360 rounded half to even, from -180.
    const int unturned[24] = {0,   24,  48,  72,  97,  121, 145, 169, 193, 218, 242, 266,
                              290, 314, 338, 362, 387, 411, 435, 459, 483, 508, 532, 556};
    for (const Case& c : {Case{580, 0}, Case{290, 290}, Case{0, 0}}) {
        MapFixture f(kMapSizes[0]);
        f.s.MapShift = c.shift;
        DrawMapGrid(f.s, f.p);
        const PictureBox& map = f.p.PictureNightSplit;
        std::set<int> expected;
        for (int col : unturned) expected.insert((col + c.dateLineColumn) % 580);
        // A row between the lines: only the meridians.
        std::set<int> found;
        for (int col = 0; col < 580; ++col)
            if (*map.PixelAt(col, 90) == kGrey) found.insert(col);
        EXPECT_EQ(found, expected) << "shift " << c.shift;
        EXPECT_EQ(map.GetLineStyle(), LineStyle::Dot);
    }

    MapFixture f(kMapSizes[0]);
    f.s.MapShift = 3;  // no meridian in columns 2 to 20
    DrawMapGrid(f.s, f.p);
    const PictureBox& map = f.p.PictureNightSplit;
    // Parallels at -60 .. 60 every 20 degrees, rows (80 - lat) * 284 / 150,
    // across the whole width; the equator at 151.47.
    for (int row : {38, 76, 114, 151, 189, 227, 265}) {
        for (int col = 0; col < 580; ++col)
            ASSERT_EQ(*map.PixelAt(col, row), kGrey) << col << "," << row;
    }
    // The tropics (+/-23.4393) and the polar circles (+/-66.5607, row
    // 277.49): dotted.
    for (int row : {107, 196, 25, 277}) {
        int grey = 0;
        for (int col = 2; col <= 20; ++col)
            if (*map.PixelAt(col, row) == kGrey) ++grey;
        EXPECT_GT(grey, 5) << row;
        EXPECT_LT(grey, 14) << row;
    }
    // Nothing else in the meridian-free columns.
    for (int row = 0; row < 284; ++row) {
        if (row == 38 || row == 76 || row == 114 || row == 151 || row == 189 || row == 227 ||
            row == 265 || row == 107 || row == 196 || row == 25 || row == 277)
            continue;
        for (int col = 2; col <= 20; ++col)
            ASSERT_EQ(*map.PixelAt(col, row), kNightColour) << col << "," << row;
    }
}

}  // namespace
}  // namespace lumora
