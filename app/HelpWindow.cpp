#include "app/HelpWindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Screen.h"
#include "render/PictureResources.h"
#include "resources/Help.h"

namespace lumora {

namespace {

constexpr int kDesignedWidth = 640;
constexpr int kDesignedHeight = 600;
// Room for the window manager's frame around the window: a title bar and
// thin borders. The frame is known only once the window has been shown.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 36;

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FormHelp"));
    setWindowTitle(QStringLiteral("Lumora Help"));
    setWindowIcon(QIcon(QString::fromLatin1(kIconResource)));

    CmdHelpContents = new QPushButton(QStringLiteral("&Contents"), this);
    CmdHelpContents->setObjectName(QStringLiteral("CmdHelpContents"));
    CmdHelpBack = new QPushButton(QStringLiteral("&Back"), this);
    CmdHelpBack->setObjectName(QStringLiteral("CmdHelpBack"));
    CmdHelpBack->setEnabled(false);

    TextHelp = new QTextBrowser(this);
    TextHelp->setObjectName(QStringLiteral("TextHelp"));
    TextHelp->setOpenLinks(true);
    TextHelp->setOpenExternalLinks(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CmdHelpContents);
    buttons->addWidget(CmdHelpBack);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(TextHelp);
    resize(kDesignedWidth, kDesignedHeight);

    connect(CmdHelpContents, &QPushButton::clicked, this, [this] { ShowContents(); });
    connect(CmdHelpBack, &QPushButton::clicked, TextHelp, &QTextBrowser::backward);
    connect(TextHelp, &QTextBrowser::backwardAvailable, CmdHelpBack, &QPushButton::setEnabled);
}

bool HelpWindow::ShowContents() {
    InitBuiltInHelp();
    const QUrl source(QString::fromLatin1(kBuiltInHelpSource));
    if (!QFile::exists(QLatin1Char(':') + source.path())) return false;
    // Through the history, so that Back returns to the topic read before.
    if (TextHelp->source() != source) TextHelp->setSource(source);
    TextHelp->verticalScrollBar()->setValue(0);
    show();
    raise();
    activateWindow();
    return true;
}

void HelpWindow::PlaceOn(const ScreenArea& free) {
    // A frame already drawn tells its own size.
    const bool framed = isVisible() && frameGeometry().size() != size();
    const int frameWidth = framed ? frameGeometry().width() - width() : kFrameWidth;
    const int frameHeight = framed ? frameGeometry().height() - height() : kFrameHeight;
    const int w = std::max(1, std::min(kDesignedWidth, free.width - frameWidth));
    const int h = std::max(1, std::min(kDesignedHeight, free.height - frameHeight));
    resize(w, h);
    // The position of a window is that of its frame.
    move(free.left + std::max(0, (free.width - w - frameWidth) / 2),
         free.top + std::max(0, (free.height - h - frameHeight) / 2));
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace lumora
