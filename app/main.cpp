// Lumora: a world map lit by the sun, with an almanac for one place.
#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <memory>

#include "app/Controls.h"
#include "app/FormLMMain.h"
#include "app/FormSplash.h"
#include "app/MainLayout.h"
#include "app/QtServices.h"
#include "app/RenderedMapView.h"
#include "platform/QtClock.h"
#include "platform/Screen.h"
#include "render/PictureResources.h"
#include "render/StoredPictureDecode.h"

int main(int argc, char* argv[]) {
    using namespace lumora;
    // The built-in pictures decode on a thread of their own while Qt starts:
    // the splash takes its picture and the icon when it is made, the
    // picture store the maps when the main window is made.
    StoredPictureDecoder decoder;
    QApplication app(argc, argv);
    // The program ends only through its quit flow, never because the last
    // visible window went away (the dialogs hide the main window).
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutes();

    QtScreen screen;
    QtBeeper beeper;
    QtMessageService messages;
    QtSystemClock clock;
    QtFileDialog fileDialog;
    QtHelpViewer help;
    QtProgramEnd programEnd;
    ShellServices services{screen, beeper, messages, clock, fileDialog, help, programEnd};

    auto state = std::make_unique<SharedState>();
    // Made once the splash is painted (FormSplash::Form_Load).
    std::unique_ptr<RenderedMapView> map;
    std::unique_ptr<FormLMMain> mainWindow;

    // The program's icon, for every window that has none of its own.
    const ShellPictures shellPictures = decoder.TakeShellPictures();
    QApplication::setWindowIcon(shellPictures.Icon.isNull()
                                    ? QIcon(QString::fromLatin1(kIconResource))
                                    : QIcon(QPixmap::fromImage(shellPictures.Icon)));
    auto splash = std::make_unique<FormSplash>(screen, shellPictures.Splash);
    // While the window system maps the splash: the map's size follows from
    // the screen's free area below the menu bar, as the main window's load
    // chooses it, and the decode thread makes the first map pictures ready
    // in memory. The accessibility bridge connects to the desktop's bus
    // first: in a session without a bus that starts a helper process, and
    // the fork marks every page written before it copy-on-write, so pages
    // made ready before it would fault again at their first write.
    const auto readyMapPixels = [&] {
        QAccessible::isActive();
        // A menu bar of one entry is as high as the main window's.
        QMenuBar menuBar;
        menuBar.addMenu(QStringLiteral("&File"));
        auto sized = std::make_unique<SharedState>();
        ChooseSizeClassForArea(*sized, screen.AvailableArea(), menuBar.sizeHint().height());
        decoder.PrepareMapPixels(sized->MapWidth, sized->MapHeight);
    };
    const auto createMainWindow = [&]() -> FormLMMain& {
        map = std::make_unique<RenderedMapView>(decoder.Take());
        mainWindow = std::make_unique<FormLMMain>(*state, services, *map);
        return *mainWindow;
    };
    splash->Form_Load(createMainWindow, readyMapPixels);
    splash.reset();
    return QApplication::exec();
}
