#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>

#include "app/Animation.h"
#include "app/ConfigFile.h"
#include "app/DialogPlacement.h"
#include "app/FormAnimation.h"
#include "app/FormConfigure.h"
#include "app/FormSplash.h"
#include "core/Calendar.h"
#include "platform/RecordFile.h"
#include "tests/app/DamagedSettings.h"
#include "tests/app/ShellFakes.h"

namespace lumora::test {
namespace {

void WriteFile(const std::string& path, const QByteArray& bytes) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Everything the start-up without a usable configuration must show.
void ExpectDefaultStart(Shell& sh) {
    SharedState& s = sh.s();
    FormLMMain& w = sh.w();
    ASSERT_EQ(sh.messages.shown.size(), 1u);
    const MessageBoxText& box = sh.messages.shown[0];
    EXPECT_EQ(box.title, "File Not Found");
    EXPECT_EQ(box.text,
              "Lumora Startup file (Startup.dat) or the configuration file it designates not "
              "found or corrupted - default settings will be used.  Startup.dat must reside in "
              "the same directory as the Lumora program.  You may proceed, changing the "
              "configuration as you prefer, and save it.  On subsequent starts, Lumora will "
              "show the last-saved configuration.  For more, refer to \"Startup File\" in the "
              "Help index.");
    EXPECT_EQ(box.icon, MessageIcon::None);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(sh.messages.beepsBefore[0], 2);
    EXPECT_EQ(sh.beeper.beeps, 2);

    EXPECT_EQ(w.windowTitle().toStdString(),
              "Lumora (Config File not found -- default configuration used)");
    EXPECT_EQ(s.ConfigFilePath, "Config File not found -- default configuration used");
    EXPECT_EQ(s.ConfigSaved, kFalse);
    EXPECT_EQ(s.TimeOffsetDays, 0.0);
    EXPECT_EQ(s.ZoneHoursWest, 5.0f);
    EXPECT_EQ(s.DaylightSaving, 0);
    EXPECT_EQ(s.MapKind, 0);
    EXPECT_EQ(s.AnimStepYears, 0.0f);
    EXPECT_EQ(s.AnimStepDays, 0.0f);
    EXPECT_EQ(s.AnimStepHours, 1.0f);
    EXPECT_EQ(s.AnimForward, kTrue);
    EXPECT_EQ(s.LocationName, "Cleveland, Ohio");
    EXPECT_EQ(s.LocLatitude, 41.598);
    EXPECT_EQ(s.LocLongitude, -81.697f);
    EXPECT_EQ(s.ExitDone, kFalse);

    for (QAction* item : {w.MenuShowHideSubSun, w.MenuShowHideSubMoon, w.MenuShowHideSubAnalemma,
                          w.MenuShowHideSubCities, w.MenuShowHideSubMapGrid,
                          w.MenuShowHideSubTimezones, w.MenuShowHideSubSundial})
        EXPECT_FALSE(item->isChecked()) << item->objectName().toStdString();
    EXPECT_TRUE(w.MenuMapSubNatural->isChecked());
    EXPECT_FALSE(w.MenuMapSubPolitical->isChecked());

    FormAnimation& anim = w.Animation();
    EXPECT_EQ(anim.TextStepYears->text(), "0");
    EXPECT_EQ(anim.TextStepDays->text(), "0");
    EXPECT_EQ(anim.TextStepHours->text(), "1");
    EXPECT_TRUE(anim.OptionAnimOptionsFwdBack[0]->isChecked());
    EXPECT_EQ(w.LabelAnimInfo->text(), "0y, 0d, 1h   Forward");
}

TEST(Startup, WithoutStartupFileTakesTheDefaultsAfterOneMessage) {
    TempWorkDir dir;
    Shell sh;
    sh.w().Form_Load();
    ExpectDefaultStart(sh);

    SharedState& s = sh.s();
    FormLMMain& w = sh.w();
    EXPECT_EQ(QDir(QString::fromStdString(s.StartDirectory)).canonicalPath(),
              QDir::current().canonicalPath());
    // Nothing is written, not even a start-up file.
    EXPECT_TRUE(dir.Listing().empty());

    // The instant is the system clock (offset 0), split into its fields.
    SharedState clock{};
    clock.WorkYear = 2002, clock.WorkMonth = 7, clock.WorkDay = 4, clock.WorkHour = 12;
    CalcJulianDay(clock);
    EXPECT_EQ(s.SystemJulianDay, clock.WorkJulianDay);
    EXPECT_EQ(s.CurrentJulianDay, s.SystemJulianDay);
    EXPECT_EQ(s.LocalHour, 7.0f);  // 12 h UT in zone 5 West, standard time
    EXPECT_EQ(s.UTHour, 12.0f);

    // Timers: clock and refresh on, animation off, rebuild off at 100 ms.
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(w.Timer1->interval(), 1000);
    EXPECT_TRUE(w.Timer2->isActive());
    EXPECT_EQ(w.Timer2->interval(), 60000);
    EXPECT_FALSE(w.Timer3->isActive());
    EXPECT_EQ(w.Timer3->interval(), 1000);
    EXPECT_FALSE(w.Timer4->isActive());
    EXPECT_EQ(w.Timer4->interval(), 100);

    // The controls the start-up hides or empties.
    EXPECT_TRUE(w.Configure().FrameSetLMDate->isHidden());
    EXPECT_TRUE(w.Configure().isHidden());
    EXPECT_TRUE(w.Animation().isHidden());
    EXPECT_TRUE(w.LabelAnimInfo->isHidden());
    EXPECT_TRUE(w.LabelAnimSteps->isHidden());
    EXPECT_TRUE(w.CmdAnimStop->isHidden());
    EXPECT_TRUE(w.LabelWorking->isHidden());
    EXPECT_TRUE(w.LabelMouseLat->text().isEmpty());
    EXPECT_TRUE(w.LabelMouseLong->text().isEmpty());
    EXPECT_TRUE(w.LabelCity->text().isEmpty());
    for (QLabel* l : {w.LabelMouseLat, w.LabelMouseLong, w.LabelAnimInfo, w.LabelAnimSteps,
                      w.LabelCity})
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(255, 255, 0));

    // The map pictures are built once, in order, and drawn once.
    const std::vector<std::string> expected = {
        "SizePictures", "ScaleMapPictures", "PlaceOverlayPictures", "SetDrawingScales", "DrawCityDots",
        "DrawTimeZoneLines", "RedrawMap"};
    EXPECT_EQ(sh.map.calls, expected);
    EXPECT_EQ(sh.s().CityDotRadius, 1.0f);
}

TEST(Startup, EveryUnusableStartupFileTakesTheDefaultPathOnce) {
    struct Case {
        const char* name;
        QByteArray startupDat;  // empty name: no Startup.dat at all
        bool writeStartup;
        const char* configName;  // a configuration file to create, or nullptr
        QByteArray configBytes;
    };
    const Case cases[] = {
        {"no Startup.dat", {}, false, nullptr, {}},
        {"empty Startup.dat", "", true, nullptr, {}},
        {"Startup.dat without quotes", "settings.lmf\r\n", true, nullptr, {}},
        {"names a missing file", "\"missing.lmf\"\r\n", true, nullptr, {}},
        {"names a file of length 0", "\"empty.lmf\"\r\n", true, "empty.lmf", ""},
        {"names the placeholder text",
         "\"Config File not found -- default configuration used\"\r\n", true, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        if (c.writeStartup) WriteFile(dir.Path("Startup.dat"), c.startupDat);
        if (c.configName) WriteFile(dir.Path(c.configName), c.configBytes);
        const auto before = dir.Listing();
        Shell sh;
        sh.w().Form_Load();
        ExpectDefaultStart(sh);
        EXPECT_EQ(dir.Listing(), before);
    }
}

TEST(Startup, MottoIsChosenOnceFromTheSystemJulianDay) {
    struct Case {
        const char* name;
        double systemJulianDay;
        int index;
    };
    const Case cases[] = {
        {"noon", 2452460.0, 2452460 % 36},
        {"a second before 0 h UT", 2452460.49999, 2452460 % 36},
        {"a second after 0 h UT", 2452460.50001, 2452461 % 36},
        {"0 h UT exactly rounds half to even", 2452460.5, 2452460 % 36},
        {"0 h UT of the next day", 2452461.5, 2452462 % 36},
    };
    for (const Case& c : cases) EXPECT_EQ(MottoIndex(c.systemJulianDay), c.index) << c.name;
}

TEST(Startup, SplashPlacesItsPictureAndCaptionByScreenWidth) {
    struct Case {
        int w;
        TwipsPoint image, label;
    };
    const Case cases[] = {
        {640, {80, 240}, {400, 1300}},    {799, {80, 240}, {400, 1300}},
        {800, {200, 400}, {520, 1700}},   {1023, {200, 400}, {520, 1700}},
        {1024, {360, 600}, {700, 2200}},  {1279, {360, 600}, {700, 2200}},
        {1280, {560, 1100}, {900, 3000}}, {2560, {560, 1100}, {900, 3000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        const SplashPlace place = SplashPlacement(c.w);
        EXPECT_EQ(place.ImageSplash.left, c.image.left);
        EXPECT_EQ(place.ImageSplash.top, c.image.top);
        EXPECT_EQ(place.LabelSplash.left, c.label.left);
        EXPECT_EQ(place.LabelSplash.top, c.label.top);
    }

    EnsureApplication();
    FakeScreen screen;
    screen.widthPixels = 1024;
    FormSplash splash(screen);
    splash.PlaceControls();
    EXPECT_EQ(splash.windowTitle(), "Welcome to Lumora");
    EXPECT_EQ(splash.LabelSplash->text(), "Program loading ----- please wait");
    EXPECT_EQ(splash.ImageSplash->pos(), QPoint(24, 40));   // 360, 600 twips
    EXPECT_EQ(splash.LabelSplash->pos(), QPoint(47, 147));  // 700, 2200 twips
    EXPECT_EQ(splash.ImageSplash->size(), QSize(553, 165));
    EXPECT_EQ(splash.ImageSplash->pixmap().size(), QSize(553, 165));  // the built-in picture
}

TEST(Startup, SplashLoadsAndShowsTheMainWindowThenHides) {
    TempWorkDir dir;
    Shell sh;
    FormSplash splash(sh.screen);
    splash.Form_Load([&]() -> FormLMMain& { return sh.w(); });
    EXPECT_TRUE(sh.w().isVisible());
    EXPECT_TRUE(sh.w().windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(splash.isVisible());
    sh.w().hide();
}

// The order the user sees: the splash is painted before the main window's
// load shows anything (its message, here), and it stays on the screen until
// the main window has been painted.
TEST(Startup, TheSplashIsDrawnFirstAndStaysUntilTheMainWindowIsDrawn) {
    TempWorkDir dir;  // no Startup.dat: the load shows its message
    Shell sh;
    FormSplash splash(sh.screen);
    struct Seen : QObject {
        QWidget* watched = nullptr;
        std::function<void()> onPaint;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (o == watched && e->type() == QEvent::Paint && onPaint) onPaint();
            return false;
        }
    };
    bool splashPaintedBeforeLoad = false, splashShownAtMainPaint = false, mainPainted = false;
    Seen splashSeen, mainSeen;
    splashSeen.watched = &splash;
    splashSeen.onPaint = [&] { splashPaintedBeforeLoad = sh.messages.shown.empty(); };
    mainSeen.watched = &sh.w();
    mainSeen.onPaint = [&] {
        if (mainPainted) return;
        mainPainted = true;
        splashShownAtMainPaint = splash.isVisible();
    };
    splash.installEventFilter(&splashSeen);
    sh.w().installEventFilter(&mainSeen);
    splash.Form_Load([&]() -> FormLMMain& { return sh.w(); });
    EXPECT_TRUE(splashPaintedBeforeLoad);
    EXPECT_EQ(sh.messages.shown.size(), 1u);
    EXPECT_TRUE(mainPainted);
    EXPECT_TRUE(splashShownAtMainPaint);
    EXPECT_FALSE(splash.isVisible());
    sh.w().removeEventFilter(&mainSeen);
    sh.w().hide();
}

TEST(Startup, DialogPanelsArePlacedByScreenWidth) {
    struct Case {
        int w;
        DialogPanel panel;
        TwipsPoint at;
    };
    const Case cases[] = {
        {1024, DialogPanel::Configure, {320, 240}},
        {1280, DialogPanel::Configure, {540, 400}},
        {800, DialogPanel::Animation, {900, 500}},
        {799, DialogPanel::Animation, {620, 320}},
        {1279, DialogPanel::SundialOptions, {1500, 1200}},
        {1300, DialogPanel::About, {1100, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        const TwipsPoint at = DialogPanelPlace(c.panel, c.w);
        EXPECT_EQ(at.left, c.at.left);
        EXPECT_EQ(at.top, c.at.top);
    }
}

}  // namespace
}  // namespace lumora::test

namespace lumora::test {
namespace {

// A configuration written as the program writes it, named in Startup.dat.
SharedState WriteConfiguration(TempWorkDir& dir, const std::string& name,
                               void (*change)(SharedState&)) {
    SharedState c{};
    ApplyStartupDefaults(c);
    change(c);
    c.ConfigFilePath = dir.Path(name);
    EXPECT_EQ(WriteConfigurationFile(c), FileError::kNone);
    EXPECT_EQ(WriteStartupFile(dir.Path("Startup.dat"), c.ConfigFilePath), FileError::kNone);
    return c;
}

QByteArray FileBytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Startup, WithAGoodConfigurationFileTakesItsSettings) {
    TempWorkDir dir;
    const SharedState saved = WriteConfiguration(dir, "home.cfg", [](SharedState& c) {
        c.TimeOffsetDays = -1.5;
        c.ZoneHoursWest = -1;
        c.DaylightSaving = 1;
        c.MapKind = 1;
        c.ShowSun = kTrue;
        c.ShowCities = kTrue;
        c.ShowMoon = 1;  // not -1: counts as false
        c.AnimStepYears = 2;
        c.AnimStepDays = 3;
        c.AnimStepHours = -1.5f;
        c.AnimForward = kFalse;
        c.LocationName = "London, England";
        c.LocLatitude = 51.5;
        c.LocLongitude = -0.12f;
    });
    const QByteArray before = FileBytes(saved.ConfigFilePath);
    Shell sh;
    sh.w().Form_Load();
    SharedState& s = sh.s();
    FormLMMain& w = sh.w();

    EXPECT_EQ(sh.beeper.beeps, 0);
    EXPECT_TRUE(sh.messages.shown.empty());
    EXPECT_EQ(w.windowTitle().toStdString(), "Lumora (" + saved.ConfigFilePath + ")");
    EXPECT_EQ(s.ConfigFilePath, saved.ConfigFilePath);
    EXPECT_EQ(s.ConfigOpenPath, saved.ConfigFilePath);
    EXPECT_EQ(s.ConfigSaved, kTrue);
    EXPECT_EQ(s.TimeOffsetDays, -1.5);
    EXPECT_EQ(s.CurrentJulianDay, s.SystemJulianDay - 1.5);
    EXPECT_EQ(s.LocationName, "London, England");
    EXPECT_EQ(s.ZoneLabel, "GMT + 1:00");
    EXPECT_EQ(w.Configure().ComboSelTZ->currentIndex(), 14);

    EXPECT_TRUE(w.MenuShowHideSubSun->isChecked());
    EXPECT_TRUE(w.MenuShowHideSubCities->isChecked());
    EXPECT_FALSE(w.MenuShowHideSubMoon->isChecked());
    EXPECT_FALSE(w.MenuMapSubNatural->isChecked());
    EXPECT_TRUE(w.MenuMapSubPolitical->isChecked());

    FormAnimation& anim = w.Animation();
    EXPECT_EQ(anim.TextStepHours->text(), "-1.5");
    EXPECT_TRUE(anim.OptionAnimOptionsFwdBack[1]->isChecked());
    EXPECT_FALSE(anim.OptionAnimOptionsFwdBack[0]->isChecked());
    EXPECT_EQ(w.LabelAnimInfo->text(), "2y, 3d, -1.5h   Backward");
    // Saved steps do not start an animation.
    EXPECT_FALSE(w.Timer3->isActive());
    EXPECT_TRUE(w.Timer1->isActive());

    // The panel shows the loaded place and zone.
    EXPECT_EQ(w.PanelLabel("LabelLocNameShow", 2)->text(), "London, England");
    EXPECT_EQ(w.PanelLabel("LabelTimezoneShow", 2)->text(), "GMT + 1:00");
    EXPECT_EQ(w.PanelLabel("LabelDaylightStdShow", 2)->text(), "(Daylight Savings Time)");
    // The file is only read.
    EXPECT_EQ(FileBytes(saved.ConfigFilePath), before);
}

TEST(Startup, ZoneInNoRowTakesTheDefaultPathOnceAndFillsEachListOnce) {
    TempWorkDir dir;
    const SharedState saved = WriteConfiguration(dir, "odd.lmf", [](SharedState& c) {
        c.ZoneHoursWest = 5.5f;  // between the rows of 5 and 6 hours West
        c.MapKind = 1;
        c.ShowSun = kTrue;
        c.ShowSundial = kTrue;
        c.AnimStepDays = 7;
    });
    const QByteArray before = FileBytes(saved.ConfigFilePath);
    Shell sh;
    sh.w().Form_Load();
    ExpectDefaultStart(sh);  // one message, two beeps, the defaults, Natural only

    FormConfigure& dialog = sh.w().Configure();
    struct List {
        QComboBox* combo;
        int count;
        const char* first;
    };
    const List lists[] = {
        {dialog.ComboSelTZ, 32, "GMT - 12:00 East Border - International Date Line"},
        {dialog.ComboSelMonth, 12, "January"},
        {dialog.ComboSelDay, 31, " 1"},
        {dialog.ComboSelHour, 24, " 0"},
        {dialog.ComboSelMinute, 60, " 0"},
        {dialog.ComboSetLatDeg, 80, " 0"},
        {dialog.ComboSetLongDeg, 180, " 0"},
        {dialog.ComboSetLatMin, 60, " 0"},
        {dialog.ComboSetLongMin, 60, " 0"},
        {dialog.ComboCityName, 350, nullptr},
    };
    for (const List& l : lists) {
        SCOPED_TRACE(l.combo->objectName().toStdString());
        EXPECT_EQ(l.combo->count(), l.count);
        if (l.first) {
            EXPECT_EQ(l.combo->itemText(0).toStdString(), l.first);
        }
    }
    EXPECT_EQ(dialog.ComboSelTZ->currentIndex(), 7);
    EXPECT_EQ(sh.s().ZoneLabel, "GMT - 5:00");
    EXPECT_EQ(FileBytes(saved.ConfigFilePath), before);
    EXPECT_EQ(sh.w().PanelLabel("LabelTimezoneShow", 2)->text(), "GMT - 5:00");
}

TEST(Startup, UnreadableConfigurationTakesTheDefaultPath) {
    struct Case {
        const char* name;
        int keepBytes;  // the written file cut to this length
        bool longText;  // record 15's length set to 47
    };
    const Case cases[] = {
        {"file ending inside record 21", 961, false},
        {"file of one record", 48, false},
        {"text length above 46", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        const SharedState saved = WriteConfiguration(dir, "cut.lmf", [](SharedState& cfg) {
            cfg.ZoneHoursWest = 0;
            cfg.ShowSun = kTrue;
        });
        QByteArray bytes = FileBytes(saved.ConfigFilePath);
        if (c.keepBytes >= 0) bytes.truncate(c.keepBytes);
        if (c.longText) bytes[672] = 47;
        WriteFile(saved.ConfigFilePath, bytes);
        Shell sh;
        sh.w().Form_Load();
        ExpectDefaultStart(sh);
        EXPECT_EQ(FileBytes(saved.ConfigFilePath), bytes);
    }
}

// A file holding a value that no dialog can produce and the computations
// cannot carry is corrupt like an unreadable one: the default path once.
TEST(Startup, ConfigurationHoldingAnImpossibleValueTakesTheDefaultPathOnce) {
    for (const DamagedSetting& c : DamagedSettings()) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        auto damaged = std::make_unique<SharedState>();
        ApplyStartupDefaults(*damaged);
        damaged->ShowSun = kTrue;
        c.damage(*damaged);
        damaged->ConfigFilePath = dir.Path("damaged.lmf");
        ASSERT_EQ(WriteConfigurationFile(*damaged), FileError::kNone);
        ASSERT_EQ(WriteStartupFile(dir.Path("Startup.dat"), damaged->ConfigFilePath),
                  FileError::kNone);
        const QByteArray before = FileBytes(damaged->ConfigFilePath);
        Shell sh;
        sh.w().Form_Load();
        ExpectDefaultStart(sh);
        EXPECT_EQ(FileBytes(damaged->ConfigFilePath), before);
    }
}

TEST(Startup, SettingsAtTheEdgesAndFlagsOfOneLoad) {
    TempWorkDir dir;
    const SharedState saved = WriteConfiguration(dir, "edges.lmf", [](SharedState& c) {
        EdgeSettings(c);
        c.TimeOffsetDays = -1.5;  // the offset's own edge is a row below
    });
    Shell sh;
    sh.w().Form_Load();
    EXPECT_TRUE(sh.messages.shown.empty());
    EXPECT_EQ(sh.s().ConfigSaved, kTrue);
    EXPECT_EQ(sh.s().LocLatitude, -90.0);
    EXPECT_EQ(sh.s().LocLongitude, 180.0f);
    EXPECT_EQ(sh.s().ShowSun, 1);
    // A flag of 1 acts as false: its item is not checked.
    for (QAction* item : {sh.w().MenuShowHideSubSun, sh.w().MenuShowHideSubSundial})
        EXPECT_FALSE(item->isChecked()) << item->objectName().toStdString();
    EXPECT_EQ(sh.w().Animation().TextStepYears->text(), "-100");
    EXPECT_FALSE(sh.w().Animation().OptionAnimOptionsFwdBack[0]->isChecked());
    EXPECT_EQ(sh.w().PanelLabel("LabelLocLatShow", 2)->text(), "90d 00m South");
    EXPECT_EQ(sh.w().PanelLabel("LabelLocLongShow", 2)->text(), "180d 00m East");
}

// An offset that puts the instant merely beyond the years -4000..+4000 is
// no damage: the clock's year limit deals with it, above as below.
TEST(Startup, AnOffsetBeyondTheYearRangeLoadsAndTheClockLimitTakesOver) {
    struct Case {
        const char* name;
        double offset;
        const char* localDate;  // counted by hand from Julian day 0, 1 January -4712, 12 h
        bool frozenByTheTick;
    };
    const Case cases[] = {
        // 4 July 2002 12 h UT is JD 2452460; less 3e6 days is JD -547540:
        // 375 four-year cycles (547875 days) before 1 January -4712 is
        // 1 January -6212, 12 h, and 335 days after it, in a leap year,
        // 1 December -6212.
        {"some 8200 years back", -3e6, "December 1, -6212", false},
        {"the farthest back a file may hold", -kMaxTimeOffsetDays, nullptr, false},
        {"some 2700 years on", 1e6, nullptr, true},
        {"the farthest on a file may hold", kMaxTimeOffsetDays, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        static double offset;
        offset = c.offset;
        WriteConfiguration(dir, "far.lmf", [](SharedState& cfg) { cfg.TimeOffsetDays = offset; });
        Shell sh;
        sh.w().Form_Load();
        EXPECT_TRUE(sh.messages.shown.empty());
        EXPECT_EQ(sh.s().TimeOffsetDays, c.offset);
        EXPECT_EQ(sh.s().CurrentJulianDay, sh.s().SystemJulianDay + c.offset);
        if (c.localDate) {
            EXPECT_EQ(sh.w().PanelLabel("LabelLMLocalDateShow", 2)->text().toStdString(),
                      c.localDate);
            EXPECT_EQ(sh.w().PanelLabel("LabelLMLocalTimeShow", 2)->text(), "07:00:00");
        }
        // Every year, month and day shown is a real one, and sun and moon
        // still give what they can give: a sunrise and sunset on the clock,
        // a declination within the obliquity's reach, an equation of time of
        // minutes, a next season within a year.
        const SharedState& st = sh.s();
        EXPECT_TRUE(st.LocalMonth >= 1 && st.LocalMonth <= 12);
        EXPECT_TRUE(st.LocalDay >= 1 && st.LocalDay <= 31);
        EXPECT_EQ(st.LocalYear, std::floor(st.LocalYear));
        EXPECT_NE(sh.w().PanelLabel("LabelLocSunriseShow", 2)->text(), "LabelLocSunriseShow");
        EXPECT_NE(sh.w().PanelLabel("LabelLocSunsetShow", 2)->text(), "LabelLocSunsetShow");
        EXPECT_LE(std::fabs(st.SunDeclination), 24.5);
        EXPECT_LE(std::fabs(st.EquationOfTimeMinutes), 30.0f);
        EXPECT_TRUE(st.DaysToNextSeason >= 0 && st.DaysToNextSeason <= 366);

        sh.w().Timer1_Timer();
        EXPECT_EQ(sh.w().Timer1->isActive(), !c.frozenByTheTick);
        EXPECT_EQ(sh.messages.shown.size(), c.frozenByTheTick ? 1u : 0u);
        if (c.frozenByTheTick) {
            EXPECT_EQ(sh.messages.shown[0].title, "Lumora Year Limit Reached");
        }
    }
}

TEST(Startup, AHugeConfigurationFileLoadsAsASmallOneDoes) {
    TempWorkDir dir;
    const SharedState saved = WriteConfiguration(dir, "huge.lmf", [](SharedState& c) {
        c.LocationName = "Far Away";
    });
    ASSERT_TRUE(QFile::resize(QString::fromStdString(saved.ConfigFilePath), qint64{2} << 30));
    Shell sh;
    sh.w().Form_Load();
    EXPECT_TRUE(sh.messages.shown.empty());
    EXPECT_EQ(sh.s().LocationName, "Far Away");
    EXPECT_EQ(sh.s().ConfigSaved, kTrue);
}

TEST(Startup, AStartupFileWithANulInsideThePathIsUnreadable) {
    TempWorkDir dir;
    // "a" names a good file: the path must not be read as "a", cut at the NUL.
    WriteConfiguration(dir, "a", [](SharedState& c) { c.ShowSun = kTrue; });
    WriteFile(dir.Path("Startup.dat"), QByteArray("\"a\0b.lmf\"\r\n", 11));
    Shell sh;
    sh.w().Form_Load();
    ExpectDefaultStart(sh);
}

// The day's motto is slot (Julian day, rounded half to even) mod 36 of the
// motto table: 4 July 2002 at noon UT is day 2452460, slot 32.
TEST(Startup, MottoShowsTheTableEntryOfTheDay) {
    struct Case {
        const char* name;
        SystemTime utc;
        const char* motto;
    };
    const Case cases[] = {
        {"4 July 2002 noon, slot 32", {2002, 7, 4, 4, 12, 0, 0, 0}, "Light rules me"},
        {"7 July 2002 a second before 0 h UT, slot 35", {2002, 7, 0, 7, 23, 59, 59, 0},
         "One day at a time"},
        {"8 July 2002 a second after 0 h UT, slot 0", {2002, 7, 1, 8, 0, 0, 1, 0},
         "Carpe diem -- Sieze the day"},
        {"18 July 2002, slot 10 is empty", {2002, 7, 4, 18, 12, 0, 0, 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        Shell sh;
        sh.clock.utc = c.utc;
        sh.w().Form_Load();
        EXPECT_EQ(sh.w().LabelSundialMotto->text().toStdString(), c.motto);
        // Chosen once: the clock running on into the next day keeps it.
        sh.clock.utc.wDay = static_cast<int16_t>(c.utc.wDay + 1);
        sh.w().Timer1_Timer();
        EXPECT_EQ(sh.w().LabelSundialMotto->text().toStdString(), c.motto);
    }
}

}  // namespace
}  // namespace lumora::test
