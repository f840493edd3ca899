#include "app/FormSplash.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include "app/Controls.h"
#include "app/DialogPlacement.h"
#include "app/FormLMMain.h"
#include "platform/Screen.h"
#include "resources/Pictures.h"

namespace lumora {

FormSplash::FormSplash(Screen& screen, QWidget* parent) : QWidget(parent), screen_(screen) {
    InitBuiltInPictures();
    setObjectName(QStringLiteral("FormSplash"));
    setWindowTitle(QStringLiteral("Welcome to Lumora"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));

    ImageSplash = new QLabel(this);
    ImageSplash->setObjectName(QStringLiteral("ImageSplash"));
    const QPixmap picture(QStringLiteral(":/pictures/splash.png"));
    if (!picture.isNull()) ImageSplash->setPixmap(picture);
    ImageSplash->resize(553, 165);

    LabelSplash = MakeLabel(this, "LabelSplash", QStringLiteral("Program loading ----- please wait"));
    SetFont(LabelSplash, {"MS Sans Serif", 9.75f, true});
    LabelSplash->adjustSize();
    // Opaque, in the window's colour: the caption stands on the picture.
    LabelSplash->setAutoFillBackground(true);
}

void FormSplash::PlaceControls() {
    const float w = static_cast<float>(screen_.WidthTwips()) / 15.0f;
    if (const auto place = SplashPlacement(w)) {
        MoveTwips(ImageSplash, place->ImageSplash.left, place->ImageSplash.top);
        MoveTwips(LabelSplash, place->LabelSplash.left, place->LabelSplash.top);
    }
}

void FormSplash::ShowAndPaint() {
    // Start at the maximized size, so that the first picture the window
    // system shows is the whole splash.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showMaximized();
    // The window system maps the window a moment after it is shown; wait
    // for that (briefly) so that the splash is really painted before the
    // long load begins.
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    repaint();
    QCoreApplication::processEvents();
}

void FormSplash::Form_Load(const std::function<FormLMMain&()>& createMainWindow) {
    PlaceControls();
    ShowAndPaint();
    FormLMMain& mainWindow = createMainWindow();
    mainWindow.Form_Load();
    mainWindow.showMaximized();
    mainWindow.FlashFormPictures();
    hide();
}

}  // namespace lumora
