// The test program's one application object, made on first use and kept
// until the process ends (QT_QPA_PLATFORM=offscreen under ctest). Suites
// that draw text need a QGuiApplication (fonts); suites that make widgets
// ask for a QApplication, and may give `prepare`, run once it is made.
// Whatever Qt keeps for the user (its file dialog's folders, widths and
// history) goes to a folder of the tests' own, not to the user's.
#pragma once

#include <QGuiApplication>
#include <QStandardPaths>

namespace lumora::test {

template <typename Application = QGuiApplication>
inline void EnsureGuiApplication(void (*prepare)() = nullptr) {
    if (QCoreApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "lumora-test";
    static char* argv[] = {name, nullptr};
    QStandardPaths::setTestModeEnabled(true);
    static const auto* const app = new Application(argc, argv);
    (void)app;
    if (prepare) prepare();
}

}  // namespace lumora::test
