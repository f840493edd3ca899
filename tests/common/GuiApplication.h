// Text drawing needs a QGuiApplication (fonts). Tests and benchmarks that
// draw text call EnsureGuiApplication() first; the application lives until
// the process ends (QT_QPA_PLATFORM=offscreen under ctest).
#pragma once

#include <QGuiApplication>

namespace lumora::test {

inline void EnsureGuiApplication() {
    if (QGuiApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "lumora-test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

}  // namespace lumora::test
