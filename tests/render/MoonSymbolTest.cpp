#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "MapFixture.h"
#include "common/CaseName.h"
#include "render/Overlays.h"

namespace lumora {
namespace {

using test::kNightColour;
using test::MapFixture;

constexpr QRgb kLit = qRgb(255, 240, 190);
constexpr QRgb kDark = qRgb(128, 128, 128);
constexpr QRgb kNone = kNightColour;

// A pixel dx columns right of (on the screen) and dy rows below the moon's
// centre, and its colour.
struct Probe {
    int dx, dy;
    QRgb colour;
};

struct MoonCase {
    const char* name;
    int sizeClass;
    float elongation;  // hours
    std::vector<Probe> probes;
};

void PrintTo(const MoonCase& c, std::ostream* os) { *os << c.name; }

class MoonPhase : public ::testing::TestWithParam<MoonCase> {};

// The centre at map hour 12 (the middle column) and latitude 5, which is a
// whole pixel row at every size class: r = 5 in classes 0 and 1, 6 in class
// 2, 7 in class 3.
TEST_P(MoonPhase, DrawsTheShapesOfItsRange) {
    const MoonCase& c = GetParam();
    MapFixture f(kMapSizes[c.sizeClass]);
    const float radii[4] = {5, 5, 6, 7};
    f.s.SizeClass = static_cast<int16_t>(c.sizeClass);
    f.s.SymbolRadius = radii[c.sizeClass];
    f.s.MoonMapHour = 12;
    f.s.MoonDeclination = 5;
    f.s.MoonElongationHours = c.elongation;
    DrawMoon(f.s, f.p);
    const int cx = f.s.MapWidth / 2;
    const int cy = 75 * f.s.MapHeight / 150;
    for (const Probe& p : c.probes)
        EXPECT_EQ(*f.p.PictureNightSplit.PixelAt(cx + p.dx, cy + p.dy), p.colour)
            << "at " << p.dx << ", " << p.dy;
    EXPECT_EQ(f.p.PictureNightSplit.GetFillStyle(), FillStyle::Solid);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, MoonPhase,
    ::testing::Values(
        // Near new moon only the dark disc.
        MoonCase{"new 0.3 h", 0, 0.3f, {{0, 0, kDark}, {-5, 0, kDark}, {5, 0, kDark}, {0, -5, kDark}, {-6, 0, kNone}}},
        MoonCase{"new 23.5 h", 1, 23.5f, {{0, 0, kDark}, {-5, 0, kDark}, {5, 0, kDark}}},
        // A bound belongs to the range below it: 0.541 and 2.2 are the thin
        // arc on the left edge, not yet the crescent.
        MoonCase{"bound 0.541 thin arc", 0, 0.541f, {{-5, 0, kLit}, {-4, 0, kDark}, {0, 0, kDark}, {5, 0, kDark}}},
        MoonCase{"bound 2.2 thin arc", 1, 2.2f, {{-5, 0, kLit}, {-3, 0, kDark}, {0, 0, kDark}, {5, 0, kDark}}},
        // Lit disc, dark ellipse (3, 1.3) 2 pixels right: half-width 3.85.
        MoonCase{"crescent 2.21", 0, 2.21f, {{-5, 0, kLit}, {-3, 0, kLit}, {-2, 0, kLit}, {-1, 0, kDark}, {5, 0, kDark}}},
        // First quarter: dark ellipse (3, 1.6) 2 right, the thin lit ellipse
        // (4, 8) 1 left makes the terminator straight.
        MoonCase{"first quarter 6", 0, 6.0f, {{-4, 0, kLit}, {-1, 0, kLit}, {-1, 4, kLit}, {0, 0, kDark}, {1, -3, kDark}, {4, 0, kDark}}},
        MoonCase{"gibbous bound 11.459", 0, 11.459f, {{-4, 0, kLit}, {2, 0, kLit}, {3, 0, kDark}, {5, 0, kDark}}},
        MoonCase{"full 11.46", 0, 11.46f, {{-5, 0, kLit}, {0, 0, kLit}, {5, 0, kLit}}},
        MoonCase{"full bound 12.541", 1, 12.541f, {{-5, 0, kLit}, {5, 0, kLit}}},
        MoonCase{"waning gibbous 12.6", 0, 12.6f, {{-5, 0, kDark}, {-3, 0, kDark}, {-2, 0, kLit}, {4, 0, kLit}}},
        MoonCase{"last quarter 18", 0, 18.0f, {{1, 0, kLit}, {4, 0, kLit}, {0, 0, kDark}, {-4, 0, kDark}}},
        MoonCase{"bound 23.459 thin arc right", 0, 23.459f, {{5, 0, kLit}, {3, 0, kDark}, {-5, 0, kDark}}},
        // The large variant: a double arc, and its own quarter ellipses.
        MoonCase{"large thin arcs 1", 2, 1.0f, {{-6, 0, kLit}, {-5, 0, kLit}, {-4, 0, kDark}, {6, 0, kDark}}},
        MoonCase{"large thin arcs right 22", 3, 22.0f, {{7, 0, kLit}, {6, 0, kLit}, {5, 0, kDark}, {-7, 0, kDark}}},
        MoonCase{"large crescent 3", 2, 3.0f, {{-6, 0, kLit}, {-3, 0, kLit}, {-2, 0, kDark}}},
        MoonCase{"large first quarter 6 r6", 2, 6.0f, {{0, 0, kLit}, {-5, 0, kLit}, {1, 0, kDark}, {5, 0, kDark}}},
        MoonCase{"large first quarter 6 r7", 3, 6.0f, {{-1, 0, kLit}, {-6, 0, kLit}, {0, 0, kDark}, {6, 0, kDark}}},
        MoonCase{"large last quarter 18 r6", 2, 18.0f, {{0, 0, kLit}, {5, 0, kLit}, {-1, 0, kDark}, {-5, 0, kDark}}},
        // Outside the six ranges the variants differ only by the radius:
        // the lit ellipse (4, 1.3) lies r - 4 = 2 pixels left, 4.6 wide.
        MoonCase{"gibbous 10 r5", 1, 10.0f, {{-5, 0, kDark}, {-4, 0, kLit}, {2, 0, kLit}, {3, 0, kDark}}},
        MoonCase{"large gibbous 10 r6", 2, 10.0f, {{-6, 0, kLit}, {2, 0, kLit}, {3, 0, kDark}, {6, 0, kDark}}}),
    LUMORA_ROW_NAMES);

// A moon at the map's edge is cut off there, not repeated at the other edge.
TEST(MoonSymbol, IsCutAtTheEdgeOfTheMap) {
    MapFixture f(kMapSizes[0]);
    f.s.SizeClass = 0;
    f.s.SymbolRadius = 5;
    f.s.MoonMapHour = 0;  // the left edge
    f.s.MoonDeclination = 5;
    f.s.MoonElongationHours = 12;
    DrawMoon(f.s, f.p);
    const PictureBox& map = f.p.PictureNightSplit;
    for (int col = 0; col <= 5; ++col) EXPECT_EQ(*map.PixelAt(col, 142), kLit) << col;
    EXPECT_EQ(*map.PixelAt(6, 142), kNone);
    for (int col = 570; col < 580; ++col) EXPECT_EQ(*map.PixelAt(col, 142), kNone) << col;
}

}  // namespace
}  // namespace lumora
