#include "core/Moon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "common/CaseName.h"
#include "common/ExpectNear.h"
#include "core/MapGeometry.h"
#include "core/Sun.h"

namespace lumora {
namespace {

// The moon is always computed right after the sun of the same instant.
SharedState SunAndMoonAt(double julianDay) {
    SharedState s{};
    s.MapWidth = kMapSizes[2].width;
    s.CurrentJulianDay = julianDay;
    CalcSunPosition(s);
    CalcMoonPosition(s);
    return s;
}

enum class MoonValue {
    EclipticLongitudeReduced,
    EclipticLatitude,
    Declination,
    RightAscensionHours,
    MapHour,
    ElongationHours,
    AgeDays,
    IllumPercent,
};

double Pick(const SharedState& s, MoonValue v) {
    switch (v) {
        case MoonValue::EclipticLongitudeReduced: {
            // Before J2000.0 the unreduced longitude is negative.
            const double reduced = std::fmod(s.MoonEclipticLongitude, 360.0);
            return reduced < 0 ? reduced + 360.0 : reduced;
        }
        case MoonValue::EclipticLatitude: return s.MoonEclipticLatitude;
        case MoonValue::Declination: return s.MoonDeclination;
        case MoonValue::RightAscensionHours: return s.MoonRightAscension;
        case MoonValue::MapHour: return s.MoonMapHour;
        case MoonValue::ElongationHours: return s.MoonElongationHours;
        case MoonValue::AgeDays: return s.MoonAgeDays;
        case MoonValue::IllumPercent: return s.MoonIllumPercent;
    }
    return NAN;
}

struct MoonCase {
    const char* name;
    double julianDay;  // UT
    MoonValue value;
    double expected;
    // Half a unit in the last digit the value is known to, or, against a
    // full theory, what the terms this series leaves out can move it by.
    double tolerance;
};

// A failing row is named, not dumped.
void PrintTo(const MoonCase& c, std::ostream* os) { *os << c.name; }

class MoonPosition : public ::testing::TestWithParam<MoonCase> {};

TEST_P(MoonPosition, MatchesKnownValue) {
    const MoonCase& c = GetParam();
    SCOPED_TRACE(c.name);
    const SharedState s = SunAndMoonAt(c.julianDay);
    EXPECT_NEAR17(Pick(s, c.value), c.expected, c.tolerance);
}

// New and full moon of January 2002 as the U.S. Naval Observatory's Phases
// of the Moon gives them, and J2000.0. At these instants the expected values
// are those of this series (Meeus, Astronomical Algorithms, ch. 47, its six
// largest terms in longitude and in latitude), from a separate computation
// in Python in double precision: they hold the series to its digits, and
// show the new moon beside the sun and the full moon opposite it.
constexpr double kNewMoon13Jan2002 = 2452288.0618055556;   // 13:29 UT
constexpr double kFullMoon28Jan2002 = 2452303.4513888889;  // 22:50 UT
constexpr double kJ2000Noon = 2451545.0;

// Meeus, Astronomical Algorithms, Example 47.a: 1992 April 12, 0 h TD (JDE
// 2448724.5, taken here as the instant itself), by the full theory of
// ch. 47. The series here keeps the six largest periodic terms of Table
// 47.A and of Table 47.B; the terms it leaves out, with the additive terms,
// add up to at most 0.470 deg in longitude and 0.127 deg in latitude, and
// those bounds move this right ascension by at most 0.50 deg and this
// declination by at most 0.26 deg. Meeus's right ascension and declination
// also take the nutation (0.005 deg here), which the series leaves out.
constexpr double kMeeus47a = 2448724.5;

const MoonCase kKnownInstants[] = {
    {"new moon 2002 elongation about 0.02 h", kNewMoon13Jan2002, MoonValue::ElongationHours, 0.02,
     5e-3},
    {"new moon 2002 age about 0.03 days", kNewMoon13Jan2002, MoonValue::AgeDays, 0.03, 5e-3},
    {"new moon 2002 illumination about 0 percent", kNewMoon13Jan2002, MoonValue::IllumPercent, 0.0,
     5e-3},
    {"new moon 2002 map hour about 12.17, beside the sun", kNewMoon13Jan2002, MoonValue::MapHour,
     12.17, 5e-3},
    {"full moon 2002 elongation about 12.07 h", kFullMoon28Jan2002, MoonValue::ElongationHours,
     12.07, 5e-3},
    {"full moon 2002 age about 14.85 days", kFullMoon28Jan2002, MoonValue::AgeDays, 14.85, 5e-3},
    {"full moon 2002 illumination about 99.99 percent", kFullMoon28Jan2002, MoonValue::IllumPercent,
     99.99, 5e-3},
    {"full moon 2002 map hour about 0.28, opposite the sun", kFullMoon28Jan2002, MoonValue::MapHour,
     0.28, 5e-3},
    {"J2000.0 ecliptic longitude about 223.28 once reduced", kJ2000Noon,
     MoonValue::EclipticLongitudeReduced, 223.28, 5e-3},
    {"J2000.0 ecliptic latitude about 5.19", kJ2000Noon, MoonValue::EclipticLatitude, 5.19, 5e-3},
    {"J2000.0 declination about -10.87", kJ2000Noon, MoonValue::Declination, -10.87, 5e-3},
    {"J2000.0 right ascension about 14.83 h", kJ2000Noon, MoonValue::RightAscensionHours, 14.83,
     5e-3},
    // 14.82785 h - 18.75286 h + 24 h = 20.07499 h.
    {"J2000.0 elongation about 20.075 h", kJ2000Noon, MoonValue::ElongationHours, 20.075, 5e-4},
    {"J2000.0 illumination about 24.2 percent", kJ2000Noon, MoonValue::IllumPercent, 24.2, 0.05},
    {"Meeus 47.a ecliptic longitude 133.162655, within the left-out terms", kMeeus47a,
     MoonValue::EclipticLongitudeReduced, 133.162655, 0.470},
    {"Meeus 47.a ecliptic latitude -3.229126, within the left-out terms", kMeeus47a,
     MoonValue::EclipticLatitude, -3.229126, 0.127},
    // 134.688470 deg is 8.9792313 h; 0.505 deg is 0.0337 h.
    {"Meeus 47.a right ascension 134.688470 deg, within the left-out terms", kMeeus47a,
     MoonValue::RightAscensionHours, 134.688470 / 15, 0.505 / 15},
    {"Meeus 47.a declination 13.768368, within the left-out terms", kMeeus47a,
     MoonValue::Declination, 13.768368, 0.265},
};

INSTANTIATE_TEST_SUITE_P(KnownInstants, MoonPosition, ::testing::ValuesIn(kKnownInstants),
                         LUMORA_ROW_NAMES);

TEST(MoonPosition, NewMoonStandsWithinMinutesOfTheSunOnTheMap) {
    const SharedState s = SunAndMoonAt(kNewMoon13Jan2002);
    EXPECT_NEAR17(s.EquationOfTimeMinutes, -8.7, 0.05);
    const double sunMapHour = 12.0 - s.EquationOfTimeMinutes / 60.0;
    EXPECT_NEAR17(s.MoonMapHour, sunMapHour, 0.025);
}

// The right ascensions are rounded to single precision at each store, and
// the age follows them into its last digits. Expected values from a
// separate computation in Python that rounds to 32-bit floats with
// struct.pack('f') after each step.
struct StoredRightAscensionCase {
    const char* name;
    double julianDay;
    float moonRightAscension;
    float ageDays;  // rounding the right ascensions once would give another
};

class MoonStoredRightAscension : public ::testing::TestWithParam<StoredRightAscensionCase> {};

TEST_P(MoonStoredRightAscension, CarriesIntoTheAge) {
    const StoredRightAscensionCase& c = GetParam();
    const SharedState s = SunAndMoonAt(c.julianDay);
    EXPECT_EQ(s.MoonRightAscension, c.moonRightAscension);
    EXPECT_EQ(s.MoonAgeDays, c.ageDays);
}

INSTANTIATE_TEST_SUITE_P(
    LastDigits, MoonStoredRightAscension,
    ::testing::Values(
        // The moon's quotient 3.3213038388869847 is stored before the 12 of
        // its quadrant is added (rounded once: 15.321303367614746, age
        // 3.433786392211914).
        StoredRightAscensionCase{"1 October 1981 22:37:05 UT, the moon's own store",
                                 2444878.5 + 81425.0 / 86400.0, 15.321304321289062f,
                                 3.4337875843048096f},
        // The sun's stored right ascension moves the elongation (rounded
        // once: age 0.9096625447273254).
        StoredRightAscensionCase{"1 January -4000 00:00:01 UT, through the sun's store",
                                 260057.5 + 1.0 / 86400.0, 17.267173767089844f,
                                 0.9096649289131165f}),
    LUMORA_ROW_NAMES);

TEST(MoonPosition, KeepsItsElementsUnreducedAndItsWidths) {
    const SharedState s = SunAndMoonAt(kNewMoon13Jan2002);
    // Two years after J2000.0 the mean longitude has run through 26 turns.
    EXPECT_GT(s.MoonMeanLongitude, 9000.0);
    EXPECT_GT(s.MoonEclipticLongitude, 9000.0);
    static_assert(std::is_same_v<decltype(s.MoonDeclination), float>);
    static_assert(std::is_same_v<decltype(s.MoonRightAscension), float>);
    static_assert(std::is_same_v<decltype(s.MoonEclipticLatitude), double>);
}

// The age is the elongation's share of the synodic month of 29.530589 days,
// and the lit part follows the phase angle. Each row puts the sun's right
// ascension a whole number of hours from the moon's, so the elongation is
// exact; the expected values are that month's quarters, worked out by hand.
struct QuarterCase {
    const char* name;
    float sunFromMoonHours;  // sun's right ascension minus the moon's
    float elongationHours;
    double ageDays;
    double illumPercent;
};

void PrintTo(const QuarterCase& c, std::ostream* os) { *os << c.name; }

class MoonQuarter : public ::testing::TestWithParam<QuarterCase> {};

TEST_P(MoonQuarter, AgeAndLightFollowTheElongation) {
    const QuarterCase& c = GetParam();
    SharedState s = SunAndMoonAt(kJ2000Noon);
    const float moonRa = s.MoonRightAscension;  // about 14.83 h
    s.SunRightAscension = moonRa + c.sunFromMoonHours;
    CalcMoonPosition(s);
    ASSERT_EQ(s.MoonRightAscension, moonRa);
    ASSERT_EQ(s.MoonElongationHours, c.elongationHours);
    // Held in single precision: 2e-6 is a step of the float near 20.
    EXPECT_NEAR17(s.MoonAgeDays, c.ageDays, 2e-6);
    EXPECT_NEAR17(s.MoonIllumPercent, c.illumPercent, 1e-5);
}

const QuarterCase kQuarters[] = {
    {"first quarter: a quarter month old, half lit", -6.0f, 6.0f, 7.38264725, 50.0},
    {"full: half a month old, wholly lit", -12.0f, 12.0f, 14.7652945, 100.0},
    {"last quarter, across 0 h: three quarters of a month old, half lit", 6.0f, 18.0f, 22.14794175,
     50.0},
};

INSTANTIATE_TEST_SUITE_P(Quarters, MoonQuarter, ::testing::ValuesIn(kQuarters), LUMORA_ROW_NAMES);

// The moon works only from what the sun left in the state; changing those
// inputs alone moves its results. These rows set the sun's right ascension
// and equation of time against the moon's own right ascension.
TEST(MoonPosition, MapHourOfExactly24StaysAtTheRightEdge) {
    SharedState s = SunAndMoonAt(kJ2000Noon);
    const float moonRa = s.MoonRightAscension;  // about 14.83 h
    s.SunRightAscension = moonRa - 12.0f;       // exact in single precision
    s.EquationOfTimeMinutes = 0.0f;
    CalcMoonPosition(s);
    EXPECT_EQ(s.MoonRightAscension, moonRa);
    EXPECT_EQ(s.MoonMapHour, 24.0f);

    // A little further east it wraps to the left edge.
    s.EquationOfTimeMinutes = -0.6f;  // +0.01 h
    CalcMoonPosition(s);
    EXPECT_NEAR17(s.MoonMapHour, 0.01, 1e-5);
}

TEST(MoonPosition, ElongationOfZeroGivesNoAgeAndNoLight) {
    SharedState s = SunAndMoonAt(kNewMoon13Jan2002);
    s.SunRightAscension = s.MoonRightAscension;
    CalcMoonPosition(s);
    EXPECT_EQ(s.MoonElongationHours, 0.0f);
    EXPECT_EQ(s.MoonAgeDays, 0.0f);
    EXPECT_EQ(s.MoonIllumPercent, 0.0f);
}

TEST(MoonPosition, ElongationJustBelow24IsTheEndOfTheMonth) {
    SharedState s = SunAndMoonAt(kNewMoon13Jan2002);
    s.SunRightAscension = std::nextafter(s.MoonRightAscension, 25.0f);
    CalcMoonPosition(s);
    EXPECT_LT(s.MoonElongationHours, 24.0f);
    EXPECT_NEAR17(s.MoonElongationHours, 24.0, 1e-5);
    EXPECT_LT(s.MoonAgeDays, 29.530589f);
    EXPECT_NEAR17(s.MoonAgeDays, 29.530589, 1e-5);
    EXPECT_GT(s.MoonIllumPercent, 0.0f);
    EXPECT_LT(s.MoonIllumPercent, 1e-6f);
}

// Hour by hour through two lunations of 2002: every result stays in its
// range, and the map hour is the elongation turned by the sun's place.
TEST(MoonPosition, SweepKeepsEveryResultInRange) {
    SharedState s{};
    s.MapWidth = kMapSizes[2].width;
    for (int hour = 0; hour < 24 * 60; ++hour) {
        s.CurrentJulianDay = kNewMoon13Jan2002 + hour / 24.0;
        CalcSunPosition(s);
        CalcMoonPosition(s);
        ASSERT_GE(s.MoonRightAscension, 0.0f) << hour;
        ASSERT_LT(s.MoonRightAscension, 24.0f) << hour;
        ASSERT_GE(s.MoonElongationHours, 0.0f) << hour;
        ASSERT_LT(s.MoonElongationHours, 24.0f) << hour;
        ASSERT_GE(s.MoonMapHour, 0.0f) << hour;
        ASSERT_LE(s.MoonMapHour, 24.0f) << hour;
        ASSERT_GE(s.MoonAgeDays, 0.0f) << hour;
        ASSERT_LT(s.MoonAgeDays, 29.530589f) << hour;
        ASSERT_GE(s.MoonIllumPercent, 0.0f) << hour;
        ASSERT_LE(s.MoonIllumPercent, 100.0f) << hour;
        ASSERT_LE(std::fabs(s.MoonDeclination), 29.0f) << hour;
        const double turned =
            std::fmod(s.MoonElongationHours + 12.0 - s.EquationOfTimeMinutes / 60.0 + 48.0, 24.0);
        const double gap = std::fabs(s.MoonMapHour - turned);
        ASSERT_LT(std::min(gap, 24.0 - gap), 1e-4) << hour;
    }
}

}  // namespace
}  // namespace lumora
