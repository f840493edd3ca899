// The Qt file dialog driven with real keys: the name typed in the name box
// is the name the caller gets, and the Open or Save button says so; one
// dialog serves every use of the control.
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <memory>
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
    const QFileDialog* dialog = nullptr;  // the dialog shown
    std::string shownName;                // in the name box when it showed
    const QPushButton* button = nullptr;  // its Open or Save button
    bool buttonEnabled = false;           // that button, after typing
    std::vector<std::string> selected;    // the files marked in the list, after typing
    std::vector<std::string> questions;   // the texts of the boxes it asked, each answered Yes
    std::optional<std::string> chosen;    // the name taken, nothing when the dialog gave none
};

// How the name reaches the name box: typed key by key, or pasted with
// Ctrl+V, as a user gives a name of thousands of characters.
enum class Entry { kTyped, kPasted };

// Types into the name box of a shown dialog as a user does, then presses
// `last` (Enter or Escape); message boxes the dialog asks are answered Yes
// (or OK).
void TypeAndPress(QFileDialog& dialog, FileDialogKind kind, const char* typed, Qt::Key last,
                  Entry entry, DialogUse& use) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(list, nullptr);
    use.dialog = &dialog;
    use.shownName = name->text().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    name->setFocus();
    ASSERT_TRUE(name->hasFocus());
    name->selectAll();
    if (entry == Entry::kPasted) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(typed));
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    }
    // A key with a character beyond ASCII sends its text, as a keyboard
    // laid out for it does.
    for (const QChar c : entry == Entry::kTyped ? QString::fromUtf8(typed) : QString()) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(name, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    QPushButton* ok = buttons->button(kind == FileDialogKind::Open ? QDialogButtonBox::Open
                                                                   : QDialogButtonBox::Save);
    ASSERT_NE(ok, nullptr);
    use.button = ok;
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
    QTest::keyClick(name, last);
}

// Shows the control's dialog on the name `start`, types into it, then
// presses `last`. A dialog still open after that (the name refused) is
// cancelled.
DialogUse UseDialog(QtFileDialog& control, FileDialogKind kind, const std::string& start,
                    const char* typed, Qt::Key last = Qt::Key_Return, Entry entry = Entry::kTyped) {
    DialogUse use;
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QFileDialog*>(shown);
        if (dialog) {
            TypeAndPress(*dialog, kind, typed, last, entry, use);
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
        return std::string(name) +
               "\nFile not found.\nPlease verify the correct file name was given.";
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
    // clang-format off
    const Row rows[] = {
        {"save, a name with a double quote", Save, {}, "we\"ird.lmf", true, {}, {},
         "we\"ird.lmf"},
        {"save, the quoted name beside the file its tail names", Save, {"ird.lmf"},
         "we\"ird.lmf", true, {}, {}, "we\"ird.lmf"},
        {"save over a name with a double quote asks first", Save, {"we\"ird.lmf", "ird.lmf"},
         "we\"ird.lmf", true, {"we\"ird.lmf"}, {replace("we\"ird.lmf")}, "we\"ird.lmf"},
        {"save, what reads as a list of two files is one name", Save, {"a.lmf", "b.lmf"},
         R"("a.lmf" "b.lmf")", true, {}, {}, R"("a.lmf" "b.lmf")"},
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
    // clang-format on

    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TempWorkDir dir;
        for (const std::string& file : row.files) {
            QFile f(QString::fromStdString(dir.Path(file)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        QtFileDialog control;
        const DialogUse use = UseDialog(control, row.kind, dir.Path("start.lmf"), row.typed);
        EXPECT_EQ(use.buttonEnabled, row.buttonEnabled);
        EXPECT_EQ(use.selected, row.selected);
        const QString folder = QString::fromStdString(dir.Path(""));
        Names questions;
        for (const std::string& q : row.questions) {
            questions.push_back(
                QString::fromStdString(q).replace(QStringLiteral("%1"), folder).toStdString());
        }
        EXPECT_EQ(use.questions, questions);
        EXPECT_EQ(use.chosen, row.chosen ? std::optional(dir.Path(row.chosen)) : std::nullopt);
        // A dialog that gave nothing leaves the control's name as it was.
        if (!row.chosen) {
            EXPECT_EQ(control.FileName, dir.Path("start.lmf"));
        }
    }
}

// A name the system cannot take for its length (a path of PATH_MAX bytes or
// more, 4096, or a name of more than NAME_MAX, 255) is refused with a
// message that says so, in Open and in Save, also where its folders exist:
// the path or the name, its start and its end where it is long, then the
// reason. The longest the system takes is chosen.
TEST(QtFileDialogKeys, ANameTooLongForTheSystemIsRefusedAsSuch) {
    EnsureApplication();
    const auto Save = FileDialogKind::Save;
    const auto Open = FileDialogKind::Open;
    struct Row {
        const char* what;
        FileDialogKind kind;
        std::size_t pathBytes;   // the whole path typed, in bytes (0: a name alone)
        std::size_t nameBytes;   // the name typed, in bytes (with a path: none)
        const char* reason;      // the sentence after the line break; nullptr: chosen
        std::string unit = "n";  // the name is made of it
    };
    // clang-format off
    const Row rows[] = {
        {"save, a path of about 4,200 bytes in folders that exist", Save, 4200, 0,
         "The path is too long."},
        {"open, a path of about 4,200 bytes in folders that exist", Open, 4200, 0,
         "The path is too long."},
        {"save, a path of 4096 bytes", Save, 4096, 0, "The path is too long."},
        {"save, a path of 4095 bytes, the longest", Save, 4095, 0, nullptr},
        {"save, a name of 256 bytes", Save, 0, 256, "The name is too long."},
        {"open, a name of 256 bytes", Open, 0, 256, "The name is too long."},
        {"save, a name of 255 bytes, the longest", Save, 0, 255, nullptr},
        {"save, a name of 128 characters of two bytes each", Save, 0, 256,
         "The name is too long.", "\xC3\xBC"},
        {"save, a name of 127 characters of two bytes and one of one", Save, 0, 255, nullptr,
         "\xC3\xBC"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TempWorkDir dir;
        // Names of 200 bytes for the folders, made, then the file's name.
        std::string typed;
        std::string tooLong;  // what the message names
        if (row.pathBytes > 0) {
            const std::size_t start = dir.Path("").size();
            while (start + typed.size() + 255 < row.pathBytes) {
                typed += std::string(200, 'd') + "/";
                ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir.Path(typed))));
            }
            typed += std::string(row.pathBytes - start - typed.size(), 'n');
            ASSERT_EQ(dir.Path(typed).size(), row.pathBytes);
            tooLong = dir.Path(typed);
        } else {
            while (typed.size() + row.unit.size() <= row.nameBytes) typed += row.unit;
            typed += std::string(row.nameBytes - typed.size(), 'n');
            tooLong = typed;
        }
        QtFileDialog control;
        // Thousands of characters are pasted, a name is typed.
        const DialogUse use =
            UseDialog(control, row.kind, dir.Path("start.lmf"), typed.c_str(), Qt::Key_Return,
                      row.pathBytes > 0 ? Entry::kPasted : Entry::kTyped);
        if (!row.reason) {
            EXPECT_TRUE(use.questions.empty());
            EXPECT_EQ(use.chosen, dir.Path(typed));
            continue;
        }
        EXPECT_EQ(use.chosen, std::nullopt);
        const QStringList lines =
            QString::fromStdString(use.questions.empty() ? "" : use.questions[0])
                .split(QLatin1Char('\n'));
        EXPECT_EQ(use.questions.size(), 1u);
        if (lines.size() != 2) {
            ADD_FAILURE() << "not one name and one reason: "
                          << lines.join(QLatin1Char('|')).left(200).toStdString();
            continue;
        }
        EXPECT_EQ(lines[1].toStdString(), row.reason);
        // The first line tells the name by its start and its end, short
        // enough to be read.
        const QString named = QString::fromStdString(tooLong);
        EXPECT_TRUE(lines[0].startsWith(named.left(16))) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].endsWith(named.right(16))) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(QChar(0x2026))) << lines[0].toStdString();
        EXPECT_LE(lines[0].size(), 80);
    }
}

// The control is one dialog for its whole life, as the program's one file
// dialog control is: each use starts from the control's settings alone,
// whatever the last use left in the dialog.
TEST(QtFileDialogKeys, OneDialogServesEveryUse) {
    EnsureApplication();
    TempWorkDir dir;
    for (const char* file : {"old.lmf", "ird.lmf"}) {
        QFile f(QString::fromStdString(dir.Path(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto window = std::make_unique<QWidget>();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    QtFileDialog control;
    const DialogUse saved =
        UseDialog(control, FileDialogKind::Save, dir.Path("a.lmf"), "we\"ird.lmf");
    EXPECT_EQ(saved.chosen, dir.Path("we\"ird.lmf"));
    EXPECT_EQ(saved.shownName, "a.lmf");
    EXPECT_EQ(saved.dialog->parentWidget(), window.get());

    // Open, with no name: the box is empty, the Open button follows Open.
    const DialogUse opened = UseDialog(control, FileDialogKind::Open, "", "ird.lmf");
    EXPECT_EQ(opened.dialog, saved.dialog);
    EXPECT_EQ(opened.shownName, "");
    EXPECT_TRUE(opened.buttonEnabled);
    EXPECT_EQ(opened.chosen, dir.Path("ird.lmf"));

    // A name typed and cancelled is gone next time; the control's name shows.
    // The buttons stay while the kind of dialog stays.
    const DialogUse cancelled =
        UseDialog(control, FileDialogKind::Open, dir.Path("old.lmf"), "typed.lmf", Qt::Key_Escape);
    EXPECT_EQ(cancelled.dialog, saved.dialog);
    EXPECT_EQ(cancelled.button, opened.button);
    EXPECT_EQ(cancelled.chosen, std::nullopt);
    EXPECT_EQ(control.FileName, dir.Path("old.lmf"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const DialogUse again = UseDialog(control, FileDialogKind::Open, control.FileName, "ird.lmf");
    EXPECT_EQ(again.shownName, "old.lmf");
    EXPECT_EQ(again.chosen, dir.Path("ird.lmf"));

    // The window it was shown over goes, and the dialog with it; the next
    // use makes another.
    ASSERT_EQ(again.dialog->parentWidget(), window.get());
    window.reset();
    const DialogUse afterWindow =
        UseDialog(control, FileDialogKind::Save, dir.Path("b.lmf"), "c.lmf");
    EXPECT_EQ(afterWindow.shownName, "b.lmf");
    EXPECT_EQ(afterWindow.chosen, dir.Path("c.lmf"));
}

// The icon before the title of the name column, as the column titles take it
// at each paint: the key of the pixmap they draw.
qint64 NameTitleIconKey(const QAbstractItemModel& model) {
    const QVariant data = model.headerData(0, Qt::Horizontal, Qt::DecorationRole);
    auto icon = qvariant_cast<QIcon>(data);
    if (icon.isNull()) icon = QIcon(qvariant_cast<QPixmap>(data));
    return icon.pixmap(icon.actualSize(QSize(16, 16))).cacheKey();
}

// Every paint of the column titles takes the one icon, so that the pixmaps
// Qt caches for it are found again rather than added anew.
TEST(QtFileDialogKeys, TheColumnTitlesKeepOneIcon) {
    EnsureApplication();
    TempWorkDir dir;
    QtFileDialog control;
    const QAbstractItemModel* titles = nullptr;
    QTimer::singleShot(0, [&titles] {
        QWidget* shown = QApplication::activeModalWidget();
        if (!shown) return;
        if (auto* details = shown->findChild<QTreeView*>(QStringLiteral("treeView")))
            titles = details->header()->model();
        shown->close();
    });
    control.Flags = kOpenFlags;
    control.FileName = dir.Path("a.lmf");
    EXPECT_FALSE(control.ShowOpen());
    ASSERT_NE(titles, nullptr);
    const qint64 first = NameTitleIconKey(*titles);
    EXPECT_NE(first, 0);
    EXPECT_EQ(NameTitleIconKey(*titles), first);
}

// The side bar of places shows its entries whole ("Computer" and the home
// folder), also where Qt's remembered width, kept for the user across
// programs, would start it narrower.
TEST(QtFileDialogKeys, ThePlacesShowWhole) {
    EnsureApplication();
    TempWorkDir dir;
    QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
        .setValue(QStringLiteral("FileDialog/sidebarWidth"), 40);
    QtFileDialog control;
    int shownWidth = -1;
    int longestEntry = 0;
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        if (!shown) return;
        if (auto* places = shown->findChild<QListView*>(QStringLiteral("sidebar"))) {
            shownWidth = places->viewport()->width();
            longestEntry = places->sizeHintForColumn(0);
        }
        shown->close();
    });
    control.Flags = kOpenFlags;
    control.FileName = dir.Path("a.lmf");
    EXPECT_FALSE(control.ShowOpen());
    EXPECT_GT(longestEntry, 0);
    EXPECT_GE(shownWidth, longestEntry);
}

}  // namespace
}  // namespace lumora::test
