// Steps that record, in call order, the name of each step a flow runs, so
// that a test can hold a flow to its order without a window: the update
// chains' steps, the start-up's and the ticks'.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Recompute.h"
#include "app/Startup.h"
#include "app/Ticks.h"

namespace lumora::test {

struct StepRecorder {
    std::vector<std::string> names;
    // Called at each step with its name, before it is recorded: the place
    // to look at the state as that step sees it.
    std::function<void(const std::string&)> seen;
    // What the last ShowSundialMotto and SetCaption were given.
    std::string motto;
    std::string caption;

    std::function<void()> Step(const char* name) {
        return [this, name] { Record(name); };
    }

    UpdateSteps Steps() {
        UpdateSteps ui;
        ui.ScaleMapPictures = Step("ScaleMapPictures");
        ui.DrawCityDots = Step("DrawCityDots");
        ui.DrawTimeZoneLines = Step("DrawTimeZoneLines");
        ui.ShowSundialMotto = [this](const std::string& text) {
            motto = text;
            Record("ShowSundialMotto");
        };
        ui.UpdateAlmanacPanel = Step("UpdateAlmanacPanel");
        ui.ReturnToMainWindow = Step("ReturnToMainWindow");
        ui.RedrawMap = Step("RedrawMap");
        return ui;
    }

    // The start-up file lies in `folder`; the menu bar is `menuBarHeight`
    // pixels high.
    StartupSteps Startup(const std::filesystem::path& folder, int menuBarHeight) {
        StartupSteps ui;
        ui.CurrentDirectory = [folder] { return folder; };
        ui.SetCaption = [this](const std::string& text) {
            caption = text;
            Record("SetCaption");
        };
        ui.ShowMenuMarks = Step("ShowMenuMarks");
        ui.FillAnimationSettings = Step("FillAnimationSettings");
        ui.MenuBarHeight = [menuBarHeight] { return menuBarHeight; };
        ui.SizePictures = Step("SizePictures");
        ui.LayOutMapAndStrip = Step("LayOutMapAndStrip");
        ui.LayOutWindow = Step("LayOutWindow");
        ui.FillDialogLists = Step("FillDialogLists");
        ui.SetDrawingScales = Step("SetDrawingScales");
        ui.StartTimers = Step("StartTimers");
        ui.update = Steps();
        return ui;
    }

    TickSteps Ticks() {
        TickSteps ui;
        ui.StartClock = Step("StartClock");
        ui.StopClock = Step("StopClock");
        ui.StartAnimationSteps = Step("StartAnimationSteps");
        ui.StopAnimationSteps = Step("StopAnimationSteps");
        ui.StopRebuild = Step("StopRebuild");
        ui.ShowAnimationControls = Step("ShowAnimationControls");
        ui.HideAnimationControls = Step("HideAnimationControls");
        ui.HideWorkingLabel = Step("HideWorkingLabel");
        ui.BlinkLocationMarker = Step("BlinkLocationMarker");
        ui.update = Steps();
        return ui;
    }

private:
    void Record(const char* name) {
        if (seen) seen(name);
        names.emplace_back(name);
    }
};

}  // namespace lumora::test
