// What the dialogs ask of the main window when they open and close.
#pragma once

#include <QString>
#include <functional>

namespace lumora {

struct DialogHost {
    std::function<void()> HideMainWindow;
    std::function<void()> ShowMainWindow;
    std::function<void()> RedrawMap;
    std::function<void()> UpdateAlmanacPanel;
    // Switches the clock timer on.
    std::function<void()> StartClock;
    // Gives the focus to the sundial picture.
    std::function<void()> FocusSundial;
    // The animation summary on the map (LabelAnimInfo).
    std::function<void(const QString&)> SetAnimationSummary;
};

}  // namespace lumora
