/*
 * Reads the primary screen of the running Qt application. When there is none, the width is 0 and
 * the area is all zeros.
 */
#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace lumora {

int QtScreen::WidthPixels() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

ScreenArea QtScreen::AvailableArea() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    // availableGeometry leaves out panels and task bars.
    const QRect free = screen->availableGeometry();
    return {free.left(), free.top(), free.width(), free.height()};
}

}  // namespace lumora
