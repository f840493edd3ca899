#include "render/Projection.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/ExpectNear.h"
#include "render/MapPictureSet.h"
#include "render/MapRedraw.h"

namespace lumora {
namespace {

SharedState MapOf(int16_t width, int16_t height, int32_t shift = 0) {
    SharedState s{};
    s.MapWidth = width;
    s.MapHeight = height;
    s.MapShift = shift;
    return s;
}

struct ProjectionCase {
    const char* name;
    double (*fn)();
    double expected;
    double tolerance;
};
void PrintTo(const ProjectionCase& c, std::ostream* os) { *os << c.name; }

class ProjectionTable : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(ProjectionTable, MatchesExpected) {
    const ProjectionCase& c = GetParam();
    EXPECT_NEAR17(c.fn(), c.expected, c.tolerance) << c.name;
}

const SharedState k580 = MapOf(580, 284);
const SharedState k1182 = MapOf(1182, 640);

INSTANTIATE_TEST_SUITE_P(
    Edges, ProjectionTable,
    ::testing::Values(
        ProjectionCase{"LonToX(-180) is W", [] { return double(LonToX(k580, -180.0f)); }, 580, 0},
        ProjectionCase{"LonToX(0) is W/2", [] { return double(LonToX(k580, 0.0f)); }, 290, 0},
        ProjectionCase{"LonToX(180) is 0", [] { return double(LonToX(k580, 180.0f)); }, 0, 0},
        ProjectionCase{"LonToX(-91) for the 91-degree strip", [] { return double(LonToX(k580, -91.0f)); }, 436.6111, 1e-4},
        ProjectionCase{"LonToX whole degrees, 360 x 1182 needs 32 bits", [] { return LonToX(k1182, int16_t{-180}); }, 1182, 0},
        ProjectionCase{"LonToX whole degrees, division in double", [] { return LonToX(k580, int16_t{15}); }, 265.83333333333331, 1e-13},
        ProjectionCase{"LonToMaskX(-180) is 956 on any map", [] { return double(LonToMaskX(-180.0f)); }, 956, 0},
        ProjectionCase{"LonToMaskX(0) is 478", [] { return double(LonToMaskX(0.0f)); }, 478, 0},
        ProjectionCase{"LonToMaskX(85.3) for Nepal", [] { return double(LonToMaskX(85.3f)); }, 251.4811, 1e-4},
        ProjectionCase{"XToLon(W) is -180", [] { return XToLon(k580, 580.0); }, -180, 0},
        ProjectionCase{"XToLon(0) is 180", [] { return XToLon(k580, 0.0); }, 180, 0},
        ProjectionCase{"XToLon inverts LonToX", [] { return XToLon(k1182, LonToX(k1182, -81.697)); }, -81.697, 1e-12},
        ProjectionCase{"HourToX(0) is W", [] { return double(HourToX(k580, 0.0f)); }, 580, 0},
        ProjectionCase{"HourToX(12) is W/2", [] { return double(HourToX(k1182, 12.0f)); }, 591, 0},
        ProjectionCase{"HourToX(24) is 0", [] { return double(HourToX(k580, 24.0f)); }, 0, 0},
        ProjectionCase{"HourToX(23.98333) is 0.403", [] { return double(HourToX(k580, 23.98333f)); }, 0.403, 5e-4},
        ProjectionCase{"LatToPixelY(80) is row 0", [] { return double(LatToPixelY(k580, 80.0f)); }, 0, 0},
        ProjectionCase{"LatToPixelY(-70) is H", [] { return double(LatToPixelY(k580, -70.0f)); }, 284, 0},
        ProjectionCase{"LatToPixelY(0) for H 284", [] { return double(LatToPixelY(k580, 0.0f)); }, 151.4667, 1e-4},
        ProjectionCase{"LatToPixelY(50) for H 284", [] { return double(LatToPixelY(k580, 50.0f)); }, 56.8, 1e-5},
        ProjectionCase{"LonToShiftedX(-180), shift W, wraps to W", [] { return LonToShiftedX(MapOf(580, 284, 580), -180.0f); }, 580, 0},
        ProjectionCase{"LonToShiftedX(180), shift 0, is 0", [] { return LonToShiftedX(MapOf(580, 284, 0), 180.0f); }, 0, 0},
        ProjectionCase{"LonToShiftedX sum of exactly W stays W", [] { return LonToShiftedX(MapOf(580, 284, 290), 0.0); }, 580, 0},
        ProjectionCase{"LonToShiftedX above W wraps once", [] { return LonToShiftedX(MapOf(580, 284, 400), -90.0); }, 255, 0},
        ProjectionCase{"LonToShiftedX of a whole degree", [] { return LonToShiftedX(MapOf(580, 284, 10), int16_t{165}); }, 34.166666666666664, 1e-13}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(Projection, ComputesInThePrecisionOfItsArgument) {
    // Each step of the float version is rounded to float: the result is the
    // float chain, not the double result rounded once.
    const float lat = 0.1f;
    const float stepwise = ((80.0f - lat) / 150.0f) * 284.0f;
    EXPECT_EQ(LatToPixelY(k580, lat), stepwise);
    EXPECT_NE(double(LatToPixelY(k580, lat)), LatToPixelY(k580, double(lat)));

    const float lon = -81.697f;
    EXPECT_EQ(LonToX(k1182, lon), ((180.0f - lon) * 1182.0f) / 360.0f);
    EXPECT_NE(double(LonToX(k1182, lon)), LonToX(k1182, double(lon)));
    // The shift is added in double to the float x.
    EXPECT_EQ(LonToShiftedX(MapOf(1182, 640, 7), lon), double(LonToX(k1182, lon)) + 7.0);
}

struct ShiftCase {
    int16_t width;
    float hour, minute;
    float shiftHours;
    int32_t shift;
};

TEST(MapShift, TurnsToLocalMeanTime) {
    for (const ShiftCase& c : {ShiftCase{580, 0, 0, 12, 290}, ShiftCase{580, 11, 59, 23.98333f, 0},
                               ShiftCase{580, 12, 0, 0, 580}, ShiftCase{1182, 0, 0, 12, 591},
                               ShiftCase{1182, 11, 59, 23.98333f, 1}, ShiftCase{1182, 12, 0, 0, 1182},
                               ShiftCase{1182, 23, 59, 11.98333f, 592}}) {
        SharedState s = MapOf(c.width, 100);
        s.UTHour = c.hour;
        s.UTMinute = c.minute;
        RedrawValues v;
        CalcMapShift(s, v);
        EXPECT_NEAR(v.MapShiftHours, c.shiftHours, 1e-5) << c.width << " " << c.hour << ":" << c.minute;
        EXPECT_EQ(s.MapShift, c.shift) << c.width << " " << c.hour << ":" << c.minute;
    }
}

}  // namespace
}  // namespace lumora
