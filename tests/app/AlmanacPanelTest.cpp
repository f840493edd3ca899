/*
 * Checks the text that UpdateAlmanacPanel writes into AlmanacPanelTexts from a SharedState, and
 * the whole degrees and minutes of the location that it stores back into that state. Morning
 * builds one fixed state. Each parameterised Caption row edits a few fields through its set
 * function and reads one caption through a pointer to member, so a row differs from the morning
 * only where it writes. Further tests cover sunrise and sunset hours outside 0 to 23, a chain of
 * the real sun, moon, sunrise, Julian-day and season calculations ahead of the panel, and the
 * countdown caption table.
 */
#include "app/AlmanacPanel.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "core/Calendar.h"
#include "core/Moon.h"
#include "core/Season.h"
#include "core/Sun.h"
#include "core/SunriseSunset.h"
#include "core/tables/NameTables.h"

namespace lumora {
namespace {

using Label = std::string AlmanacPanelTexts::*;

// A January morning in Cleveland with every value the panel shows set; the
// month and full-moon names are filled for the months the cases use.
SharedState Morning() {
    // Value-initialising first leaves every field that neither the defaults nor Morning sets at
    // zero or empty.
    SharedState s{};
    // The location, its name, the daylight flag and the time offset are left to the defaults. The
    // first test reads Cleveland, 41d 36m North and 81d 42m West from them.
    ApplyStartupDefaults(s);
    // The trailing space belongs to the stored name: the expected "January 5, 2002" shows that the
    // panel puts the day straight after it.
    s.MonthNames[1] = "January ";
    s.MonthNames[3] = "March ";
    s.MonthNames[12] = "December ";
    s.FullMoonNames[1] = "Wolf Moon";
    s.FullMoonNames[12] = "Cold Moon";
    // The comma operator makes each of these lines one statement that sets all three fields.
    s.LocalYear = 2002, s.LocalMonth = 1, s.LocalDay = 5;
    s.LocalHour = 7, s.LocalMinute = 5, s.LocalSecond = 9;
    s.UTYear = 2002, s.UTMonth = 1, s.UTDay = 5;
    s.UTHour = 12, s.UTMinute = 5, s.UTSecond = 9;
    s.ZoneLabel = "GMT - 5:00";
    s.CurrentJulianDay = 2452280.00357;
    s.SunDeclination = -22.6049;
    s.EquationOfTimeMinutes = -5.126f;
    s.MoonElongationHours = 3.0f;
    s.MoonAgeDays = 3.5f;
    s.MoonIllumPercent = 41.6f;
    s.PolarDayNight = kFalse;
    // On the 24-hour clock; the panel shows 17:13 as 5:13 PM.
    s.SunriseHour = 7, s.SunriseMinute = 52;
    s.SunsetHour = 17, s.SunsetMinute = 13;
    // The change seconds appear rounded after "  (", and the texts are appended as stored, each
    // bringing its own leading space and closing parenthesis.
    s.SunriseChangeSec = 12.0f, s.SunsetChangeSec = 61.0f;
    s.SunriseChangeText = " Sec Earlier Than Yesterday)";
    s.SunsetChangeText = " Sec Later Than Yesterday)";
    s.SeasonNorth = "Winter", s.SeasonSouth = "Summer";
    // 74.25 days splits into 74 whole days and 0.25 × 24 = 6 hours, the "74 Days, 6 Hours" of the
    // first test.
    s.DaysToNextSeason = 74.25f;
    return s;
}

// Every caption is checked in one fill, together with the four whole-number location fields that
// the panel writes back into the state.
TEST(AlmanacPanel, AMorningFillsEveryCaption) {
    SharedState s = Morning();
    AlmanacPanelTexts t;
    UpdateAlmanacPanel(s, t);
    EXPECT_EQ(t.LabelLocLatShow, "41d 36m North");
    EXPECT_EQ(t.LabelLocLongShow, "81d 42m West");
    EXPECT_EQ(t.LabelLocNameShow, "Cleveland, Ohio");
    EXPECT_EQ(t.LabelLMLocalDateShow, "January 5, 2002");
    EXPECT_EQ(t.LabelLMLocalTimeShow, "07:05:09");
    // DaylightSaving is not 1 in the defaults, so the caption reads standard time.
    EXPECT_EQ(t.LabelDaylightStdShow, "(Standard Time)");
    EXPECT_EQ(t.LabelLocSunriseShow, "7:52 AM  (12 Sec Earlier Than Yesterday)");
    EXPECT_EQ(t.LabelLocSunsetShow, "5:13 PM  (61 Sec Later Than Yesterday)");
    EXPECT_EQ(t.LabelPhaseOfMoonShow, "41.6 %  (Waxing)");
    EXPECT_EQ(t.MoonPhaseText, "(Waxing)");
    EXPECT_EQ(t.LabelAgeOfMoonShow, "3.50 Days of 29.53 Day Synodic Cycle");
    EXPECT_EQ(t.LabelTimezoneShow, "GMT - 5:00");
    EXPECT_EQ(t.LabelGreenwichDateShow, "January 5, 2002");
    EXPECT_EQ(t.LabelGreenwichTimeShow, "12:05:09    (Universal Time)");
    EXPECT_EQ(t.LabelLMJDShow, "2452280.00357");
    EXPECT_EQ(t.LabelSolDecShow, "-22.60  Degrees");
    EXPECT_EQ(t.LabelEqtnTimeShow, "-5.13  Minutes (Sun Behind Clock)");
    // A zero offset shows one decimal; the offset rows show that up to three decimals are kept
    // when needed.
    EXPECT_EQ(t.LabelTimeOffsetShow, "0.0  Days");
    EXPECT_EQ(t.LabelSeasonShow, "Winter in N. Hemi -- Summer in S. Hemi");
    EXPECT_EQ(t.LabelCountdownShow, "74 Days, 6 Hours");
    // 41.598 gives 41 degrees and 0.598 × 60 = 35.88, stored as 36 minutes; 81.697 gives 0.697 ×
    // 60 = 41.82, stored as 42, without the sign.
    EXPECT_EQ(s.LocLatDeg, 41);
    EXPECT_EQ(s.LocLatMin, 36);
    EXPECT_EQ(s.LocLongDeg, 81);
    EXPECT_EQ(s.LocLongMin, 42);
}

// One row: a test name, an edit to the morning state, the caption to read as a pointer to member,
// and its expected text.
struct CaptionCase {
    const char* name;
    std::function<void(SharedState&)> set;
    Label label;
    std::string expected;
};

class Caption : public ::testing::TestWithParam<CaptionCase> {};

// The same body serves every row: only the edit and the caption read differ.
TEST_P(Caption, Reads) {
    const CaptionCase& c = GetParam();
    SharedState s = Morning();
    c.set(s);
    AlmanacPanelTexts t;
    UpdateAlmanacPanel(s, t);
    // .* selects the row's member of t, so one comparison covers any caption.
    EXPECT_EQ(t.*c.label, c.expected);
}

// Parameter names may hold only letters, digits and underscores, so every other character becomes
// '_'; "latitude 0.004" becomes "latitude_0_004". The cast to unsigned char keeps isalnum's
// argument in range for bytes above 127.
std::string RowName(const ::testing::TestParamInfo<CaptionCase>& info) {
    std::string name;
    for (const char* p = info.param.name; *p != '\0'; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) != 0 ? *p : '_';
    return name;
}

using S = SharedState&;
using T = AlmanacPanelTexts;

// The rows pin rules that the first test cannot show. An exact zero latitude or longitude has no
// hemisphere word and unpadded minutes ("0d 0m"), while 0.004 gives "0d 00m North". Minutes are
// rounded without carrying, so 10.996 shows "10d 60m". The 12-hour clock runs 0 to 11, so 12:05
// reads 0:05 PM. For the moon, 0.541 is already waxing, 5.24 is the first quarter, 11.46 through
// 12.541 is full with the local month's name, and a full or new moon on days 29 to 31 becomes blue
// or black.
INSTANTIATE_TEST_SUITE_P(
    AlmanacPanel, Caption,
    ::testing::Values(
        // Location
        CaptionCase{"latitude exactly 0", [](S s) { s.LocLatitude = 0; }, &T::LabelLocLatShow,
                    "0d 0m"},
        CaptionCase{"latitude 0.004", [](S s) { s.LocLatitude = 0.004; }, &T::LabelLocLatShow,
                    "0d 00m North"},
        CaptionCase{"southern latitude", [](S s) { s.LocLatitude = -33.8688; }, &T::LabelLocLatShow,
                    "33d 52m South"},
        CaptionCase{"fraction 0.996 shows 60 minutes", [](S s) { s.LocLatitude = 10.996; },
                    &T::LabelLocLatShow, "10d 60m North"},
        CaptionCase{"longitude exactly 0", [](S s) { s.LocLongitude = 0; }, &T::LabelLocLongShow,
                    "0d 0m"},
        CaptionCase{"float just below 81 42 West", [](S s) { s.LocLongitude = -81.699997f; },
                    &T::LabelLocLongShow, "81d 42m West"},
        CaptionCase{"eastern longitude", [](S s) { s.LocLongitude = 151.2093f; },
                    &T::LabelLocLongShow, "151d 12m East"},
        CaptionCase{"single digit longitude", [](S s) { s.LocLongitude = 2.35f; },
                    &T::LabelLocLongShow, "2d 21m East"},
        CaptionCase{"name as stored", [](S s) { s.LocationName = "Z\xC3\xBCrich"; },
                    &T::LabelLocNameShow, "Z\xC3\xBCrich"},
        // Local date, time and daylight
        CaptionCase{"negative year keeps its sign",
                    [](S s) { s.LocalYear = -44, s.LocalMonth = 3, s.LocalDay = 15; },
                    &T::LabelLMLocalDateShow, "March 15, -44"},
        CaptionCase{"year 5 without leading zeros", [](S s) { s.LocalYear = 5; },
                    &T::LabelLMLocalDateShow, "January 5, 5"},
        CaptionCase{"midnight", [](S s) { s.LocalHour = 0, s.LocalMinute = 0, s.LocalSecond = 0; },
                    &T::LabelLMLocalTimeShow, "00:00:00"},
        CaptionCase{"daylight 1", [](S s) { s.DaylightSaving = 1; }, &T::LabelDaylightStdShow,
                    "(Daylight Savings Time)"},
        CaptionCase{"daylight -1 is not daylight", [](S s) { s.DaylightSaving = -1; },
                    &T::LabelDaylightStdShow, "(Standard Time)"},
        // Sunrise and sunset on the 0 to 11 clock
        CaptionCase{"sunrise 12:05 is 0:05 PM",
                    [](S s) { s.SunriseHour = 12, s.SunriseMinute = 5; }, &T::LabelLocSunriseShow,
                    "0:05 PM  (12 Sec Earlier Than Yesterday)"},
        CaptionCase{"sunrise 00:30 is 0:30 AM",
                    [](S s) { s.SunriseHour = 0, s.SunriseMinute = 30; }, &T::LabelLocSunriseShow,
                    "0:30 AM  (12 Sec Earlier Than Yesterday)"},
        CaptionCase{"sunrise 11:59 AM", [](S s) { s.SunriseHour = 11, s.SunriseMinute = 59; },
                    &T::LabelLocSunriseShow, "11:59 AM  (12 Sec Earlier Than Yesterday)"},
        CaptionCase{"sunset 23:59 is 11:59 PM", [](S s) { s.SunsetHour = 23, s.SunsetMinute = 59; },
                    &T::LabelLocSunsetShow, "11:59 PM  (61 Sec Later Than Yesterday)"},
        CaptionCase{"change seconds rounded half away", [](S s) { s.SunriseChangeSec = 52.5f; },
                    &T::LabelLocSunriseShow, "7:52 AM  (53 Sec Earlier Than Yesterday)"},
        CaptionCase{"polar sunrise ignores the hours",
                    [](S s) {
                        // Only kTrue counts as set: the row that stores 1 still shows the clock
                        // time.
                        s.PolarDayNight = kTrue, s.PolarText = "24 hour night";
                        // An hour that can never occur proves that the polar branch does not read
                        // the hours at all.
                        s.SunriseHour = -30;
                    },
                    &T::LabelLocSunriseShow, "24 hour night"},
        CaptionCase{"polar sunset",
                    [](S s) { s.PolarDayNight = kTrue, s.PolarText = "24 hour day"; },
                    &T::LabelLocSunsetShow, "24 hour day"},
        CaptionCase{"polar flag 1 is not set",
                    [](S s) { s.PolarDayNight = 1, s.PolarText = "24 hour day"; },
                    &T::LabelLocSunsetShow, "5:13 PM  (61 Sec Later Than Yesterday)"},
        // Moon phase: thresholds compared as 32-bit floats
        CaptionCase{"A 0.5 new", [](S s) { s.MoonElongationHours = 0.5f; }, &T::MoonPhaseText,
                    "(New)"},
        CaptionCase{"A 0.541 waxing", [](S s) { s.MoonElongationHours = 0.541f; },
                    &T::MoonPhaseText, "(Waxing)"},
        CaptionCase{"A 5.23 still waxing in single precision",
                    [](S s) { s.MoonElongationHours = 5.23f; }, &T::MoonPhaseText, "(Waxing)"},
        CaptionCase{"A 5.24 first quarter", [](S s) { s.MoonElongationHours = 5.24f; },
                    &T::MoonPhaseText, "(1st Quarter)"},
        CaptionCase{"A 6.78 gibbous", [](S s) { s.MoonElongationHours = 6.78f; }, &T::MoonPhaseText,
                    "(Gibbous)"},
        CaptionCase{"A 11.459 gibbous", [](S s) { s.MoonElongationHours = 11.459f; },
                    &T::MoonPhaseText, "(Gibbous)"},
        CaptionCase{"A 11.46 full with the month's name",
                    [](S s) { s.MoonElongationHours = 11.46f; }, &T::MoonPhaseText,
                    "(Full -- Wolf Moon)"},
        CaptionCase{"A 12.541 full on day 28",
                    [](S s) { s.MoonElongationHours = 12.541f, s.LocalDay = 28; },
                    &T::MoonPhaseText, "(Full -- Wolf Moon)"},
        CaptionCase{"A 12.55 gibbous", [](S s) { s.MoonElongationHours = 12.55f; },
                    &T::MoonPhaseText, "(Gibbous)"},
        CaptionCase{"A 17.5 third quarter", [](S s) { s.MoonElongationHours = 17.5f; },
                    &T::MoonPhaseText, "(3rd Quarter)"},
        CaptionCase{"A 18.78 waning", [](S s) { s.MoonElongationHours = 18.78f; },
                    &T::MoonPhaseText, "(Waning)"},
        CaptionCase{"A 23.459 waning", [](S s) { s.MoonElongationHours = 23.459f; },
                    &T::MoonPhaseText, "(Waning)"},
        CaptionCase{"A 23.5 new", [](S s) { s.MoonElongationHours = 23.5f; }, &T::MoonPhaseText,
                    "(New)"},
        CaptionCase{"full moon on day 29 is blue",
                    [](S s) { s.MoonElongationHours = 12.0f, s.LocalDay = 29; }, &T::MoonPhaseText,
                    "(2nd Full Moon of Month -- Blue Moon)"},
        CaptionCase{"full moon on day 31 is blue",
                    [](S s) { s.MoonElongationHours = 12.0f, s.LocalDay = 31; }, &T::MoonPhaseText,
                    "(2nd Full Moon of Month -- Blue Moon)"},
        CaptionCase{"new moon at 0.2 on day 29 is black",
                    [](S s) { s.MoonElongationHours = 0.2f, s.LocalDay = 29; }, &T::MoonPhaseText,
                    "(2nd New Moon of Month -- Black Moon)"},
        CaptionCase{"new moon at 23.9 on day 30 is black",
                    [](S s) { s.MoonElongationHours = 23.9f, s.LocalDay = 30; }, &T::MoonPhaseText,
                    "(2nd New Moon of Month -- Black Moon)"},
        CaptionCase{"waxing on day 30 stays waxing",
                    [](S s) { s.MoonElongationHours = 3.0f, s.LocalDay = 30; }, &T::MoonPhaseText,
                    "(Waxing)"},
        CaptionCase{"full moon name follows the local month",
                    [](S s) { s.MoonElongationHours = 12.0f, s.LocalMonth = 12; },
                    &T::LabelPhaseOfMoonShow, "41.6 %  (Full -- Cold Moon)"},
        CaptionCase{"illumination rounds up to 100.0",
                    [](S s) { s.MoonIllumPercent = 99.96f, s.MoonElongationHours = 12.0f; },
                    &T::LabelPhaseOfMoonShow, "100.0 %  (Full -- Wolf Moon)"},
        // Greenwich, Julian day, sun
        CaptionCase{"Greenwich year in general form",
                    [](S s) { s.UTYear = -44, s.UTMonth = 12, s.UTDay = 31; },
                    &T::LabelGreenwichDateShow, "December 31, -44"},
        CaptionCase{"Julian day J2000", [](S s) { s.CurrentJulianDay = 2451545.0; },
                    &T::LabelLMJDShow, "2451545.00000"},
        CaptionCase{"Julian day at the lower year limit",
                    [](S s) { s.CurrentJulianDay = 260057.5; }, &T::LabelLMJDShow, "0260057.50000"},
        CaptionCase{"declination 0", [](S s) { s.SunDeclination = 0; }, &T::LabelSolDecShow,
                    "0.00  Degrees"},
        CaptionCase{"equation of time exactly 0 is ahead", [](S s) { s.EquationOfTimeMinutes = 0; },
                    &T::LabelEqtnTimeShow, "0.00  Minutes (Sun Ahead of Clock)"},
        CaptionCase{"equation of time -3.25 is behind",
                    [](S s) { s.EquationOfTimeMinutes = -3.25f; }, &T::LabelEqtnTimeShow,
                    "-3.25  Minutes (Sun Behind Clock)"},
        CaptionCase{"declination -0.25 keeps its sign", [](S s) { s.SunDeclination = -0.25; },
                    &T::LabelSolDecShow, "-0.25  Degrees"},
        CaptionCase{"declination -0.004 rounds to 0", [](S s) { s.SunDeclination = -0.004; },
                    &T::LabelSolDecShow, "0.00  Degrees"},
        CaptionCase{"declination -9.996 carries to -10", [](S s) { s.SunDeclination = -9.996; },
                    &T::LabelSolDecShow, "-10.00  Degrees"},
        CaptionCase{"equation of time -0.4 keeps its sign",
                    [](S s) { s.EquationOfTimeMinutes = -0.4f; }, &T::LabelEqtnTimeShow,
                    "-0.40  Minutes (Sun Behind Clock)"},
        CaptionCase{"equation of time -0.004 rounds to 0 behind",
                    [](S s) { s.EquationOfTimeMinutes = -0.004f; }, &T::LabelEqtnTimeShow,
                    "0.00  Minutes (Sun Behind Clock)"},
        CaptionCase{"equation of time -9.999 carries to -10",
                    [](S s) { s.EquationOfTimeMinutes = -9.999f; }, &T::LabelEqtnTimeShow,
                    "-10.00  Minutes (Sun Behind Clock)"},
        CaptionCase{"equation of time 16.4 is ahead", [](S s) { s.EquationOfTimeMinutes = 16.4f; },
                    &T::LabelEqtnTimeShow, "16.40  Minutes (Sun Ahead of Clock)"},
        // Offset and seasons
        CaptionCase{"offset one and a half days back", [](S s) { s.TimeOffsetDays = -1.5; },
                    &T::LabelTimeOffsetShow, "-1.5  Days"},
        CaptionCase{"offset rounded to three decimals", [](S s) { s.TimeOffsetDays = 1.23456; },
                    &T::LabelTimeOffsetShow, "1.235  Days"},
        CaptionCase{"countdown 10.99 days shows 24 hours", [](S s) { s.DaysToNextSeason = 10.99f; },
                    &T::LabelCountdownShow, "10 Days, 24 Hours"},
        CaptionCase{"countdown half a day", [](S s) { s.DaysToNextSeason = 0.5f; },
                    &T::LabelCountdownShow, "0 Days, 12 Hours"},
        CaptionCase{"countdown 0", [](S s) { s.DaysToNextSeason = 0; }, &T::LabelCountdownShow,
                    "0 Days, 0 Hours"}),
    RowName);

// A sunrise or sunset hour counts from the start of the local date and can
// lie on the clock's day before (below 0) or after (24 and above); the
// panel shows the time the location's clock reads then, at the first fill
// and in place of whatever an earlier fill showed.
enum class Event { kSunrise, kSunset };

// The hour may lie below 0 or at 24 and above; the minute is kept as is.
struct ClockCase {
    const char* name;
    Event event;
    int16_t hour, minute;  // as computed, from the start of the local date
    const char* clock;     // the time shown
};

TEST(AlmanacPanel, EveryHourShowsAsTheClockReadsIt) {
    // Whole days are removed from the hour before the 12-hour clock is applied. For example, -1 +
    // 24 = 23 gives 11:52 PM, 25 - 24 = 1 gives 1:52 AM, -25 + 48 = 23 gives 11:00 PM, and 47 - 24
    // = 23 gives 11:59 PM.
    const ClockCase cases[] = {
        // The limits of the clock's day, both captions.
        {"sunrise hour -1", Event::kSunrise, -1, 52, "11:52 PM"},
        {"sunrise hour 0", Event::kSunrise, 0, 52, "0:52 AM"},
        {"sunrise hour 23", Event::kSunrise, 23, 52, "11:52 PM"},
        {"sunrise hour 24", Event::kSunrise, 24, 52, "0:52 AM"},
        {"sunrise hour 25", Event::kSunrise, 25, 52, "1:52 AM"},
        {"sunset hour -1", Event::kSunset, -1, 13, "11:13 PM"},
        {"sunset hour 0", Event::kSunset, 0, 13, "0:13 AM"},
        {"sunset hour 23", Event::kSunset, 23, 13, "11:13 PM"},
        {"sunset hour 24", Event::kSunset, 24, 13, "0:13 AM"},
        {"sunset hour 25", Event::kSunset, 25, 13, "1:13 AM"},
        // 170 East kept on the zone 12 hours West: both events on the
        // clock's day before, a morning and an evening.
        {"170 East on GMT - 12 sunrise", Event::kSunrise, -18, 44, "6:44 AM"},
        {"170 East on GMT - 12 sunset", Event::kSunset, -6, 51, "6:51 PM"},
        // Zurich on GMT + 12 with daylight saving in June: the sunset at
        // 32:18 falls on the clock's next morning.
        {"Zurich on GMT + 12 sunrise", Event::kSunrise, 16, 23, "4:23 PM"},
        {"Zurich on GMT + 12 sunset", Event::kSunset, 32, 18, "8:18 AM"},
        // Two whole days off either way.
        {"sunrise hour -25", Event::kSunrise, -25, 0, "11:00 PM"},
        {"sunset hour 47", Event::kSunset, 47, 59, "11:59 PM"},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        const bool rise = c.event == Event::kSunrise;
        // The conditional yields an lvalue, so one lambda assigns to the sunrise or the sunset
        // fields as the case needs.
        const auto set = [&c, rise](SharedState& s) {
            (rise ? s.SunriseHour : s.SunsetHour) = c.hour;
            (rise ? s.SunriseMinute : s.SunsetMinute) = c.minute;
        };
        const Label label = rise ? &T::LabelLocSunriseShow : &T::LabelLocSunsetShow;
        // The suffix is the morning's unchanged change seconds and texts for that event.
        const std::string expected =
            c.clock + std::string(rise ? "  (12 Sec Earlier Than Yesterday)"
                                       : "  (61 Sec Later Than Yesterday)");
        // The first fill, over the window design's placeholder.
        SharedState first = Morning();
        set(first);
        AlmanacPanelTexts fresh;
        UpdateAlmanacPanel(first, fresh);
        EXPECT_EQ(fresh.*label, expected);

        // After a fill of another place or day: the new time, not the old.
        SharedState s = Morning();
        AlmanacPanelTexts t;
        UpdateAlmanacPanel(s, t);
        // The morning's own caption must differ from the expected one; otherwise the second fill
        // could leave a stale caption and still pass.
        ASSERT_NE(t.*label, expected);
        set(s);
        // Same texts object, filled a second time, so the caption is replaced rather than built
        // from empty.
        UpdateAlmanacPanel(s, t);
        EXPECT_EQ(t.*label, expected);
    }
}

// The computed times of a place far from its zone's meridian reach the
// panel. 170 East, on the equator, kept on the zone 12 hours West, at the
// March equinox of 2002 (declination about 0, equation of time about -7.5
// minutes): by hand, H0 = acos(-0.014538) = 90.833 degrees, sunrise
// (720 - 4 (170 + 90.833) + 7.5) / 60 - 12 = -17.26 h (6:44 on the clock's
// day before), sunset (720 - 4 (170 - 90.833) + 7.5) / 60 - 12 = -5.15 h
// (18:51).
TEST(AlmanacPanel, AZoneFarWestOfThePlaceShowsTheClocksTimes) {
    // Starts from the defaults, not Morning, so every value the panel reads comes from the
    // calculations below.
    SharedState s{};
    ApplyStartupDefaults(s);
    s.LocLatitude = 0;
    s.LocLongitude = 170.0f;
    // The clock runs 12 hours behind Universal Time, while 170 East lies about 170 / 15 = 11.3
    // hours ahead of it by longitude, so the clock's day is far from the sun's.
    s.ZoneHoursWest = 12.0f;
    s.DaylightSaving = 0;
    s.CurrentJulianDay = 2452354.5;  // 20 March 2002, 0 h Universal Time
    CalcSunPosition(s);
    CalcSunriseSunset(s);
    SplitCurrentJulianDay(s);
    // Both events fall before the start of the local date: the case where the panel has to go back
    // to the clock's day before.
    ASSERT_LT(s.SunriseHour, 0);
    ASSERT_LT(s.SunsetHour, 0);
    AlmanacPanelTexts t;
    UpdateAlmanacPanel(s, t);
    // The minutes to within one of the hand computation.
    const auto minuteOf = [](const std::string& caption) {
        // Characters 2 and 3 hold the minutes only while the hour is one digit, which the checks
        // on the first two characters ensure.
        return std::stoi(caption.substr(2, 2));
    };
    EXPECT_EQ(t.LabelLocSunriseShow.substr(0, 2), "6:");
    EXPECT_NEAR(minuteOf(t.LabelLocSunriseShow), 44, 1);
    EXPECT_EQ(t.LabelLocSunriseShow.substr(4, 6), " AM  (");
    EXPECT_EQ(t.LabelLocSunsetShow.substr(0, 2), "6:");
    EXPECT_NEAR(minuteOf(t.LabelLocSunsetShow), 51, 1);
    EXPECT_EQ(t.LabelLocSunsetShow.substr(4, 6), " PM  (");
}

TEST(AlmanacPanel, StoresWholeDegreesAndMinutesForTheConfigureDialog) {
    // For "a hair below a whole minute", 0.999999 × 60 = 59.99994 is stored as 60 with 0 degrees.
    // For 179.9951, 0.9951 × 60 = 59.706 also stores 60. Southern and western values store without
    // their sign.
    const struct {
        const char* name;
        double latitude;
        float longitude;
        int16_t latDeg, latMin, longDeg, longMin;
    } cases[] = {
        {"default location", 41.598, -81.697f, 41, 36, 81, 42},
        {"a hair below a whole minute", -0.999999, -81.699997f, 0, 60, 81, 42},
        {"fraction 0.9955 stores 60", 10.9955, 179.9951f, 10, 60, 179, 60},
        {"zero", 0.0, 0.0f, 0, 0, 0, 0},
        {"south and east", -33.8688, 151.2093f, 33, 52, 151, 12},
    };
    for (const auto& c : cases) {
        SharedState s = Morning();
        s.LocLatitude = c.latitude;
        s.LocLongitude = c.longitude;
        AlmanacPanelTexts t;
        UpdateAlmanacPanel(s, t);
        EXPECT_EQ(s.LocLatDeg, c.latDeg) << c.name;
        EXPECT_EQ(s.LocLatMin, c.latMin) << c.name;
        EXPECT_EQ(s.LocLongDeg, c.longDeg) << c.name;
        EXPECT_EQ(s.LocLongMin, c.longMin) << c.name;
    }
}

// Runs the real calculations for one instant with the built-in name tables, then edits the moon
// and month by hand to show that the panel uses the stored names.
TEST(AlmanacPanel, FollowsTheRecomputeWithTheBuiltInNames) {
    SharedState s{};
    ApplyStartupDefaults(s);
    // These fill the month and full-moon tables that Morning fills by hand.
    InitMonthNames(s);
    InitFullMoonNames(s);
    s.ZoneLabel = "GMT - 5:00";
    s.CurrentJulianDay = 2452280.0;  // 5 January 2002, 12 h Universal Time
    CalcSunPosition(s);
    CalcMoonPosition(s);
    CalcSunriseSunset(s);
    SplitCurrentJulianDay(s);
    CalcSeason(s);
    AlmanacPanelTexts t;
    UpdateAlmanacPanel(s, t);

    EXPECT_EQ(t.LabelLMLocalDateShow, "January 5, 2002");
    // 12:00 Universal Time less the defaults' zone of 5 hours west gives 07:00 on the local clock.
    EXPECT_EQ(t.LabelLMLocalTimeShow, "07:00:00");
    EXPECT_EQ(t.LabelGreenwichDateShow, "January 5, 2002");
    EXPECT_EQ(t.LabelGreenwichTimeShow, "12:00:00    (Universal Time)");
    EXPECT_EQ(t.LabelLMJDShow, "2452280.00000");
    // The low-accuracy sun (Meeus) and eq. 15.1, evaluated by hand for
    // Cleveland: sunrise 7.8955 h, 2.1 s earlier than the day before (the
    // latest sunrises of the year fall in early January), sunset 17.1766 h,
    // 56.0 s later; declination -22.597, equation of time -5.375 minutes.
    EXPECT_EQ(t.LabelLocSunriseShow, "7:54 AM  (2 Sec Earlier Than Yesterday)");
    EXPECT_EQ(t.LabelLocSunsetShow, "5:11 PM  (56 Sec Later Than Yesterday)");
    EXPECT_EQ(t.LabelSolDecShow, "-22.60  Degrees");
    EXPECT_EQ(t.LabelEqtnTimeShow, "-5.37  Minutes (Sun Behind Clock)");
    // Sixteen hours before the last quarter (6 January 2002, 3:55 UT): the
    // moon stands about 17.4 hours of right ascension east of the sun.
    EXPECT_EQ(t.MoonPhaseText, "(3rd Quarter)");
    // 74.29 days to the March equinox of the polynomials, 20 March 19:04.5 UT.
    EXPECT_EQ(t.LabelSeasonShow, "Winter in N. Hemi -- Summer in S. Hemi");
    // 74.29 days leaves 0.29 × 24 = 6.96 hours, shown as 7, so the hours are rounded; the 10.99
    // row shows that rounding can reach 24 without carrying into the days.
    EXPECT_EQ(t.LabelCountdownShow, "74 Days, 7 Hours");

    s.MoonElongationHours = 12.0f;  // the names are used as stored
    s.LocalMonth = 2;
    UpdateAlmanacPanel(s, t);
    EXPECT_EQ(t.MoonPhaseText, "(Full -- Snow Moon)");
    s.LocalMonth = 1;
    UpdateAlmanacPanel(s, t);
    // The trailing space comes from the built-in table and is shown as stored.
    EXPECT_EQ(t.MoonPhaseText, "(Full -- Moon After Yule )");
}

TEST(AlmanacPanel, TheCountdownCaptionLacksItsColonInClassesOneAndThree) {
    // Exact string comparisons pin the table entry by entry, including the two entries without a
    // colon.
    EXPECT_STREQ(kCountdownCaption[0], "Time Until Next Season:");
    EXPECT_STREQ(kCountdownCaption[1], "Time Until Next Season");
    EXPECT_STREQ(kCountdownCaption[2], "Time Until Next Season:");
    EXPECT_STREQ(kCountdownCaption[3], "Time Until Next Season");
}

}  // namespace
}  // namespace lumora
