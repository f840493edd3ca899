// The system services the shell uses, gathered so that tests can hand in
// fakes: the screen, the beep, the message boxes and the clock.
#pragma once

#include "core/Clock.h"
#include "platform/Beeper.h"
#include "platform/MessageBoxes.h"
#include "platform/Screen.h"

namespace lumora {

struct ShellServices {
    Screen& screen;
    Beeper& beeper;
    MessageService& messages;
    SystemClock& clock;
};

}  // namespace lumora
