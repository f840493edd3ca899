// Configuration files for the tests of the File commands and the quit flow,
// and a program started in a temporary working directory.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QLabel>
#include <functional>
#include <memory>
#include <string>

#include "app/ConfigFile.h"
#include "platform/RecordFile.h"
#include "tests/app/DamagedSettings.h"
#include "tests/app/ShellFakes.h"

namespace lumora::test {

inline QByteArray ReadBytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteBytes(const std::string& path, const QByteArray& bytes) {
    QFile f(QString::fromStdString(path));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// Writes the default settings, changed by `change`, as the program writes
// them into `name` in `dir`; returns the file's path.
inline std::string WriteConfig(const TempWorkDir& dir, const std::string& name,
                               const std::function<void(SharedState&)>& change = {}) {
    auto c = std::make_unique<SharedState>();
    ApplyStartupDefaults(*c);
    if (change) change(*c);
    c->ConfigFilePath = dir.Path(name);
    EXPECT_EQ(WriteConfigurationFile(*c), FileError::kNone);
    return c->ConfigFilePath;
}

// The settings a configuration file holds.
inline std::unique_ptr<SharedState> ReadConfig(const std::string& path) {
    auto c = std::make_unique<SharedState>();
    c->ConfigOpenPath = path;
    EXPECT_EQ(ReadConfigurationFile(*c), FileError::kNone) << path;
    return c;
}

// London, a day and a half back, one hour East, the political map, and
// animation steps of 2 years, 3 days and -1.5 hours backward: the settings
// the window shows, away from their defaults.
inline void LondonSettings(SharedState& c) {
    c.TimeOffsetDays = -1.5;
    c.ZoneHoursWest = -1;
    c.MapKind = 1;
    c.AnimStepYears = 2;
    c.AnimStepDays = 3;
    c.AnimStepHours = -1.5f;
    c.AnimForward = kFalse;
    c.LocationName = "London, England";
    c.LocLatitude = 51.5;
    c.LocLongitude = -0.12f;
}

// The 21 settings a configuration file holds are those of `expected`, each
// named when it is not.
inline void ExpectSameSettings(const SharedState& actual, const SharedState& expected) {
    EXPECT_EQ(actual.TimeOffsetDays, expected.TimeOffsetDays);
    EXPECT_EQ(actual.ZoneHoursWest, expected.ZoneHoursWest);
    EXPECT_EQ(actual.DaylightSaving, expected.DaylightSaving);
    EXPECT_EQ(actual.MapKind, expected.MapKind);
    EXPECT_EQ(actual.ShowMapGrid, expected.ShowMapGrid);
    EXPECT_EQ(actual.ShowAnalemma, expected.ShowAnalemma);
    EXPECT_EQ(actual.ShowCities, expected.ShowCities);
    EXPECT_EQ(actual.ShowTimeZones, expected.ShowTimeZones);
    EXPECT_EQ(actual.ShowSun, expected.ShowSun);
    EXPECT_EQ(actual.ShowMoon, expected.ShowMoon);
    EXPECT_EQ(actual.AnimStepYears, expected.AnimStepYears);
    EXPECT_EQ(actual.AnimStepDays, expected.AnimStepDays);
    EXPECT_EQ(actual.AnimStepHours, expected.AnimStepHours);
    EXPECT_EQ(actual.AnimForward, expected.AnimForward);
    EXPECT_EQ(actual.LocationName, expected.LocationName);
    EXPECT_EQ(actual.LocLatitude, expected.LocLatitude);
    EXPECT_EQ(actual.LocLongitude, expected.LocLongitude);
    EXPECT_EQ(actual.ShowSundial, expected.ShowSundial);
    EXPECT_EQ(actual.SundialLongitudeCorrection, expected.SundialLongitudeCorrection);
    EXPECT_EQ(actual.SundialEOTCorrection, expected.SundialEOTCorrection);
    EXPECT_EQ(actual.SundialDSTCorrection, expected.SundialDSTCorrection);
}

// The start-up file's bytes for a configuration path.
inline QByteArray StartupBytes(const std::string& configPath) {
    return QByteArray("\"") + QByteArray::fromStdString(configPath) + "\"\r\n";
}

// A program started in a working directory of its own: with the defaults
// after the start-up message, or, given `change`, with "start.lmf" (the
// defaults changed by it) named in Startup.dat. Beeps, messages and map
// calls of the start are forgotten.
struct Started : Shell {
    TempWorkDir dir;
    std::string startFile;  // the configuration loaded at the start, if any

    explicit Started(const std::function<void(SharedState&)>& change = {}) {
        if (change) {
            startFile = WriteConfig(dir, "start.lmf", change);
            EXPECT_EQ(WriteStartupFile(dir.Path("Startup.dat"), startFile), FileError::kNone);
        }
        window->Form_Load();
        beeper.beeps = 0;
        messages.shown.clear();
        messages.beepsBefore.clear();
        map.calls.clear();
    }
    std::string Caption() { return w().windowTitle().toStdString(); }
    QString Panel(const char* name) { return w().PanelLabel(name, s().SizeClass)->text(); }
};

}  // namespace lumora::test
