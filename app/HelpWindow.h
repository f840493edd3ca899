// The help window: the program's built-in help document in a browser that
// follows its links, opened on its contents.
#pragma once

#include <QWidget>

class QKeyEvent;
class QPushButton;
class QTextBrowser;

namespace lumora {

struct ScreenArea;

// The name by which the program asks for its help (without a folder, as the
// help viewer finds it), and where the document lives among the built-in
// resources.
inline constexpr const char* kBuiltInHelpName = "LM401.hlp";
inline constexpr const char* kBuiltInHelpSource = "qrc:/help/lumora-help.html";

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Loads the document at its contents and shows the window in front.
    // False when the document is not built in.
    bool ShowContents();

    // Sizes the window to at most 640 by 600 and no more than fits, with its
    // frame, into `free` (the screen's free area), and centres it there.
    void PlaceOn(const ScreenArea& free);

    QTextBrowser* TextHelp = nullptr;
    QPushButton* CmdHelpContents = nullptr;
    QPushButton* CmdHelpBack = nullptr;

protected:
    // Escape closes the window, as in any viewer.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace lumora
