/*
 * Builds the Sundial Options dialog, a grey panel of three check boxes with OK and Cancel laid out
 * in twips, and moves its flags between the boxes and the shared state. The constructor makes the
 * controls once and Form_Load places the panel by the screen width. After that, Open fills the
 * boxes from the flags and hides the main window. OK or Cancel ends in Close, which hides the
 * dialog, brings the main window back and redraws the map, so a change takes effect at once.
 */
#include "app/FormSundialOptions.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/Controls.h"
#include "app/DialogKeys.h"
#include "app/DialogPlacement.h"
#include "render/PictureResources.h"

namespace lumora {

namespace {

// A check box's value: ticked for a set flag (-1) only.
void ShowFlag(QCheckBox* box, int16_t flag) { box->setChecked(IsSet(flag)); }
// The counterpart of ShowFlag: a ticked box gives kTrue and an unticked one kFalse, so the flags
// are only ever written with those two values.
int16_t FlagOf(const QCheckBox* box) { return box->isChecked() ? kTrue : kFalse; }

}  // namespace

FormSundialOptions::FormSundialOptions(SharedState& s, ShellServices& services, DialogHost host,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window), s_(s), services_(services), host_(std::move(host)) {
    setObjectName(QStringLiteral("FormSundialOptions"));
    setWindowTitle(QStringLiteral("Sundial Options"));
    // The controls' designed face; the layout in twips is made for it.
    SetFont(this, {"MS Sans Serif", 8.25f});
    setWindowIcon(QIcon(QString::fromLatin1(kIconResource)));

    PictureSundialOptions = new QFrame(this);
    PictureSundialOptions->setObjectName(QStringLiteral("PictureSundialOptions"));
    SetBackground(PictureSundialOptions, QColor(192, 192, 192));
    PlaceTwips(PictureSundialOptions, {0, 0, 3840, 2295});

    LabelSundialOptions = MakeLabel(PictureSundialOptions, "LabelSundialOptions",
                                    QStringLiteral("Set Sundial Options"));
    SetFont(LabelSundialOptions, {"MS Sans Serif", 9.75f, true});
    PlaceTwips(LabelSundialOptions, {240, 120, 3360, 300});

    FrameSundialOptions = new QGroupBox(PictureSundialOptions);
    FrameSundialOptions->setObjectName(QStringLiteral("FrameSundialOptions"));
    PlaceTwips(FrameSundialOptions, {120, 480, 3600, 1140});
    // Each box sits 120 twips in from the frame's left and is 300 tall. With tops at 120, 450 and
    // 780, the last box ends at 1080, inside the frame's 1140.
    const auto check = [this](const char* name, const char* caption, float top) {
        auto* box = new QCheckBox(QString::fromLatin1(caption), FrameSundialOptions);
        box->setObjectName(QString::fromLatin1(name));
        PlaceTwips(box, {120, top, 3420, 300});
        return box;
    };
    CheckSundialLongitudeCorrection =
        check("CheckSundialLongitudeCorrection", "Include Longitude Correction", 120);
    CheckSundialEOTCorrection =
        check("CheckSundialEOTCorrection", "Include Equation of Time Correction", 450);
    CheckSundialDSTCorrection =
        check("CheckSundialDSTCorrection", "Include Daylight Savings Correction", 780);

    CommandSDOptionsOK = new QPushButton(QStringLiteral("OK"), PictureSundialOptions);
    CommandSDOptionsOK->setObjectName(QStringLiteral("CommandSDOptionsOK"));
    CommandSDOptionsCancel = new QPushButton(QStringLiteral("Cancel"), PictureSundialOptions);
    CommandSDOptionsCancel->setObjectName(QStringLiteral("CommandSDOptionsCancel"));
    for (QPushButton* b : {CommandSDOptionsOK, CommandSDOptionsCancel})
        SetFont(b, {"MS Sans Serif", 8.25f, true});
    // Both buttons span 1770 to 2175 twips, below the frame, which ends at 1620, and inside the
    // panel's 2295.
    PlaceTwips(CommandSDOptionsOK, {480, 1770, 1200, 405});
    PlaceTwips(CommandSDOptionsCancel, {2160, 1770, 1200, 405});
    connect(CommandSDOptionsOK, &QPushButton::clicked, this,
            &FormSundialOptions::CommandSDOptionsOK_Click);
    connect(CommandSDOptionsCancel, &QPushButton::clicked, this,
            &FormSundialOptions::CommandSDOptionsCancel_Click);
    GiveDialogKeys(this, CommandSDOptionsOK, CommandSDOptionsCancel);
    SetFocusOrder({CheckSundialLongitudeCorrection, CheckSundialEOTCorrection,
                   CheckSundialDSTCorrection, CommandSDOptionsOK, CommandSDOptionsCancel});
}

void FormSundialOptions::Form_Load() {
    // The restored position of the window; it opens maximized.
    MoveTwips(this, 1000, 1000);
    // The panel's offset depends only on the screen width in pixels, so a different screen can
    // move it within the maximized window.
    const TwipsPoint place =
        DialogPanelPlace(DialogPanel::SundialOptions, services_.screen.WidthPixels());
    MoveTwips(PictureSundialOptions, place.left, place.top);
}

void FormSundialOptions::LoadChecks() {
    ShowFlag(CheckSundialLongitudeCorrection, s_.SundialLongitudeCorrection);
    ShowFlag(CheckSundialEOTCorrection, s_.SundialEOTCorrection);
    ShowFlag(CheckSundialDSTCorrection, s_.SundialDSTCorrection);
}

void FormSundialOptions::Open() {
    LoadChecks();
    showMaximized();
    CheckSundialLongitudeCorrection->setFocus();
    // The dialog is shown before the main window is hidden.
    host_.HideMainWindow();
}

void FormSundialOptions::Close() {
    // The order matters: the main window must be visible again before the sundial can take focus,
    // and the redraw comes last so it uses the flags as they now stand.
    hide();
    host_.ShowMainWindow();
    host_.FocusSundial();
    host_.RedrawMap();
}

void FormSundialOptions::CommandSDOptionsOK_Click() {
    // Cleared on every OK, even when no box changed, so the quit flow will offer to save.
    s_.ConfigSaved = kFalse;
    s_.SundialLongitudeCorrection = FlagOf(CheckSundialLongitudeCorrection);
    s_.SundialEOTCorrection = FlagOf(CheckSundialEOTCorrection);
    s_.SundialDSTCorrection = FlagOf(CheckSundialDSTCorrection);
    Close();
}

void FormSundialOptions::CommandSDOptionsCancel_Click() {
    // Resets the boxes so a hidden dialog never holds unapplied ticks.
    LoadChecks();
    Close();
}

void FormSundialOptions::closeEvent(QCloseEvent* event) {
    // Only a close of the open dialog is turned into Cancel. A close while it is hidden passes to
    // QWidget unchanged.
    if (isVisible()) {
        event->ignore();
        CommandSDOptionsCancel_Click();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace lumora
