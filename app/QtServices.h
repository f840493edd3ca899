// The Qt implementations of the beep, the message boxes, the file dialog,
// the help viewer and the end of the program.
#pragma once

#include <memory>

#include "platform/Beeper.h"
#include "platform/FileDialog.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramEnd.h"
#include "platform/Screen.h"

class QFileDialog;
class QWidget;

namespace lumora {

class HelpWindow;

class QtBeeper final : public Beeper {
public:
    void Beep() override;
};

class QtMessageService final : public MessageService {
public:
    MessageAnswer Show(const MessageBoxText& box) override;
};

// Qt's own file dialog (not the desktop's), so that it looks and behaves the
// same on every desktop.
class QtFileDialog final : public FileDialog {
protected:
    std::optional<std::string> Run(const FileDialogRequest& request) override;
};

// Gives a Qt file dialog the settings of a request: the filter choices, the
// one shown first, what must exist, whether to ask before overwriting, and
// the name in the name box. "*.*" means every file, as on Windows.
void PrepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request);

// Shows the built-in help in a window of its own, opened on its contents.
// The one help file it holds is "LM401.hlp"; the one command it knows is
// kHelpForceFile.
// The window opens inside the screen's free area.
class QtHelpViewer final : public HelpViewer {
public:
    // On the primary screen of the running application.
    QtHelpViewer();
    explicit QtHelpViewer(const Screen& screen);
    ~QtHelpViewer() override;
    bool ShowHelp(const std::string& helpFile, int32_t command) override;
    // The window, once the help has been shown.
    HelpWindow* Window() const { return window_.get(); }

private:
    QtScreen qtScreen_;
    const Screen& screen_;
    std::unique_ptr<HelpWindow> window_;
};

// Closes every window and leaves the event loop.
class QtProgramEnd final : public ProgramEnd {
public:
    void EndProgram() override;
};

}  // namespace lumora
