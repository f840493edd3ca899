/*
 * Builds the About window: the program icon at 32 by 32 pixels, a version label and one OK button,
 * all inside one group box placed in twips. Open hides the main window through the host, then
 * shows this window maximized with the focus on OK. The OK handler reverses that order and also
 * asks the host to redraw the map. A close request while the window is visible is turned into the
 * OK path, so the window is hidden rather than closed and the main window comes back.
 */
#include "app/FormAbout.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "app/Controls.h"
#include "app/DialogKeys.h"
#include "app/DialogPlacement.h"
#include "platform/Screen.h"
#include "render/PictureResources.h"
#include "resources/Pictures.h"

namespace lumora {

FormAbout::FormAbout(Screen& screen, DialogHost host, QWidget* parent)
    : QWidget(parent, Qt::Window), screen_(screen), host_(std::move(host)) {
    InitBuiltInPictures();
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(QStringLiteral("About Lumora"));
    // The controls' designed face; the layout in twips is made for it.
    SetFont(this, {"MS Sans Serif", 8.25f});
    // One icon serves twice: as the window icon and, scaled to 32 by 32 pixels, as Image1's
    // picture.
    const QIcon icon(QString::fromLatin1(kIconResource));
    setWindowIcon(icon);

    FrameAbout = new QGroupBox(this);
    FrameAbout->setObjectName(QStringLiteral("FrameAbout"));
    // A provisional place; Form_Load moves the frame to a spot chosen by the screen width.
    PlaceTwips(FrameAbout, {1200, 1440, 4695, 2655});

    Image1 = new QLabel(FrameAbout);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(icon.pixmap(32, 32));
    PlaceTwips(Image1, {480, 480, 480, 480});

    LabelVersion = MakeLabel(FrameAbout, "LabelVersion", QStringLiteral("Lumora Version 4.01"));
    SetFont(LabelVersion, {"MS Sans Serif", 9.75f, true});
    PlaceTwips(LabelVersion, {1320, 570, 3120, 300});

    CmdAboutOK = new QPushButton(QStringLiteral("OK"), FrameAbout);
    CmdAboutOK->setObjectName(QStringLiteral("CmdAboutOK"));
    SetFont(CmdAboutOK, {"MS Sans Serif", 8.25f, true});
    PlaceTwips(CmdAboutOK, {1740, 1800, 1200, 405});
    connect(CmdAboutOK, &QPushButton::clicked, this, &FormAbout::CmdAboutOK_Click);
    // One button: Return and Escape both close.
    GiveDialogKeys(this, CmdAboutOK, CmdAboutOK);
}

void FormAbout::Form_Load() {
    // The restored position of the window; it opens maximized.
    MoveTwips(this, 1000, 1000);
    // The frame's place depends on the screen's pixel width, so it is worked out here rather than
    // fixed in the constructor.
    const TwipsPoint place = DialogPanelPlace(DialogPanel::About, screen_.WidthPixels());
    MoveTwips(FrameAbout, place.left, place.top);
}

void FormAbout::Open() {
    host_.HideMainWindow();
    // The window is shown before the focus is set, so the focus lands on a visible button.
    showMaximized();
    CmdAboutOK->setFocus();
}

void FormAbout::CmdAboutOK_Click() {
    hide();
    // The main window is shown again before the redraw, so the redraw happens in a visible window.
    host_.ShowMainWindow();
    host_.RedrawMap();
}

void FormAbout::closeEvent(QCloseEvent* event) {
    // Once the window is hidden, a close request goes through the normal QWidget handling.
    if (isVisible()) {
        event->ignore();
        CmdAboutOK_Click();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace lumora
