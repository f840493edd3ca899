#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "MapFixture.h"
#include "core/Numbers.h"
#include "render/MapRedraw.h"
#include "render/Projection.h"

namespace lumora {
namespace {

using test::MapFixture;

std::vector<TerminatorStrip> Strips(MapFixture& f) {
    std::vector<TerminatorStrip> strips;
    DrawTerminator(f.s, f.p, [&](const TerminatorStrip& t) { strips.push_back(t); });
    return strips;
}

struct BandCase {
    const char* name;
    double declination;
    int counts[3];
    float first[3];
    float last[3];
};

TEST(Terminator, StripsPerBandFollowTheFloatLoops) {
    // Each row: its name, then the declination, the strips in each band,
    // and the first and the last strip's latitude in each band.
    // clang-format off
    const BandCase cases[] = {
        {"equinox: north to south from 80",
         0,      {75, 134, 50}, {80, 50, -50},      {50.39989f, -49.75f, -69.60007f}},
        {"northern summer: south to north from -70",
         10,     {50, 134, 75}, {-70, -50, 50},     {-50.39993f, 49.75f, 79.60011f}},
        {"southern summer: from the polar circle",
         -23.44, {42, 134, 50}, {66.56f, 50, -50},  {50.159935f, -49.75f, -69.60007f}},
        {"northern solstice: from the polar circle",
         23.44,  {42, 134, 75}, {-66.56f, -50, 50}, {-50.159935f, 49.75f, 79.60011f}},
    };
    // clang-format on
    for (const BandCase& c : cases) {
        MapFixture f(kMapSizes[0]);
        f.SetSun(c.declination);
        const std::vector<TerminatorStrip> strips = Strips(f);
        for (int band = 1; band <= 3; ++band) {
            std::vector<float> lats;
            for (const TerminatorStrip& t : strips)
                if (t.band == band) lats.push_back(t.lat);
            ASSERT_EQ(int(lats.size()), c.counts[band - 1]) << c.name << ", band " << band;
            EXPECT_EQ(lats.front(), c.first[band - 1]) << c.name << ", band " << band;
            EXPECT_NEAR(lats.back(), c.last[band - 1], 1e-5) << c.name << ", band " << band;
        }
        EXPECT_EQ(f.p.Redraw.TermStartLat, c.first[0]) << c.name;
    }
}

struct StripCase {
    const char* name;
    MapSize size;
    double declination;
    float eotPixels;
    int band;
    float lat;  // the strip nearest to this latitude in its band
    StripRect expected;
};
void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

class StripTable : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripTable, CopiesTheExpectedRectangle) {
    const StripCase& c = GetParam();
    MapFixture f(c.size);
    f.SetSun(c.declination, c.eotPixels);
    const std::vector<TerminatorStrip> strips = Strips(f);
    const TerminatorStrip* found = nullptr;
    for (const TerminatorStrip& t : strips) {
        if (t.band == c.band &&
            (!found || std::fabs(t.lat - c.lat) < std::fabs(found->lat - c.lat)))
            found = &t;
    }
    ASSERT_NE(found, nullptr);
    ASSERT_NEAR(found->lat, c.lat, 1e-3) << c.name;
    EXPECT_EQ(found->rect.x, c.expected.x) << c.name;
    EXPECT_EQ(found->rect.y, c.expected.y) << c.name;
    EXPECT_EQ(found->rect.width, c.expected.width) << c.name;
    EXPECT_EQ(found->rect.height, c.expected.height) << c.name;
}

// Each row: its name, then the map, the declination, the equation of time
// in pixels, the band and the latitude of the strip, and the rectangle.
// clang-format off
const StripCase kExamples[] = {
    // Opens the 0.75-degree band: H / 170 = 1.67 rows, rounded to 2.
    {"equinox at 50: row 57, columns 143 to 435",
     kMapSizes[0], 0,      0,      2, 50,       {143, 57, 293, 2}},
    {"equinox at 80: the first strip, one row",
     kMapSizes[0], 0,      0,      1, 80,       {143, 0, 293, 1}},
    {"southern summer: a 3-column sliver at 66.56",
     kMapSizes[0], -23.44, 0,      1, 66.56f,   {288, 25, 3, 1}},
    {"northern solstice: row 276 only at -66.56",
     kMapSizes[0], 23.44,  0,      1, -66.56f,  {288, 277, 3, -1}},
    {"polar day with the sun 5.17 pixels right",
     kMapSizes[3], 20,     -5.17f, 3, 75.2001f, {3, 20, 1187, -3}},
    {"equation of time moves the strip",
     kMapSizes[0], 0,      6.6f,   2, 50,       {137, 57, 293, 2}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Examples, StripTable, ::testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(Terminator, LastStripValuesStayInTheRedrawValues) {
    MapFixture f(kMapSizes[0]);
    f.SetSun(0);
    Strips(f);
    const RedrawValues& v = f.p.Redraw;
    EXPECT_NEAR(v.TermLat, -70.0000763f, 1e-6);  // the value that ended the loop
    EXPECT_EQ(v.TermStripHeight, float(284 / 250.0));
    EXPECT_NEAR(v.TermHalfWidth, 91.0f, 1e-4);
    EXPECT_EQ(v.TermHalfWidthNeg, -v.TermHalfWidth);
    EXPECT_NEAR(v.TermLeftX, 143.3889f, 1e-3);
    EXPECT_NEAR(v.TermRightX, 436.6111f, 1e-3);
}

// How many strips cover each of the `height` rows.
std::vector<int> StripsOverEachRow(const std::vector<TerminatorStrip>& strips, int height) {
    std::vector<int> hits(static_cast<size_t>(height), 0);
    for (const TerminatorStrip& t : strips) {
        const int from = t.rect.height < 0 ? t.rect.y + t.rect.height : t.rect.y;
        for (int r = std::max(from, 0); r < std::min(from + std::abs(t.rect.height), height); ++r)
            ++hits[static_cast<size_t>(r)];
    }
    return hits;
}

// Every row from the first strip to the far edge gets at least one strip,
// and the rows of the dark polar cap none, at every size and declination.
TEST(Terminator, CoversEveryRowBeyondThePolarCap) {
    for (const MapSize size : kMapSizes) {
        MapFixture f(size);
        for (int step = -96; step <= 96; ++step) {
            const double declination = step * 0.25;
            f.SetSun(declination);
            const std::vector<int> hits = StripsOverEachRow(Strips(f), size.height);
            const int y0 = ToInt32(LatToPixelY(f.s, f.p.Redraw.TermStartLat));
            for (int r = 0; r < size.height; ++r) {
                const bool lit = declination <= 0 ? r >= y0 : r < y0;
                ASSERT_EQ(hits[r] > 0, lit)
                    << "H " << size.height << ", declination " << declination << ", row " << r;
            }
        }
    }
}

}  // namespace
}  // namespace lumora
