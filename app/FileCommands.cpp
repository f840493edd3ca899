#include "app/FileCommands.h"

#include <filesystem>
#include <memory>
#include <string>

#include "app/Messages.h"
#include "core/tables/TimeZoneTable.h"
#include "platform/RecordFile.h"

namespace lumora {

namespace {

// The configuration files' dialog: its filter, and the open-file-name flags
// of Open (the file must exist) and of Save As and the quit flow (the folder
// must exist, ask before overwriting); neither has a read-only check box.
constexpr const char* kConfigFileFilter = "Lumora Files (*.lmf)|*.lmf|All Files (*.*)|*.*";
constexpr int32_t kOpenDialogFlags = kOfnFileMustExist | kOfnHideReadOnly;
constexpr int32_t kSaveDialogFlags = kOfnPathMustExist | kOfnHideReadOnly | kOfnOverwritePrompt;
static_assert(kOpenDialogFlags == 4100 && kSaveDialogFlags == 2054);

void SetUpConfigDialog(FileDialog& dialog, int32_t flags) {
    dialog.Filter = kConfigFileFilter;
    dialog.FilterIndex = 1;
    dialog.Flags = flags;
}

// A name the start-up file cannot hold is refused before anything is
// written under it: the next start could not find the file again, and every
// Quit would fail on it.
bool RefusedAsUnkeepable(ShellServices& services, const std::string& path) {
    if (StartupFileCanHold(path)) return false;
    Alert(services, 2, kSaveFileErrorMessage);
    return true;
}

bool TakeConfiguration(SharedState& s, ShellServices& services, const FileCommandSteps& ui,
                       const std::string& path) {
    // The file is read into a copy and taken over only when it is good as a
    // whole, zone included: a failed Open leaves the settings, the current
    // file and the caption as they were.
    s.ConfigOpenPath = path;
    auto loaded = std::make_unique<SharedState>(s);
    if (ReadConfigurationFile(*loaded) != FileError::kNone) return false;
    if (!SetZoneLabelFromTable(*loaded)) return false;
    s = std::move(*loaded);
    s.ConfigFilePath = s.ConfigOpenPath;
    ui.SetCaption(MainWindowCaption(s.ConfigFilePath));

    ui.ShowLoadedSettings();
    UpdateAfterFileOpen(s, services.clock, ui.update);
    // An animation that runs goes on, now with the clock beside it.
    ui.StartClock();
    return true;
}

}  // namespace

void FileOpen(SharedState& s, ShellServices& services, const FileCommandSteps& ui) {
    for (;;) {
        // The name box shows the name last held, also one that failed.
        SetUpConfigDialog(services.fileDialog, kOpenDialogFlags);
        if (!services.fileDialog.ShowOpen()) return;
        if (TakeConfiguration(s, services, ui, services.fileDialog.FileName)) return;
        Alert(services, 2, kFileInvalidMessage);
    }
}

void FileSave(SharedState& s, ShellServices& services, const FileCommandSteps& ui) {
    if (s.ConfigFilePath == kConfigPlaceholderPath) {
        FileSaveAs(s, services, ui);
        return;
    }
    if (RefusedAsUnkeepable(services, s.ConfigFilePath)) {
        // Save As is offered, for a name that can be kept.
        FileSaveAs(s, services, ui);
        return;
    }
    if (WriteConfigurationFile(s, ui.SetCaption) == FileError::kNone) return;
    // Told as Save As tells it; then Save As is offered, for another name or
    // place. Nothing was written, the settings stay unsaved.
    Alert(services, 2, kSaveAsErrorMessage);
    FileSaveAs(s, services, ui);
}

void FileSaveAs(SharedState& s, ShellServices& services, const FileCommandSteps& ui) {
    // The dialog offers the current file, and after a failure the name that
    // failed; the current file changes only with a save that succeeds, so
    // the caption, File > Save and the start-up file keep naming one file.
    const std::string current = s.ConfigFilePath;
    std::string offered = current;
    for (;;) {
        SetUpConfigDialog(services.fileDialog, kSaveDialogFlags);
        services.fileDialog.FileName = offered;
        if (!services.fileDialog.ShowSave()) return;
        offered = services.fileDialog.FileName;
        if (RefusedAsUnkeepable(services, offered)) continue;
        s.ConfigFilePath = offered;
        if (WriteConfigurationFile(s, ui.SetCaption) == FileError::kNone) return;
        s.ConfigFilePath = current;
        Alert(services, 2, kSaveAsErrorMessage);
    }
}

void QuitProgram(SharedState& s, ShellServices& services, const FileCommandSteps& ui) {
    bool save = false;
    if (!IsSet(s.ConfigSaved)) {
        save = Alert(services, 2, kSaveConfigurationQuestion) == MessageAnswer::Yes;
    }
    const std::filesystem::path startupFile =
        std::filesystem::path(s.StartDirectory) / kStartupFileName;
    for (;;) {
        if (save) {
            // The name box shows the name last held by the dialog.
            SetUpConfigDialog(services.fileDialog, kSaveDialogFlags);
            // Cancel ends the program at once, without a start-up file.
            if (!services.fileDialog.ShowSave()) break;
            if (RefusedAsUnkeepable(services, services.fileDialog.FileName)) continue;
            s.ConfigFilePath = services.fileDialog.FileName;
            if (WriteConfigurationFile(s, ui.SetCaption) != FileError::kNone) {
                Alert(services, 2, kSaveFileErrorMessage);
                continue;
            }
        }
        if (WriteStartupFile(startupFile, s.ConfigFilePath) == FileError::kNone) break;
        // Also after No: the way out is a save that succeeds, or Cancel.
        Alert(services, 2, kSaveFileErrorMessage);
        save = true;
    }
    s.ExitDone = kTrue;
    ui.HideOtherWindows();
    services.programEnd.EndProgram();
}

}  // namespace lumora
