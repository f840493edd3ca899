#include "core/SunriseSunset.h"

#include <gtest/gtest.h>

#include <string>

#include "common/CaseName.h"
#include "common/ExpectNear.h"

namespace lumora {
namespace {

constexpr const char* kLater = " Sec Later Than Yesterday)";
constexpr const char* kEarlier = " Sec Earlier Than Yesterday)";

struct Place {
    double latitude;  // degrees North
    float longitude;  // degrees East
    float zoneHoursWest;
    int16_t daylightSaving;
};

constexpr Place kCleveland{41.598, -81.697f, 5.0f, 0};
constexpr Place kClevelandDaylight{41.598, -81.697f, 5.0f, 1};
constexpr Place kTromso{69.65, 18.96f, -1.0f, 0};
constexpr Place kArcticCircleDaylight{66.3, 18.96f, -1.0f, 1};
constexpr Place kFarEastOnAWesternZone{0.0, 170.0f, 12.0f, 0};

struct Change {
    double seconds;
    double tolerance;  // from the precision the value is known to
    const char* text;
};

struct RiseSetCase {
    const char* name;
    Place place;
    double julianDay;  // UT
    int16_t riseHour, riseMinute, setHour, setMinute;
    Change rise, set;
};

SharedState At(const Place& p, double julianDay) {
    SharedState s{};
    s.LocLatitude = p.latitude;
    s.LocLongitude = p.longitude;
    s.ZoneHoursWest = p.zoneHoursWest;
    s.DaylightSaving = p.daylightSaving;
    s.CurrentJulianDay = julianDay;
    return s;
}

class SunriseSunset : public ::testing::TestWithParam<RiseSetCase> {};

TEST_P(SunriseSunset, GivesClockTimesAndChanges) {
    const RiseSetCase& c = GetParam();
    SCOPED_TRACE(c.name);
    SharedState s = At(c.place, c.julianDay);
    s.PolarDayNight = kTrue;  // left over from an earlier call
    CalcSunriseSunset(s);
    EXPECT_EQ(s.PolarDayNight, kFalse);
    EXPECT_EQ(s.SunriseHour, c.riseHour);
    EXPECT_EQ(s.SunriseMinute, c.riseMinute);
    EXPECT_EQ(s.SunsetHour, c.setHour);
    EXPECT_EQ(s.SunsetMinute, c.setMinute);
    EXPECT_NEAR17(s.SunriseChangeSec, c.rise.seconds, c.rise.tolerance);
    EXPECT_EQ(s.SunriseChangeText, c.rise.text);
    EXPECT_NEAR17(s.SunsetChangeSec, c.set.seconds, c.set.tolerance);
    EXPECT_EQ(s.SunsetChangeText, c.set.text);
}

constexpr double k15Jul2002_1600 = 2452471.1666666667;
constexpr double k16Jul2002_0430 = 2452471.6875;  // 0:30 on the daylight clock
constexpr double k21Dec2002_1700 = 2452630.2083333333;
constexpr double k21Jun2002_1200 = 2452447.0;
constexpr double k19Jan2002_1200 = 2452294.0;
constexpr double k15Jul2002_1200 = 2452471.0;

// clang-format off
const RiseSetCase kPlaces[] = {
    // Sunset at t = 20.996 h rounds to the minute 60, which carries.
    RiseSetCase{"Cleveland July 2002 daylight time, sunset 21:00 not 20:60",
                kClevelandDaylight, k15Jul2002_1600, 6, 6, 21, 0,
                {48, 0.5, kLater}, {35, 0.5, kEarlier}},
    // Half past midnight on the daylight clock is still the 15th on the
    // standard clock, so the same times as above.
    RiseSetCase{"half past midnight daylight time still uses the day before",
                kClevelandDaylight, k16Jul2002_0430, 6, 6, 21, 0,
                {48, 0.5, kLater}, {35, 0.5, kEarlier}},
    // The sunset change comes out at 27.52 s.
    RiseSetCase{"Cleveland December 2002 standard time", kCleveland, k21Dec2002_1700, 7, 50,
                17, 0, {32, 0.5, kLater}, {27.52, 0.005, kLater}},
    // Both days' arguments lie below -1 and are clamped to the same hour
    // angle, so rise and set move by the same amount: the change of the
    // equation of time.
    RiseSetCase{"66.3 N clamped hour angle: sunset hour 24", kArcticCircleDaylight,
                k21Jun2002_1200, 0, 47, 24, 45, {13.05, 0.005, kLater},
                {13.05, 0.005, kLater}},
    RiseSetCase{"170 E on a zone 12 hours West: hours below 0", kFarEastOnAWesternZone,
                k15Jul2002_1200, -18, 42, -6, 50, {6.58, 0.005, kLater},
                {6.12, 0.005, kLater}},
    // Yesterday was a polar night by the polar test, yet its rise and set
    // come from an unclamped hour angle of about 15.4 degrees (the
    // standard altitude lifts the argument to 0.964).
    RiseSetCase{"first day after the polar night at 69.65 N", kTromso, k19Jan2002_1200, 10,
                44, 13, 5, {518, 0.5, kEarlier}, {555, 0.5, kLater}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Places, SunriseSunset, ::testing::ValuesIn(kPlaces), LUMORA_ROW_NAMES);

// Both passes hold the sun's declination in single precision. Meeus eq. 15.1
// with the low-accuracy sun, evaluated by hand in double precision with the
// two declinations rounded to single precision, gives changes of 31.908593 s
// and 27.517495 s for Cleveland on 21 December 2002; with the declinations
// in full the sunset change would be 27.517729 s, 0.2 ms more. The changes
// are single-precision numbers near 30 (steps of 2e-6 s).
TEST(SunriseSunset, PassesUseTheDeclinationNarrowedToSinglePrecision) {
    SharedState s = At(kCleveland, k21Dec2002_1700);
    CalcSunriseSunset(s);
    EXPECT_NEAR17(s.SunsetChangeSec, 27.517495, 2e-5);
    EXPECT_NEAR17(s.SunriseChangeSec, 31.908593, 2e-5);
}

struct PolarCase {
    const char* name;
    double julianDay;
    const char* text;
};

class PolarDayNight : public ::testing::TestWithParam<PolarCase> {};

TEST_P(PolarDayNight, EndsAndLeavesTheEarlierTimesInPlace) {
    const PolarCase& c = GetParam();
    SCOPED_TRACE(c.name);
    SharedState s = At(kTromso, c.julianDay);
    s.SunriseHour = 7;
    s.SunriseMinute = 1;
    s.SunsetHour = 19;
    s.SunsetMinute = 2;
    s.SunriseChangeSec = 11.5f;
    s.SunsetChangeSec = 12.5f;
    s.SunriseChangeText = kLater;
    s.SunsetChangeText = kEarlier;
    CalcSunriseSunset(s);
    EXPECT_EQ(s.PolarDayNight, kTrue);
    EXPECT_EQ(s.PolarText, c.text);
    EXPECT_EQ(s.SunriseHour, 7);
    EXPECT_EQ(s.SunriseMinute, 1);
    EXPECT_EQ(s.SunsetHour, 19);
    EXPECT_EQ(s.SunsetMinute, 2);
    EXPECT_EQ(s.SunriseChangeSec, 11.5f);
    EXPECT_EQ(s.SunsetChangeSec, 12.5f);
    EXPECT_EQ(s.SunriseChangeText, kLater);
    EXPECT_EQ(s.SunsetChangeText, kEarlier);
}

INSTANTIATE_TEST_SUITE_P(
    At69N, PolarDayNight,
    ::testing::Values(PolarCase{"21 June 2002 at 69.65 N", k21Jun2002_1200, "24 hour day"},
                      PolarCase{"21 December 2002 at 69.65 N", 2452630.0, "24 hour night"},
                      PolarCase{"18 January 2002, the last polar night", 2452293.0,
                                "24 hour night"}),
    LUMORA_ROW_NAMES);

TEST(SunriseSunset, AnOrdinaryDayAfterAPolarOneClearsTheFlag) {
    SharedState s = At(kTromso, k21Jun2002_1200);
    CalcSunriseSunset(s);
    ASSERT_EQ(s.PolarDayNight, kTrue);
    s.CurrentJulianDay = k19Jan2002_1200;
    CalcSunriseSunset(s);
    EXPECT_EQ(s.PolarDayNight, kFalse);
    EXPECT_EQ(s.SunriseHour, 10);
}

struct SplitCase {
    const char* name;
    double hours;
    int16_t hour, minute;
};

class ClockHours : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ClockHours, SplitsIntoHourAndNearestMinute) {
    const SplitCase& c = GetParam();
    SCOPED_TRACE(c.name);
    const ClockHourMinute hm = SplitClockHours(c.hours);
    EXPECT_EQ(hm.Hour, c.hour);
    EXPECT_EQ(hm.Minute, c.minute);
}

INSTANTIATE_TEST_SUITE_P(
    Rounding, ClockHours,
    ::testing::Values(SplitCase{"6.095 h is 6:06", 6.094968, 6, 6},
                      SplitCase{"20.996 h carries to 21:00", 20.995974, 21, 0},
                      SplitCase{"a quarter hour before midnight is hour -1 minute 45", -0.25, -1,
                                45},
                      SplitCase{"just below 0 carries to 0:00", -0.001, 0, 0},
                      SplitCase{"just below 24 carries to 24:00", 23.999, 24, 0},
                      SplitCase{"24.75 h is 24:45", 24.747709, 24, 45},
                      SplitCase{"half a minute rounds up", 7.5 + 0.5 / 60.0, 7, 31}),
    LUMORA_ROW_NAMES);

struct ChangeCase {
    const char* name;
    double today, yesterday;  // hours
    float seconds;
    const char* text;
};

class DayChanges : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(DayChanges, GiveSizeAndDirection) {
    const ChangeCase& c = GetParam();
    SCOPED_TRACE(c.name);
    const DayChange d = ChangeAgainstYesterday(c.today, c.yesterday);
    EXPECT_NEAR17(d.Seconds, c.seconds, 1e-4);
    EXPECT_EQ(std::string(d.Text), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, DayChanges,
    ::testing::Values(ChangeCase{"equal times count as earlier, 0 s", 6.5, 6.5, 0.0f, kEarlier},
                      ChangeCase{"later by 30 s", 6.5, 6.5 - 30.0 / 3600.0, 30.0f, kLater},
                      ChangeCase{"earlier by a fraction of a second", 6.5, 6.5 + 0.25 / 3600.0,
                                 0.25f, kEarlier}),
    LUMORA_ROW_NAMES);

}  // namespace
}  // namespace lumora
