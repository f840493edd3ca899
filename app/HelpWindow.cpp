#include "app/HelpWindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "resources/Help.h"

namespace lumora {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FormHelp"));
    setWindowTitle(QStringLiteral("Lumora Help"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));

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
    resize(640, 600);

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

}  // namespace lumora
