/*
 * Builds and drives the animation settings window: three text boxes for the step in years, days
 * and hours, and a forward/backward radio pair, all on a grey panel placed in twips. LoadSettings
 * copies the step and direction from the shared state into the controls. OK reads the boxes, has
 * CheckAnimationSteps vet them, stores them through StoreAnimationSettings, hands the returned
 * summary to the host and rewrites the animation records. Cancel reloads the controls from the
 * shared state, so after either button the controls match the settings in force. A close request
 * on the visible window is handled as Cancel.
 */
#include "app/FormAnimation.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/AnimationSettings.h"
#include "app/ConfigFile.h"
#include "app/Controls.h"
#include "app/DialogKeys.h"
#include "app/DialogPlacement.h"
#include "core/Numbers.h"
#include "platform/Screen.h"

namespace lumora {

FormAnimation::FormAnimation(SharedState& s, ShellServices& services, DialogHost host,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), s_(s), services_(services), host_(std::move(host)) {
    setObjectName(QStringLiteral("FormAnimation"));
    setWindowTitle(QStringLiteral("Lumora - Configure Animation"));
    // The controls' designed face; the layout in twips is made for it.
    SetFont(this, {"MS Sans Serif", 8.25f});

    PictureAnimationOptions = new QFrame(this);
    PictureAnimationOptions->setObjectName(QStringLiteral("PictureAnimationOptions"));
    SetBackground(PictureAnimationOptions, QColor(192, 192, 192));
    PlaceTwips(PictureAnimationOptions, {0, 0, 4335, 3735});

    LabelAnimSettings = MakeLabel(PictureAnimationOptions, "LabelAnimSettings",
                                  QStringLiteral("Animation Settings"));
    SetFont(LabelAnimSettings, {"MS Sans Serif", 9.75f, true});
    PlaceTwips(LabelAnimSettings, {240, 120, 3840, 300});

    FrameAnimOptionsStepInc = new QGroupBox(PictureAnimationOptions);
    FrameAnimOptionsStepInc->setObjectName(QStringLiteral("FrameAnimOptionsStepInc"));
    PlaceTwips(FrameAnimOptionsStepInc, {240, 480, 3840, 1260});
    // Makes one step column: a 960-twip box at top 300 with its caption at top 720, both at the
    // given left edge. The three calls below set the columns at 240, 1440 and 2640 twips, 1200
    // apart.
    const auto stepBox = [this](const char* name, const char* labelName, const char* caption,
                                float left) {
        auto* box = new QLineEdit(FrameAnimOptionsStepInc);
        box->setObjectName(QString::fromLatin1(name));
        PlaceTwips(box, {left, 300, 960, 330});
        QLabel* label = MakeLabel(FrameAnimOptionsStepInc, labelName, QString::fromLatin1(caption));
        PlaceTwips(label, {left, 720, 960, 255});
        return std::pair{box, label};
    };
    std::tie(TextStepYears, LabelStepYears) =
        stepBox("TextStepYears", "LabelStepYears", "Years", 240);
    std::tie(TextStepDays, LabelStepDays) = stepBox("TextStepDays", "LabelStepDays", "Days", 1440);
    std::tie(TextStepHours, LabelStepHours) =
        stepBox("TextStepHours", "LabelStepHours", "Hours", 2640);

    FrameAnimOptionsFwdBack = new QGroupBox(PictureAnimationOptions);
    FrameAnimOptionsFwdBack->setObjectName(QStringLiteral("FrameAnimOptionsFwdBack"));
    PlaceTwips(FrameAnimOptionsFwdBack, {240, 1860, 3840, 1020});
    // The options are stacked 420 twips apart: forward at top 180, backward at 600.
    const char* directions[2] = {"Move Forward In Time", "Move Backward In Time"};
    for (int i = 0; i < 2; ++i) {
        auto* option =
            new QRadioButton(QString::fromLatin1(directions[i]), FrameAnimOptionsFwdBack);
        option->setObjectName(QStringLiteral("OptionAnimOptionsFwdBack_%1").arg(i));
        PlaceTwips(option, {240, 180.0f + 420.0f * static_cast<float>(i), 3360, 300});
        OptionAnimOptionsFwdBack[static_cast<size_t>(i)] = option;
    }
    // Forward is checked from the start, so the pair never shows with neither option set.
    // LoadSettings may move the check later.
    OptionAnimOptionsFwdBack[0]->setChecked(true);

    CmdAnimOptionsOK = new QPushButton(QStringLiteral("OK"), PictureAnimationOptions);
    CmdAnimOptionsOK->setObjectName(QStringLiteral("CmdAnimOptionsOK"));
    CmdAnimOptionsCancel = new QPushButton(QStringLiteral("Cancel"), PictureAnimationOptions);
    CmdAnimOptionsCancel->setObjectName(QStringLiteral("CmdAnimOptionsCancel"));
    for (QPushButton* b : {CmdAnimOptionsOK, CmdAnimOptionsCancel})
        SetFont(b, {"MS Sans Serif", 8.25f, true});
    PlaceTwips(CmdAnimOptionsOK, {600, 3120, 1200, 405});
    PlaceTwips(CmdAnimOptionsCancel, {2520, 3120, 1200, 405});
    connect(CmdAnimOptionsOK, &QPushButton::clicked, this, &FormAnimation::CmdAnimOptionsOK_Click);
    connect(CmdAnimOptionsCancel, &QPushButton::clicked, this,
            &FormAnimation::CmdAnimOptionsCancel_Click);
    GiveDialogKeys(this, CmdAnimOptionsOK, CmdAnimOptionsCancel);
    // The Tab order runs down the panel: the three boxes, the direction pair, then OK and Cancel.
    SetFocusOrder({TextStepYears, TextStepDays, TextStepHours, OptionAnimOptionsFwdBack[0],
                   OptionAnimOptionsFwdBack[1], CmdAnimOptionsOK, CmdAnimOptionsCancel});
}

void FormAnimation::Form_Load() {
    // The restored position of the window; it opens maximized.
    MoveTwips(this, 1000, 1000);
    const TwipsPoint place =
        DialogPanelPlace(DialogPanel::Animation, services_.screen.WidthPixels());
    MoveTwips(PictureAnimationOptions, place.left, place.top);
}

void FormAnimation::Open() {
    showMaximized();
    // Open does not refill the boxes. They keep what LoadSettings or the last OK left in them.
    FocusForRetyping(TextStepYears);
}

void FormAnimation::LoadSettings() {
    TextStepYears->setText(QString::fromStdString(NumberText(s_.AnimStepYears)));
    TextStepDays->setText(QString::fromStdString(NumberText(s_.AnimStepDays)));
    TextStepHours->setText(QString::fromStdString(NumberText(s_.AnimStepHours)));
    // AnimForward picks position 0 (forward) when set and position 1 (backward) otherwise.
    OptionAnimOptionsFwdBack[IsSet(s_.AnimForward) ? 0 : 1]->setChecked(true);
}

void FormAnimation::CmdAnimOptionsOK_Click() {
    const std::string years = TextStepYears->text().toStdString();
    const std::string days = TextStepDays->text().toStdString();
    const std::string hours = TextStepHours->text().toStdString();
    // A rejection carries a message and the index of the box at fault, 0 for years, 1 for days and
    // 2 for hours. Index 1, for example, puts the focus back in TextStepDays. The dialog stays
    // open and nothing is stored.
    if (const auto rejected = CheckAnimationSteps(years, days, hours)) {
        Alert(services_, 2, rejected->message);
        QLineEdit* const boxes[] = {TextStepYears, TextStepDays, TextStepHours};
        FocusForRetyping(boxes[static_cast<size_t>(rejected->box)]);
        return;
    }
    // Only the first option is read. The pair is exclusive, so an unchecked forward option means
    // backward.
    const bool forward = OptionAnimOptionsFwdBack[0]->isChecked();
    // The summary is set before the file write, so it reflects the new settings even if the write
    // fails.
    host_.SetAnimationSummary(
        QString::fromStdString(StoreAnimationSettings(s_, years, days, hours, forward)));
    if (WriteAnimationRecords(s_) != FileError::kNone) {
        // The file keeps its old steps: the settings in force are no longer
        // those of the file, so the quit flow offers to save them.
        s_.ConfigSaved = kFalse;
        Alert(services_, 2, kAnimationRecordsNotWrittenMessage);
    }
    // The window hides after OK whether or not the records were written; the new settings stay in
    // force either way.
    hide();
}

void FormAnimation::CmdAnimOptionsCancel_Click() {
    // The controls are reset from the shared state before hiding, so reopening the window shows
    // the settings actually in force.
    LoadSettings();
    hide();
    host_.RedrawMap();
}

void FormAnimation::closeEvent(QCloseEvent* event) {
    // When the window is visible, the close is refused and Cancel runs instead, which hides the
    // window.
    if (isVisible()) {
        event->ignore();
        CmdAnimOptionsCancel_Click();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace lumora
