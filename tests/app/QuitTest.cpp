#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/FormAnimation.h"
#include "app/FormConfigure.h"
#include "tests/app/ConfigFixtures.h"

namespace lumora::test {
namespace {

const char* const kFilter = "Lumora Files (*.lmf)|*.lmf|All Files (*.*)|*.*";

void ExpectQuestion(const FakeMessages& messages) {
    ASSERT_FALSE(messages.shown.empty());
    const MessageBoxText& box = messages.shown[0];
    EXPECT_EQ(box.title, "Save Configuration?");
    EXPECT_EQ(box.text, "Present Configuration not saved, do you wish to save it?");
    EXPECT_EQ(box.icon, MessageIcon::Question);
    EXPECT_EQ(box.buttons, MessageButtons::YesNo);
    EXPECT_EQ(messages.beepsBefore[0], 2);
}

void ExpectSaveDialog(const FileDialogRequest& r, const std::string& fileName) {
    EXPECT_EQ(r.kind, FileDialogKind::Save);
    EXPECT_EQ(r.filter, kFilter);
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.flags, 2054);
    EXPECT_EQ(r.fileName, fileName);
}

TEST(Quit, EveryWayOfQuittingRunsTheFlowOnce) {
    struct Case {
        const char* name;
        void (*quit)(FormLMMain&);
    };
    const Case cases[] = {
        {"menu bar Quit", [](FormLMMain& w) { w.MenuQuit->trigger(); }},
        {"File, Quit", [](FormLMMain& w) { w.MenuFileSubQuit->trigger(); }},
        {"closing the main window", [](FormLMMain& w) { w.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Started r([](SharedState&) {});
        r.w().MenuShowHideSubSun_Click();  // unsaved; the answer is No
        r.w().Configure().show();
        r.w().Animation().show();
        // The start-up file goes where the program started, wherever the
        // working directory is now.
        QTemporaryDir elsewhere;
        QDir::setCurrent(elsewhere.path());
        c.quit(r.w());

        ExpectQuestion(r.messages);
        EXPECT_EQ(r.messages.shown.size(), 1u);
        EXPECT_EQ(r.programEnd.ends, 1);
        EXPECT_EQ(r.s().ExitDone, kTrue);
        EXPECT_EQ(ReadBytes(r.dir.Path("Startup.dat")), StartupBytes(r.startFile));
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
        // Every other window has gone, without running its own closing.
        EXPECT_TRUE(r.w().Configure().isHidden());
        EXPECT_TRUE(r.w().Animation().isHidden());
        // The windows close as the program ends; the main window's closing
        // then finds the quit flow done.
        r.w().close();
        EXPECT_EQ(r.messages.shown.size(), 1u);
        EXPECT_EQ(r.programEnd.ends, 1);
    }
}

TEST(Quit, SavedConfigurationEndsWithoutAQuestion) {
    Started r([](SharedState& c) { c.ShowSun = kTrue; });
    const QByteArray before = ReadBytes(r.startFile);
    r.w().MenuFileSubQuit_Click();
    EXPECT_TRUE(r.messages.shown.empty());
    EXPECT_EQ(r.beeper.beeps, 0);
    EXPECT_TRUE(r.fileDialog.shown.empty());
    EXPECT_EQ(ReadBytes(r.dir.Path("Startup.dat")), StartupBytes(r.startFile));
    EXPECT_EQ(ReadBytes(r.startFile), before);
    EXPECT_EQ(r.programEnd.ends, 1);
}

TEST(Quit, AnswerNoLeavesTheFilesAsLastSaved) {
    struct Case {
        const char* name;
        bool withFile;  // started from a file, else from the defaults
    };
    for (const Case& c : {Case{"started from a file", true}, Case{"started without a file", false}}) {
        SCOPED_TRACE(c.name);
        auto r = c.withFile ? std::make_unique<Started>([](SharedState&) {})
                            : std::make_unique<Started>();
        const QByteArray before = c.withFile ? ReadBytes(r->startFile) : QByteArray();
        r->w().MenuShowHideSubMoon_Click();
        r->w().MenuQuit_Click();
        ExpectQuestion(r->messages);
        EXPECT_TRUE(r->fileDialog.shown.empty());
        EXPECT_EQ(r->programEnd.ends, 1);
        if (c.withFile) {
            EXPECT_EQ(ReadBytes(r->startFile), before);
            EXPECT_EQ(ReadBytes(r->dir.Path("Startup.dat")), StartupBytes(r->startFile));
        } else {
            // The next start finds no file and takes the defaults.
            EXPECT_EQ(ReadBytes(r->dir.Path("Startup.dat")),
                      StartupBytes("Config File not found -- default configuration used"));
        }
    }
}

TEST(Quit, AnswerYesSavesUnderTheChosenNameAndRemembersIt) {
    Started r;
    r.messages.yesNoAnswer = MessageAnswer::Yes;
    // An Open that failed leaves its name in the dialog; the quit's dialog
    // shows that name, not the current file's.
    const std::string bad = r.dir.Path("bad.lmf");
    WriteBytes(bad, QByteArray(10, '\0'));
    r.fileDialog.answers = {bad, std::nullopt};
    r.w().MenuFileSubOpen_Click();
    r.messages.shown.clear();
    r.messages.beepsBefore.clear();
    r.beeper.beeps = 0;

    const std::string file = r.dir.Path("kept.lmf");
    r.fileDialog.answers = {file};
    r.w().MenuQuit_Click();
    ExpectQuestion(r.messages);
    ASSERT_EQ(r.fileDialog.shown.size(), 3u);
    ExpectSaveDialog(r.fileDialog.shown[2], bad);
    EXPECT_EQ(r.s().ConfigFilePath, file);
    EXPECT_EQ(r.s().ConfigSaved, kTrue);
    EXPECT_EQ(ReadConfig(file)->LocationName, "Cleveland, Ohio");
    EXPECT_EQ(ReadBytes(r.dir.Path("Startup.dat")), StartupBytes(file));
    EXPECT_EQ(r.programEnd.ends, 1);
}

TEST(Quit, CancelOfTheSaveDialogEndsAtOnce) {
    Started r([](SharedState&) {});
    const QByteArray startup = ReadBytes(r.dir.Path("Startup.dat"));
    const auto files = r.dir.Listing();
    r.w().MenuShowHideSubSun_Click();
    r.messages.yesNoAnswer = MessageAnswer::Yes;
    r.w().MenuQuit_Click();
    EXPECT_EQ(r.fileDialog.shown.size(), 1u);
    EXPECT_EQ(r.messages.shown.size(), 1u);
    EXPECT_EQ(r.programEnd.ends, 1);
    EXPECT_EQ(r.s().ExitDone, kTrue);
    EXPECT_EQ(r.dir.Listing(), files);
    EXPECT_EQ(ReadBytes(r.dir.Path("Startup.dat")), startup);
}

TEST(Quit, FailureIsToldAndTheSaveDialogOfferedAgain) {
    struct Case {
        const char* name;
        MessageAnswer answer;
        bool longName;             // a location name of 47 characters
        bool startDirectoryGone;   // the start-up file cannot be written
        std::vector<const char*> choices;  // in the working directory; then Cancel
        int dialogs;
        const char* saved;         // the file Startup.dat names at the end, or nullptr
    };
    const Case cases[] = {
        {"configuration cannot be written", MessageAnswer::Yes, true, false, {"a.lmf"}, 2, nullptr},
        {"folder missing, then a good name", MessageAnswer::Yes, false, false,
         {"missing/a.lmf", "a.lmf"}, 2, "a.lmf"},
        {"start-up file cannot be written after No", MessageAnswer::No, false, true, {}, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Started r;
        const QByteArray startup = ReadBytes(r.dir.Path("Startup.dat"));
        r.messages.yesNoAnswer = c.answer;
        if (c.longName) r.s().LocationName = std::string(47, 'x');
        if (c.startDirectoryGone) r.s().StartDirectory = r.dir.Path("gone");
        for (const char* choice : c.choices) r.fileDialog.answers.push_back(r.dir.Path(choice));
        r.w().MenuQuit_Click();

        ASSERT_EQ(r.messages.shown.size(), 2u);
        const MessageBoxText& box = r.messages.shown[1];
        EXPECT_EQ(box.title, "Save File Error");
        EXPECT_EQ(box.text, "Error - Invalid Filename.");
        EXPECT_EQ(box.icon, MessageIcon::Exclamation);
        EXPECT_EQ(box.buttons, MessageButtons::Ok);
        EXPECT_EQ(r.messages.beepsBefore[1], 4);
        EXPECT_EQ(static_cast<int>(r.fileDialog.shown.size()), c.dialogs);
        EXPECT_EQ(r.programEnd.ends, 1);
        if (c.saved) {
            EXPECT_EQ(ReadBytes(r.dir.Path("Startup.dat")), StartupBytes(r.dir.Path(c.saved)));
        } else {
            EXPECT_EQ(ReadBytes(r.dir.Path("Startup.dat")), startup);
        }
    }
}

}  // namespace
}  // namespace lumora::test
