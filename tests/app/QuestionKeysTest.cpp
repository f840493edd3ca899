// The program's Yes/No questions on the real message boxes: every way out of
// the quit question and of the Save dialog's question before a file is
// replaced, and what each leaves of the files and the settings.

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/FileCommands.h"
#include "app/QtServices.h"
#include "tests/app/ConfigFixtures.h"

namespace lumora::test {
namespace {

using Press = std::function<void(QMessageBox&)>;

// How long a press may take to answer the question: long enough for a
// loaded machine under the sanitizers, and a wait that sees the answer ends
// at once.
constexpr int kAnswerWaitMs = 10000;
// How long a question that must stand after a press is watched.
constexpr int kStandWaitMs = 1000;
// How often a test looks for a question shown.
constexpr int kPollMs = 10;

// A key as the user presses it: to the button that has the focus in the box.
Press Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [key, modifiers](QMessageBox& box) {
        QWidget* focus = box.focusWidget();
        QTest::keyClick(focus ? focus : &box, key, modifiers);
    };
}

Press Click(QMessageBox::StandardButton which) {
    return [which](QMessageBox& box) { QTest::mouseClick(box.button(which), Qt::LeftButton); };
}

// The title bar's close button, or the window manager's close: its request
// reaches the box's window as a close event.
void CloseButton(QMessageBox& box) {
    QCloseEvent close;
    QApplication::sendEvent(box.windowHandle(), &close);
}

enum class Outcome {
    Saved,        // the Save dialog, the settings in the file chosen, remembered
    NothingSaved  // the file as last saved, remembered
};

struct Row {
    const char* name;
    Press press;
    bool stillAsking;  // the question stands after the press
    // For a question that stands: the answer given then.
    Press then;
    Outcome outcome;
};

// What the program and its files are at one moment.
struct Seen {
    bool ended = false;
    int16_t exitDone = kFalse;
    int16_t configSaved = kFalse;
    std::string configFilePath;
    QByteArray startFile;   // the configuration loaded at the start
    QByteArray savedFile;   // the file the Save dialog answers with
    QByteArray startupDat;  // "Startup.dat"
    size_t saveDialogs = 0;
    bool operator==(const Seen&) const = default;
};

// The record of ShowSun, which the change before quitting sets.
constexpr qsizetype kShowSunOffset = 384;

// A configuration file told by its length, its ShowSun record and a
// checksum of the whole.
std::string Told(const QByteArray& file) {
    std::string told = std::to_string(file.size()) + " bytes";
    if (file.size() >= kShowSunOffset + 2)
        told += ", ShowSun " + file.mid(kShowSunOffset, 2).toHex(' ').toStdString();
    return told + ", checksum " + std::to_string(qChecksum(file));
}

void PrintTo(const Seen& s, std::ostream* os) {
    *os << "ended " << s.ended << ", ExitDone " << s.exitDone << ", ConfigSaved " << s.configSaved
        << ", ConfigFilePath " << s.configFilePath << ", start file (" << Told(s.startFile)
        << "), saved file (" << Told(s.savedFile) << "), Startup.dat " << s.startupDat.toStdString()
        << ", save dialogs " << s.saveDialogs;
}

struct Quitting {
    TempWorkDir dir;
    std::string startFile = WriteConfig(dir, "start.lmf");
    std::string savedFile = dir.Path("saved.lmf");
    QByteArray startBytes = ReadBytes(startFile);
    // Where the start-up file of an earlier run pointed.
    QByteArray earlierStartup = StartupBytes(dir.Path("earlier.lmf"));

    std::unique_ptr<SharedState> state = std::make_unique<SharedState>();
    FakeScreen screen;
    FakeBeeper beeper;
    QtMessageService messages;
    FakeClock clock;
    FakeFileDialog fileDialog;
    FakeHelp help;
    FakeProgramEnd programEnd;
    ShellServices services{screen, beeper, messages, clock, fileDialog, help, programEnd};
    // The quit flow needs the caption and the other windows' hiding only.
    FileCommandSteps steps = [] {
        FileCommandSteps ui;
        ui.SetCaption = [](const std::string&) {};
        ui.HideOtherWindows = [] {};
        return ui;
    }();

    Quitting() {
        EnsureApplication();
        WriteBytes(dir.Path("Startup.dat"), earlierStartup);
        SharedState& s = *state;
        ApplyStartupDefaults(s);
        s.ConfigFilePath = startFile;
        s.StartDirectory = dir.Path("");
        // The sun switched on from the menu: unsaved.
        s.ShowSun = kTrue;
        s.ConfigSaved = kFalse;
        fileDialog.answers = {savedFile};
    }

    [[nodiscard]] Seen Now() const {
        return {programEnd.ends > 0,
                state->ExitDone,
                state->ConfigSaved,
                state->ConfigFilePath,
                ReadBytes(startFile),
                ReadBytes(savedFile),
                ReadBytes(dir.Path("Startup.dat")),
                fileDialog.shown.size()};
    }

    // The state after a Yes: the settings in the chosen file, remembered.
    [[nodiscard]] Seen SavedThere() const {
        return {
            true, kTrue, kTrue, savedFile, startBytes, WithTheSunShown(), StartupBytes(savedFile),
            1};
    }
    // The bytes of the settings in force: those of start.lmf, the sun shown.
    [[nodiscard]] QByteArray WithTheSunShown() const {
        QByteArray bytes = startBytes;
        bytes[kShowSunOffset] = '\xFF';
        bytes[kShowSunOffset + 1] = '\xFF';
        return bytes;
    }
    // After a No: nothing written but the start-up file, which names the
    // file loaded at the start.
    [[nodiscard]] Seen NothingSaved() const {
        return {true, kTrue, kFalse, startFile, startBytes, {}, StartupBytes(startFile), 0};
    }
    // While the question stands: nothing has happened yet.
    [[nodiscard]] Seen StillAsking() const {
        return {false, kFalse, kFalse, startFile, startBytes, {}, earlierStartup, 0};
    }
};

const Press kClickYes = Click(QMessageBox::Yes);
const Press kClickNo = Click(QMessageBox::No);
const Press kReturn = Key(Qt::Key_Return);
const Press kEnter = Key(Qt::Key_Enter);
const Press kAltY = Key(Qt::Key_Y, Qt::AltModifier);
const Press kAltN = Key(Qt::Key_N, Qt::AltModifier);
const Press kY = Key(Qt::Key_Y);
const Press kN = Key(Qt::Key_N);
const Press kEscape = Key(Qt::Key_Escape);

// clang-format off
const Row kRows[] = {
    {"Yes clicked",              kClickYes,   false, {},        Outcome::Saved},
    {"No clicked",               kClickNo,    false, {},        Outcome::NothingSaved},
    {"Return: Yes, the default", kReturn,     false, {},        Outcome::Saved},
    {"Enter: Yes, the default",  kEnter,      false, {},        Outcome::Saved},
    {"Alt+Y",                    kAltY,       false, {},        Outcome::Saved},
    {"Alt+N",                    kAltN,       false, {},        Outcome::NothingSaved},
    {"Y",                        kY,          false, {},        Outcome::Saved},
    {"N",                        kN,          false, {},        Outcome::NothingSaved},
    {"Escape, then No",          kEscape,     true,  kClickNo,  Outcome::NothingSaved},
    {"Escape, then Return",      kEscape,     true,  kReturn,   Outcome::Saved},
    {"close button, then Yes",   CloseButton, true,  kClickYes, Outcome::Saved},
    {"close button, then N",     CloseButton, true,  kN,        Outcome::NothingSaved},
};
// clang-format on

TEST(QuestionKeys, EveryWayOutOfTheQuitQuestion) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        Quitting q;
        bool asked = false;
        bool standing = false;
        Seen whileStanding;
        QObject context;
        QTimer::singleShot(0, &context, [&] {
            QPointer<QMessageBox> box =
                qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_FALSE(box.isNull());
            asked = true;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Save Configuration?"));
            EXPECT_EQ(box->text(),
                      QStringLiteral("Present Configuration not saved, do you wish to save it?"));
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            // No close button is offered in the title bar.
            EXPECT_FALSE(box->windowFlags().testFlag(Qt::WindowCloseButtonHint));
            // The keys go to the box as the window in use.
            box->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));
            row.press(*box);
            // A button's access key clicks it as the mouse would, a moment
            // later.
            standing = !QTest::qWaitFor([&] { return box.isNull() || !box->isVisible(); },
                                        row.stillAsking ? kStandWaitMs : kAnswerWaitMs);
            whileStanding = q.Now();
            if (standing && row.then) {
                row.then(*box);
                EXPECT_TRUE(QTest::qWaitFor([&] { return box.isNull() || !box->isVisible(); },
                                            kAnswerWaitMs));
            }
            // A box still standing would keep the test waiting.
            if (!box.isNull() && box->isVisible()) box->button(QMessageBox::No)->click();
        });
        QuitProgram(*q.state, q.services, q.steps);

        EXPECT_TRUE(asked);
        EXPECT_EQ(q.beeper.beeps, 2);
        EXPECT_EQ(standing, row.stillAsking);
        if (row.stillAsking) {
            EXPECT_EQ(whileStanding, q.StillAsking());
        }
        EXPECT_EQ(q.Now(), row.outcome == Outcome::Saved ? q.SavedThere() : q.NothingSaved());
    }
}

// The Save dialog's own question before it replaces a file: its No (Qt's
// default, and its escape button) goes back to the dialog with nothing
// written, so Escape and the close button may answer No there.
struct OverwriteRow {
    const char* name;
    Press press;
    bool replaced;  // Yes: the file holds the settings now
};

// clang-format off
const OverwriteRow kOverwriteRows[] = {
    {"Yes clicked",               kClickYes,   true},
    {"No clicked",                kClickNo,    false},
    {"Return: No, the default",   kReturn,     false},
    {"Alt+Y",                     kAltY,       true},
    {"Alt+N",                     kAltN,       false},
    {"Y",                         kY,          true},
    {"N",                         kN,          false},
    {"Escape: No",                kEscape,     false},
    {"close button: No",          CloseButton, false},
};
// clang-format on

TEST(QuestionKeys, EveryWayOutOfTheQuestionBeforeReplacingAFile) {
    for (const OverwriteRow& row : kOverwriteRows) {
        SCOPED_TRACE(row.name);
        Quitting q;  // the settings changed since start.lmf was written
        QtFileDialog dialogControl;
        ShellServices services{q.screen,      q.beeper, q.messages,  q.clock,
                               dialogControl, q.help,   q.programEnd};
        std::string asked;
        bool dialogAgain = false;
        Seen afterAnswer;
        QObject context;
        QTimer::singleShot(0, &context, [&] {
            QPointer<QFileDialog> dialog =
                qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_FALSE(dialog.isNull());
            auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (nameBox == nullptr) {
                ADD_FAILURE() << "the Save dialog has no name box";
                dialog->reject();
                return;
            }
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            // The question is answered while Return in the name box waits.
            QTimer answerer;
            QObject::connect(&answerer, &QTimer::timeout, [&] {
                QPointer<QMessageBox> box =
                    qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box.isNull()) return;
                answerer.stop();
                asked = box->text().toStdString();
                box->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(box));
                row.press(*box);
                EXPECT_TRUE(QTest::qWaitFor([&] { return box.isNull() || !box->isVisible(); },
                                            kAnswerWaitMs));
                if (!box.isNull() && box->isVisible()) box->button(QMessageBox::No)->click();
            });
            answerer.start(kPollMs);
            QTest::keyClick(nameBox, Qt::Key_Return);
            dialogAgain = !dialog.isNull() && dialog->isVisible();
            afterAnswer = q.Now();
            if (dialogAgain) dialog->reject();
        });
        // Save As offers the file loaded at the start, which exists.
        FileSaveAs(*q.state, services, q.steps);

        EXPECT_EQ(asked, "start.lmf already exists.\nDo you want to replace it?");
        EXPECT_EQ(dialogAgain, !row.replaced);
        const Seen expected{false,
                            kFalse,
                            row.replaced ? kTrue : kFalse,
                            q.startFile,
                            row.replaced ? q.WithTheSunShown() : q.startBytes,
                            {},
                            q.earlierStartup,
                            0};
        // Nothing is written while the dialog is offered again.
        if (dialogAgain) {
            EXPECT_EQ(afterAnswer, expected);
        }
        EXPECT_EQ(q.Now(), expected);
    }
}

}  // namespace
}  // namespace lumora::test
