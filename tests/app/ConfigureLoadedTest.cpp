// The Configure dialog opened on settings as a configuration file loads
// them, at both ends of every list: what each control shows, and what OK
// stores. The program starts from "start.lmf" named in Startup.dat; the
// dialog is opened from its menu item and closed with real clicks and keys.
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/FormConfigure.h"
#include "tests/app/ConfigFixtures.h"
#include "tests/common/CaseName.h"
#include "tests/common/ExpectNear.h"

namespace lumora::test {
namespace {

// The fake clock reads 4 July 2002 12:00 UT: Julian day 2452460.0. The
// Julian days below are those of the proleptic Gregorian calendar (Meeus,
// Astronomical Algorithms, ch. 7), and of the Julian calendar before 15
// October 1582.
constexpr double kClockJulianDay = 2452460.0;
// A Julian day is stored to far better than a tenth of a second; a minute
// is 0.000694 day.
constexpr double kInstantTolerance = 1e-6;

// What the configuration file holds; the defaults unless a row says
// otherwise.
struct Loaded {
    const char* name = "Cleveland, Ohio";
    double latitude = 41.598;
    float longitude = -81.697f;
    float zoneHoursWest = 5;
    int16_t daylight = 0;
    double instant = kClockJulianDay;  // Julian day, UT
};

// What the controls show, as the user reads them.
struct Shown {
    std::string city;
    std::string latHemisphere, latDeg, latMin;
    std::string longHemisphere, longDeg, longMin;
    int zoneRow;  // the row of the zone table, which is the list position
    std::string month, day, year, hour, minute;
    std::string daylight;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
    *os << "'" << s.city << "' " << s.latHemisphere << " '" << s.latDeg << "' '" << s.latMin
        << "', " << s.longHemisphere << " '" << s.longDeg << "' '" << s.longMin << "', zone row "
        << s.zoneRow << ", " << s.month << " '" << s.day << "' '" << s.year << "' '" << s.hour
        << "':'" << s.minute << "', " << s.daylight;
}

std::string Text(const QComboBox* list) { return list->currentText().toStdString(); }

std::string Chosen(const std::array<QRadioButton*, 2>& pair) {
    for (const QRadioButton* option : pair)
        if (option->isChecked()) return option->text().toStdString();
    return "(none)";
}

Shown ShownBy(const FormConfigure& d) {
    return {Text(d.ComboCityName),
            Chosen(d.OptionSetLat),
            Text(d.ComboSetLatDeg),
            Text(d.ComboSetLatMin),
            Chosen(d.OptionSetLong),
            Text(d.ComboSetLongDeg),
            Text(d.ComboSetLongMin),
            d.ComboSelTZ->currentIndex(),
            Text(d.ComboSelMonth),
            Text(d.ComboSelDay),
            d.TextSelYear->text().toStdString(),
            Text(d.ComboSelHour),
            Text(d.ComboSelMinute),
            Chosen(d.OptionDaylightSavings)};
}

// What OK stores with "Set New Date/Time" and the controls as opened.
struct Stored {
    double latitude;
    float longitude;
    float zoneHoursWest;
    const char* zoneLabel;
    int16_t daylight;
    double instant;  // Julian day, UT
};

struct ConfigureRow {
    const char* name;
    Loaded loaded;
    Shown shown;
    Stored stored;
    // Done with the dialog after the start and before the opening looked at.
    std::function<void(Started&)> before = {};
    // Entered in the open dialog before OK; changes what the next opening
    // shows to what OK stored.
    std::function<void(FormConfigure&, Shown&)> entered = {};
};

void PrintTo(const ConfigureRow& r, std::ostream* os) { *os << r.name; }

// The defaults: Cleveland, 41.598 North, 81.697 West, 5 hours West,
// standard time; at 12:00 UT it is 7:00 there. OK stores the place to the
// whole minute the lists show, 41 36' North, 81 42' West.
const double kDefaultLatitude = 41 + 36 / 60.0;
const float kDefaultLongitude = static_cast<float>(-(81 + 42 / 60.0));
const Shown kDefaultShown{"Cleveland, Ohio",
                          "North",
                          " 41",
                          " 36",
                          "West",
                          " 81",
                          " 42",
                          7,
                          "July",
                          " 4",
                          "2002",
                          " 7",
                          " 0",
                          "Standard Time"};

Shown With(const std::function<void(Shown&)>& change) {
    Shown s = kDefaultShown;
    change(s);
    return s;
}

// The minute lists hold 0 to 59, the latitude degrees 0 to 79 North and 0 to
// 69 South, the longitude degrees 0 to 179.
const ConfigureRow kConfigureRows[] = {
    {"defaults_North_and_West_standard_time",
     {},
     kDefaultShown,
     {kDefaultLatitude, kDefaultLongitude, 5, "GMT - 5:00", 0, kClockJulianDay}},
    {"daylight_saving_time_in_force",
     {.daylight = 1},
     With([](Shown& s) {
         s.hour = " 8";
         s.daylight = "Daylight Savings Time";
     }),
     {kDefaultLatitude, kDefaultLongitude, 5, "GMT - 5:00", 1, kClockJulianDay}},
    {"South_and_East",
     {.latitude = -(12 + 34 / 60.0), .longitude = 123 + 45 / 60.0f},
     With([](Shown& s) {
         s.latHemisphere = "South", s.latDeg = " 12", s.latMin = " 34";
         s.longHemisphere = "East", s.longDeg = " 123", s.longMin = " 45";
     }),
     {-(12 + 34 / 60.0), static_cast<float>(123 + 45 / 60.0), 5, "GMT - 5:00", 0, kClockJulianDay}},
    {"equator_and_Greenwich_are_North_and_East",
     {.latitude = 0, .longitude = 0},
     With([](Shown& s) {
         s.latDeg = " 0", s.latMin = " 0";
         s.longHemisphere = "East", s.longDeg = " 0", s.longMin = " 0";
     }),
     {0, 0, 5, "GMT - 5:00", 0, kClockJulianDay}},
    {"last_degree_and_minute_79_North_179_East",
     {.latitude = 79 + 59 / 60.0, .longitude = 179 + 59 / 60.0f},
     With([](Shown& s) {
         s.latDeg = " 79", s.latMin = " 59";
         s.longHemisphere = "East", s.longDeg = " 179", s.longMin = " 59";
     }),
     {79 + 59 / 60.0, static_cast<float>(179 + 59 / 60.0), 5, "GMT - 5:00", 0, kClockJulianDay}},
    {"last_degree_and_minute_69_South_179_West",
     {.latitude = -(69 + 59 / 60.0), .longitude = -(179 + 59 / 60.0f)},
     With([](Shown& s) {
         s.latHemisphere = "South", s.latDeg = " 69", s.latMin = " 59";
         s.longDeg = " 179", s.longMin = " 59";
     }),
     {-(69 + 59 / 60.0), static_cast<float>(-(179 + 59 / 60.0)), 5, "GMT - 5:00", 0,
      kClockJulianDay}},
    {"first_degree_last_minute_0_59_North_0_59_West",
     {.latitude = 59 / 60.0, .longitude = -59 / 60.0f},
     With([](Shown& s) {
         s.latDeg = " 0", s.latMin = " 59";
         s.longDeg = " 0", s.longMin = " 59";
     }),
     {59 / 60.0, static_cast<float>(-59 / 60.0), 5, "GMT - 5:00", 0, kClockJulianDay}},
    // Places the lists do not reach show their last degree and minute.
    {"beyond_the_lists_85_North_180_West",
     {.latitude = 85, .longitude = -180},
     With([](Shown& s) {
         s.latDeg = " 79", s.latMin = " 59";
         s.longDeg = " 179", s.longMin = " 59";
     }),
     {79 + 59 / 60.0, static_cast<float>(-(179 + 59 / 60.0)), 5, "GMT - 5:00", 0, kClockJulianDay}},
    // A fraction of a degree of 0.995 or more is 60 minutes on the panel,
    // which the minute lists do not hold: the next whole degree is shown.
    {"sixty_minutes_show_as_the_next_degree",
     {.latitude = 41.996, .longitude = -10.9975f},
     With([](Shown& s) {
         s.latDeg = " 42", s.latMin = " 0";
         s.longDeg = " 11", s.longMin = " 0";
     }),
     {42, -11, 5, "GMT - 5:00", 0, kClockJulianDay}},
    {"sixty_minutes_at_69_South_stay_in_the_list",
     {.latitude = -69.996, .longitude = 179.996f},
     With([](Shown& s) {
         s.latHemisphere = "South", s.latDeg = " 69", s.latMin = " 59";
         s.longHemisphere = "East", s.longDeg = " 179", s.longMin = " 59";
     }),
     {-(69 + 59 / 60.0), static_cast<float>(179 + 59 / 60.0), 5, "GMT - 5:00", 0, kClockJulianDay}},
    // 12:00 UT is 0:00 on 4 July twelve hours West, 0:00 on 5 July twelve
    // hours East.
    // 7:00 on 4 July taken twelve hours West is 19:00 UT (JD 2452460.2916667),
    // twelve hours East 19:00 UT on 3 July (JD 2452459.2916667).
    {"first_zone_picked_from_the_list",
     {},
     kDefaultShown,
     {kDefaultLatitude, kDefaultLongitude, 12, "GMT - 12:00", 0, 2452460.0 + 7 / 24.0},
     {},
     [](FormConfigure& d, Shown& next) {
         d.ComboSelTZ->setFocus();
         QTest::keyClick(d.ComboSelTZ, Qt::Key_Home);
         next.zoneRow = 0;
     }},
    {"last_zone_picked_from_the_list",
     {},
     kDefaultShown,
     {kDefaultLatitude, kDefaultLongitude, -12, "GMT + 12:00", 0, 2452459.0 + 7 / 24.0},
     {},
     [](FormConfigure& d, Shown& next) {
         d.ComboSelTZ->setFocus();
         QTest::keyClick(d.ComboSelTZ, Qt::Key_End);
         next.zoneRow = 31;
     }},
    {"first_zone_GMT_minus_12",
     {.zoneHoursWest = 12},
     With([](Shown& s) {
         s.zoneRow = 0;
         s.hour = " 0";
     }),
     {kDefaultLatitude, kDefaultLongitude, 12, "GMT - 12:00", 0, kClockJulianDay}},
    {"last_zone_GMT_plus_12",
     {.zoneHoursWest = -12},
     With([](Shown& s) {
         s.zoneRow = 31;
         s.day = " 5", s.hour = " 0";
     }),
     {kDefaultLatitude, kDefaultLongitude, -12, "GMT + 12:00", 0, kClockJulianDay}},
    // 1 January 2003 4:59 UT (JD 2452640.707638889) is 23:59 on 31
    // December 2002 five hours West; a minute later the new year begins.
    {"last_month_day_hour_and_minute_of_a_year",
     {.instant = 2452640.707638889},
     With([](Shown& s) { s.month = "December", s.day = " 31", s.hour = " 23", s.minute = " 59"; }),
     {kDefaultLatitude, kDefaultLongitude, 5, "GMT - 5:00", 0, 2452640.707638889}},
    {"first_month_day_hour_and_minute_of_a_year",
     {.instant = 2452640.7083333335},
     With([](Shown& s) {
         s.month = "January", s.day = " 1", s.year = "2003", s.hour = " 0", s.minute = " 0";
     }),
     {kDefaultLatitude, kDefaultLongitude, 5, "GMT - 5:00", 0, 2452640.7083333335}},
    // The first and last years: 1 January -4000 12:00 UT (JD 260058.0,
    // Julian calendar) and 31 December 4000 12:00 UT (JD 3182395.0).
    {"first_year_minus_4000",
     {.instant = 260058.0},
     With([](Shown& s) { s.month = "January", s.day = " 1", s.year = "-4000"; }),
     {kDefaultLatitude, kDefaultLongitude, 5, "GMT - 5:00", 0, 260058.0}},
    {"last_year_4000",
     {.instant = 3182395.0},
     With([](Shown& s) { s.month = "December", s.day = " 31", s.year = "4000"; }),
     {kDefaultLatitude, kDefaultLongitude, 5, "GMT - 5:00", 0, 3182395.0}},
    {"last_city_of_the_list",
     {.name = "Zurich, Switzerland", .latitude = 47 + 23 / 60.0, .longitude = 8 + 32 / 60.0f},
     With([](Shown& s) {
         s.city = "Zurich, Switzerland";
         s.latDeg = " 47", s.latMin = " 23";
         s.longHemisphere = "East", s.longDeg = " 8", s.longMin = " 32";
     }),
     {47 + 23 / 60.0, static_cast<float>(8 + 32 / 60.0), 5, "GMT - 5:00", 0, kClockJulianDay}},
    // 31 July 2002 12:00 UT is JD 2452487.0. A drop-down for April cut the
    // day list to 30 days; the opening must still offer the 31st.
    {"the_31st_after_a_month_of_30_days_was_shown",
     {.instant = 2452487.0},
     With([](Shown& s) { s.day = " 31"; }),
     {kDefaultLatitude, kDefaultLongitude, 5, "GMT - 5:00", 0, 2452487.0},
     [](Started& st) {
         st.w().MenuConfigure->trigger();
         FormConfigure& d = st.w().Configure();
         QTest::mouseClick(d.OptionDateTime[1], Qt::LeftButton);
         d.ComboSelMonth->setCurrentIndex(3);  // April
         QTest::keyClick(d.ComboSelDay, Qt::Key_F4);
         EXPECT_EQ(d.ComboSelDay->count(), 30);
         d.ComboSelDay->hidePopup();
         QTest::mouseClick(d.CmdConfigureCancel, Qt::LeftButton);
     }},
};

void WriteLoaded(SharedState& s, const Loaded& l) {
    s.LocationName = l.name;
    s.LocLatitude = l.latitude;
    s.LocLongitude = l.longitude;
    s.ZoneHoursWest = l.zoneHoursWest;
    s.DaylightSaving = l.daylight;
    s.TimeOffsetDays = l.instant - kClockJulianDay;
}

class ConfigureAsLoaded : public ::testing::TestWithParam<ConfigureRow> {};

TEST_P(ConfigureAsLoaded, OpensOnTheSettingsAndOkStoresThem) {
    const ConfigureRow& row = GetParam();
    Started st([&](SharedState& s) { WriteLoaded(s, row.loaded); });
    ASSERT_EQ(st.s().LocationName, row.loaded.name);  // the file was loaded
    if (row.before) row.before(st);

    st.w().MenuConfigure->trigger();
    FormConfigure& d = st.w().Configure();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(ShownBy(d), row.shown);
    EXPECT_EQ(d.ComboSetLatDeg->count(), row.shown.latHemisphere == "South" ? 70 : 80);

    Shown next = row.shown;
    if (row.entered) row.entered(d, next);
    QTest::mouseClick(d.OptionDateTime[1], Qt::LeftButton);
    QTest::mouseClick(d.CmdConfigureOK, Qt::LeftButton);
    ASSERT_FALSE(d.isVisible());
    const SharedState& s = st.s();
    EXPECT_EQ(s.ConfigSaved, kFalse);
    EXPECT_EQ(s.LocationName, row.shown.city);
    EXPECT_EQ(s.LocLatitude, row.stored.latitude);
    EXPECT_EQ(s.LocLongitude, row.stored.longitude);
    EXPECT_EQ(s.ZoneHoursWest, row.stored.zoneHoursWest);
    EXPECT_EQ(s.ZoneLabel, row.stored.zoneLabel);
    EXPECT_EQ(s.DaylightSaving, row.stored.daylight);
    EXPECT_NEAR17(s.CurrentJulianDay, row.stored.instant, kInstantTolerance);
    EXPECT_NEAR17(s.TimeOffsetDays, row.stored.instant - kClockJulianDay, kInstantTolerance);

    // The next opening shows what OK stored.
    st.w().MenuConfigure->trigger();
    EXPECT_EQ(ShownBy(d), next);
}

INSTANTIATE_TEST_SUITE_P(Rows, ConfigureAsLoaded, ::testing::ValuesIn(kConfigureRows),
                         LUMORA_ROW_NAMES);

// ------------------------------------------------------ the day list

// The day list's drop-down offers the days of the month and year shown: the
// loaded instant is the 15th at 12:00 UT of the row's month.
struct DayListRow {
    const char* name;
    double instant;  // Julian day
    const char* month;
    const char* year;
    int days;
};

void PrintTo(const DayListRow& r, std::ostream* os) { *os << r.name; }

const DayListRow kDayListRows[] = {
    {"January_2002", 2452290.0, "January", "2002", 31},
    {"February_2002", 2452321.0, "February", "2002", 28},
    {"March_2002", 2452349.0, "March", "2002", 31},
    {"April_2002", 2452380.0, "April", "2002", 30},
    {"May_2002", 2452410.0, "May", "2002", 31},
    {"June_2002", 2452441.0, "June", "2002", 30},
    {"July_2002", 2452471.0, "July", "2002", 31},
    {"August_2002", 2452502.0, "August", "2002", 31},
    {"September_2002", 2452533.0, "September", "2002", 30},
    {"October_2002", 2452563.0, "October", "2002", 31},
    {"November_2002", 2452594.0, "November", "2002", 30},
    {"December_2002", 2452624.0, "December", "2002", 31},
    {"January_2004", 2453020.0, "January", "2004", 31},
    {"February_2004", 2453051.0, "February", "2004", 29},
    {"March_2004", 2453080.0, "March", "2004", 31},
    {"April_2004", 2453111.0, "April", "2004", 30},
    {"May_2004", 2453141.0, "May", "2004", 31},
    {"June_2004", 2453172.0, "June", "2004", 30},
    {"July_2004", 2453202.0, "July", "2004", 31},
    {"August_2004", 2453233.0, "August", "2004", 31},
    {"September_2004", 2453264.0, "September", "2004", 30},
    {"October_2004", 2453294.0, "October", "2004", 31},
    {"November_2004", 2453325.0, "November", "2004", 30},
    {"December_2004", 2453355.0, "December", "2004", 31},
    // The leap rule of the Gregorian calendar counts only after 1582: 1580
    // was a leap year of the Julian calendar, yet the list offers 28.
    {"February_1580_before_the_Gregorian_rule", 2298198.0, "February", "1580", 28},
    {"February_1582", 2298929.0, "February", "1582", 28},
    {"February_1584_first_Gregorian_leap_year", 2299649.0, "February", "1584", 29},
    {"February_1900_a_hundredth_year", 2415066.0, "February", "1900", 28},
    {"February_2000_a_four_hundredth_year", 2451590.0, "February", "2000", 29},
};

class DayListAsLoaded : public ::testing::TestWithParam<DayListRow> {};

TEST_P(DayListAsLoaded, DropDownOffersTheDaysOfTheMonth) {
    const DayListRow& row = GetParam();
    Started st([&](SharedState& s) { s.TimeOffsetDays = row.instant - kClockJulianDay; });
    st.w().MenuConfigure->trigger();
    FormConfigure& d = st.w().Configure();
    QTest::mouseClick(d.OptionDateTime[1], Qt::LeftButton);
    EXPECT_EQ(Text(d.ComboSelMonth), row.month);
    EXPECT_EQ(d.TextSelYear->text().toStdString(), row.year);
    EXPECT_EQ(Text(d.ComboSelDay), " 15");

    QTest::mouseClick(d.ComboSelDay, Qt::LeftButton);
    ASSERT_EQ(d.ComboSelDay->count(), row.days);
    EXPECT_EQ(d.ComboSelDay->itemText(0).toStdString(), " 1");
    EXPECT_EQ(d.ComboSelDay->itemText(row.days - 1).toStdString(), " " + std::to_string(row.days));
    EXPECT_EQ(Text(d.ComboSelDay), " 1");  // the drop-down starts again at day 1

    // The last day, picked in the open list, is what OK stores.
    QAbstractItemView* view = d.ComboSelDay->view();
    QTest::keyClick(view, Qt::Key_End);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(d.ComboSelDay->currentIndex(), row.days - 1);
    QTest::mouseClick(d.CmdConfigureOK, Qt::LeftButton);
    EXPECT_EQ(st.s().LocalDay, static_cast<float>(row.days));
    const char* const months[] = {"January",   "February", "March",    "April",
                                  "May",       "June",     "July",     "August",
                                  "September", "October",  "November", "December"};
    const int month = static_cast<int>(st.s().LocalMonth);
    ASSERT_TRUE(month >= 1 && month <= 12) << month;
    EXPECT_STREQ(months[month - 1], row.month);
}

INSTANTIATE_TEST_SUITE_P(Months, DayListAsLoaded, ::testing::ValuesIn(kDayListRows),
                         LUMORA_ROW_NAMES);

// ------------------------------------------------------ the city list

// A city picked from the list with the keyboard: its name and its place to
// the whole minute (the city table's coordinates, two decimals: minutes =
// Int((fraction + 0.005) x 60)) are shown, and OK stores them.
struct CityRow {
    const char* name;
    // Picks the city in the open dialog.
    std::function<void(FormConfigure&)> pick;
    Shown shown;  // the place; the date and time stay as loaded
    double latitude;
    float longitude;
};

void PrintTo(const CityRow& r, std::ostream* os) { *os << r.name; }

// Opens the list (F4 in the name box) and picks with the keys given.
std::function<void(FormConfigure&)> PickInTheOpenList(
    const std::function<void(QAbstractItemView*)>& keys) {
    return [keys](FormConfigure& d) {
        QTest::keyClick(d.ComboCityName->lineEdit(), Qt::Key_F4);
        QAbstractItemView* view = d.ComboCityName->view();
        ASSERT_TRUE(view->isVisible());
        keys(view);
        QTest::keyClick(view, Qt::Key_Return);
    };
}

Shown Place(const char* city, const char* latDeg, const char* latMin, const char* longHemisphere,
            const char* longDeg, const char* longMin) {
    return With([&](Shown& s) {
        s.city = city;
        s.latDeg = latDeg, s.latMin = latMin;
        s.longHemisphere = longHemisphere, s.longDeg = longDeg, s.longMin = longMin;
    });
}

// The city table holds decimal degrees (Abadan 30.34 N, 48.30 E), which the
// lists show as degrees and minutes (30 deg 20 min, 48 deg 18 min); each row
// is named for what the lists show.
const CityRow kCityRows[] = {
    // Nothing is picked after the start: Down in the name box takes the
    // first item.
    {"first_of_the_list_Abadan_shown_30d20m_N_48d18m_E",
     [](FormConfigure& d) { QTest::keyClick(d.ComboCityName->lineEdit(), Qt::Key_Down); },
     Place("Abadan, Iran", " 30", " 20", "East", " 48", " 18"), 30 + 20 / 60.0,
     static_cast<float>(48 + 18 / 60.0)},
    {"last_of_the_list_Zurich_shown_47d23m_N_8d32m_E",
     PickInTheOpenList([](QAbstractItemView* v) { QTest::keyClick(v, Qt::Key_End); }),
     Place("Zurich, Switzerland", " 47", " 23", "East", " 8", " 32"), 47 + 23 / 60.0,
     static_cast<float>(8 + 32 / 60.0)},
    {"first_of_the_table_Kabul_shown_34d35m_N_69d12m_E",
     PickInTheOpenList([](QAbstractItemView* v) { QTest::keyClicks(v, QStringLiteral("Kabul")); }),
     Place("Kabul, Afghanistan", " 34", " 35", "East", " 69", " 12"), 34 + 35 / 60.0,
     static_cast<float>(69 + 12 / 60.0)},
    {"last_of_the_table_Yellowknife_shown_62d27m_N_114d22m_W",
     PickInTheOpenList(
         [](QAbstractItemView* v) { QTest::keyClicks(v, QStringLiteral("Yellowknife")); }),
     Place("Yellowknife, Canada", " 62", " 27", "West", " 114", " 22"), 62 + 27 / 60.0,
     static_cast<float>(-(114 + 22 / 60.0))},
};

class CityPick : public ::testing::TestWithParam<CityRow> {};

TEST_P(CityPick, ShowsThePlaceAndOkStoresIt) {
    const CityRow& row = GetParam();
    Started st;
    st.w().MenuConfigure->trigger();
    FormConfigure& d = st.w().Configure();
    row.pick(d);
    EXPECT_EQ(ShownBy(d), row.shown);

    QTest::mouseClick(d.CmdConfigureOK, Qt::LeftButton);
    ASSERT_FALSE(d.isVisible());
    EXPECT_EQ(st.s().LocationName, row.shown.city);
    EXPECT_EQ(st.s().LocLatitude, row.latitude);
    EXPECT_EQ(st.s().LocLongitude, row.longitude);
}

INSTANTIATE_TEST_SUITE_P(Ends, CityPick, ::testing::ValuesIn(kCityRows), LUMORA_ROW_NAMES);

}  // namespace
}  // namespace lumora::test
