#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QValidator>
#include <gtest/gtest.h>

#include <limits>

#include "app/ConfigFile.h"
#include "app/ConfigureSettings.h"
#include "app/FormConfigure.h"
#include "core/Calendar.h"
#include "core/tables/CityTable.h"
#include "core/tables/TimeZoneTable.h"
#include "render/Projection.h"
#include "tests/app/ConfigureFixture.h"
#include "tests/app/DialogFixture.h"
#include "tests/app/StepRecorder.h"
#include "tests/common/ExpectNear.h"

namespace lumora {

// GoogleTest's printer for a failed comparison: the place as the lists and
// options show it.
void PrintTo(const LocationPositions& p, std::ostream* os) {
    *os << p.latDeg << " deg " << p.latMin << " min " << (p.south ? "South" : "North") << ", "
        << p.longDeg << " deg " << p.longMin << " min " << (p.west ? "West" : "East");
}

}  // namespace lumora

namespace lumora::test {
namespace {

// The fake clock's 4 July 2002 12:00 UT is Julian day 2452460.0: 915 days
// after J2000.0 (2451545.0, 1 January 2000 12:00 UT).
constexpr double kJuly4Noon = 2452460.0;
constexpr double kSecond = 1.0 / 86400;

// ------------------------------------------------ computations, no widgets

TEST(ConfigureSettings, CityCoordinatesGiveTheListPositions) {
    struct Case {
        const char* name{};
        float lat{}, lon{};
        LocationPositions want;
    };
    const Case cases[] = {
        {"Hammerfest", 70.63f, 23.63f, {70, 38, 23, 38, false, false}},
        {"Punta Arenas: South and West", -53.16f, -70.92f, {53, 9, 70, 55, true, true}},
        {"London: longitude 0 is East", 51.48f, 0.0f, {51, 29, 0, 0, false, false}},
        // 0.78 degree is 46.8 minutes: a fraction of 0.7 minute or more
        // goes to the minute above.
        {"fraction of a minute 0.8", 12.78f, 1.12f, {12, 47, 1, 7, false, false}},
        // A fraction of a degree of 0.995 or more gives 60 minutes, which
        // the lists do not hold: it carries into the next degree.
        {"60 minutes carry", 41.998f, -179.997f, {42, 0, 179, 59, false, true}},
    };
    for (const Case& c : cases) EXPECT_EQ(CityPositions(c.lat, c.lon), c.want) << c.name;
}

// No coordinate a city could carry gives undefined positions.
TEST(ConfigureSettings, CoordinatesThatAreNoPlaceStillGivePositionsInTheLists) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name{};
        float value{};  // as latitude and as longitude
        LocationPositions want;
    } cases[] = {
        {"NaN", nan, {0, 0, 0, 0, true, true}},
        {"infinity", inf, {79, 59, 179, 59, false, false}},
        {"minus infinity", -inf, {69, 59, 179, 59, true, true}},
        {"3e38, the largest 32-bit floats", 3e38f, {79, 59, 179, 59, false, false}},
        {"-3e38", -3e38f, {69, 59, 179, 59, true, true}},
    };
    for (const auto& c : cases) EXPECT_EQ(CityPositions(c.value, c.value), c.want) << c.name;
}

TEST(ConfigureSettings, OpeningPositionsStayWithinTheLists) {
    struct Case {
        const char* name{};
        double lat{};
        float lon{};
        int16_t latDeg{}, latMin{}, longDeg{}, longMin{};
        LocationPositions want;
    };
    const Case cases[] = {
        {"Cleveland", 41.598, -81.697f, 41, 36, 81, 42, {41, 36, 81, 42, false, true}},
        {"minute 60 carries", 41.996, 10.0f, 41, 60, 10, 0, {42, 0, 10, 0, false, false}},
        {"80 North is past the list", 80.0, 10.0f, 80, 0, 10, 0, {79, 59, 10, 0, false, false}},
        {"69 59.7 South carries past", -69.996, 10.0f, 69, 60, 10, 0, {69, 59, 10, 0, true, false}},
        {"180 West", 0.0, -180.0f, 0, 0, 180, 0, {0, 0, 179, 59, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SharedState s{};
        s.LocLatitude = c.lat;
        s.LocLongitude = c.lon;
        s.LocLatDeg = c.latDeg, s.LocLatMin = c.latMin;
        s.LocLongDeg = c.longDeg, s.LocLongMin = c.longMin;
        EXPECT_EQ(OpeningPositions(s), c.want);
    }
}

TEST(ConfigureSettings, DayListFollowsMonthAndYearText) {
    struct Case {
        int month;
        const char* year;
        int days;
    };
    // clang-format off
    const Case cases[] = {
        {1, "2000", 29},   {1, "1900", 28}, {1, "1582", 28}, {1, "1500", 28},
        {1, "", 28},       {1, "2004", 29}, {1, "2003.5", 29},  // rounds to 2004
        {1, "1584 x", 29}, {0, "", 31},     {3, "2000", 30},  {11, "", 31},
        {-1, "2000", 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + " '" + c.year + "'");
        EXPECT_EQ(DayListLength(c.month, c.year), c.days);
    }
}

TEST(ConfigureSettings, YearTextIsCheckedAsTyped) {
    struct Case {
        const char* text{};
        std::optional<double> value;
    };
    // clang-format off
    const Case cases[] = {
        {"0", 0.0},          {"", std::nullopt},       {"00", std::nullopt},
        {" 0", std::nullopt}, {"abc", std::nullopt},   {"-4000", -4000.0},
        {"4000", 4000.0},    {"4000.001", std::nullopt}, {"-4000.5", std::nullopt},
        {"44 abc", 44.0},    {"2002.5", 2002.5},       {"1e9", std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(AcceptedYear(c.text), c.value);
    }
}

// A state with the zone table filled and the clock read at 4 July 2002
// 12:00 UT.
struct OkState {
    FakeClock clock;
    SharedState s{};
    OkState() {
        ApplyStartupDefaults(s);
        EXPECT_TRUE(InitTimeZoneTable(s));
        InitCityTable(s);
        ReadSystemClock(s, clock);
        s.ConfigSaved = kTrue;
    }
    // OK as the dialog runs it: the entries stored, then, when taken, the
    // update chain (its drawing steps do nothing here).
    ConfigureOutcome Apply(const ConfigureEntries& e) {
        const ConfigureOutcome outcome = ApplyConfigureOK(s, e, clock);
        if (outcome == ConfigureOutcome::Applied) {
            StepRecorder steps;
            UpdateAfterConfigureOK(s, steps.Steps());
        }
        return outcome;
    }
    static double JulianDay(float y, float mo, float d, float h, float mi, float zone,
                            int16_t dst) {
        SharedState w{};
        w.WorkYear = y, w.WorkMonth = mo, w.WorkDay = d, w.WorkHour = h, w.WorkMinute = mi;
        w.WorkZoneHoursWest = zone;
        w.WorkDaylightSaving = dst;
        CalcJulianDay(w);
        return w.WorkJulianDay;
    }
};

ConfigureEntries NewDate(const char* year, int month, int day, int hour, int minute) {
    ConfigureEntries e;
    e.locationName = "Hammerfest, Norway";
    e.location = {70, 38, 23, 38, false, false};
    e.systemDateTime = false;
    e.yearText = year;
    e.monthPosition = month;
    e.dayPosition = day;
    e.hourPosition = hour;
    e.minutePosition = minute;
    e.zoneRow = 14;  // GMT + 1:00
    return e;
}

TEST(ConfigureOK, NewDateSetsPlaceZoneAndInstant) {
    OkState st;
    st.s.WorkSecond = 37;  // left by an earlier split: the new instant starts at second 0
    ConfigureEntries e = NewDate("2000", 0, 0, 13, 0);
    e.daylight = true;
    ASSERT_EQ(st.Apply(e), ConfigureOutcome::Applied);
    const SharedState& s = st.s;

    EXPECT_EQ(s.ConfigSaved, kFalse);
    EXPECT_EQ(s.LocationName, "Hammerfest, Norway");
    EXPECT_EQ(s.LocLatitude, 70 + 38 / 60.0);
    EXPECT_EQ(s.LocLongitude, static_cast<float>(23 + 38 / 60.0));
    EXPECT_EQ(s.ZoneHoursWest, -1.0f);
    EXPECT_EQ(s.ZoneLabel, "GMT + 1:00");
    EXPECT_EQ(s.DaylightSaving, 1);

    // 1 January 2000 13:00 at GMT + 1 with daylight saving is 11:00 UT.
    const double jd = OkState::JulianDay(2000, 1, 1, 11, 0, 0, 0);
    EXPECT_EQ(s.CurrentJulianDay, jd);
    EXPECT_EQ(s.TimeOffsetDays, jd - s.SystemJulianDay);
    // The full recompute ran: split and season of the new instant.
    EXPECT_EQ(s.LocalYear, 2000.0f);
    EXPECT_EQ(s.LocalHour, 13.0f);
    EXPECT_EQ(s.UTHour, 11.0f);
    EXPECT_EQ(s.LocalSecond, 0.0f);
    EXPECT_EQ(s.SeasonNorth, "Winter");
}

TEST(ConfigureOK, SystemDateIsTheClocksInstantInAnyZone) {
    // The clock reads 12:00:42 UT. Whatever zone and daylight flag are chosen, the instant
    // is the clock's, with no offset; the local time is the clock's in the
    // chosen zone.
    struct Case {
        const char* name;
        int zoneRow;
        bool daylight;
        float localHour, localMinute;
    };
    const Case cases[] = {
        {"5 West with daylight saving, the system's own", 7, true, 8, 0},
        {"5 West standard time", 7, false, 7, 0},
        {"GMT + 0", 13, false, 12, 0},
        {"GMT + 5:45 with daylight saving", 22, true, 18, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OkState st;  // the clock was last read at 12:00:00
        st.clock.AddSeconds(42);
        ConfigureEntries e = NewDate("not checked", 5, 5, 5, 5);
        e.systemDateTime = true;
        e.zoneRow = c.zoneRow;
        e.daylight = c.daylight;
        ASSERT_EQ(st.Apply(e), ConfigureOutcome::Applied);
        EXPECT_EQ(st.s.TimeOffsetDays, 0.0);
        EXPECT_NEAR17(st.s.CurrentJulianDay, kJuly4Noon + 42 * kSecond, 1e-8);
        EXPECT_EQ(st.s.LocalHour, c.localHour);
        EXPECT_EQ(st.s.LocalMinute, c.localMinute);
        EXPECT_EQ(st.s.LocalSecond, 42.0f);
        EXPECT_EQ(st.s.LocalDay, 4.0f);
        EXPECT_EQ(st.s.LocalMonth, 7.0f);
    }
}

TEST(ConfigureOK, RejectedYearStoresNothing) {
    OkState st;
    const SharedState before = st.s;
    ConfigureEntries e = NewDate("", 0, 0, 0, 0);
    EXPECT_EQ(st.Apply(e), ConfigureOutcome::YearOutOfRange);
    EXPECT_EQ(st.s.ConfigSaved, kTrue);
    EXPECT_EQ(st.s.LocationName, before.LocationName);
    EXPECT_EQ(st.s.LocLatitude, before.LocLatitude);
    EXPECT_EQ(st.s.LocLongitude, before.LocLongitude);
    EXPECT_EQ(st.s.ZoneHoursWest, before.ZoneHoursWest);
    EXPECT_EQ(st.s.CurrentJulianDay, before.CurrentJulianDay);
    EXPECT_EQ(st.s.TimeOffsetDays, before.TimeOffsetDays);
}

TEST(ConfigureOK, ThirtyFirstOfFebruaryCarriesIntoMarch) {
    OkState st;
    ASSERT_EQ(st.Apply(NewDate("2001", 1, 30, 12, 0)), ConfigureOutcome::Applied);
    EXPECT_EQ(st.s.LocalMonth, 3.0f);
    EXPECT_EQ(st.s.LocalDay, 3.0f);
}

TEST(ConfigureOK, BoundYearsAndYearZeroAreTaken) {
    const struct {
        const char* text;
        float year;
    } cases[] = {{"-4000", -4000}, {"4000", 4000}, {"0", 0}, {"44 BC?", 44}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        OkState st;
        ASSERT_EQ(st.Apply(NewDate(c.text, 6, 0, 12, 0)), ConfigureOutcome::Applied);
        EXPECT_EQ(st.s.LocalYear, c.year);
    }
}

// ------------------------------------------------------------ the dialog

TEST(ConfigureDialog, OpeningCopiesTheStateAndHidesTheMainWindow) {
    ConfigureShell r;
    // Every place on the mask is in the zone of code 40: an opening that ran
    // the zone lookup would select its row.
    r.PaintMask(40, -180, 180, -70, 80);
    r.w().MenuConfigure->trigger();

    FormConfigure& d = r.d();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.isMaximized());
    EXPECT_FALSE(r.w().isVisible());
    EXPECT_EQ(d.windowTitle(), "Configure");

    EXPECT_EQ(d.ComboCityName->currentText(), "Cleveland, Ohio");
    r.ExpectPositions({41, 36, 81, 42, false, true});
    EXPECT_EQ(d.ComboSetLatDeg->count(), 80);
    EXPECT_EQ(d.ComboSelTZ->currentIndex(), 7);
    EXPECT_EQ(d.CfgLatitude, 0.0f);  // the lookup never ran
    EXPECT_EQ(d.LocationCombosLive, kTrue);

    // 4 July 2002, 7:00 local (12:00 UT, 5 hours West, standard time).
    EXPECT_EQ(d.ComboSelMonth->currentIndex(), 6);
    EXPECT_EQ(d.ComboSelDay->currentIndex(), 3);
    EXPECT_EQ(d.TextSelYear->text(), "2002");
    EXPECT_EQ(d.ComboSelHour->currentIndex(), 7);
    EXPECT_EQ(d.ComboSelMinute->currentIndex(), 0);
    EXPECT_TRUE(d.OptionDaylightSavings[0]->isChecked());
    // The date source is as last chosen: the system's, the pickers hidden.
    EXPECT_TRUE(d.OptionDateTime[0]->isChecked());
    EXPECT_TRUE(d.FrameSetLMDate->isHidden());
}

TEST(ConfigureDialog, CityPickChoosesTheZoneOfTheFullPosition) {
    ConfigureShell r;
    r.PaintMask(100, -180, 180, -70, 80);  // row 2 everywhere ...
    // ... but row 13 in the one mask column of longitude 0 near London. The
    // lookups before the last see 0 degrees 42 minutes East (the minutes of
    // Cleveland), two columns further right.
    r.PaintMask(0, -0.1f, 0.1f, 51, 52);
    r.w().MenuConfigure_Click();
    r.PickCity("London, England");
    r.ExpectPositions({51, 29, 0, 0, false, false});
    EXPECT_EQ(r.d().ComboSelTZ->currentIndex(), 13);
    EXPECT_EQ(r.d().ZoneMaskCode, 0.0f);

    // A picked city is stored to the whole minute.
    r.PickCity("Hammerfest, Norway");
    r.ExpectPositions({70, 38, 23, 38, false, false});
    EXPECT_EQ(r.d().ComboSelTZ->currentIndex(), 2);
    EXPECT_EQ(r.d().CfgLatitude, static_cast<float>(70 + 38 / 60.0));
    r.w().Timer1->stop();  // as the year limit leaves it: OK starts the clock again
    r.d().CmdConfigureOK->click();
    SharedState& s = r.s();
    EXPECT_EQ(s.LocationName, "Hammerfest, Norway");
    EXPECT_EQ(s.LocLatitude, 70 + 38 / 60.0);
    EXPECT_EQ(s.LocLongitude, static_cast<float>(23 + 38 / 60.0));
    EXPECT_EQ(s.ZoneLabel, "GMT - 10:00");
    EXPECT_EQ(s.ConfigSaved, kFalse);
    EXPECT_EQ(r.w().PanelLabel("LabelLocNameShow", s.SizeClass)->text(), "Hammerfest, Norway");
    EXPECT_EQ(r.w().PanelLabel("LabelTimezoneShow", s.SizeClass)->text(), "GMT - 10:00");
    EXPECT_TRUE(r.w().Timer1->isActive());
    EXPECT_FALSE(r.d().isVisible());
    EXPECT_TRUE(r.w().isVisible());
}

TEST(ConfigureDialog, CodeOfNoZoneLeavesTheZoneList) {
    ConfigureShell r;  // the mask is white: red 255 is no zone's code
    r.w().MenuConfigure_Click();
    r.PickCity("Punta Arenas, Chile");
    r.ExpectPositions({53, 9, 70, 55, true, true});
    EXPECT_EQ(r.d().ComboSetLatDeg->count(), 70);
    EXPECT_EQ(r.d().ComboSelTZ->currentIndex(), 7);
    EXPECT_EQ(r.d().ZoneMaskCode, 255.0f);
}

TEST(ConfigureDialog, HemisphereSwitchKeepsTheDegreeWithinItsList) {
    ConfigureShell r;
    r.w().MenuConfigure_Click();
    FormConfigure& d = r.d();
    d.ComboSetLatDeg->setCurrentIndex(75);
    d.ComboSetLatDeg_Click();

    d.OptionSetLat[1]->click();
    EXPECT_EQ(d.ComboSetLatDeg->count(), 70);
    EXPECT_EQ(d.ComboSetLatDeg->currentIndex(), 69);
    d.OptionSetLat[0]->click();
    EXPECT_EQ(d.ComboSetLatDeg->count(), 80);
    EXPECT_EQ(d.ComboSetLatDeg->currentIndex(), 69);
}

TEST(ConfigureDialog, HandEnteredPlaceReachesOK) {
    ConfigureShell r;
    r.PaintMask(40, -70, -60, -20, -10);
    r.w().MenuConfigure_Click();
    FormConfigure& d = r.d();
    d.ComboCityName->setEditText(
        QStringLiteral("A hilltop of my own with a name longer than forty-six"));
    d.OptionSetLat[1]->click();
    d.ComboSetLatDeg->setCurrentIndex(15);
    d.ComboSetLatDeg_Click();
    d.ComboSetLongDeg->setCurrentIndex(65);
    d.ComboSetLongDeg_Click();
    d.ComboSetLongMin->setCurrentIndex(30);
    d.ComboSetLongMin_Click();
    EXPECT_EQ(d.ComboSelTZ->currentIndex(), 8);
    EXPECT_EQ(d.ComboCityName->count(), 350);  // typing adds nothing to the list

    d.CmdConfigureOK_Click();
    EXPECT_EQ(r.s().LocationName, "A hilltop of my own with a name longer than forty-six");
    EXPECT_EQ(r.s().LocLatitude, -(15 + 36 / 60.0));
    EXPECT_EQ(r.s().LocLongitude, static_cast<float>(-(65 + 30 / 60.0)));
    EXPECT_EQ(r.s().ZoneLabel, "GMT - 4:00");
}

// A configuration file holds a name in Windows-1252: the name box takes no
// character without a byte there, so a name that could never be saved does
// not arise. Length stays free: the file's limit of 46 is the save's.
TEST(ConfigureDialog, TheNameBoxTakesOnlyWhatAFileCanHold) {
    ConfigureShell r;
    r.w().MenuConfigure_Click();
    FormConfigure& d = r.d();
    QLineEdit* box = d.ComboCityName->lineEdit();
    ASSERT_NE(box, nullptr);
    box->clear();

    box->insert(QString::fromUtf8("Z\xC3\xBCrich \xE2\x82\xAC"));  // u umlaut, euro sign
    EXPECT_EQ(box->text(), QString::fromUtf8("Z\xC3\xBCrich \xE2\x82\xAC"));
    // Pasted or typed, a character without a byte is refused, and with it
    // the whole of what came with it.
    box->insert(
        QString::fromUtf8(" \xC5\x81\xC3\xB3"
                          "d\xC5\xBA"));  // " Lodz" with L stroke, z acute
    EXPECT_EQ(box->text(), QString::fromUtf8("Z\xC3\xBCrich \xE2\x82\xAC"));
    for (const char* typed :
         {"\xD0\x96", "\xE6\x9D\xB1", "!"}) {  // Cyrillic, CJK, then one it takes
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(typed));
        QApplication::sendEvent(box, &press);
    }
    EXPECT_EQ(box->text(), QString::fromUtf8("Z\xC3\xBCrich \xE2\x82\xAC!"));

    // Any length is taken.
    box->setText(QString(60, QLatin1Char('n')));
    int at = 0;
    QString sixty(60, QLatin1Char('n'));
    EXPECT_EQ(d.ComboCityName->validator()->validate(sixty, at), QValidator::Acceptable);

    // Every city of the list is a name the box takes.
    for (int i = 0; i < d.ComboCityName->count(); ++i) {
        QString city = d.ComboCityName->itemText(i);
        EXPECT_EQ(d.ComboCityName->validator()->validate(city, at), QValidator::Acceptable)
            << city.toStdString();
    }

    box->setText(QString::fromUtf8("Z\xC3\xBCrich \xE2\x82\xAC!"));
    d.CmdConfigureOK_Click();
    EXPECT_EQ(r.s().LocationName, "Z\xC3\xBCrich \xE2\x82\xAC!");
    r.s().ConfigFilePath = r.dir.Path("saved.lmf");
    EXPECT_EQ(WriteConfigurationFile(r.s()), FileError::kNone);
}

TEST(ConfigureDialog, DateSourceShowsAndHidesThePickers) {
    ConfigureShell r;
    r.w().MenuConfigure_Click();
    r.d().OptionDateTime[1]->click();
    EXPECT_FALSE(r.d().FrameSetLMDate->isHidden());
    r.d().OptionDateTime[0]->click();
    EXPECT_TRUE(r.d().FrameSetLMDate->isHidden());

    // The choice survives a closing and the next opening.
    r.d().OptionDateTime[1]->click();
    r.d().CmdConfigureCancel_Click();
    r.w().MenuConfigure_Click();
    EXPECT_TRUE(r.d().OptionDateTime[1]->isChecked());
    EXPECT_FALSE(r.d().FrameSetLMDate->isHidden());
}

TEST(ConfigureDialog, DayListDropDownResetsTheDayAndOpeningReachesTheLocalDay) {
    ConfigureShell r;
    r.w().MenuConfigure_Click();
    FormConfigure& d = r.d();
    d.ComboSelMonth->setCurrentIndex(1);
    d.TextSelYear->setText(QStringLiteral("2000"));
    d.ComboSelDay->setCurrentIndex(3);
    d.ComboSelDay_DropDown();
    EXPECT_EQ(d.ComboSelDay->count(), 29);
    EXPECT_EQ(d.ComboSelDay->itemText(28), " 29");
    EXPECT_EQ(d.ComboSelDay->currentIndex(), 0);
    d.TextSelYear->setText(QStringLiteral("1900"));
    d.ComboSelDay_DropDown();
    EXPECT_EQ(d.ComboSelDay->count(), 28);
    d.CmdConfigureCancel_Click();

    // The instant falls on the 31st: the list, cut to 28 days, must offer it.
    SharedState& s = r.s();
    s.TimeOffsetDays = OkState::JulianDay(2002, 7, 31, 12, 0, 0, 0) - s.SystemJulianDay;
    r.w().Timer1_Timer();
    ASSERT_EQ(s.LocalDay, 31.0f);
    r.w().MenuConfigure_Click();
    EXPECT_EQ(d.ComboSelDay->currentIndex(), 30);
}

TEST(ConfigureDialog, RejectedYearKeepsTheDialogOpenAndStoresNothing) {
    ConfigureShell r;
    r.w().MenuConfigure_Click();
    FormConfigure& d = r.d();
    r.PickCity("London, England");
    d.OptionDateTime[1]->click();
    d.TextSelYear->setText(QStringLiteral("4000.5"));
    const size_t calls = r.map.calls.size();
    d.CmdConfigureOK->click();

    ASSERT_EQ(r.messages.shown.size(), 1u);
    const MessageBoxText& box = r.messages.shown[0];
    EXPECT_EQ(box.title, "Input Out Of Range");
    EXPECT_EQ(box.text, "Year must be from -4000 through +4000: Please re-enter.");
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(r.messages.beepsBefore[0], 2);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.focusWidget(), d.TextSelYear);
    EXPECT_EQ(r.s().LocationName, "Cleveland, Ohio");
    EXPECT_EQ(r.s().LocLatitude, 41.598);
    EXPECT_EQ(r.s().ConfigSaved, kFalse);  // never saved: the defaults
    EXPECT_EQ(r.map.calls.size(), calls);

    // With the system's date the year box is not looked at.
    d.OptionDateTime[0]->click();
    d.CmdConfigureOK->click();
    EXPECT_EQ(r.messages.shown.size(), 1u);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(r.s().LocationName, "London, England");
}

// The clock stopped at the year limit and stood for 25 s; then OK sets a
// date. The offset is measured from the clock as it reads at OK, not from
// its last reading before it stopped.
TEST(ConfigureDialog, OkAfterTheYearLimitMeasuresFromTheClockAsItReadsNow) {
    struct Case {
        const char* name;
        bool newDate;  // else "Set to System Date/Time"
        bool daylight;
        double offsetSeconds, instantSecondsPastNoon;
    };
    const Case cases[] = {
        // 5 West with daylight saving is the system's own 4 West: only a
        // stale reading could make an offset here.
        {"system date and time", false, true, 0, 25},
        {"7:00 at 5 West, standard time, is 12:00 UT", true, false, -25, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConfigureShell r;
        SharedState& s = r.s();
        s.TimeOffsetDays = kYearLimitHigh - s.SystemJulianDay;
        r.w().Timer1_Timer();
        ASSERT_FALSE(r.w().Timer1->isActive());
        ASSERT_EQ(s.CurrentJulianDay, kYearLimitHigh);
        r.clock.AddSeconds(25);

        r.w().MenuConfigure->trigger();
        FormConfigure& d = r.d();
        d.OptionDateTime[c.newDate ? 1 : 0]->click();
        d.OptionDaylightSavings[c.daylight ? 1 : 0]->click();
        d.TextSelYear->setText(QStringLiteral("2002"));
        d.ComboSelMonth->setCurrentIndex(6);
        d.ComboSelDay->setCurrentIndex(3);
        d.ComboSelHour->setCurrentIndex(7);
        d.ComboSelMinute->setCurrentIndex(0);
        d.CmdConfigureOK->click();

        if (c.offsetSeconds == 0) {
            EXPECT_EQ(s.TimeOffsetDays, 0.0);  // exactly: the panel promises it
        }
        EXPECT_NEAR17(s.TimeOffsetDays / kSecond, c.offsetSeconds, 1e-3);
        EXPECT_NEAR17(s.CurrentJulianDay, kJuly4Noon + c.instantSecondsPastNoon * kSecond, 1e-8);
        EXPECT_TRUE(r.w().Timer1->isActive());

        // A second later the clock tick shows the instant a second on.
        r.clock.AddSeconds(1);
        r.w().Timer1_Timer();
        EXPECT_EQ(s.UTHour, 12.0f);
        EXPECT_EQ(s.UTMinute, 0.0f);
        EXPECT_EQ(s.UTSecond, static_cast<float>(c.instantSecondsPastNoon + 1));
    }
}

TEST(ConfigureDialog, CancelStoresNothingAndRedraws) {
    ConfigureShell r;
    r.s().ConfigSaved = kTrue;
    const double instant = r.s().CurrentJulianDay;
    r.w().MenuConfigure_Click();
    r.PickCity("Hammerfest, Norway");
    r.d().OptionDaylightSavings[1]->click();
    const size_t calls = r.map.calls.size();
    r.d().CmdConfigureCancel->click();

    EXPECT_FALSE(r.d().isVisible());
    EXPECT_TRUE(r.w().isVisible());
    EXPECT_EQ(r.CallsSince(calls), (std::vector<std::string>{"RedrawMap"}));
    EXPECT_EQ(r.s().LocationName, "Cleveland, Ohio");
    EXPECT_EQ(r.s().DaylightSaving, 0);
    EXPECT_EQ(r.s().CurrentJulianDay, instant);
    EXPECT_EQ(r.s().ConfigSaved, kTrue);
    // Nothing is reset: the next opening loads the settings again.
    EXPECT_EQ(r.d().ComboCityName->currentText(), "Hammerfest, Norway");
    r.w().MenuConfigure_Click();
    EXPECT_EQ(r.d().ComboCityName->currentText(), "Cleveland, Ohio");
    r.ExpectPositions({41, 36, 81, 42, false, true});
    EXPECT_TRUE(r.d().OptionDaylightSavings[0]->isChecked());
    EXPECT_EQ(r.d().ComboSelTZ->currentIndex(), 7);
}

TEST(ConfigureDialog, ClosingTheWindowIsCancel) {
    ConfigureShell r;
    r.w().MenuConfigure_Click();
    r.PickCity("Hammerfest, Norway");
    r.d().close();
    EXPECT_FALSE(r.d().isVisible());
    EXPECT_TRUE(r.w().isVisible());
    EXPECT_EQ(r.s().LocationName, "Cleveland, Ohio");
}

}  // namespace
}  // namespace lumora::test
