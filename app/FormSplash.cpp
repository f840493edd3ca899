#include "app/FormSplash.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "app/Controls.h"
#include "app/DialogPlacement.h"
#include "app/FormLMMain.h"
#include "platform/Screen.h"
#include "render/PictureResources.h"
#include "resources/Pictures.h"

namespace lumora {

FormSplash::FormSplash(Screen& screen, const QImage& picture, QWidget* parent)
    : QWidget(parent), screen_(screen) {
    InitBuiltInPictures();
    setObjectName(QStringLiteral("FormSplash"));
    setWindowTitle(QStringLiteral("Welcome to Lumora"));

    ImageSplash = new QLabel(this);
    ImageSplash->setObjectName(QStringLiteral("ImageSplash"));
    const QPixmap pixmap = picture.isNull() ? QPixmap(QString::fromLatin1(kSplashResource))
                                            : QPixmap::fromImage(picture);
    if (!pixmap.isNull()) ImageSplash->setPixmap(pixmap);
    ImageSplash->resize(553, 165);

    LabelSplash =
        MakeLabel(this, "LabelSplash", QStringLiteral("Program loading ----- please wait"));
    SetFont(LabelSplash, {"MS Sans Serif", 9.75f, true});
    LabelSplash->adjustSize();
    // Opaque, in the window's colour: the caption stands on the picture.
    LabelSplash->setAutoFillBackground(true);
}

void FormSplash::PlaceControls() {
    const SplashPlace place = SplashPlacement(screen_.WidthPixels());
    MoveTwips(ImageSplash, place.ImageSplash.left, place.ImageSplash.top);
    MoveTwips(LabelSplash, place.LabelSplash.left, place.LabelSplash.top);
}

namespace {

// Ends an event loop once its window is exposed; the window paints itself
// on that very event, after the filter has seen it.
class ExposeWatch : public QObject {
public:
    ExposeWatch(QWindow* window, QEventLoop& loop) : window_(window), loop_(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed())
            loop_.quit();
        return false;
    }

private:
    QWindow* window_;
    QEventLoop& loop_;
};

// The window system shows a window a moment after it is asked to, and the
// window paints itself when it is exposed. Waits for that, at most half a
// second, handling events as they come and sleeping in between.
void WaitUntilPainted(QWidget& widget) {
    QWindow* window = widget.windowHandle();
    if (window == nullptr || window->isExposed()) return;
    QEventLoop loop;
    ExposeWatch watch(window, loop);
    window->installEventFilter(&watch);
    QTimer::singleShot(500, &loop, &QEventLoop::quit);
    loop.exec();
    window->removeEventFilter(&watch);
}

}  // namespace

void FormSplash::Show() {
    // Start at the maximized size, so that the first picture the window
    // system shows is the whole splash.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showMaximized();
}

void FormSplash::Form_Load(const std::function<FormLMMain&()>& createMainWindow,
                           const std::function<void()>& whileShowing) {
    PlaceControls();
    Show();
    if (whileShowing) whileShowing();
    // The splash is painted before the main window's controls are made:
    // making them while the window system maps the splash only puts the
    // splash off, and the main window gains nothing by it.
    WaitUntilPainted(*this);
    FormLMMain& mainWindow = createMainWindow();
    mainWindow.Form_Load();
    mainWindow.showMaximized();
    // The splash stays until the main window is on the screen, drawn.
    WaitUntilPainted(mainWindow);
    hide();
}

}  // namespace lumora
