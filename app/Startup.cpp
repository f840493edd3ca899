#include "app/Startup.h"

#include <cstdint>
#include <filesystem>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/MainLayout.h"
#include "app/Messages.h"
#include "core/tables/CityTable.h"
#include "core/tables/NameTables.h"
#include "core/tables/TimeZoneTable.h"
#include "platform/RecordFile.h"

namespace lumora {

namespace {

// A failure of a load step that the loaded settings caused.
class StartupFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The start-up file of the start folder, and the configuration it names
// unless that file is empty. False: the default path.
bool LoadConfiguration(SharedState& s, const std::filesystem::path& startDirectory) {
    s.StartDirectory = startDirectory.string();
    std::string path;
    if (ReadStartupFile(startDirectory / kStartupFileName, path) != FileError::kNone) return false;
    s.ConfigFilePath = path;
    const std::optional<std::uint64_t> length = RegularFileLength(s.ConfigFilePath);
    if (!length || *length == 0) return false;
    s.ConfigOpenPath = s.ConfigFilePath;
    if (ReadConfigurationFile(s) != FileError::kNone) return false;
    s.ConfigSaved = kTrue;
    return true;
}

void TakeDefaultPath(SharedState& s, ShellServices& services) {
    Alert(services, 2, kStartupFileMessage);
    ApplyStartupDefaults(s);
}

void FillTables(SharedState& s, const StartupSteps& ui) {
    if (!InitTimeZoneTable(s))
        throw StartupFailure("the stored time zone is in no row of the zone table");
    InitCityTable(s);
    InitMonthNames(s);
    InitFullMoonNames(s);
    InitSundialMottos(s);
    ui.FillDialogLists();
}

void RunLoadSteps(SharedState& s, ShellServices& services, const StartupSteps& ui) {
    ui.SetCaption(MainWindowCaption(s.ConfigFilePath));
    ui.ShowMenuMarks();
    ui.FillAnimationSettings();
    s.ExitDone = kFalse;
    ChooseSizeClassForArea(s, services.screen.AvailableArea(), ui.MenuBarHeight());
    ui.SizePictures();
    ui.LayOutMapAndStrip();
    ui.update.ScaleMapPictures();
    ui.LayOutWindow();
    FillTables(s, ui);
    ui.SetDrawingScales();
    UpdateAtStartup(s, services.clock, ui.update);
    ui.StartTimers();
}

// Runs `step`; false when it threw what the files and the system can
// cause: a setting the tables cannot take (StartupFailure), a failure of the
// system (std::system_error: the current folder, a file) or memory running
// out. A programming error, such as a step the caller did not give
// (std::bad_function_call), goes through.
template <typename Step>
bool RanThrough(const Step& step) {
    try {
        step();
        return true;
    } catch (const StartupFailure&) {
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    return false;
}

}  // namespace

void LoadMainWindow(SharedState& s, ShellServices& services, const StartupSteps& ui) {
    bool loaded = false;
    const bool read =
        RanThrough([&] { loaded = LoadConfiguration(s, ui.CurrentDirectory()); }) && loaded;
    // The settings read may still fail the steps that take them: the
    // defaults answer that as they answer a file that cannot be read.
    if (read && RanThrough([&] { RunLoadSteps(s, services, ui); })) return;
    TakeDefaultPath(s, services);
    // The defaults themselves cannot fail; if they did, nothing is left to
    // fall back on.
    RunLoadSteps(s, services, ui);
}

}  // namespace lumora
