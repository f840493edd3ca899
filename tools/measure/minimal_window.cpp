// The floor Lumora's start-up is measured against: the smallest Qt Widgets
// program with a main window like Lumora's (a menu bar and a label,
// maximized), built with the same compiler and flags. startwatch.c finds it
// by the caption's "Lumora (" and sees it drawn by the same two pixels it
// reads on Lumora's main window: the strip under the menu bar black, the
// middle of the window's right half painted.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Lumora (minimal Qt window)"));
    QPalette black = window.palette();
    black.setColor(QPalette::Window, Qt::black);
    window.setPalette(black);
    window.setAutoFillBackground(true);
    for (const char* title : {"&File", "&Show/Hide", "&Map", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title));
    auto* label = new QLabel(QStringLiteral("A map would be here"));
    QPalette sea = label->palette();
    sea.setColor(QPalette::Window, QColor(0, 119, 225));
    label->setPalette(sea);
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    // Left of the label the window's own black shows, as beside Lumora's map.
    window.setContentsMargins(8, 8, 0, 0);
    window.showMaximized();
    return QApplication::exec();
}
