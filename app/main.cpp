// Lumora: a world map lit by the sun, with an almanac for one place.
#include <QApplication>
#include <memory>

#include "app/Controls.h"
#include "app/FormLMMain.h"
#include "app/FormSplash.h"
#include "app/QtServices.h"
#include "app/RenderedMapView.h"
#include "platform/QtClock.h"
#include "platform/Screen.h"
#include "render/StoredPictureDecode.h"

int main(int argc, char* argv[]) {
    using namespace lumora;
    // The stored pictures decode on a thread of their own while Qt starts
    // and the splash shows; the picture store takes them once the splash
    // is up.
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
    // Made once the splash is on the screen: loading the stored pictures
    // is part of the main window's load.
    std::unique_ptr<RenderedMapView> map;
    std::unique_ptr<FormLMMain> mainWindow;

    auto splash = std::make_unique<FormSplash>(screen);
    splash->Form_Load([&]() -> FormLMMain& {
        map = std::make_unique<RenderedMapView>(decoder.Take());
        mainWindow = std::make_unique<FormLMMain>(*state, services, *map);
        return *mainWindow;
    });
    splash.reset();
    return QApplication::exec();
}
