// The About dialog: the program's icon and version. Created at its first
// opening and afterwards only shown and hidden; the main window is hidden
// while it is open.
#pragma once

#include <QWidget>

#include "app/DialogHost.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace lumora {

class Screen;

class FormAbout : public QWidget {
    Q_OBJECT
public:
    FormAbout(Screen& screen, DialogHost host, QWidget* parent = nullptr);

    // Places the frame by the screen width; runs once, when created.
    void Form_Load();

    // Hides the main window, then shows the dialog maximized.
    void Open();

    // Hides the dialog, shows the main window and redraws the map.
    void CmdAboutOK_Click();

    QGroupBox* FrameAbout = nullptr;
    QLabel* LabelVersion = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* CmdAboutOK = nullptr;

protected:
    // Closing the open dialog (its frame's close box) is OK.
    void closeEvent(QCloseEvent* event) override;

private:
    Screen& screen_;
    DialogHost host_;
};

}  // namespace lumora
