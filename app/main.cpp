// Lumora: a world map lit by the sun, with an almanac for one place.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel placeholder(QStringLiteral("Lumora: the main window is not built yet."));
    placeholder.setWindowTitle(QStringLiteral("Lumora"));
    placeholder.resize(480, 120);
    placeholder.show();
    return QApplication::exec();
}
