/*
 * Checks the map projection functions against tables of rows. Each row holds a name, a function
 * that computes one value on a fixed map size, the expected value and a tolerance. One
 * parameterised test runs every row of both tables. The edge table pins the ends, centre and
 * inverses of each mapping, and the precision table pins float-at-each-step against double
 * results. A separate loop checks that CalcMapShift sets both the shift in hours and the pixel
 * shift from universal time.
 */
#include "render/Projection.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/CaseName.h"
#include "common/ExpectNear.h"
#include "render/MapPictureSet.h"
#include "render/MapRedraw.h"

namespace lumora {
namespace {

// Only the size and shift are set; the braces value-initialise every other field, so each row
// depends on nothing else in the state.
SharedState MapOf(int16_t width, int16_t height, int32_t shift = 0) {
    SharedState s{};
    s.MapWidth = width;
    s.MapHeight = height;
    s.MapShift = shift;
    return s;
}

struct ProjectionCase {
    const char* name;
    // Captureless lambdas convert to this pointer, so each row's value is computed only when its
    // test runs.
    double (*fn)();
    double expected;
    // A tolerance of 0 demands exact equality, used where the mapping must land on a whole pixel.
    double tolerance;
};
// GoogleTest prints a failing parameter through this overload, so the row's name is shown instead
// of the struct's bytes.
void PrintTo(const ProjectionCase& c, std::ostream* os) { *os << c.name; }

class ProjectionTable : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(ProjectionTable, MatchesExpected) {
    const ProjectionCase& c = GetParam();
    EXPECT_NEAR17(c.fn(), c.expected, c.tolerance) << c.name;
}

const SharedState k580 = MapOf(580, 284);
const SharedState k740 = MapOf(740, 380);
const SharedState k956 = MapOf(956, 510);
const SharedState k1182 = MapOf(1182, 640);

// The rows expect x = W*(180 - lon)/360, y = H*(80 - lat)/150 and x = W*(24 - hour)/24. For
// example, LonToX(-91) on width 580 is 580*271/360 = 436.611. LonToShiftedX adds the shift and
// takes off W only above W: lon -90 with shift 400 gives 435 + 400 = 835, then 835 - 580 = 255,
// while 290 + 290 = 580 stays 580.
const ProjectionCase kEdges[] = {
    {"LonToX(-180) is W", [] { return double(LonToX(k580, -180.0f)); }, 580, 0},
    {"LonToX(0) is W/2", [] { return double(LonToX(k580, 0.0f)); }, 290, 0},
    {"LonToX(180) is 0", [] { return double(LonToX(k580, 180.0f)); }, 0, 0},
    {"LonToX(-91) for the 91-degree strip", [] { return double(LonToX(k580, -91.0f)); }, 436.6111,
     1e-4},
    {"LonToX whole degrees, 360 x 1182 needs 32 bits", [] { return LonToX(k1182, int16_t{-180}); },
     1182, 0},
    {"LonToX whole degrees, division in double", [] { return LonToX(k580, int16_t{15}); },
     265.83333333333331, 1e-13},
    {"LonToMaskX(-180) is 956 on any map", [] { return double(LonToMaskX(-180.0f)); }, 956, 0},
    {"LonToMaskX(0) is 478", [] { return double(LonToMaskX(0.0f)); }, 478, 0},
    {"LonToMaskX(85.3) for Nepal", [] { return double(LonToMaskX(85.3f)); }, 251.4811, 1e-4},
    {"XToLon(W) is -180", [] { return XToLon(k580, 580.0); }, -180, 0},
    {"XToLon(0) is 180", [] { return XToLon(k580, 0.0); }, 180, 0},
    {"XToLon inverts LonToX", [] { return XToLon(k1182, LonToX(k1182, -81.697)); }, -81.697, 1e-12},
    {"HourToX(0) is W", [] { return double(HourToX(k580, 0.0f)); }, 580, 0},
    {"HourToX(12) is W/2", [] { return double(HourToX(k1182, 12.0f)); }, 591, 0},
    {"HourToX(24) is 0", [] { return double(HourToX(k580, 24.0f)); }, 0, 0},
    {"HourToX(23.98333) is 0.403", [] { return double(HourToX(k580, 23.98333f)); }, 0.403, 5e-4},
    {"LatToPixelY(80) is row 0", [] { return double(LatToPixelY(k580, 80.0f)); }, 0, 0},
    {"LatToPixelY(-70) is H", [] { return double(LatToPixelY(k580, -70.0f)); }, 284, 0},
    {"LatToPixelY(0) for H 284", [] { return double(LatToPixelY(k580, 0.0f)); }, 151.4667, 1e-4},
    {"LatToPixelY(50) for H 284", [] { return double(LatToPixelY(k580, 50.0f)); }, 56.8, 1e-5},
    {"LonToShiftedX(-180), shift W, wraps to W",
     [] { return LonToShiftedX(MapOf(580, 284, 580), -180.0f); }, 580, 0},
    {"LonToShiftedX(180), shift 0, is 0", [] { return LonToShiftedX(MapOf(580, 284, 0), 180.0f); },
     0, 0},
    {"LonToShiftedX sum of exactly W stays W",
     [] { return LonToShiftedX(MapOf(580, 284, 290), 0.0); }, 580, 0},
    {"LonToShiftedX above W wraps once", [] { return LonToShiftedX(MapOf(580, 284, 400), -90.0); },
     255, 0},
    {"LonToShiftedX of a whole degree",
     [] { return LonToShiftedX(MapOf(580, 284, 10), int16_t{165}); }, 34.166666666666664, 1e-13},
};

INSTANTIATE_TEST_SUITE_P(Edges, ProjectionTable, ::testing::ValuesIn(kEdges), LUMORA_ROW_NAMES);

// A float argument rounds every step to float, in the order the formula is
// written; a double one computes in double. Expected values from a separate
// computation in Python that rounds to a 32-bit float with struct.pack('f')
// after each step (the double ones in plain double). For each float row,
// rounding the double result once, and the other order of the two steps,
// give another float (in the comment).
const ProjectionCase kPrecision[] = {
    // Once: 151.27732849121094; multiplying first: the same.
    {"LatToPixelY(0.1f) for H 284, float at each step",
     [] { return double(LatToPixelY(k580, 0.1f)); }, 151.27734375, 0},
    {"LatToPixelY(0.1f as double) for H 284, in double",
     [] { return LatToPixelY(k580, double(0.1f)); }, 151.27733333051205, 1e-12},
    // Once: 194.66110229492188; dividing first: 194.6610870361328.
    {"LonToX(85.3f) for W 740, float at each step", [] { return double(LonToX(k740, 85.3f)); },
     194.66111755371094, 0},
    {"LonToX(85.3f as double) for W 740, in double", [] { return LonToX(k740, double(85.3f)); },
     194.66110483805338, 1e-12},
    // The float x, then the shift of 7 added in double.
    {"LonToShiftedX(85.3f) for W 740 shift 7 adds to the float x",
     [] { return LonToShiftedX(MapOf(740, 380, 7), 85.3f); }, 201.66111755371094, 0},
    // Once: 3.9833486080169678; dividing W by 24 first: 3.9833984375.
    {"HourToX(23.9f) for W 956, float at each step", [] { return double(HourToX(k956, 23.9f)); },
     3.98333740234375, 0},
    {"HourToX(23.9f as double) for W 956, in double", [] { return HourToX(k956, double(23.9f)); },
     3.98334852854407, 1e-13},
};

INSTANTIATE_TEST_SUITE_P(Precision, ProjectionTable, ::testing::ValuesIn(kPrecision),
                         LUMORA_ROW_NAMES);

// Universal hour and minute go in; the expected shift in hours and in pixels come out.
struct ShiftCase {
    int16_t width;
    float hour, minute;
    float shiftHours;
    int32_t shift;
};

TEST(MapShift, TurnsToLocalMeanTime) {
    // The rows follow hours = (UT + 12) mod 24 and pixels = W*(24 - hours)/24 to the nearest
    // pixel. For example, at 23:59 on width 1182 the hours are 11.98333 and 1182*12.01667/24 =
    // 591.82, expected as 592. The same minute at 11:59 gives 0.403 on width 580 and 0.82 on width
    // 1182, so 0 and 1.
    for (const ShiftCase& c :
         {ShiftCase{580, 0, 0, 12, 290}, ShiftCase{580, 11, 59, 23.98333f, 0},
          ShiftCase{580, 12, 0, 0, 580}, ShiftCase{1182, 0, 0, 12, 591},
          ShiftCase{1182, 11, 59, 23.98333f, 1}, ShiftCase{1182, 12, 0, 0, 1182},
          ShiftCase{1182, 23, 59, 11.98333f, 592}}) {
        SharedState s = MapOf(c.width, 100);
        s.UTHour = c.hour;
        s.UTMinute = c.minute;
        RedrawValues v;
        CalcMapShift(s, v);
        EXPECT_NEAR(v.MapShiftHours, c.shiftHours, 1e-5)
            << c.width << " " << c.hour << ":" << c.minute;
        // Both outputs are checked because the pixel shift is written into the shared state while
        // the hours go to the redraw values.
        EXPECT_EQ(s.MapShift, c.shift) << c.width << " " << c.hour << ":" << c.minute;
    }
}

}  // namespace
}  // namespace lumora
