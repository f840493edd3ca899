#include "app/QtServices.h"

#include <QApplication>
#include <QMessageBox>

namespace lumora {

void QtBeeper::Beep() { QApplication::beep(); }

MessageAnswer QtMessageService::Show(const MessageBoxText& box) {
    QMessageBox mb;
    mb.setWindowTitle(QString::fromStdString(box.title));
    // Plain text keeps the double blanks between sentences.
    mb.setTextFormat(Qt::PlainText);
    mb.setText(QString::fromStdString(box.text));
    switch (box.icon) {
        case MessageIcon::None: mb.setIcon(QMessageBox::NoIcon); break;
        case MessageIcon::Exclamation: mb.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Question: mb.setIcon(QMessageBox::Question); break;
    }
    if (box.buttons == MessageButtons::YesNo) {
        mb.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        mb.setDefaultButton(QMessageBox::Yes);
    } else {
        mb.setStandardButtons(QMessageBox::Ok);
    }
    const int answer = mb.exec();
    if (box.buttons == MessageButtons::YesNo)
        return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    return MessageAnswer::Ok;
}

}  // namespace lumora
