#include <QGroupBox>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "app/FormAbout.h"
#include "app/MainLayout.h"
#include "app/MapPictureWidget.h"
#include "tests/app/ShellFakes.h"
#include "tests/common/ExpectNear.h"

namespace lumora::test {
namespace {

// From the strip's top to the panel's lower edge: map top + 1.01 map
// picture heights + panel height, by hand from the class tables:
//   0: 20 + 1.01 * 288 +  95 = 405.88
//   1: 20 + 1.01 * 384 + 122 = 529.84
//   2: 20 + 1.01 * 514 + 148 = 687.14
//   3: 32 + 1.01 * 644 + 196 = 878.44
TEST(SizeClass, StripHeightRunsFromTheDateBarsToThePanelsLowerEdge) {
    const double expected[4] = {405.88, 529.84, 687.14, 878.44};
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR17(StripHeightOfClass(c), expected[c], 1e-3) << "class " << c;
}

struct ScreenCase {
    const char* name;
    int width, height;  // the free area, logical pixels
    int sizeClass;
    int mapWidth, mapHeight;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

// A menu bar of 22 pixels; the strip gets the rest of the free height.
constexpr int kMenuBar = 22;

const ScreenCase kScreens[] = {
    // Wide and short: the width alone would give the largest class.
    {"laptop_1366x768", 1366, 768, 2, 956, 510},
    {"laptop_1366x768_task_bar_40", 1366, 728, 2, 956, 510},
    {"wide_1280x800", 1280, 800, 2, 956, 510},
    {"retina_2560x1600_at_200_percent", 1280, 800, 2, 956, 510},
    {"wide_1440x900", 1440, 900, 2, 956, 510},
    {"wide_1600x900_task_bar_40", 1600, 860, 2, 956, 510},
    {"netbook_1024x600", 1024, 600, 1, 740, 380},
    {"netbook_1024x600_task_bar_40", 1024, 560, 1, 740, 380},
    {"short_1024x500", 1024, 500, 0, 580, 284},
    {"nothing_fits_800x300", 800, 300, 0, 580, 284},
    // Tall enough: the width's range decides, 4:3 and 5:4 keep their class.
    {"full_hd_1920x1080", 1920, 1080, 3, 1182, 640},
    {"full_hd_1920x1080_task_bar_40", 1920, 1040, 3, 1182, 640},
    {"five_four_1280x1024", 1280, 1024, 3, 1182, 640},
    {"five_four_1280x1024_task_bar_40", 1280, 984, 3, 1182, 640},
    {"four_three_1280x960_task_bar_40", 1280, 920, 3, 1182, 640},
    {"four_three_1024x768", 1024, 768, 2, 956, 510},
    {"four_three_1024x768_task_bar_40", 1024, 728, 2, 956, 510},
    {"four_three_800x600_task_bar_40", 800, 560, 1, 740, 380},
    {"four_three_640x480_task_bar_40", 640, 440, 0, 580, 284},
    {"just_tall_enough_for_1280", 1280, 901, 3, 1182, 640},  // 878.44 + 22 = 900.44
    {"just_too_short_for_1280", 1280, 900, 2, 956, 510},
    {"portrait_1080x1920", 1080, 1920, 2, 956, 510},
};

class SizeClassByScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(SizeClassByScreen, LargestClassWhoseStripFitsBelowTheMenuBar) {
    const ScreenCase& c = GetParam();
    SharedState s{};
    ChooseSizeClass(s, c.width, c.height - kMenuBar);
    EXPECT_EQ(s.ScreenWidthPixels, c.width);
    EXPECT_EQ(s.SizeClass, c.sizeClass);
    EXPECT_EQ(s.MapWidth, c.mapWidth);
    EXPECT_EQ(s.MapHeight, c.mapHeight);
    // The whole strip is on the screen, unless not even the smallest fits.
    if (c.height - kMenuBar >= 405.88) {
        EXPECT_LE(StripHeightOfClass(s.SizeClass) + kMenuBar, c.height);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SizeClassByScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SizeClass, MainWindowTakesTheFreeAreaOfAWideShortScreen) {
    TempWorkDir dir;
    Shell sh(1366);
    sh.screen.available = {0, 0, 1366, 728};
    sh.w().Form_Load();
    FormLMMain& w = sh.w();
    EXPECT_EQ(sh.s().SizeClass, 2);
    EXPECT_EQ(sh.s().ScreenWidthPixels, 1366);
    // The map of the 1024 layout, right-aligned on the screen.
    EXPECT_EQ(w.PictureLM->geometry(), QRect(1366 - 960, 20, 960, 514));
    QWidget* panel = w.PictureLMData[2];
    EXPECT_TRUE(panel->isVisibleTo(&w));
    // Menu bar, strip and the panel's last row are inside the free height.
    EXPECT_LE(w.menuBar()->sizeHint().height() + panel->geometry().bottom() + 1, 728);
}

TEST(SizeClass, DialogsKeepTheirPlacementByTheScreensWidth) {
    // On a wide, short screen the main window takes the 1024 layout, but the
    // About frame still stands where screens above 1279 put it: 1100, 500
    // twips.
    TempWorkDir dir;
    Shell sh(1366);
    sh.screen.available = {0, 0, 1366, 728};
    sh.w().Form_Load();
    EXPECT_EQ(sh.s().SizeClass, 2);
    EXPECT_EQ(sh.w().About().FrameAbout->pos(), QPoint(73, 33));
}

}  // namespace
}  // namespace lumora::test
