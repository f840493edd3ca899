// The File commands and the quit flow: File > Open with its retry, File >
// Save, File > Save As with its retry, and the quit question with its loop
// of save and start-up file, each with the beeps and messages it gives. They
// run on the shared state through the shell's services; what they need of
// the main window comes in as FileCommandSteps, so that every branch runs
// without a window.
#pragma once

#include <functional>

#include "app/ConfigFile.h"
#include "app/Recompute.h"
#include "app/Services.h"
#include "core/SharedState.h"

namespace lumora {

// The main window's part in the commands. A command calls only the steps it
// needs; a step it needs and is not given is a programming error
// (std::bad_function_call).
struct FileCommandSteps {
    // The caption, renewed after a read or write that succeeded.
    CaptionSetter SetCaption;
    // After an Open, once the file's settings are in force: the menu marks,
    // the Configure dialog's zone choice and the animation settings follow
    // them, as after the start-up's read.
    std::function<void()> ShowLoadedSettings;
    // The clock tick switched on (after an Open, also while an animation runs).
    std::function<void()> StartClock;
    // As the program ends: every window but the main one goes, the last made
    // first.
    std::function<void()> HideOtherWindows;
    // The rebuild, recompute and redraw after an Open.
    UpdateSteps update;
};

// File > Open: the Open dialog; the chosen file is taken over only when it is
// good as a whole (its records and its zone), then the window follows it and
// the instant is recomputed from the clock and the file's offset. A file
// that cannot be taken is told ("File Invalid") and the dialog offered
// again; Cancel ends the command with nothing changed.
void FileOpen(SharedState& s, ShellServices& services, const FileCommandSteps& ui);

// File > Save: the current file written without a dialog. Without a current
// file this is Save As. A current name the start-up file cannot hold is
// refused before anything is written ("Save File Error"), a write that fails
// is told ("Save-As Error"); either way Save As follows.
void FileSave(SharedState& s, ShellServices& services, const FileCommandSteps& ui);

// File > Save As: the Save dialog showing the current file; the chosen file
// written. A name the start-up file cannot hold (StartupFileCanHold) is
// refused before anything is written ("Save File Error"), a write that fails
// is told ("Save-As Error"); either way the dialog is offered again with
// that name. The current file changes only with a save that succeeds;
// Cancel ends the command.
void FileSaveAs(SharedState& s, ShellServices& services, const FileCommandSteps& ui);

// The quit flow: asked whether to save settings that are in no file, then on
// Yes the Save dialog (showing the name it last held) and the write; then the
// start-up file names the current file; then ExitDone, the other windows
// hidden and the program ended. A name the start-up file cannot hold,
// refused before anything is written, and a failed write of either file
// (also after No) are told ("Save File Error") and the Save dialog offered
// again, until a save and the start-up file succeed or Cancel, which ends
// the program at once without a start-up file.
void QuitProgram(SharedState& s, ShellServices& services, const FileCommandSteps& ui);

}  // namespace lumora
