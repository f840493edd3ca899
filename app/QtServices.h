// The Qt implementations of the beep, the message boxes, the file dialog,
// the help viewer and the end of the program.
#pragma once

#include <QPointer>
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

class ConfigFileDialog;

// Qt's own file dialog (not the desktop's), so that it looks and behaves the
// same on every desktop. Like the control it stands for, it is one dialog for
// the control's life, made at the first use and then only shown and hidden:
// it keeps its folder, view and size, and a new dialog for each use would
// leave the pixmaps of its icons in Qt's pixmap cache every time.
class QtFileDialog final : public FileDialog {
public:
    QtFileDialog();
    ~QtFileDialog() override;
    QtFileDialog(const QtFileDialog&) = delete;
    QtFileDialog& operator=(const QtFileDialog&) = delete;

protected:
    std::optional<std::string> Run(const FileDialogRequest& request) override;

private:
    // Owned here, or by the window it is shown over while that lives.
    QPointer<ConfigFileDialog> dialog_;
};

// Gives a Qt file dialog the settings of a request: the filter choices, the
// one shown first, what must exist, whether to ask before overwriting, and
// the name in the name box. "*.*" means every file, as on Windows.
void PrepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request);

// Shows the built-in help in a window of its own, opened on its contents.
// The one help file it holds is kBuiltInHelpName; the one command it knows
// is kHelpForceFile.
// The window opens inside the screen's free area.
class QtHelpViewer final : public HelpViewer {
public:
    // On the primary screen of the running application.
    QtHelpViewer();
    explicit QtHelpViewer(const Screen& screen);
    ~QtHelpViewer() override;
    QtHelpViewer(const QtHelpViewer&) = delete;
    QtHelpViewer& operator=(const QtHelpViewer&) = delete;
    bool ShowHelp(const std::string& helpFile, int32_t command) override;
    // The window, once the help has been shown.
    [[nodiscard]] HelpWindow* Window() const { return window_.get(); }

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
