#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace lumora {

int QtScreen::WidthPixels() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

}  // namespace lumora
