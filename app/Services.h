// The system services the shell uses, gathered so that tests can hand in
// fakes: the screen, the beep, the message boxes and the clock; the file
// dialog of the configuration files, the help viewer and the end of the
// program.
#pragma once

#include "core/Clock.h"
#include "platform/Beeper.h"
#include "platform/FileDialog.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramEnd.h"
#include "platform/Screen.h"

namespace lumora {

struct ShellServices {
    Screen& screen;
    Beeper& beeper;
    MessageService& messages;
    SystemClock& clock;
    // The one dialog control of the configuration files: File > Open,
    // File > Save As and the quit flow share it, and with it the last name.
    FileDialog& fileDialog;
    HelpViewer& help;
    ProgramEnd& programEnd;
};

// A message box after its beeps, one or two: every failure the program
// tells, and the quit flow's question, is heard before it is seen. Returns
// the box's answer.
inline MessageAnswer Alert(ShellServices& services, int beeps, const MessageBoxText& box) {
    for (int i = 0; i < beeps; ++i) services.beeper.Beep();
    return services.messages.Show(box);
}

}  // namespace lumora
