#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <tuple>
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
    for (const Probe& p : c.probes) {
        EXPECT_EQ(*f.p.PictureNightSplit.PixelAt(cx + p.dx, cy + p.dy), p.colour)
            << "at " << p.dx << ", " << p.dy;
    }
    EXPECT_EQ(f.p.PictureNightSplit.GetFillStyle(), FillStyle::Solid);
}

// clang-format off
const MoonCase kPhases[] = {
    // Near new moon only the dark disc.
    {"new 0.3 h", 0, 0.3f,
     {{0, 0, kDark}, {-5, 0, kDark}, {5, 0, kDark}, {0, -5, kDark}, {-6, 0, kNone}}},
    {"new 23.5 h", 1, 23.5f,
     {{0, 0, kDark}, {-5, 0, kDark}, {5, 0, kDark}}},
    // A bound belongs to the range below it: 0.541 and 2.2 are the thin
    // arc on the left edge, not yet the crescent.
    {"bound 0.541 thin arc", 0, 0.541f,
     {{-5, 0, kLit}, {-4, 0, kDark}, {0, 0, kDark}, {5, 0, kDark}}},
    {"bound 2.2 thin arc", 1, 2.2f,
     {{-5, 0, kLit}, {-3, 0, kDark}, {0, 0, kDark}, {5, 0, kDark}}},
    // Lit disc, dark ellipse (3, 1.3) 2 pixels right: half-width 3.85.
    {"crescent 2.21", 0, 2.21f,
     {{-5, 0, kLit}, {-3, 0, kLit}, {-2, 0, kLit}, {-1, 0, kDark}, {5, 0, kDark}}},
    // First quarter: dark ellipse (3, 1.6) 2 right, the thin lit ellipse
    // (4, 8) 1 left makes the terminator straight.
    {"first quarter 6", 0, 6.0f,
     {{-4, 0, kLit}, {-1, 0, kLit}, {-1, 4, kLit}, {0, 0, kDark}, {1, -3, kDark}, {4, 0, kDark}}},
    {"gibbous bound 11.459", 0, 11.459f,
     {{-4, 0, kLit}, {2, 0, kLit}, {3, 0, kDark}, {5, 0, kDark}}},
    {"full 11.46", 0, 11.46f,
     {{-5, 0, kLit}, {0, 0, kLit}, {5, 0, kLit}}},
    {"full bound 12.541", 1, 12.541f,
     {{-5, 0, kLit}, {5, 0, kLit}}},
    {"waning gibbous 12.6", 0, 12.6f,
     {{-5, 0, kDark}, {-3, 0, kDark}, {-2, 0, kLit}, {4, 0, kLit}}},
    {"last quarter 18", 0, 18.0f,
     {{1, 0, kLit}, {4, 0, kLit}, {0, 0, kDark}, {-4, 0, kDark}}},
    {"bound 23.459 thin arc right", 0, 23.459f,
     {{5, 0, kLit}, {3, 0, kDark}, {-5, 0, kDark}}},
    // The large variant: a double arc, and its own quarter ellipses.
    {"large thin arcs 1", 2, 1.0f,
     {{-6, 0, kLit}, {-5, 0, kLit}, {-4, 0, kDark}, {6, 0, kDark}}},
    {"large thin arcs right 22", 3, 22.0f,
     {{7, 0, kLit}, {6, 0, kLit}, {5, 0, kDark}, {-7, 0, kDark}}},
    {"large crescent 3", 2, 3.0f,
     {{-6, 0, kLit}, {-3, 0, kLit}, {-2, 0, kDark}}},
    {"large first quarter 6 r6", 2, 6.0f,
     {{0, 0, kLit}, {-5, 0, kLit}, {1, 0, kDark}, {5, 0, kDark}}},
    {"large first quarter 6 r7", 3, 6.0f,
     {{-1, 0, kLit}, {-6, 0, kLit}, {0, 0, kDark}, {6, 0, kDark}}},
    {"large last quarter 18 r6", 2, 18.0f,
     {{0, 0, kLit}, {5, 0, kLit}, {-1, 0, kDark}, {-5, 0, kDark}}},
    // Outside the six ranges the variants differ only by the radius:
    // the lit ellipse (4, 1.3) lies r - 4 = 2 pixels left, 4.6 wide.
    {"gibbous 10 r5", 1, 10.0f,
     {{-5, 0, kDark}, {-4, 0, kLit}, {2, 0, kLit}, {3, 0, kDark}}},
    {"large gibbous 10 r6", 2, 10.0f,
     {{-6, 0, kLit}, {2, 0, kLit}, {3, 0, kDark}, {6, 0, kDark}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Ranges, MoonPhase, ::testing::ValuesIn(kPhases), LUMORA_ROW_NAMES);

// ----------------------------------------------- every range, every class

// What a person sees of the symbol, told from its pixels alone.
enum class Look {
    Nothing,        // no symbol drawn
    Dark,           // the dark disc only
    Arc,            // a dark disc with lit arcs on its rim only
    Crescent,       // lit disc eaten by a dark ellipse: the terminator 2 or
                    // more pixels into the lit half on the middle row
    Half,           // lit disc, terminator within a pixel of the centre and
                    // straight: no row more than a pixel off the middle one
    NarrowGibbous,  // dark disc with a lit ellipse reaching at most a pixel
                    // past the centre
    BroadGibbous,   // ... reaching 2 or more pixels past it
    Full,           // the lit disc only
    Other,          // lit and dark parts in none of these shapes
};
enum class LitSide { None, Left, Right, All };  // as seen on the screen

const char* Name(Look l) {
    constexpr const char* names[] = {"nothing",       "dark disc", "thin arc",
                                     "crescent",      "half",      "narrow gibbous",
                                     "broad gibbous", "full disc", "other shape"};
    return names[static_cast<int>(l)];
}
const char* Name(LitSide s) {
    constexpr const char* names[] = {"no side", "left", "right", "all"};
    return names[static_cast<int>(s)];
}

struct MoonSeen {
    Look look = Look::Nothing;
    LitSide side = LitSide::None;
    int arcs = 0;  // lit pixels on the middle row of a thin arc
    bool operator==(const MoonSeen&) const = default;
};

void PrintTo(const MoonSeen& m, std::ostream* os) {
    *os << Name(m.look) << ", lit " << Name(m.side);
    if (m.look == Look::Arc) *os << ", " << m.arcs << " arc(s)";
}

// The pixels of a symbol of radius r: how many are lit and how many dark,
// the sum of the lit ones' columns from the centre, and whether a lit one
// lies off the rim.
struct MoonCounts {
    int lit = 0;
    int dark = 0;
    int litDx = 0;
    bool litOffRim = false;
};

// Counts over the symbol's square and a margin, `at` giving the pixel at an
// offset from the centre.
template <typename At>
MoonCounts CountMoon(const At& at, int r) {
    MoonCounts n;
    for (int dy = -r - 2; dy <= r + 2; ++dy) {
        for (int dx = -r - 3; dx <= r + 3; ++dx) {
            const QRgb c = at(dx, dy);
            if (c == kDark) ++n.dark;
            if (c != kLit) continue;
            ++n.lit;
            n.litDx += dx;
            if (dx * dx + dy * dy <= (r - 2) * (r - 2)) n.litOffRim = true;
        }
    }
    return n;
}

// Reads the symbol of radius r around the pixel (cx, cy): a pixel is lit
// (RGB 255, 240, 190), dark (the workspace grey) or the map.
MoonSeen ReadMoon(const PictureBox& map, int cx, int cy, int r) {
    const auto at = [&](int dx, int dy) { return *map.PixelAt(cx + dx, cy + dy); };
    const MoonCounts n = CountMoon(at, r);
    MoonSeen seen;
    if (n.lit + n.dark == 0) return seen;
    if (n.lit == 0) return {Look::Dark, LitSide::None, 0};
    if (n.dark == 0) return {Look::Full, LitSide::All, 0};
    const bool litOffRim = n.litOffRim;
    seen.side = n.litDx < 0 ? LitSide::Left : LitSide::Right;
    // u counts pixels from the centre towards the lit side.
    const int toLit = seen.side == LitSide::Left ? -1 : 1;
    // The terminator of a row: the lit pixel nearest the dark side (r + 4
    // when the row has none).
    const auto terminator = [&](int dy) {
        int u = -r - 3;
        while (u <= r + 3 && at(u * toLit, dy) != kLit) ++u;
        return u;
    };
    const int t = terminator(0);
    const bool litDisc = at(0, -r) == kLit && at(0, r) == kLit;
    if (litDisc && t >= 2) {
        seen.look = Look::Crescent;
    } else if (litDisc) {
        bool straight = t >= 0;
        for (int dy = -(r - 2); dy <= r - 2; ++dy) straight &= std::abs(terminator(dy) - t) <= 1;
        seen.look = straight ? Look::Half : Look::Other;
    } else if (!litOffRim) {
        seen.look = Look::Arc;
        for (int u = -r; u <= r; ++u)
            if (at(u * toLit, 0) == kLit) ++seen.arcs;
    } else {
        seen.look = t >= -1 ? Look::NarrowGibbous : Look::BroadGibbous;
    }
    return seen;
}

// The thirteen ranges of the elongation, new moon to new moon: the lit part
// grows on the left up to full and shrinks on the right after it.
constexpr struct {
    Look look;
    LitSide side;
    // clang-format off
} kRanges[13] = {
    {Look::Dark, LitSide::None},           {Look::Arc, LitSide::Left},
    {Look::Crescent, LitSide::Left},       {Look::Half, LitSide::Left},
    {Look::NarrowGibbous, LitSide::Left},  {Look::BroadGibbous, LitSide::Left},
    {Look::Full, LitSide::All},            {Look::BroadGibbous, LitSide::Right},
    {Look::NarrowGibbous, LitSide::Right}, {Look::Half, LitSide::Right},
    {Look::Crescent, LitSide::Right},      {Look::Arc, LitSide::Right},
    {Look::Dark, LitSide::None},
};
// clang-format on

// The designed bounds, hours. Each middle range holds both its bounds and
// the first range holding A is drawn, so a bound belongs to the range below
// it; only the first range is open (A < 0.541), so 0.541 itself is the
// thin arc.
constexpr float kDesignedBounds[12] = {0.541f,  2.2f,   5.23f,  6.77f,  9.07f, 11.459f,
                                       12.541f, 14.93f, 17.23f, 18.77f, 21.8f, 23.459f};

struct ElongationRow {
    std::string name;
    float a;    // hours
    int range;  // 0 to 12
};

void PrintTo(const ElongationRow& r, std::ostream* os) { *os << r.name; }

// Every bound and the 32-bit floats next to it, and A = 0.
std::vector<ElongationRow> ElongationRows() {
    std::vector<ElongationRow> rows{{"A_0", 0.0f, 0}};
    for (int b = 0; b < 12; ++b) {
        const float bound = kDesignedBounds[b];
        char text[16];
        std::snprintf(text, sizeof text, "%g", bound);
        std::string at = text;
        for (char& ch : at) ch = ch == '.' ? '_' : ch;
        if (b == 0) rows.push_back({"just_below_" + at, std::nextafter(bound, 0.0f), 0});
        rows.push_back({"A_" + at, bound, b == 0 ? 1 : b});
        rows.push_back({"just_above_" + at, std::nextafter(bound, 24.0f), b + 1});
    }
    return rows;
}

class MoonEveryRange : public ::testing::TestWithParam<std::tuple<ElongationRow, int>> {};

TEST_P(MoonEveryRange, ShowsItsShapeLitOnItsSide) {
    const auto& [row, sizeClass] = GetParam();
    MapFixture f(kMapSizes[sizeClass]);
    const int radii[4] = {5, 5, 6, 7};
    const int r = radii[sizeClass];
    f.s.SizeClass = static_cast<int16_t>(sizeClass);
    f.s.SymbolRadius = static_cast<float>(r);
    f.s.MoonMapHour = 12;
    f.s.MoonDeclination = 5;
    f.s.MoonElongationHours = row.a;
    DrawMoon(f.s, f.p);

    MoonSeen want{kRanges[row.range].look, kRanges[row.range].side, 0};
    // The thin crescent is one arc in classes 0 and 1, two side by side in
    // classes 2 and 3.
    if (want.look == Look::Arc) want.arcs = sizeClass < 2 ? 1 : 2;
    EXPECT_EQ(ReadMoon(f.p.PictureNightSplit, f.s.MapWidth / 2, 75 * f.s.MapHeight / 150, r), want)
        << "range " << row.range;
}

INSTANTIATE_TEST_SUITE_P(BoundsAndClasses, MoonEveryRange,
                         ::testing::Combine(::testing::ValuesIn(ElongationRows()),
                                            ::testing::Range(0, 4)),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + "_class_" +
                                    std::to_string(std::get<1>(info.param));
                         });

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
