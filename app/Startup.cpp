#include "app/Startup.h"

#include <filesystem>
#include <stdexcept>
#include <string>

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
    namespace fs = std::filesystem;
    s.StartDirectory = startDirectory.string();
    std::string path;
    if (ReadStartupFile(startDirectory / kStartupFileName, path) != FileError::kNone) return false;
    s.ConfigFilePath = path;
    std::error_code ec;
    const auto length = fs::file_size(fs::path(s.ConfigFilePath), ec);
    if (ec || length == 0) return false;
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

}  // namespace

void LoadMainWindow(SharedState& s, ShellServices& services, const StartupSteps& ui) {
    bool loaded = false;
    try {
        loaded = LoadConfiguration(s, ui.CurrentDirectory());
    } catch (const std::exception&) {
        loaded = false;
    }
    bool defaultsTaken = false;
    if (!loaded) {
        TakeDefaultPath(s, services);
        defaultsTaken = true;
    }
    for (;;) {
        try {
            RunLoadSteps(s, services, ui);
            return;
        } catch (const std::exception&) {
            // The defaults themselves cannot fail; if they did, nothing is
            // left to fall back on.
            if (defaultsTaken) throw;
            TakeDefaultPath(s, services);
            defaultsTaken = true;
        }
    }
}

}  // namespace lumora
