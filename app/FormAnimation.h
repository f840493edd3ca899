// The animation settings dialog: the step of an animation in years, days
// and hours, and its direction. Created hidden at start-up, which fills its
// boxes; its own buttons come with the dialog's behaviour.
#pragma once

#include <QWidget>
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lumora {

class Screen;

class FormAnimation : public QWidget {
    Q_OBJECT
public:
    explicit FormAnimation(Screen& screen, QWidget* parent = nullptr);

    // Places the panel by the screen width; runs once, when created.
    void Form_Load();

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

private:
    Screen& screen_;
};

}  // namespace lumora
