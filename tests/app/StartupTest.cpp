#include "app/Startup.h"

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
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/AlmanacPanel.h"
#include "app/Animation.h"
#include "app/ConfigFile.h"
#include "app/DialogPlacement.h"
#include "app/FormAnimation.h"
#include "app/FormConfigure.h"
#include "app/FormSplash.h"
#include "platform/RecordFile.h"
#include "tests/app/ConfigFixtures.h"
#include "tests/app/StepRecorder.h"
#include "tests/common/CaseName.h"

namespace lumora::test {
namespace {

constexpr const char* kPlaceholder = "Config File not found -- default configuration used";

// 4 July 2002, 12:00 UT: Julian day 2452460.0.
constexpr SystemTime kJuly4Noon{2002, 7, 4, 4, 12, 0, 0, 0};
constexpr double kJuly4NoonJulianDay = 2452460.0;

// A good file: London in daylight-saving time with the sun and the cities
// shown, and the moon's flag 1, which counts as false.
void LondonWithSunCitiesAndAMoonOfOne(SharedState& c) {
    LondonSettings(c);
    c.DaylightSaving = 1;
    c.ShowSun = kTrue;
    c.ShowCities = kTrue;
    c.ShowMoon = 1;
}

// ------------------------------------------------------------- the load

// One start in a folder of its own. The folder holds Startup.dat and a
// configuration written as the program writes it, each as the row says; the
// program starts from the all-zero state, with a 1024 x 768 screen and a
// menu bar 20 pixels high.
struct LoadRow {
    const char* name = "";
    // The configuration: the defaults changed by `settings`, then its bytes
    // changed by `damage`; no file without `settings`.
    std::function<void(SharedState&)> settings{};
    std::function<void(QByteArray&)> damage{};
    bool huge = false;  // the file grown to 2 GiB, the rest a hole
    const char* configName = "home.lmf";
    // Startup.dat's bytes, "@" standing for the configuration's path;
    // nothing: there is no Startup.dat.
    std::optional<std::string_view> startup = "\"@\"\r\n";
    SystemTime clock = kJuly4Noon;

    // Expected: the defaults after the start-up message, else the file's
    // settings; whether a later step failed and the load ran again; the
    // day's motto; what else the row shows of the state and the panel.
    bool takesDefaults = false;
    bool runsAgain = false;
    const char* motto = "Light rules me";  // slot 32, 4 July 2002
    std::function<void(const SharedState&, const AlmanacPanelTexts&)> also{};
};

// A failing row is named, not dumped.
void PrintTo(const LoadRow& row, std::ostream* os) { *os << row.name; }

// The steps of one whole load, in order.
const std::vector<std::string> kLoadSteps = {
    "SetCaption",         "ShowMenuMarks",     "FillAnimationSettings",
    "SizePictures",       "LayOutMapAndStrip", "ScaleMapPictures",
    "LayOutWindow",       "FillDialogLists",   "SetDrawingScales",
    "DrawCityDots",       "DrawTimeZoneLines", "ShowSundialMotto",
    "UpdateAlmanacPanel", "RedrawMap",         "StartTimers"};
// A load that stops at the table fill: up to the window's layout.
const std::vector<std::string> kLoadStepsUpToTheTables(kLoadSteps.begin(), kLoadSteps.begin() + 7);

class StartupLoad : public ::testing::TestWithParam<LoadRow>, protected FakeServices {
protected:
    TempWorkDir dir;
    std::unique_ptr<SharedState> state = std::make_unique<SharedState>();
    StepRecorder steps;
    AlmanacPanelTexts panel;

    // Every file of the folder and its bytes (the huge one by its size).
    [[nodiscard]] std::map<std::string, QByteArray> Files() const {
        std::map<std::string, QByteArray> files;
        for (const auto& [name, size] : dir.Listing())
            files[name] = size > (1 << 20) ? QByteArray::number(size) : ReadBytes(dir.Path(name));
        return files;
    }
};

// The start-up took the defaults: every setting as ApplyStartupDefaults
// leaves it (SharedState.StartingWithNoConfigurationFileGivesTheDefaults
// holds them value by value), no file current, and the zone's label shown
// for the default zone.
void ExpectDefaults(const SharedState& s) {
    const auto defaults = std::make_unique<SharedState>();
    ApplyStartupDefaults(*defaults);
    ExpectSameSettings(s, *defaults);
    EXPECT_EQ(s.ConfigFilePath, kPlaceholder);
    EXPECT_EQ(s.ConfigSaved, kFalse);
    EXPECT_EQ(s.ZoneLabel, "GMT - 5:00");
}

TEST_P(StartupLoad, TakesTheFileOrTheDefaults) {
    const LoadRow& row = GetParam();
    std::string path;
    std::unique_ptr<SharedState> written;
    if (row.settings) {
        written = std::make_unique<SharedState>();
        ApplyStartupDefaults(*written);
        row.settings(*written);
        path = written->ConfigFilePath = dir.Path(row.configName);
        ASSERT_EQ(WriteConfigurationFile(*written), FileError::kNone);
        if (row.damage) {
            QByteArray bytes = ReadBytes(path);
            row.damage(bytes);
            WriteBytes(path, bytes);
        }
        if (row.huge) {
            ASSERT_TRUE(QFile::resize(QString::fromStdString(path), qint64{2} << 30));
        }
    }
    if (row.startup) {
        std::string bytes(*row.startup);
        if (const size_t at = bytes.find('@'); at != std::string::npos) bytes.replace(at, 1, path);
        WriteBytes(dir.Path(kStartupFileName),
                   QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    clock.utc = row.clock;
    SharedState& s = *state;
    s.ExitDone = kTrue;  // the load must clear it
    steps.seen = [&](const std::string& step) {
        if (step == "UpdateAlmanacPanel") UpdateAlmanacPanel(s, panel);
    };
    const auto before = Files();

    LoadMainWindow(s, services, steps.Startup(dir.Path(""), 20));

    // The message, only on the default path, after its two beeps.
    if (row.takesDefaults) {
        ASSERT_EQ(messages.shown.size(), 1u);
        const MessageBoxText& box = messages.shown[0];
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
        EXPECT_EQ(messages.beepsBefore[0], 2);
        EXPECT_EQ(beeper.beeps, 2);
        ExpectDefaults(s);
    } else {
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(beeper.beeps, 0);
        ASSERT_TRUE(written);
        ExpectSameSettings(s, *written);
        EXPECT_EQ(s.ConfigFilePath, path);
        EXPECT_EQ(s.ConfigOpenPath, path);
        EXPECT_EQ(s.ConfigSaved, kTrue);
    }
    std::vector<std::string> expectedSteps =
        row.runsAgain ? kLoadStepsUpToTheTables : std::vector<std::string>{};
    expectedSteps.insert(expectedSteps.end(), kLoadSteps.begin(), kLoadSteps.end());
    EXPECT_EQ(steps.names, expectedSteps);
    EXPECT_EQ(steps.caption, "Lumora (" + s.ConfigFilePath + ")");
    EXPECT_EQ(steps.motto, row.motto);

    EXPECT_EQ(s.ExitDone, kFalse);
    EXPECT_EQ(s.StartDirectory, dir.Path(""));
    // The size class of the screen's free area below the menu bar.
    EXPECT_EQ(s.SizeClass, 2);
    EXPECT_EQ(s.MapWidth, 956);
    EXPECT_EQ(s.MapHeight, 510);
    // The instant is the clock plus the offset, split and computed.
    EXPECT_EQ(s.CurrentJulianDay, s.SystemJulianDay + s.TimeOffsetDays);
    if (row.clock.wDay == kJuly4Noon.wDay) {
        EXPECT_EQ(s.SystemJulianDay, kJuly4NoonJulianDay);
    }
    if (s.TimeOffsetDays == 0) {
        EXPECT_EQ(s.UTHour, static_cast<float>(row.clock.wHour));
    }
    // Nothing is written, not even a start-up file.
    EXPECT_EQ(Files(), before);
    if (row.also) row.also(s, panel);
}

// Sun, moon and seasons give what they can give for any instant a file may
// put on show: every date a real one, a sunrise and sunset on the clock, a
// declination within the obliquity's reach, an equation of time of minutes,
// a next season within a year.
void ExpectTheComputationsHold(const SharedState& s, const AlmanacPanelTexts& panel) {
    EXPECT_TRUE(s.LocalMonth >= 1 && s.LocalMonth <= 12);
    EXPECT_TRUE(s.LocalDay >= 1 && s.LocalDay <= 31);
    EXPECT_EQ(s.LocalYear, std::floor(s.LocalYear));
    EXPECT_NE(panel.LabelLocSunriseShow, "LabelLocSunriseShow");
    EXPECT_NE(panel.LabelLocSunsetShow, "LabelLocSunsetShow");
    EXPECT_LE(std::fabs(s.SunDeclination), 24.5);
    EXPECT_LE(std::fabs(s.EquationOfTimeMinutes), 30.0f);
    EXPECT_TRUE(s.DaysToNextSeason >= 0 && s.DaysToNextSeason <= 366);
}

// Every unusable start-up file, and every configuration that cannot be
// taken, and a few that can.
std::vector<LoadRow> LoadRows() {
    const auto cleveland = [](SharedState&) {};
    std::vector<LoadRow> rows = {
        // The default path: nothing usable to read.
        {.name = "no Startup.dat",
         .startup = std::nullopt,
         .takesDefaults = true,
         .also =
             [](const SharedState& s, const AlmanacPanelTexts&) {
                 // 12 h UT is 7 h in zone 5 West, standard time.
                 EXPECT_EQ(s.LocalHour, 7.0f);
             }},
        {.name = "an empty Startup.dat", .startup = "", .takesDefaults = true},
        {.name = "a Startup.dat without quotes naming a missing file",
         .startup = "settings.lmf\r\n",
         .takesDefaults = true},
        {.name = "Startup.dat names a missing file",
         .startup = "\"missing.lmf\"\r\n",
         .takesDefaults = true},
        {.name = "Startup.dat names a file of length 0",
         .settings = cleveland,
         .damage = [](QByteArray& b) { b.clear(); },
         .takesDefaults = true},
        {.name = "Startup.dat names the placeholder text",
         .startup = "\"Config File not found -- default configuration used\"\r\n",
         .takesDefaults = true},
        // "a" names a good file: the path must not be read as "a", cut at the NUL.
        {.name = "a NUL inside the path in Startup.dat",
         .settings = [](SharedState& c) { c.ShowSun = kTrue; },
         .configName = "a",
         .startup = std::string_view("\"a\0b.lmf\"\r\n", 11),
         .takesDefaults = true},
        // The default path: a file that cannot be read.
        {.name = "a file ending inside record 21",
         .settings = [](SharedState& c) { c.ShowSun = kTrue; },
         .damage = [](QByteArray& b) { b.truncate(961); },
         .takesDefaults = true},
        {.name = "a file of one record",
         .settings = [](SharedState& c) { c.ShowSun = kTrue; },
         .damage = [](QByteArray& b) { b.truncate(48); },
         .takesDefaults = true},
        {.name = "record 15 holds a length above 46",
         .settings = [](SharedState& c) { c.ShowSun = kTrue; },
         .damage = [](QByteArray& b) { b[672] = 47; },
         .takesDefaults = true},
        // A zone the table fill cannot choose fails the load after the
        // layout; it runs again with the defaults, once.
        {.name = "a zone in no row of the zone table",
         .settings =
             [](SharedState& c) {
                 c.ZoneHoursWest = 5.5f;  // between the rows of 5 and 6 hours West
                 c.MapKind = 1;
                 c.ShowSun = kTrue;
                 c.ShowSundial = kTrue;
                 c.AnimStepDays = 7;
             },
         .takesDefaults = true,
         .runsAgain = true},

        // The file's settings.
        {.name = "a good file",
         .settings = LondonWithSunCitiesAndAMoonOfOne,
         .also =
             [](const SharedState& s, const AlmanacPanelTexts& panel) {
                 EXPECT_EQ(s.ZoneLabel, "GMT + 1:00");
                 EXPECT_EQ(panel.LabelLocNameShow, "London, England");
                 EXPECT_EQ(panel.LabelTimezoneShow, "GMT + 1:00");
                 EXPECT_EQ(panel.LabelDaylightStdShow, "(Daylight Savings Time)");
             }},
        {.name = "settings at their edges and flags of 1",
         .settings =
             [](SharedState& c) {
                 EdgeSettings(c);
                 c.TimeOffsetDays = -1.5;  // the offset's own edges are rows below
             },
         .also =
             [](const SharedState&, const AlmanacPanelTexts& panel) {
                 EXPECT_EQ(panel.LabelLocLatShow, "90d 00m South");
                 EXPECT_EQ(panel.LabelLocLongShow, "180d 00m East");
             }},
        {.name = "a 2 GiB file loads as a small one does",
         .settings = [](SharedState& c) { c.LocationName = "Far Away"; },
         .huge = true},
        // An offset that puts the instant merely beyond the years
        // -4000..+4000 is no damage: the clock's year limit deals with it
        // (TicksTest), above as below.
        {.name = "an offset some 8200 years back",
         // 4 July 2002 12 h UT is JD 2452460; less 3e6 days is JD -547540:
         // 375 four-year cycles (547875 days) before 1 January -4712 is
         // 1 January -6212, 12 h, and 335 days after it, in a leap year,
         // 1 December -6212.
         .settings = [](SharedState& c) { c.TimeOffsetDays = -3e6; },
         .also =
             [](const SharedState& s, const AlmanacPanelTexts& panel) {
                 EXPECT_EQ(panel.LabelLMLocalDateShow, "December 1, -6212");
                 EXPECT_EQ(panel.LabelLMLocalTimeShow, "07:00:00");
                 ExpectTheComputationsHold(s, panel);
             }},
        {.name = "the farthest offset back a file may hold",
         .settings = [](SharedState& c) { c.TimeOffsetDays = -kMaxTimeOffsetDays; },
         .also = ExpectTheComputationsHold},
        {.name = "an offset some 2700 years on",
         .settings = [](SharedState& c) { c.TimeOffsetDays = 1e6; },
         .also = ExpectTheComputationsHold},
        {.name = "the farthest offset on a file may hold",
         .settings = [](SharedState& c) { c.TimeOffsetDays = kMaxTimeOffsetDays; },
         .also = ExpectTheComputationsHold},

        // The day's motto is slot (Julian day, rounded half to even) mod 36
        // of the motto table, chosen from the clock the load reads.
        {.name = "7 July 2002 a second before 0 h UT, motto slot 35",
         .startup = std::nullopt,
         .clock = {2002, 7, 0, 7, 23, 59, 59, 0},
         .takesDefaults = true,
         .motto = "One day at a time"},
        {.name = "8 July 2002 a second after 0 h UT, motto slot 0",
         .startup = std::nullopt,
         .clock = {2002, 7, 1, 8, 0, 0, 1, 0},
         .takesDefaults = true,
         .motto = "Carpe diem -- Sieze the day"},
        {.name = "18 July 2002, motto slot 10 is empty",
         .startup = std::nullopt,
         .clock = {2002, 7, 4, 18, 12, 0, 0, 0},
         .takesDefaults = true,
         .motto = ""},
    };
    // A file holding a value that no dialog can produce and the
    // computations cannot carry is corrupt like an unreadable one.
    for (const DamagedSetting& d : DamagedSettings()) {
        rows.push_back({.name = d.name,
                        .settings =
                            [damage = d.damage](SharedState& c) {
                                c.ShowSun = kTrue;
                                damage(c);
                            },
                        .takesDefaults = true});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Starts, StartupLoad, ::testing::ValuesIn(LoadRows()), LUMORA_ROW_NAMES);

// What a step of the load throws decides the answer. The system failing
// (the current folder, a file, memory) takes the default path as a damaged
// file does; a programming error (a step not given, a step that throws
// what no file can cause) leaves the load with no message and no defaults.
struct ThrowRow {
    const char* name = "";
    // Changes the steps of a load of a good file that shows the sun.
    std::function<void(StartupSteps&)> plant;
    bool takesDefaults = false;
    // Where the defaults are not taken: checks that the load throws what
    // the row plants, and the configuration path it leaves.
    void (*expectThrown)(const std::function<void()>& load) = nullptr;
    const char* path = "";  // a name in the test folder, or "" for none
};

void PrintTo(const ThrowRow& row, std::ostream* os) { *os << row.name; }

template <typename Thrown>
void ExpectThrows(const std::function<void()>& load) {
    EXPECT_THROW(load(), Thrown);
}

// The step throws `failure` the first time it runs, and runs as given after.
template <typename Failure>
std::function<void()> FailsOnce(std::function<void()> step, Failure failure) {
    auto thrown = std::make_shared<bool>(false);
    return [step = std::move(step), failure, thrown] {
        if (!*thrown) {
            *thrown = true;
            throw failure;
        }
        step();
    };
}

const ThrowRow kThrowRows[] = {
    {.name = "the current folder cannot be named",
     .plant =
         [](StartupSteps& ui) {
             ui.CurrentDirectory = []() -> std::filesystem::path {
                 throw std::filesystem::filesystem_error(
                     "current_path", std::make_error_code(std::errc::permission_denied));
             };
         },
     .takesDefaults = true},
    {.name = "a step meets a system error",
     .plant =
         [](StartupSteps& ui) {
             const std::system_error failure(std::make_error_code(std::errc::io_error));
             ui.SizePictures = FailsOnce(ui.SizePictures, failure);
         },
     .takesDefaults = true},
    {.name = "a step runs out of memory",
     .plant =
         [](StartupSteps& ui) { ui.SizePictures = FailsOnce(ui.SizePictures, std::bad_alloc()); },
     .takesDefaults = true},
    {.name = "a step the load needs is not given",
     .plant = [](StartupSteps& ui) { ui.SizePictures = nullptr; },
     .expectThrown = ExpectThrows<std::bad_function_call>,
     .path = "home.lmf"},
    {.name = "a step not given on the way to the configuration",
     .plant = [](StartupSteps& ui) { ui.CurrentDirectory = nullptr; },
     .expectThrown = ExpectThrows<std::bad_function_call>},
    {.name = "a step throws a logic error",
     .plant =
         [](StartupSteps& ui) {
             ui.LayOutWindow = FailsOnce(ui.LayOutWindow, std::logic_error("no such list"));
         },
     .expectThrown = ExpectThrows<std::logic_error>,
     .path = "home.lmf"},
};

class StartupThrow : public ::testing::TestWithParam<ThrowRow>, protected FakeServices {
protected:
    TempWorkDir dir;
    std::unique_ptr<SharedState> state = std::make_unique<SharedState>();
    StepRecorder steps;
};

TEST_P(StartupThrow, SystemFailuresTakeTheDefaultsProgrammingErrorsGoThrough) {
    const ThrowRow& row = GetParam();
    auto written = std::make_unique<SharedState>();
    ApplyStartupDefaults(*written);
    written->ShowSun = kTrue;
    written->ConfigFilePath = dir.Path("home.lmf");
    ASSERT_EQ(WriteConfigurationFile(*written), FileError::kNone);
    WriteBytes(dir.Path(kStartupFileName), StartupBytes(written->ConfigFilePath));
    clock.utc = kJuly4Noon;
    StartupSteps ui = steps.Startup(dir.Path(""), 20);
    row.plant(ui);

    if (row.takesDefaults) {
        LoadMainWindow(*state, services, ui);
        EXPECT_EQ(messages.shown.size(), 1u);
        ExpectDefaults(*state);
    } else {
        row.expectThrown([&] { LoadMainWindow(*state, services, ui); });
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(beeper.beeps, 0);
        EXPECT_EQ(state->ConfigFilePath, *row.path == '\0' ? "" : dir.Path(row.path));
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, StartupThrow, ::testing::ValuesIn(kThrowRows), LUMORA_ROW_NAMES);

// ---------------------------------------------- the main window's load

// The main window shows what the load left: the caption, the marks, the
// animation settings, the lists, the panel and the motto; the timers and the
// controls as the start leaves them; the map pictures built once, in order.
struct WindowRow {
    const char* name;
    void (*settings)(SharedState&);  // nullptr: no Startup.dat
    bool marks[7];  // Sun, Moon, Analemma, Cities, Map Gridlines, Time Zones, Sundial
    bool political;
    const char* years;
    const char* days;
    const char* hours;
    bool forward;
    const char* summary;
    int zoneRow;
    std::map<std::string, std::string> panel;
};

void PrintTo(const WindowRow& row, std::ostream* os) { *os << row.name; }

class MainWindowLoad : public ::testing::TestWithParam<WindowRow> {};

TEST_P(MainWindowLoad, ShowsWhatTheLoadLeft) {
    const WindowRow& row = GetParam();
    TempWorkDir dir;
    std::string path = kPlaceholder;
    if (row.settings) {
        path = WriteConfig(dir, "shown.lmf", row.settings);
        ASSERT_EQ(WriteStartupFile(dir.Path("Startup.dat"), path), FileError::kNone);
    }
    Shell sh;
    FormLMMain& w = sh.w();
    w.Form_Load();

    EXPECT_EQ(w.windowTitle().toStdString(), "Lumora (" + path + ")");
    // The program starts in the folder of its start-up file.
    EXPECT_EQ(QDir(QString::fromStdString(sh.s().StartDirectory)).canonicalPath(),
              QDir::current().canonicalPath());
    const QAction* const items[] = {w.MenuShowHideSubSun,      w.MenuShowHideSubMoon,
                                    w.MenuShowHideSubAnalemma, w.MenuShowHideSubCities,
                                    w.MenuShowHideSubMapGrid,  w.MenuShowHideSubTimezones,
                                    w.MenuShowHideSubSundial};
    for (size_t i = 0; i < std::size(items); ++i)
        EXPECT_EQ(items[i]->isChecked(), row.marks[i]) << items[i]->objectName().toStdString();
    EXPECT_EQ(w.MenuMapSubNatural->isChecked(), !row.political);
    EXPECT_EQ(w.MenuMapSubPolitical->isChecked(), row.political);
    for (QLabel* l :
         {w.LabelMouseLat, w.LabelMouseLong, w.LabelAnimInfo, w.LabelAnimSteps, w.LabelCity})
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(255, 255, 0));

    FormAnimation& anim = w.Animation();
    EXPECT_EQ(anim.TextStepYears->text().toStdString(), row.years);
    EXPECT_EQ(anim.TextStepDays->text().toStdString(), row.days);
    EXPECT_EQ(anim.TextStepHours->text().toStdString(), row.hours);
    EXPECT_EQ(anim.OptionAnimOptionsFwdBack[0]->isChecked(), row.forward);
    EXPECT_EQ(anim.OptionAnimOptionsFwdBack[1]->isChecked(), !row.forward);
    EXPECT_EQ(w.LabelAnimInfo->text().toStdString(), row.summary);

    // Each list holds each of its entries once.
    FormConfigure& dialog = w.Configure();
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
    EXPECT_EQ(dialog.ComboSelTZ->currentIndex(), row.zoneRow);

    for (const auto& [label, text] : row.panel)
        EXPECT_EQ(w.PanelLabel(label, 2)->text().toStdString(), text) << label;
    EXPECT_EQ(w.LabelSundialMotto->text(), "Light rules me");

    // Timers: clock and refresh on, animation off (also with saved steps),
    // rebuild off at 100 ms.
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(w.Timer1->interval(), 1000);
    EXPECT_TRUE(w.Timer2->isActive());
    EXPECT_EQ(w.Timer2->interval(), 60000);
    EXPECT_FALSE(w.Timer3->isActive());
    EXPECT_EQ(w.Timer3->interval(), 1000);
    EXPECT_FALSE(w.Timer4->isActive());
    EXPECT_EQ(w.Timer4->interval(), 100);

    // The controls the start-up hides or empties.
    EXPECT_TRUE(dialog.FrameSetLMDate->isHidden());
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_TRUE(anim.isHidden());
    EXPECT_TRUE(w.LabelAnimInfo->isHidden());
    EXPECT_TRUE(w.LabelAnimSteps->isHidden());
    EXPECT_TRUE(w.CmdAnimStop->isHidden());
    EXPECT_TRUE(w.LabelWorking->isHidden());
    EXPECT_TRUE(w.LabelMouseLat->text().isEmpty());
    EXPECT_TRUE(w.LabelMouseLong->text().isEmpty());
    EXPECT_TRUE(w.LabelCity->text().isEmpty());

    // The map pictures are built once, in order, and drawn once.
    const std::vector<std::string> expected = {
        "SizePictures",     "ScaleMapPictures", "PlaceOverlayPictures",
        "SetDrawingScales", "DrawCityDots",     "DrawTimeZoneLines",
        "RedrawMap"};
    EXPECT_EQ(sh.map.calls, expected);
    EXPECT_EQ(sh.s().CityDotRadius, 1.0f);
}

const WindowRow kLoads[] = {
    {.name = "the defaults",
     .settings = nullptr,
     .marks = {false, false, false, false, false, false, false},
     .political = false,
     .years = "0",
     .days = "0",
     .hours = "1",
     .forward = true,
     .summary = "0y, 0d, 1h   Forward",
     .zoneRow = 7,
     .panel = {{"LabelLocNameShow", "Cleveland, Ohio"},
               {"LabelTimezoneShow", "GMT - 5:00"},
               {"LabelDaylightStdShow", "(Standard Time)"}}},
    {.name = "a file of London",
     .settings = LondonWithSunCitiesAndAMoonOfOne,
     .marks = {true, false, false, true, false, false, false},
     .political = true,
     .years = "2",
     .days = "3",
     .hours = "-1.5",
     .forward = false,
     .summary = "2y, 3d, -1.5h   Backward",
     .zoneRow = 14,
     .panel = {{"LabelLocNameShow", "London, England"},
               {"LabelTimezoneShow", "GMT + 1:00"},
               {"LabelDaylightStdShow", "(Daylight Savings Time)"}}},
    // A flag of 1 acts as false: no item is checked.
    {.name = "settings at their edges and flags of 1",
     .settings =
         [](SharedState& c) {
             EdgeSettings(c);
             c.TimeOffsetDays = -1.5;
         },
     .marks = {false, false, false, false, false, false, false},
     .political = true,
     .years = "-100",
     .days = "365",
     .hours = "-24",
     .forward = false,
     .summary = "-100y, 365d, -24h   Backward",
     .zoneRow = 7,
     .panel = {{"LabelLocLatShow", "90d 00m South"}, {"LabelLocLongShow", "180d 00m East"}}},
};

INSTANTIATE_TEST_SUITE_P(Loads, MainWindowLoad, ::testing::ValuesIn(kLoads), LUMORA_ROW_NAMES);

// ------------------------------------------------------------- the splash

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
    bool splashPaintedBeforeLoad = false;
    bool splashShownAtMainPaint = false;
    bool mainPainted = false;
    Seen splashSeen;
    Seen mainSeen;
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
