// The Qt file dialog driven with real keys: the name typed in the name box
// is the name the caller gets, and the Open or Save button says so.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/QtServices.h"
#include "tests/app/ShellFakes.h"

namespace lumora::test {
namespace {

constexpr int32_t kOpenFlags = 4100;  // the file must exist, no read-only box
constexpr int32_t kSaveFlags = 2054;  // the folder must exist, ask before overwriting

// What the user saw and what the control held after one use of the dialog.
struct DialogUse {
    bool buttonEnabled = false;          // the Open or Save button, after typing
    std::vector<std::string> selected;   // the files marked in the list, after typing
    std::vector<std::string> questions;  // the texts of the boxes it asked, each answered Yes
    std::optional<std::string> chosen;   // the name taken, nothing when the dialog gave none
};

// Types into the name box of a shown dialog as a user does, then presses
// Enter; message boxes the dialog asks are answered Yes (or OK).
void TypeAndPressEnter(QFileDialog& dialog, FileDialogKind kind, const char* typed,
                       DialogUse& use) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(list, nullptr);
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    name->setFocus();
    ASSERT_TRUE(name->hasFocus());
    name->selectAll();
    QTest::keyClicks(name, QString::fromUtf8(typed));

    QPushButton* ok = buttons->button(kind == FileDialogKind::Open ? QDialogButtonBox::Open
                                                                   : QDialogButtonBox::Save);
    ASSERT_NE(ok, nullptr);
    use.buttonEnabled = ok->isEnabled();
    for (const QModelIndex& row : list->selectionModel()->selectedRows())
        use.selected.push_back(row.data().toString().toStdString());

    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&use] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        use.questions.push_back(box->text().toStdString());
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        (yes ? yes : box->defaultButton())->click();
    });
    answerer.start(10);
    QTest::keyClick(name, Qt::Key_Return);
}

// Shows the control's dialog on the name `start`, types into it, then
// Enter. A dialog still open after that (the name refused) is cancelled.
DialogUse UseDialog(QtFileDialog& control, FileDialogKind kind, const std::string& start,
                    const char* typed) {
    DialogUse use;
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QFileDialog*>(shown);
        if (dialog) {
            TypeAndPressEnter(*dialog, kind, typed, use);
        } else {
            ADD_FAILURE() << "no file dialog shown";
        }
        if (shown && shown->isVisible()) shown->close();
    });
    control.Filter = "Lumora Files (*.lmf)|*.lmf|All Files (*.*)|*.*";
    control.FilterIndex = 1;
    control.Flags = kind == FileDialogKind::Open ? kOpenFlags : kSaveFlags;
    control.FileName = start;
    const bool taken = kind == FileDialogKind::Open ? control.ShowOpen() : control.ShowSave();
    if (taken) use.chosen = control.FileName;
    return use;
}

TEST(QtFileDialogKeys, TheNameTypedIsTheNameChosen) {
    EnsureApplication();
    const auto replace = [](const char* name) {
        return std::string(name) + " already exists.\nDo you want to replace it?";
    };
    const auto notFound = [](const char* name) {
        return std::string(name) + "\nFile not found.\nPlease verify the correct file name was given.";
    };
    using Names = std::vector<std::string>;
    struct Row {
        const char* what;
        FileDialogKind kind;
        Names files;  // in the folder before the dialog shows
        const char* typed;
        bool buttonEnabled;
        Names selected;
        Names questions;     // "%1" stands for the folder, with its '/'
        const char* chosen;  // in the folder; nullptr for no choice
    };
    const auto Save = FileDialogKind::Save;
    const auto Open = FileDialogKind::Open;
    const Row rows[] = {
        {"save, a name with a double quote", Save, {}, "we\"ird.lmf", true, {}, {},
         "we\"ird.lmf"},
        {"save, the quoted name beside the file its tail names", Save, {"ird.lmf"},
         "we\"ird.lmf", true, {}, {}, "we\"ird.lmf"},
        {"save over a name with a double quote asks first", Save, {"we\"ird.lmf", "ird.lmf"},
         "we\"ird.lmf", true, {"we\"ird.lmf"}, {replace("we\"ird.lmf")}, "we\"ird.lmf"},
        {"save, what reads as a list of two files is one name", Save, {"a.lmf", "b.lmf"},
         "\"a.lmf\" \"b.lmf\"", true, {}, {}, "\"a.lmf\" \"b.lmf\""},
        {"save, a name that ends in a double quote", Save, {"ird.lmf"}, "24\"", true, {}, {},
         "24\""},
        {"save, a plain name", Save, {"ird.lmf"}, "plain.lmf", true, {}, {}, "plain.lmf"},
        {"save over a plain name asks first", Save, {"old.lmf"}, "old.lmf", true, {"old.lmf"},
         {replace("old.lmf")}, "old.lmf"},
        {"save into a folder that is not there", Save, {}, "gone/we\"ird.lmf", true, {},
         {"%1gone\nThe folder does not exist. Check the folder name and try again."}, nullptr},
        {"open a name with a double quote", Open, {"we\"ird.lmf", "ird.lmf"}, "we\"ird.lmf",
         true, {"we\"ird.lmf"}, {}, "we\"ird.lmf"},
        {"open, a quoted name that is not there", Open, {"ird.lmf"}, "we\"ird.lmf", false, {},
         {notFound("we\"ird.lmf")}, nullptr},
        {"open a plain name", Open, {"old.lmf"}, "old.lmf", true, {"old.lmf"}, {}, "old.lmf"},
        {"open, a plain name that is not there", Open, {"old.lmf"}, "new.lmf", false, {},
         {notFound("new.lmf")}, nullptr},
    };

    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TempWorkDir dir;
        for (const std::string& file : row.files) {
            QFile f(QString::fromStdString(dir.Path(file)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        QtFileDialog control;
        const DialogUse use =
            UseDialog(control, row.kind, dir.Path("start.lmf"), row.typed);
        EXPECT_EQ(use.buttonEnabled, row.buttonEnabled);
        EXPECT_EQ(use.selected, row.selected);
        Names questions;
        for (const std::string& q : row.questions)
            questions.push_back(QString::fromStdString(q)
                                    .replace(QStringLiteral("%1"), QString::fromStdString(dir.Path("")))
                                    .toStdString());
        EXPECT_EQ(use.questions, questions);
        EXPECT_EQ(use.chosen, row.chosen ? std::optional(dir.Path(row.chosen)) : std::nullopt);
        // A dialog that gave nothing leaves the control's name as it was.
        if (!row.chosen) {
            EXPECT_EQ(control.FileName, dir.Path("start.lmf"));
        }
    }
}

}  // namespace
}  // namespace lumora::test
