#include "core/Sun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "common/CaseName.h"
#include "common/ExpectNear.h"
#include "core/MapGeometry.h"
#include "core/Trig.h"

namespace lumora {
namespace {

enum class SunValue {
    Centuries,
    CenturiesSquared,
    CenturiesCubed,
    Obliquity,
    MeanAnomaly,
    EquationOfCentre,
    MeanLongitude,
    TrueLongitude,
    Eccentricity,
    Declination,
    TanDeclination,
    RightAscensionHours,
    EquationOfTimeMinutes,
};

struct SunCase {
    const char* name;
    double julianDay;  // UT
    SunValue value;
    double expected;
    double tolerance;  // stated with each group of rows
};

void PrintTo(const SunCase& c, std::ostream* os) { *os << c.name; }

double Pick(const SharedState& s, SunValue v) {
    switch (v) {
        case SunValue::Centuries: return s.JulianCenturies;
        case SunValue::CenturiesSquared: return s.JulianCenturies2;
        case SunValue::CenturiesCubed: return s.JulianCenturies3;
        case SunValue::Obliquity: return s.Obliquity;
        case SunValue::MeanAnomaly: return s.SunMeanAnomaly;
        case SunValue::EquationOfCentre: return s.SunEquationOfCentre;
        case SunValue::MeanLongitude: return s.SunMeanLongitude;
        case SunValue::TrueLongitude: return s.SunTrueLongitude;
        case SunValue::Eccentricity: return s.EarthEccentricity;
        case SunValue::Declination: return s.SunDeclination;
        case SunValue::TanDeclination: return s.TanSunDeclination;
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
    s.MapWidth = kMapSizes[2].width;
    s.CurrentJulianDay = c.julianDay;
    CalcSunPosition(s);
    EXPECT_NEAR17(Pick(s, c.value), c.expected, c.tolerance);
}

constexpr double kJ2000Noon = 2451545.0;  // 1 January 2000, 12:00 UT
constexpr double k12Feb2002 = 2452317.5;  // 0:00 UT
constexpr double k21Mar2002 = 2452354.5;
constexpr double k21Jun2002 = 2452446.5;
constexpr double k3Nov2002 = 2452581.5;

// Rounded values known for these dates; the tolerance is half a unit in the
// last digit given.
const SunCase kKnownDates[] = {
    {"J2000.0 obliquity 23.43929", kJ2000Noon, SunValue::Obliquity, 23.43929, 5e-6},
    {"J2000.0 declination about -23.033", kJ2000Noon, SunValue::Declination, -23.033, 5e-4},
    {"J2000.0 right ascension about 18.753 h", kJ2000Noon, SunValue::RightAscensionHours, 18.753,
     5e-4},
    {"J2000.0 equation of time about -3.30 min", kJ2000Noon, SunValue::EquationOfTimeMinutes, -3.30,
     5e-3},
    {"3 Nov 2002 equation of time near its maximum, about +16.47 min", k3Nov2002,
     SunValue::EquationOfTimeMinutes, 16.47, 5e-3},
    {"3 Nov 2002 declination about -14.94", k3Nov2002, SunValue::Declination, -14.94, 5e-3},
    {"12 Feb 2002 equation of time near its minimum, about -14.27 min", k12Feb2002,
     SunValue::EquationOfTimeMinutes, -14.27, 5e-3},
    {"21 Mar 2002 right ascension just past 0 h, not 24", k21Mar2002, SunValue::RightAscensionHours,
     0.013, 5e-4},
    {"21 Jun 2002 declination about +23.44", k21Jun2002, SunValue::Declination, 23.44, 5e-3},
    {"21 Jun 2002 right ascension about 5.96 h", k21Jun2002, SunValue::RightAscensionHours, 5.96,
     5e-3},
};

INSTANTIATE_TEST_SUITE_P(KnownDates, SunPosition, ::testing::ValuesIn(kKnownDates),
                         LUMORA_ROW_NAMES);

// Meeus, Astronomical Algorithms (2nd ed.), Example 25.a: the sun on 1992
// October 13.0 TD, JD 2448908.5, taken here as UT. Meeus prints the angles
// before reducing them, so the rows also show that nothing is reduced.
// Tolerances: half a unit in the last digit printed, widened where the
// example works with the constants of the later edition (mean anomaly
// 357.52911 + 35999.05029 T - 0.0001537 T2, mean longitude 280.46646 + ...,
// eccentricity 0.016708634 - ...), whose values lie up to 1.5e-5 degrees and
// 1.7e-8 away from this program's.
constexpr double k13Oct1992 = 2448908.5;

// Meeus's apparent place (declination -7.78507, right ascension 198.38083
// degrees) includes nutation and aberration, which this program leaves out;
// its geometric place follows from the example's true longitude 199.90988
// and mean obliquity 23.44023 by eqs. 25.6 and 25.7, evaluated once in
// double precision with atan2: declination -7.785499, right ascension
// 198.381671 degrees = 13.225445 h, tan(declination) = -0.1367251.
const SunCase kMeeusExample25a[] = {
    {"T -0.072183436", k13Oct1992, SunValue::Centuries, -0.072183436, 5e-10},
    // T squared and cubed worked out from Meeus's T.
    {"T squared 0.0052104484", k13Oct1992, SunValue::CenturiesSquared, 0.0052104484, 1e-10},
    {"T cubed -0.00037610807", k13Oct1992, SunValue::CenturiesCubed, -0.00037610807, 1e-11},
    // 23 deg 26' 24.83", known to 0.005".
    {"mean obliquity 23deg 26min 24.83sec", k13Oct1992, SunValue::Obliquity,
     23.0 + 26.0 / 60.0 + 24.83 / 3600.0, 1.4e-6},
    {"mean anomaly -2241.00603 unreduced", k13Oct1992, SunValue::MeanAnomaly, -2241.00603, 2e-5},
    {"equation of centre -1.89732", k13Oct1992, SunValue::EquationOfCentre, -1.89732, 5e-6},
    {"mean longitude -2318.19280 unreduced", k13Oct1992, SunValue::MeanLongitude, -2318.19280,
     2e-5},
    // -2318.19280 - 1.89732; reduced, the 199.90988 of the example.
    {"true longitude -2320.09012 unreduced", k13Oct1992, SunValue::TrueLongitude, -2320.09012,
     2e-5},
    {"eccentricity 0.016711668", k13Oct1992, SunValue::Eccentricity, 0.016711668, 2.5e-8},
    {"geometric declination -7.785499", k13Oct1992, SunValue::Declination, -7.785499, 1e-5},
    {"tangent of the declination -0.1367251", k13Oct1992, SunValue::TanDeclination, -0.1367251,
     2e-7},
    // Held in single precision: 1e-6 h is about one step of the float.
    {"geometric right ascension 13.225445 h", k13Oct1992, SunValue::RightAscensionHours, 13.225445,
     3e-6},
    // Meeus Example 28.b, the same instant by the same low-accuracy
    // formula: 13m 42.7s, known to a twentieth of a second either way.
    {"equation of time 13m 42.7s", k13Oct1992, SunValue::EquationOfTimeMinutes, 13.0 + 42.7 / 60.0,
     0.05 / 60.0},
};

INSTANTIATE_TEST_SUITE_P(MeeusExample25a, SunPosition, ::testing::ValuesIn(kMeeusExample25a),
                         LUMORA_ROW_NAMES);

// The block gives the equation of time in hours as well, for the analemma
// and the sun symbol: Meeus's 13m 42.7s is 0.2285278 h.
TEST(SunBlock, GivesTheEquationOfTimeInHoursToo) {
    EXPECT_NEAR17(CalcSunBlock(k13Oct1992).EquationOfTimeHours, 0.2285278, 0.05 / 3600.0);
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
    for (const Case& c :
         {Case{580, 6.63358}, Case{740, 8.46354}, Case{956, 10.93398}, Case{1182, 13.51879}}) {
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

const QuadrantCase kQuadrants[] = {
    ForLongitude("longitude just past 0: just past 0 h", 0.01, 0.000611, 2e-6),
    ForLongitude("longitude just below 90: just below 6 h", 89.99, 5.999273, 2e-6),
    ForLongitude("longitude just above 90: just above 6 h", 90.01, 6.000727, 2e-6),
    ForLongitude("longitude just below 270: just below 18 h", 269.99, 17.999273, 2e-6),
    ForLongitude("longitude just below 360: just below 24 h, not negative", 359.99, 23.999389,
                 2e-6),
    ForLongitude("unreduced longitude of three turns and 45 degrees", 1125.0, 2.835722, 2e-6),
    {"cosine exactly 0, sine positive: 6 h", 0.917, 0.0, 6.0, 0.0},
    {"cosine exactly 0, sine negative: 18 h", -0.917, 0.0, 18.0, 0.0},
    {"cosine negative zero, sine positive: still 6 h", 0.917, -0.0, 6.0, 0.0},
};

INSTANTIATE_TEST_SUITE_P(Quadrants, RightAscensionQuadrant, ::testing::ValuesIn(kQuadrants),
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
    s.MapWidth = kMapSizes[2].width;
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
        s.MapWidth = kMapSizes[3].width;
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
