/*
 * Tests where the help window opens and how it closes. Each case gives a fake screen a free area,
 * shows the built-in help as a forced file, and checks the window's inside size against the table.
 * It also checks that the window plus an 8 by 36 frame fits in the free area and is centred there
 * within a pixel. A second test presses Escape in the text browser, then shows help again through
 * the same viewer.
 */
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "app/HelpWindow.h"
#include "app/QtServices.h"
#include "tests/app/ShellFakes.h"

namespace lumora::test {
namespace {

struct FreeCase {
    const char* name;
    ScreenArea free;
    QSize size;  // the window's inside, without its frame
};

// The designed 640 by 600 where it fits with a frame of 8 by 36; smaller
// where it does not.
const FreeCase kFree[] = {
    {"class_0_640x480_task_bar_40", {0, 0, 640, 440}, {632, 404}},
    {"class_0_640x480_panel_on_top_24", {0, 24, 640, 456}, {632, 420}},
    {"class_1_800x600_task_bar_40", {0, 0, 800, 560}, {640, 524}},
    {"class_2_1024x768_task_bar_40", {0, 0, 1024, 728}, {640, 600}},
    {"class_2_1366x768_dock_on_the_left_64", {64, 0, 1302, 768}, {640, 600}},
    {"class_3_1280x1024", {0, 0, 1280, 1024}, {640, 600}},
};

// Lets gtest print a failing case by its name.
void PrintTo(const FreeCase& c, std::ostream* os) { *os << c.name; }

class HelpWindowOnScreen : public ::testing::TestWithParam<FreeCase> {};

TEST_P(HelpWindowOnScreen, OpensInsideTheFreeArea) {
    EnsureApplication();
    const FreeCase& c = GetParam();
    FakeScreen screen;
    screen.available = c.free;
    QtHelpViewer viewer(screen);
    ASSERT_TRUE(viewer.ShowHelp(kBuiltInHelpName, kHelpForceFile));
    const HelpWindow& w = *viewer.Window();
    const QRect free(c.free.left, c.free.top, c.free.width, c.free.height);
    EXPECT_EQ(w.size(), c.size);
    // Inside, frame included where the platform draws one; centred.
    const QRect outer(w.pos(), w.size() + QSize(8, 36));
    EXPECT_TRUE(free.contains(outer))
        << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
    // The gap on each side may differ by one pixel, since an odd leftover cannot be split evenly.
    EXPECT_LE(std::abs((outer.left() - free.left()) - (free.right() - outer.right())), 1);
    EXPECT_LE(std::abs((outer.top() - free.top()) - (free.bottom() - outer.bottom())), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, HelpWindowOnScreen, ::testing::ValuesIn(kFree),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HelpWindow, EscapeClosesIt) {
    EnsureApplication();
    FakeScreen screen;
    QtHelpViewer viewer(screen);
    ASSERT_TRUE(viewer.ShowHelp(kBuiltInHelpName, kHelpForceFile));
    HelpWindow& w = *viewer.Window();
    ASSERT_TRUE(w.isVisible());
    // The key goes to the text browser, so Escape has to reach the window from inside it.
    QTest::keyClick(w.TextHelp, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    // And it opens again, at its contents.
    ASSERT_TRUE(viewer.ShowHelp(kBuiltInHelpName, kHelpForceFile));
    EXPECT_TRUE(w.isVisible());
    w.hide();
}

}  // namespace
}  // namespace lumora::test
