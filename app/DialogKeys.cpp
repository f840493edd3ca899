#include "app/DialogKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace lumora {

namespace {

// Sees the keys that no control of the dialog took: Qt hands a key the
// focused control ignores on to its parents, up to the window.
class DialogKeyFilter final : public QObject {
public:
    DialogKeyFilter(QWidget* dialog, QPushButton* ok, QPushButton* cancel)
        : QObject(dialog), dialog_(dialog), ok_(ok), cancel_(cancel) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != dialog_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only the plain keys: Alt+Return and the like are not OK.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods != Qt::NoModifier) return false;
        QPushButton* button = nullptr;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) button = ok_;
        if (key->key() == Qt::Key_Escape) button = cancel_;
        if (!button || !button->isVisible() || !button->isEnabled()) return false;
        button->click();
        return true;
    }

private:
    QWidget* dialog_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

// Makes the chosen option of a pair its Tab stop and the other none. (Every
// pair of the dialogs starts with one option chosen.)
void SetOptionTabStop(QRadioButton* option) {
    const int policy = option->focusPolicy();
    option->setFocusPolicy(static_cast<Qt::FocusPolicy>(
        option->isChecked() ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
}

}  // namespace

void GiveDialogKeys(QWidget* dialog, QPushButton* ok, QPushButton* cancel) {
    dialog->installEventFilter(new DialogKeyFilter(dialog, ok, cancel));
    // A focused button presses itself on Return, as in every dialog.
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) b->setAutoDefault(true);
    ok->setDefault(true);
    // Left alone, every option would be a Tab stop until the pair had once
    // held the focus, so Tab could land on the option not chosen.
    for (QRadioButton* option : dialog->findChildren<QRadioButton*>()) {
        QObject::connect(option, &QRadioButton::toggled, option,
                         [option] { SetOptionTabStop(option); });
        SetOptionTabStop(option);
    }
}

void SetFocusOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* w : controls) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void FocusForRetyping(QLineEdit* box) {
    box->setFocus();
    box->selectAll();
}

}  // namespace lumora
