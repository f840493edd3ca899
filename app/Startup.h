// The main window's load at start-up: the start-up file and the
// configuration it names, or the defaults after one message; then the
// window laid out for the screen, the tables filled, the instant computed
// from the clock, the first panel and redraw, and the clock and refresh
// timers on. It runs on the shared state through the shell's services; what
// it needs of the main window comes in as StartupSteps, so that every
// branch runs without a window.
#pragma once

#include <filesystem>
#include <functional>

#include "app/ConfigFile.h"
#include "app/Recompute.h"
#include "app/Services.h"
#include "core/SharedState.h"

namespace lumora {

// The main window's part in the load, in the order the load calls them. A
// step the load needs and is not given is a programming error
// (std::bad_function_call).
struct StartupSteps {
    // The current directory, where the start-up file lies: it becomes
    // StartDirectory. Throws when it cannot be named.
    std::function<std::filesystem::path()> CurrentDirectory;
    // "Lumora (" + ConfigFilePath + ")".
    CaptionSetter SetCaption;
    // The Show/Hide and Map marks follow the settings in force.
    std::function<void()> ShowMenuMarks;
    // The animation dialog's fields and the summary on the map follow them.
    std::function<void()> FillAnimationSettings;
    // The pixels the menu bar takes from the top of the screen's free area.
    std::function<int()> MenuBarHeight;
    // The working pictures sized for the size class.
    std::function<void()> SizePictures;
    // The map picture and the strip around it, then (once the stored
    // pictures are scaled in) the rest of the window.
    std::function<void()> LayOutMapAndStrip;
    std::function<void()> LayOutWindow;
    // The Configure dialog's lists filled from the tables, the zone of
    // ZoneHoursWest chosen in its zone list.
    std::function<void()> FillDialogLists;
    // Every map picture, the displayed one too, given its drawing scale.
    std::function<void()> SetDrawingScales;
    // The clock and refresh timers on, the animation's off.
    std::function<void()> StartTimers;
    // The stored pictures scaled in, the first variants, the motto, the
    // panel and the redraw.
    UpdateSteps update;
};

// Runs the load. Every failure up to and including the configuration read
// (no current directory, no start-up file, an unreadable one, a named file
// that is missing, empty or improper) takes the default path: two beeps, the
// start-up message, the defaults. A failure later in the load that the
// loaded settings or the system cause (a zone in no row of the zone table,
// a step that throws std::system_error or std::bad_alloc) takes it too, and
// the load runs again from its caption on, once, with the defaults. Any
// other exception is a programming error and leaves the load as it is
// thrown. Nothing is written.
void LoadMainWindow(SharedState& s, ShellServices& services, const StartupSteps& ui);

}  // namespace lumora
