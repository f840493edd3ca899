#include "core/Calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "common/CaseName.h"
#include "common/ExpectNear.h"

namespace lumora {
namespace {

struct DateTime {
    float year, month, day, hour, minute, second;
};

double ToJulianDay(SharedState& s, DateTime d, float zone = 0, int16_t dst = 0) {
    s.WorkYear = d.year;
    s.WorkMonth = d.month;
    s.WorkDay = d.day;
    s.WorkHour = d.hour;
    s.WorkMinute = d.minute;
    s.WorkSecond = d.second;
    s.WorkZoneHoursWest = zone;
    s.WorkDaylightSaving = dst;
    CalcJulianDay(s);
    return s.WorkJulianDay;
}

DateTime FromJulianDay(SharedState& s, double jd, float zone = 0, int16_t dst = 0) {
    s.WorkJulianDay = jd;
    s.WorkZoneHoursWest = zone;
    s.WorkDaylightSaving = dst;
    CalcDateFromJulianDay(s);
    return {s.WorkYear, s.WorkMonth, s.WorkDay, s.WorkHour, s.WorkMinute, s.WorkSecond};
}

void ExpectDate(const DateTime& actual, const DateTime& expected) {
    EXPECT_EQ(actual.year, expected.year);
    EXPECT_EQ(actual.month, expected.month);
    EXPECT_EQ(actual.day, expected.day);
    EXPECT_EQ(actual.hour, expected.hour);
    EXPECT_EQ(actual.minute, expected.minute);
    EXPECT_EQ(actual.second, expected.second);
}

struct RoundTripCase {
    const char* name;
    DateTime date;
    double julianDay;
    DateTime splitsBackAs;
};

class CalendarRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(CalendarRoundTrip, ConvertsBothWays) {
    const RoundTripCase& c = GetParam();
    SCOPED_TRACE(c.name);
    SharedState s{};
    EXPECT_NEAR17(ToJulianDay(s, c.date), c.julianDay, 1e-9);
    ExpectDate(FromJulianDay(s, c.julianDay), c.splitsBackAs);
}

// clang-format off
const RoundTripCase kGreenwich[] = {
    RoundTripCase{"J2000.0", {2000, 1, 1, 12, 0, 0}, 2451545.0, {2000, 1, 1, 12, 0, 0}},
    RoundTripCase{"last Julian day, 4 October 1582", {1582, 10, 4, 0, 0, 0}, 2299159.5,
                  {1582, 10, 4, 0, 0, 0}},
    RoundTripCase{"first Gregorian day, 15 October 1582", {1582, 10, 15, 0, 0, 0}, 2299160.5,
                  {1582, 10, 15, 0, 0, 0}},
    RoundTripCase{"lower year limit", {-4000, 1, 1, 0, 0, 0}, 260057.5, {-4000, 1, 1, 0, 0, 0}},
    RoundTripCase{"upper year limit", {4001, 1, 1, 0, 0, 0}, 3182395.5, {4001, 1, 1, 0, 0, 0}},
    RoundTripCase{"27 January 1987", {1987, 1, 27, 0, 0, 0}, 2446822.5, {1987, 1, 27, 0, 0, 0}},
    RoundTripCase{"31 February 2000 is 2 March", {2000, 2, 31, 0, 0, 0}, 2451605.5,
                  {2000, 3, 2, 0, 0, 0}},
    RoundTripCase{"5 October 1582 is a Julian date, so 15 October", {1582, 10, 5, 0, 0, 0},
                  2299160.5, {1582, 10, 15, 0, 0, 0}},
    RoundTripCase{"14 October 1582 is a Julian date, so 24 October", {1582, 10, 14, 0, 0, 0},
                  2299169.5, {1582, 10, 24, 0, 0, 0}},
    RoundTripCase{"a second before midnight", {2002, 7, 15, 23, 59, 59}, 2452471.4999884259,
                  {2002, 7, 15, 23, 59, 59}},
    // 0.3 s short of 2452471.5: the nearest second is 0:00:00 of the next
    // day, not 24:00:00.
    RoundTripCase{"0.3 s before midnight is the next day", {2002, 7, 15, 23, 59, 59.7f},
                  2452471.4999965278, {2002, 7, 16, 0, 0, 0}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Greenwich, CalendarRoundTrip, ::testing::ValuesIn(kGreenwich),
                         LUMORA_ROW_NAMES);

TEST(Calendar, JanuaryLeavesShiftedYearAndMonthInWorkFields) {
    SharedState s{};
    ToJulianDay(s, {1987, 1, 27, 0, 0, 0});
    EXPECT_EQ(s.WorkYear, 1986.0f);
    EXPECT_EQ(s.WorkMonth, 13.0f);
}

TEST(Calendar, GregorianFlagFollowsTheDateAsEntered) {
    SharedState s{};
    ToJulianDay(s, {1582, 10, 14, 23, 0, 0});
    EXPECT_EQ(s.GregorianFlag, kFalse);
    ToJulianDay(s, {1582, 10, 15, 0, 0, 0});
    EXPECT_EQ(s.GregorianFlag, kTrue);
    ToJulianDay(s, {1583, 1, 1, 0, 0, 0});
    EXPECT_EQ(s.GregorianFlag, kTrue);
}

TEST(Calendar, ZoneAndDaylightConvertBothWays) {
    SharedState s{};
    // 08:30 on a clock 5 hours West with daylight saving is 12:30 UT.
    const double jd = ToJulianDay(s, {2002, 7, 15, 8, 30, 0}, 5, 1);
    ExpectDate(FromJulianDay(s, jd, 0, 0), {2002, 7, 15, 12, 30, 0});
    ExpectDate(FromJulianDay(s, jd, 5, 1), {2002, 7, 15, 8, 30, 0});
    EXPECT_EQ(s.WorkJulianDay, jd);
}

TEST(Calendar, ZoneCorrectionCrossesMidnightWithoutNormalising) {
    SharedState s{};
    const double jd = ToJulianDay(s, {2002, 12, 31, 22, 0, 0}, 5, 0);
    ExpectDate(FromJulianDay(s, jd), {2003, 1, 1, 3, 0, 0});
}

TEST(Calendar, NegativeAstronomicalYearsRoundTrip) {
    SharedState s{};
    const double jd = ToJulianDay(s, {-1, 3, 1, 6, 0, 0});
    ExpectDate(FromJulianDay(s, jd), {-1, 3, 1, 6, 0, 0});
    // Year 0 is a Julian leap year: 29 February 0 exists.
    const double leap = ToJulianDay(s, {0, 2, 29, 0, 0, 0});
    ExpectDate(FromJulianDay(s, leap), {0, 2, 29, 0, 0, 0});
}

// Every day from -4000 to +4001 at a time of day that changes from day to day
// converts to a Julian day and back to the same date and time to the second.
TEST(Calendar, SweepEveryDayOfTheRangeRoundTrips) {
    SharedState s{};
    int checked = 0;
    for (int64_t day = 260057; day < 3182395; ++day) {
        const double jd = static_cast<double>(day) + 0.5;
        // A whole-second time of day that wanders through the day.
        const long secs = (static_cast<long>(jd) * 7919L) % 86400L;
        const double instant = jd + static_cast<double>(secs) / 86400.0;
        const DateTime d = FromJulianDay(s, instant);
        ASSERT_GE(d.day, 1);
        ASSERT_LE(d.day, 31);
        const double back = ToJulianDay(s, d);
        ASSERT_NEAR(back, instant, 0.5 / 86400.0) << "JD " << instant;
        const DateTime again = FromJulianDay(s, back);
        ASSERT_EQ(again.second, d.second) << "JD " << instant;
        ASSERT_EQ(again.minute, d.minute) << "JD " << instant;
        ++checked;
    }
    EXPECT_EQ(checked, 2922338);
}

// Before Julian day 0 (1 January -4712, 12 h) the dates are those of the
// Julian calendar run backwards: every 1461 days go back four years to the
// same date. The expected dates are counted from that rule, not taken from
// the conversion.
TEST(Calendar, DaysBeforeJulianDayZeroAreJulianCalendarDates) {
    const struct {
        const char* name;
        double jd;
        DateTime date;
    } cases[] = {
        {"Julian day 0", 0.0, {-4712, 1, 1, 12, 0, 0}},
        {"six hours before it", -0.25, {-4712, 1, 1, 6, 0, 0}},
        {"eighteen hours before it, the day before", -0.75, {-4713, 12, 31, 18, 0, 0}},
        {"four years before it", -1461.0, {-4716, 1, 1, 12, 0, 0}},
        {"where the month once came out 0", -1463.5, {-4717, 12, 30, 0, 0, 0}},
        {"a leap day, four years before 29 February -4712",
         59.0 - 1461.0,
         {-4716, 2, 29, 12, 0, 0}},
        {"4000 cycles back, at 18 h", -1461.0 * 4000 + 0.25, {-20712, 1, 1, 18, 0, 0}},
        {"16 million years back", -1461.0 * 4000000, {-16004712, 1, 1, 12, 0, 0}},
        // 146097 days are 400 Gregorian years.
        {"16 million years on", 2451545.0 + 146097.0 * 40000, {16002000, 1, 1, 12, 0, 0}},
    };
    SharedState s{};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectDate(FromJulianDay(s, c.jd), c.date);
    }
}

// From 1 January -7450 up to the lower year limit, every day at a wandering
// whole-second time converts to a date and back, and each day is the day
// after the one before.
TEST(Calendar, SweepEveryDayBeforeTheRangeRoundTrips) {
    SharedState s{};
    DateTime previous = FromJulianDay(s, -1000000.5);
    for (int64_t day = -1000000; day < 260057; ++day) {
        const double jd = static_cast<double>(day) + 0.5;
        const long secs = (static_cast<long>(jd) * 7919L % 86400L + 86400L) % 86400L;
        const double instant = jd + static_cast<double>(secs) / 86400.0;
        const DateTime d = FromJulianDay(s, instant);
        ASSERT_GE(d.month, 1) << "JD " << instant;
        ASSERT_LE(d.month, 12) << "JD " << instant;
        ASSERT_GE(d.day, 1) << "JD " << instant;
        ASSERT_LE(d.day, 31) << "JD " << instant;
        const bool nextDay =
            d.day == previous.day + 1 && d.month == previous.month && d.year == previous.year;
        const bool nextMonth =
            d.day == 1 && previous.day >= 28 &&
            (d.month == previous.month + 1 ||
             (d.month == 1 && previous.month == 12 && d.year == previous.year + 1));
        ASSERT_TRUE(nextDay || nextMonth) << "JD " << instant;
        previous = d;
        const double back = ToJulianDay(s, d);
        ASSERT_NEAR(back, instant, 0.5 / 86400.0) << "JD " << instant;
    }
}

// An instant the fields cannot hold gives no date at all rather than a wrong
// one, and no undefined conversion on the way.
TEST(Calendar, AnInstantBeyondTheCalendarGivesNoFields) {
    const double inf = std::numeric_limits<double>::infinity();
    const double cases[] = {std::numeric_limits<double>::quiet_NaN(),
                            inf,
                            -inf,
                            1e300,
                            -1e300,
                            1e16,
                            -1e16,
                            kCalendarLimitDays + 1,
                            -kCalendarLimitDays - 1};
    for (double jd : cases) {
        SharedState s{};
        s.CurrentJulianDay = jd;
        s.ZoneHoursWest = 5;
        SplitCurrentJulianDay(s);
        for (float field :
             {s.LocalYear, s.LocalMonth, s.LocalDay, s.LocalHour, s.LocalMinute, s.LocalSecond,
              s.UTYear, s.UTMonth, s.UTDay, s.UTHour, s.UTMinute, s.UTSecond})
            EXPECT_TRUE(std::isnan(field)) << "JD " << jd;
    }
    // At the limit itself the fields are still exact.
    SharedState s{};
    EXPECT_FALSE(std::isnan(FromJulianDay(s, kCalendarLimitDays - 0.5).year));
    EXPECT_FALSE(std::isnan(FromJulianDay(s, -kCalendarLimitDays + 0.5).year));
}

TEST(Calendar, ConsecutiveDaysAcrossTheCalendarChange) {
    SharedState s{};
    const double julianLast = ToJulianDay(s, {1582, 10, 4, 0, 0, 0});
    const double gregorianFirst = ToJulianDay(s, {1582, 10, 15, 0, 0, 0});
    EXPECT_EQ(gregorianFirst - julianLast, 1.0);
}

TEST(Calendar, SplitUsesLocationZoneForLocalAndZeroForGreenwich) {
    SharedState s{};
    s.CurrentJulianDay = 2452471.0208333333;  // 15 July 2002, 12:30 UT
    s.ZoneHoursWest = 5.0f;
    s.DaylightSaving = 1;
    SplitCurrentJulianDay(s);
    EXPECT_EQ(s.LocalHour, 8.0f);
    EXPECT_EQ(s.LocalMinute, 30.0f);
    EXPECT_EQ(s.UTHour, 12.0f);
    EXPECT_EQ(s.UTMinute, 30.0f);
    EXPECT_EQ(s.UTDay, 15.0f);
    // The work set is left holding the Greenwich fields.
    EXPECT_EQ(s.WorkZoneHoursWest, 0.0f);
    EXPECT_EQ(s.WorkDaylightSaving, 0);
    EXPECT_EQ(s.WorkJulianDay, s.CurrentJulianDay);
    EXPECT_EQ(s.WorkHour, 12.0f);
}

TEST(Calendar, WholeSecondsComeBackAsTheirOwnSecond) {
    // Without care a reading near 2.45 million days comes back one second
    // low about half the time.
    SharedState s{};
    for (int sec = 0; sec < 86400; sec += 37) {
        const int hours = sec / 3600;
        const int minutes = (sec / 60) % 60;
        const DateTime in{2026,
                          12,
                          14,
                          static_cast<float>(hours),
                          static_cast<float>(minutes),
                          static_cast<float>(sec % 60)};
        const double jd = ToJulianDay(s, in);
        ExpectDate(FromJulianDay(s, jd), in);
    }
}

}  // namespace
}  // namespace lumora
