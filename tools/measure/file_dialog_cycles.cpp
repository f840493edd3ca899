// Opens the configuration file dialog for File > Open and cancels it with
// Escape, many times in one process, and prints the resident memory after
// the first cycle and after each count of cycles asked for:
//   build/release/tools/measure/lumora_file_dialog_cycles 150 300 600
// Runs on any Qt platform (QT_QPA_PLATFORM=offscreen, or xcb with DISPLAY);
// the dialog opens over a main window in the current folder. Under
// heaptrack or valgrind --tool=massif it shows where the memory goes.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/QtServices.h"

namespace {

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// One File > Open as the main window gives it, closed by Escape once it is
// on the screen and painted, as a user sees it before pressing the key.
void OpenAndCancel(lumora::QtFileDialog& dialog) {
    QTimer::singleShot(0, [] {
        QWidget* shown = QApplication::activeModalWidget();
        if (!shown) return;
        QElapsedTimer waited;
        waited.start();
        while (!(shown->windowHandle() && shown->windowHandle()->isExposed()) &&
               waited.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        QApplication::processEvents();
        QWidget* target = shown->focusWidget() ? shown->focusWidget() : shown;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        if (shown->isVisible()) shown->close();
    });
    dialog.Filter = "Lumora Files (*.lmf)|*.lmf|All Files (*.*)|*.*";
    dialog.FilterIndex = 1;
    dialog.Flags = lumora::kOfnFileMustExist | lumora::kOfnHideReadOnly;
    dialog.ShowOpen();
    // What the program's event loop does between two commands.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
    if (counts.empty()) counts = {150, 300, 600};

    QMainWindow window;
    window.resize(800, 600);
    window.show();
    window.activateWindow();
    QApplication::processEvents();

    lumora::QtFileDialog dialog;
    std::printf("start: %ld kB\n", ResidentKilobytes());
    OpenAndCancel(dialog);
    const long first = ResidentKilobytes();
    std::printf("after 1 cycle: %ld kB\n", first);
    int done = 1;
    for (const int count : counts) {
        for (; done < count; ++done) OpenAndCancel(dialog);
        const long now = ResidentKilobytes();
        std::printf("after %d cycles: %ld kB (%.1f kB per cycle since the first)\n", count, now,
                    count > 1 ? double(now - first) / (count - 1) : 0.0);
        std::fflush(stdout);
    }
    return 0;
}
