// The Sundial Options dialog: the three corrections the sundial applies to
// its hour lines. Created at its first opening and afterwards only shown
// and hidden; the main window is hidden while it is open.
#pragma once

#include <QWidget>

#include "app/DialogHost.h"
#include "app/Services.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace lumora {

class FormSundialOptions : public QWidget {
    Q_OBJECT
public:
    FormSundialOptions(SharedState& s, ShellServices& services, DialogHost host,
                       QWidget* parent = nullptr);

    // Places the panel by the screen width; runs once, when created.
    void Form_Load();

    // Ticks each box whose flag is set, shows the dialog maximized and
    // hides the main window.
    void Open();

    // OK stores the boxes as the three flags and marks the configuration
    // unsaved (also when nothing changed); Cancel puts the boxes back from
    // the flags. Both show the main window again and redraw the map.
    void CommandSDOptionsOK_Click();
    void CommandSDOptionsCancel_Click();

    QFrame* PictureSundialOptions = nullptr;
    QLabel* LabelSundialOptions = nullptr;
    QGroupBox* FrameSundialOptions = nullptr;
    QCheckBox* CheckSundialLongitudeCorrection = nullptr;
    QCheckBox* CheckSundialEOTCorrection = nullptr;
    QCheckBox* CheckSundialDSTCorrection = nullptr;
    QPushButton* CommandSDOptionsOK = nullptr;
    QPushButton* CommandSDOptionsCancel = nullptr;

protected:
    // Closing the open dialog (its frame's close box) is Cancel.
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadChecks();
    void Close();

    SharedState& s_;
    ShellServices& services_;
    DialogHost host_;
};

}  // namespace lumora
