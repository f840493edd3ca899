#include "core/Sun.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/CaseName.h"
#include "common/ExpectNear.h"
#include "core/Trig.h"

namespace lumora {
namespace {

enum class SunValue { Obliquity, Declination, RightAscensionHours, EquationOfTimeMinutes };

struct SunCase {
    const char* name;
    double julianDay;  // UT
    SunValue value;
    double expected;
    double tolerance;  // half a unit in the last digit the value is known to
};

double Pick(const SharedState& s, SunValue v) {
    switch (v) {
        case SunValue::Obliquity: return s.Obliquity;
        case SunValue::Declination: return s.SunDeclination;
        case SunValue::RightAscensionHours: return s.SunRightAscension;
        case SunValue::EquationOfTimeMinutes: return s.EquationOfTimeMinutes;
    }
    return NAN;
}

class SunPosition : public ::testing::TestWithParam<SunCase> {};

TEST_P(SunPosition, MatchesKnownValue) {
    const SunCase& c = GetParam();
    SCOPED_TRACE(c.name);
    SharedState s{};
    s.MapWidth = 956;
    s.CurrentJulianDay = c.julianDay;
    CalcSunPosition(s);
    EXPECT_NEAR17(Pick(s, c.value), c.expected, c.tolerance);
}

constexpr double kJ2000Noon = 2451545.0;     // 1 January 2000, 12:00 UT
constexpr double k12Feb2002 = 2452317.5;     // 0:00 UT
constexpr double k21Mar2002 = 2452354.5;
constexpr double k21Jun2002 = 2452446.5;
constexpr double k3Nov2002 = 2452581.5;

INSTANTIATE_TEST_SUITE_P(
    KnownDates, SunPosition,
    ::testing::Values(
        SunCase{"J2000.0 obliquity 23.43929", kJ2000Noon, SunValue::Obliquity, 23.43929, 5e-6},
        SunCase{"J2000.0 declination about -23.033", kJ2000Noon, SunValue::Declination, -23.033,
                5e-4},
        SunCase{"J2000.0 right ascension about 18.753 h", kJ2000Noon,
                SunValue::RightAscensionHours, 18.753, 5e-4},
        SunCase{"J2000.0 equation of time about -3.30 min", kJ2000Noon,
                SunValue::EquationOfTimeMinutes, -3.30, 5e-3},
        SunCase{"3 Nov 2002 equation of time near its maximum, about +16.47 min", k3Nov2002,
                SunValue::EquationOfTimeMinutes, 16.47, 5e-3},
        SunCase{"3 Nov 2002 declination about -14.94", k3Nov2002, SunValue::Declination,
                -14.94, 5e-3},
        SunCase{"12 Feb 2002 equation of time near its minimum, about -14.27 min", k12Feb2002,
                SunValue::EquationOfTimeMinutes, -14.27, 5e-3},
        SunCase{"21 Mar 2002 right ascension just past 0 h, not 24", k21Mar2002,
                SunValue::RightAscensionHours, 0.013, 5e-4},
        SunCase{"21 Jun 2002 declination about +23.44", k21Jun2002, SunValue::Declination, 23.44,
                5e-3},
        SunCase{"21 Jun 2002 right ascension about 5.96 h", k21Jun2002,
                SunValue::RightAscensionHours, 5.96, 5e-3}),
    LUMORA_ROW_NAMES);

// Wiring: the shared results are the block's own, copied (the block's values
// themselves are checked against known dates above).
TEST(SunPosition, CopiesTheBlockOfTheInstantIntoTheSharedState) {
    SharedState s{};
    s.MapWidth = 956;
    s.CurrentJulianDay = k3Nov2002;
    CalcSunPosition(s);
    const SunBlock b = CalcSunBlock(k3Nov2002);

    EXPECT_EQ(s.JulianCenturies, b.T);
    EXPECT_EQ(s.JulianCenturies2, b.T * b.T);
    EXPECT_EQ(s.JulianCenturies3, b.T * b.T * b.T);
    EXPECT_EQ(s.Obliquity, b.Obliquity);
    EXPECT_EQ(s.SunMeanAnomaly, b.MeanAnomaly);
    EXPECT_EQ(s.SunEquationOfCentre, b.EquationOfCentre);
    EXPECT_EQ(s.SunMeanLongitude, b.MeanLongitude);
    EXPECT_EQ(s.SunTrueLongitude, b.MeanLongitude + b.EquationOfCentre);
    EXPECT_EQ(s.SunDeclination, b.Declination);
    EXPECT_EQ(s.EarthEccentricity, b.Eccentricity);
    EXPECT_EQ(s.EquationOfTimeMinutes, static_cast<float>(b.EquationOfTimeMinutes));
    EXPECT_EQ(s.TanSunDeclination, TanD(s.SunDeclination));

    // The angles are not reduced: in late 2002 the longitudes have grown
    // past three turns.
    EXPECT_NEAR17(s.SunMeanLongitude, 1302.09, 5e-3);
    EXPECT_NEAR17(s.SunTrueLongitude, 1300.40, 5e-3);

    // The equation of time in hours is the same sum scaled by 12/pi.
    EXPECT_NEAR17(b.EquationOfTimeHours * 60.0, b.EquationOfTimeMinutes, 1e-12);
}

// The map is 24 hours wide. On 3 November 2002, 0:00 UT, the equation of
// time is +16.469589 minutes (Meeus eq. 27.3 with the low-accuracy sun,
// evaluated by hand), so the lit area moves by 16.469589 / 1440 of the
// map's width.
TEST(SunPosition, EquationOfTimePixelsFollowTheMapWidth) {
    struct Case {
        int16_t width;
        double pixels;
    };
    for (const Case& c : {Case{580, 6.63358}, Case{740, 8.46354}, Case{956, 10.93398},
                          Case{1182, 13.51879}}) {
        SharedState s{};
        s.MapWidth = c.width;
        s.CurrentJulianDay = k3Nov2002;
        CalcSunPosition(s);
        EXPECT_NEAR17(s.EquationOfTimePixels, c.pixels, 1e-5) << c.width;
    }
}

// The true longitude and the right ascension it gives. The arctangent alone
// knows only -6..6 h; the sign of cos(lambda) and of the result choose the
// quadrant.
struct QuadrantCase {
    const char* name;
    double numerator;
    double cosLongitude;
    double expected;
    double tolerance;
};

class RightAscensionQuadrant : public ::testing::TestWithParam<QuadrantCase> {};

TEST_P(RightAscensionQuadrant, LandsInTheRightQuadrant) {
    const QuadrantCase& c = GetParam();
    SCOPED_TRACE(c.name);
    const double hours = RightAscensionHours(c.numerator, c.cosLongitude);
    EXPECT_NEAR17(hours, c.expected, c.tolerance);
    EXPECT_GE(hours, 0.0);
    EXPECT_LT(hours, 24.0);
}

constexpr double kEps = 23.43929;

QuadrantCase ForLongitude(const char* name, double lambda, double expected, double tolerance) {
    return {name, CosD(kEps) * SinD(lambda), CosD(lambda), expected, tolerance};
}

INSTANTIATE_TEST_SUITE_P(
    Quadrants, RightAscensionQuadrant,
    ::testing::Values(
        ForLongitude("longitude just past 0: just past 0 h", 0.01, 0.000611, 2e-6),
        ForLongitude("longitude just below 90: just below 6 h", 89.99, 5.999273, 2e-6),
        ForLongitude("longitude just above 90: just above 6 h", 90.01, 6.000727, 2e-6),
        ForLongitude("longitude just below 270: just below 18 h", 269.99, 17.999273, 2e-6),
        ForLongitude("longitude just below 360: just below 24 h, not negative", 359.99,
                     23.999389, 2e-6),
        ForLongitude("unreduced longitude of three turns and 45 degrees", 1125.0, 2.835722, 2e-6),
        QuadrantCase{"cosine exactly 0, sine positive: 6 h", 0.917, 0.0, 6.0, 0.0},
        QuadrantCase{"cosine exactly 0, sine negative: 18 h", -0.917, 0.0, 18.0, 0.0},
        QuadrantCase{"cosine negative zero, sine positive: still 6 h", 0.917, -0.0, 6.0, 0.0}),
    LUMORA_ROW_NAMES);

// Each step of the right ascension is stored in single precision, so the
// 12 of the quadrant is added to the already rounded quotient. Expected
// values from a separate computation in Python that rounds to 32-bit floats
// with struct.pack('f') after each step.
TEST(SunPosition, RightAscensionIsRoundedAtEachStore) {
    // 1 January -4000, 00:00:01 UT: AtnD(...) / 15 = 4.527875136640449,
    // stored as 4.527874946594238; with the 12 added in 32-bit steps the
    // result is 16.527873992919922, one step below the value rounded once
    // (16.527875900268555).
    SharedState s{};
    s.MapWidth = 956;
    s.CurrentJulianDay = 260057.5 + 1.0 / 86400.0;
    CalcSunPosition(s);
    EXPECT_EQ(s.SunRightAscension, 16.527873992919922f);
}

TEST(SunPosition, RightAscensionStepsThroughSixHoursAtLongitude90) {
    const double below = RightAscensionHours(CosD(kEps) * SinD(89.9999), CosD(89.9999));
    const double above = RightAscensionHours(CosD(kEps) * SinD(90.0001), CosD(90.0001));
    EXPECT_LT(below, 6.0);
    EXPECT_GT(above, 6.0);
    EXPECT_NEAR17(above - below, 0.0, 1e-4);
}

// The ends of the year range: T near -60 and +20 give huge unreduced angles,
// yet every result is finite and in range for every day of the first and of
// the last year.
TEST(SunPosition, StaysFiniteAndInRangeAtTheEndsOfTheYearRange) {
    for (const double firstDay : {260057.5, 3182395.5 - 366.0}) {
        SharedState s{};
        s.MapWidth = 1182;
        for (int day = 0; day < 366; ++day) {
            s.CurrentJulianDay = firstDay + day;
            CalcSunPosition(s);
            ASSERT_TRUE(std::isfinite(s.SunDeclination)) << s.CurrentJulianDay;
            ASSERT_TRUE(std::isfinite(s.EquationOfTimePixels)) << s.CurrentJulianDay;
            ASSERT_LE(std::fabs(s.SunDeclination), s.Obliquity + 1e-9) << s.CurrentJulianDay;
            ASSERT_GE(s.SunRightAscension, 0.0f) << s.CurrentJulianDay;
            ASSERT_LE(s.SunRightAscension, 24.0f) << s.CurrentJulianDay;
            ASSERT_LT(std::fabs(s.EquationOfTimeMinutes), 20.0f) << s.CurrentJulianDay;
        }
        EXPECT_GT(std::fabs(s.SunMeanLongitude), 7.0e5);  // never reduced
    }
}

}  // namespace
}  // namespace lumora
