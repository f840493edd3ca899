// The animation settings dialog: the step of an animation in years, days
// and hours, and its direction. Created hidden at start-up, which fills its
// boxes; afterwards only shown and hidden. The main window stays visible
// beneath it.
#pragma once

#include <QWidget>

#include <array>

#include "app/DialogHost.h"
#include "app/Services.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lumora {

class FormAnimation : public QWidget {
    Q_OBJECT
public:
    FormAnimation(SharedState& s, ShellServices& services, DialogHost host,
                  QWidget* parent = nullptr);

    // Places the panel by the screen width; runs once, when created.
    void Form_Load();

    // Shows the dialog maximized, the years box with the focus and its
    // text selected; nothing is copied into it.
    void Open();

    // OK checks the three boxes, stores the steps and the direction, sets
    // the summary on the map and rewrites the animation records of the
    // current configuration file. Cancel stores nothing and puts the boxes
    // and the direction back as the settings are, so that Animation, Start
    // (which reads the direction pair) runs what the summary says.
    void CmdAnimOptionsOK_Click();
    void CmdAnimOptionsCancel_Click();

    // The boxes and the direction pair from the animation settings.
    void LoadSettings();

    QFrame* PictureAnimationOptions = nullptr;
    QLabel* LabelAnimSettings = nullptr;
    QGroupBox* FrameAnimOptionsStepInc = nullptr;
    QLineEdit* TextStepYears = nullptr;
    QLineEdit* TextStepDays = nullptr;
    QLineEdit* TextStepHours = nullptr;
    QLabel* LabelStepYears = nullptr;
    QLabel* LabelStepDays = nullptr;
    QLabel* LabelStepHours = nullptr;
    QGroupBox* FrameAnimOptionsFwdBack = nullptr;
    // (0) "Move Forward In Time", (1) "Move Backward In Time".
    std::array<QRadioButton*, 2> OptionAnimOptionsFwdBack{};
    QPushButton* CmdAnimOptionsOK = nullptr;
    QPushButton* CmdAnimOptionsCancel = nullptr;

protected:
    // Closing the open dialog (its frame's close box) is Cancel.
    void closeEvent(QCloseEvent* event) override;

private:
    SharedState& s_;
    ShellServices& services_;
    DialogHost host_;
};

}  // namespace lumora
