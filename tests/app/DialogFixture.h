// A started program for the dialog tests: defaults (no Startup.dat), screen
// 1024 wide, clock at 4 July 2002 12:00 UT (8:00 on the system's local
// clock); beeps, messages and map calls recorded from here on.
#pragma once

#include "tests/app/ShellFakes.h"

namespace lumora::test {

struct StartedShell : Shell {
    TempWorkDir dir;
    explicit StartedShell(int screenWidth = 1024) : Shell(screenWidth) {
        window->Form_Load();
        window->show();
        beeper.beeps = 0;
        messages.shown.clear();
        messages.beepsBefore.clear();
        map.calls.clear();
    }
    // The map calls from the given one on, e.g. {"RedrawMap"}.
    [[nodiscard]] std::vector<std::string> CallsSince(size_t first) const {
        return {map.calls.begin() + static_cast<std::ptrdiff_t>(first), map.calls.end()};
    }
};

}  // namespace lumora::test
