// Update steps that record, in call order, the name of each step the chain
// runs, so that a test can hold a chain to its order without a window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Recompute.h"

namespace lumora::test {

struct StepRecorder {
    std::vector<std::string> names;
    // Called at each step with its name, before it is recorded: the place
    // to look at the state as that step sees it.
    std::function<void(const std::string&)> seen;

    UpdateSteps Steps() {
        const auto step = [this](const char* name) {
            return [this, name] {
                if (seen) seen(name);
                names.emplace_back(name);
            };
        };
        UpdateSteps ui;
        ui.ScaleMapPictures = step("ScaleMapPictures");
        ui.DrawCityDots = step("DrawCityDots");
        ui.DrawTimeZoneLines = step("DrawTimeZoneLines");
        ui.ShowSundialMotto = step("ShowSundialMotto");
        ui.UpdateAlmanacPanel = step("UpdateAlmanacPanel");
        ui.ReturnToMainWindow = step("ReturnToMainWindow");
        ui.RedrawMap = step("RedrawMap");
        return ui;
    }
};

}  // namespace lumora::test
