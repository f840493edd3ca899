#include "core/Season.h"

#include <gtest/gtest.h>

#include "common/CaseName.h"
#include "common/ExpectNear.h"
#include "core/Calendar.h"

namespace lumora {
namespace {

constexpr double kMinute = 1.0 / 1440.0;

double JulianDayOf(float year, float month, float day, float hour = 0, float minute = 0) {
    SharedState w{};
    w.WorkYear = year;
    w.WorkMonth = month;
    w.WorkDay = day;
    w.WorkHour = hour;
    w.WorkMinute = minute;
    CalcJulianDay(w);
    return w.WorkJulianDay;
}

struct EventCase {
    const char* name;
    double actual;
    double expected;  // to the minute, UT
};

class SeasonEvent : public ::testing::TestWithParam<EventCase> {};

TEST_P(SeasonEvent, FallsAtItsTime) {
    const EventCase& c = GetParam();
    SCOPED_TRACE(c.name);
    EXPECT_NEAR17(c.actual, c.expected, 0.5 * kMinute);
}

const SeasonEvents k2002 = CalcSeasonEvents(2002);

const EventCase kYear2002[] = {
    {"March equinox 20 March 19:05", k2002.MarchEquinox, JulianDayOf(2002, 3, 20, 19, 5)},
    {"June solstice 21 June 13:14", k2002.JuneSolstice, JulianDayOf(2002, 6, 21, 13, 14)},
    {"September equinox 23 September 4:50", k2002.SeptemberEquinox,
     JulianDayOf(2002, 9, 23, 4, 50)},
    {"December solstice 22 December 1:05", k2002.DecemberSolstice, JulianDayOf(2002, 12, 22, 1, 5)},
    {"next March equinox is the one of 2003", k2002.NextMarchEquinox,
     CalcSeasonEvents(2003).MarchEquinox},
};

INSTANTIATE_TEST_SUITE_P(Year2002, SeasonEvent, ::testing::ValuesIn(kYear2002), LUMORA_ROW_NAMES);

struct SeasonCase {
    const char* name;
    float localYear;
    double julianDay;  // UT
    const char* north;
    const char* south;
    double days;
    double tolerance;
};

class Season : public ::testing::TestWithParam<SeasonCase> {};

TEST_P(Season, NamesBothHemispheresAndCountsDown) {
    const SeasonCase& c = GetParam();
    SCOPED_TRACE(c.name);
    SharedState s{};
    s.LocalYear = c.localYear;
    s.CurrentJulianDay = c.julianDay;
    CalcSeason(s);
    EXPECT_EQ(s.SeasonNorth, c.north);
    EXPECT_EQ(s.SeasonSouth, c.south);
    EXPECT_NEAR17(s.DaysToNextSeason, c.days, c.tolerance);
}

const SeasonEvents kMinus4000 = CalcSeasonEvents(-4000);
constexpr float kFloatDays = 1e-5f;  // a day count held in single precision

// Day counts from the four cubic polynomials of Meeus, Astronomical Formulae
// for Calculators, evaluated by hand for 2002, 2003, 2004 and -4000 (the
// events fall on 20 March 2002 19:04.5, 21 June 2002 13:13.8, 21 March 2003
// 0:53.6 and, Julian calendar, 26 July -4000 9:20.8 UT).

const SeasonCase kInstants[] = {
    {"1 January 2002: winter, 78.8 days to go", 2002, JulianDayOf(2002, 1, 1), "Winter", "Summer",
     78.8, 0.05},
    {"exactly at the March equinox: spring, June solstice next", 2002, k2002.MarchEquinox, "Spring",
     "Autumn", 92.75642, kFloatDays},
    {"exactly at the June solstice: still spring, 0 days", 2002, k2002.JuneSolstice, "Spring",
     "Autumn", 0.0, 0.0},
    {"exactly at the September equinox: still summer, 0 days", 2002, k2002.SeptemberEquinox,
     "Summer", "Winter", 0.0, 0.0},
    {"exactly at the December solstice: still autumn, 0 days", 2002, k2002.DecemberSolstice,
     "Autumn", "Spring", 0.0, 0.0},
    {"30 December 2002: winter, counting to March 2003", 2002, JulianDayOf(2002, 12, 30), "Winter",
     "Summer", 81.03720, kFloatDays},
    {"just past 0 h UT on New Year's day, local year chooses", 2002, JulianDayOf(2002, 1, 1, 0, 30),
     "Winter", "Summer", 78.77399, kFloatDays},
    {"31 December -4000: still autumn, solstice 20.7 days ahead", -4000, JulianDayOf(-4000, 12, 31),
     "Autumn", "Spring", 20.7, 0.05},
    {"1 May -4000: spring, the equinox fell on 24 April", -4000, JulianDayOf(-4000, 5, 1), "Spring",
     "Autumn", 86.38946, kFloatDays},
};

INSTANTIATE_TEST_SUITE_P(Instants, Season, ::testing::ValuesIn(kInstants), LUMORA_ROW_NAMES);

TEST(Season, LocalYearNotGreenwichYearChoosesThePolynomials) {
    // 19:00 on 31 December 2002 five hours West is 0:00 UT on 1 January 2003:
    // the local year 2002 puts it past the December solstice, counting to
    // the March equinox of 2003.
    SharedState s{};
    s.CurrentJulianDay = JulianDayOf(2003, 1, 1);
    s.LocalYear = 2002;
    CalcSeason(s);
    EXPECT_EQ(s.SeasonNorth, "Winter");
    EXPECT_NEAR17(s.DaysToNextSeason, 79.03720, kFloatDays);  // to 21 March 2003 0:53.6

    // The instant itself does not choose the year: told 2004, the procedure
    // counts to the equinox of 2004.
    s.LocalYear = 2004;
    CalcSeason(s);
    // Single precision steps by 3e-5 near 444 days.
    EXPECT_NEAR17(s.DaysToNextSeason, 444.27958, 2.5e-5);
}

// Split a Julian day into a calendar date with the program's calendar.
struct Date {
    float year, month, day;
};
Date DateOf(double julianDay) {
    SharedState w{};
    w.WorkJulianDay = julianDay;
    CalcDateFromJulianDay(w);
    return {w.WorkYear, w.WorkMonth, w.WorkDay};
}

TEST(Season, EventsDriftThroughTheCalendarInTheYearMinus4000) {
    const Date march = DateOf(kMinus4000.MarchEquinox);
    EXPECT_EQ(march.year, -4000.0f);
    EXPECT_EQ(march.month, 4.0f);
    EXPECT_EQ(march.day, 24.0f);
    const Date december = DateOf(kMinus4000.DecemberSolstice);
    EXPECT_EQ(december.year, -3999.0f);
    EXPECT_EQ(december.month, 1.0f);
    EXPECT_EQ(december.day, 20.0f);

    // So no day of that year reaches the last row: winter is only ever the
    // time before the year's own March equinox.
    SharedState s{};
    s.LocalYear = -4000;
    const double first = JulianDayOf(-4000, 1, 1);
    const double next = JulianDayOf(-3999, 1, 1);
    const auto quarterDays = static_cast<int>((next - first) * 4);
    for (int k = 0; k < quarterDays; ++k) {
        const double j = first + 0.25 * k;
        s.CurrentJulianDay = j;
        CalcSeason(s);
        if (s.SeasonNorth == "Winter") {
            ASSERT_LT(j, kMinus4000.MarchEquinox);
            ASSERT_NEAR(s.DaysToNextSeason, kMinus4000.MarchEquinox - j, 1e-3);
        }
    }
}

}  // namespace
}  // namespace lumora
