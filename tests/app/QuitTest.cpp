#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/FormAnimation.h"
#include "app/FormConfigure.h"
#include "tests/app/ConfigFixtures.h"

namespace lumora::test {
namespace {

void ExpectQuestion(const FakeMessages& messages) {
    ASSERT_FALSE(messages.shown.empty());
    const MessageBoxText& box = messages.shown[0];
    EXPECT_EQ(box.title, "Save Configuration?");
    EXPECT_EQ(box.text, "Present Configuration not saved, do you wish to save it?");
    EXPECT_EQ(box.icon, MessageIcon::Question);
    EXPECT_EQ(box.buttons, MessageButtons::YesNo);
    EXPECT_EQ(messages.beepsBefore[0], 2);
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

}  // namespace
}  // namespace lumora::test
