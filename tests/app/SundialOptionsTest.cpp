#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/FormSundialOptions.h"
#include "tests/app/DialogFixture.h"

namespace lumora::test {
namespace {

struct SundialShell : StartedShell {
    FormSundialOptions& d() { return w().SundialOptions(); }
    std::array<QCheckBox*, 3> Boxes() {
        return {d().CheckSundialLongitudeCorrection, d().CheckSundialEOTCorrection,
                d().CheckSundialDSTCorrection};
    }
    std::array<int16_t, 3> Flags() {
        return {s().SundialLongitudeCorrection, s().SundialEOTCorrection,
                s().SundialDSTCorrection};
    }
};

TEST(SundialOptions, OpeningTicksTheBoxesOfSetFlagsOnly) {
    SundialShell r;
    // 1 is not -1: it counts as false.
    r.s().SundialLongitudeCorrection = kTrue;
    r.s().SundialEOTCorrection = 1;
    r.s().SundialDSTCorrection = kFalse;
    r.w().CommandSDOptions->click();

    EXPECT_TRUE(r.d().isVisible());
    EXPECT_TRUE(r.d().isMaximized());
    EXPECT_FALSE(r.w().isVisible());
    EXPECT_EQ(r.d().windowTitle(), "Sundial Options");
    EXPECT_TRUE(r.d().CheckSundialLongitudeCorrection->isChecked());
    EXPECT_FALSE(r.d().CheckSundialEOTCorrection->isChecked());
    EXPECT_FALSE(r.d().CheckSundialDSTCorrection->isChecked());
}

TEST(SundialOptions, OkStoresTheBoxesAndMarksTheConfigurationUnsaved) {
    SundialShell r;
    // The sundial is on the map, as it is when its button is clicked.
    r.s().ShowSundial = kTrue;
    r.w().Timer2_Timer();
    ASSERT_TRUE(r.w().PictureSundial->isVisible());
    r.map.calls.clear();
    r.s().ConfigSaved = kTrue;
    r.w().CommandSDOptions_Click();
    r.d().CommandSDOptionsOK->click();  // nothing changed
    EXPECT_EQ(r.s().ConfigSaved, kFalse);
    EXPECT_EQ(r.Flags(), (std::array<int16_t, 3>{kFalse, kFalse, kFalse}));
    EXPECT_FALSE(r.d().isVisible());
    EXPECT_TRUE(r.w().isVisible());
    EXPECT_EQ(r.w().focusWidget(), r.w().PictureSundial);
    EXPECT_EQ(r.map.calls, (std::vector<std::string>{"RedrawMap"}));

    r.w().CommandSDOptions_Click();
    r.Boxes()[0]->click();
    r.Boxes()[2]->click();
    r.d().CommandSDOptionsOK_Click();
    EXPECT_EQ(r.Flags(), (std::array<int16_t, 3>{kTrue, kFalse, kTrue}));
}

TEST(SundialOptions, CancelPutsTheBoxesBackFromTheFlags) {
    SundialShell r;
    r.s().ConfigSaved = kTrue;
    r.s().SundialEOTCorrection = kTrue;
    r.w().CommandSDOptions_Click();
    r.Boxes()[0]->click();
    r.Boxes()[1]->click();
    r.d().CommandSDOptionsCancel->click();

    EXPECT_EQ(r.Flags(), (std::array<int16_t, 3>{kFalse, kTrue, kFalse}));
    EXPECT_EQ(r.s().ConfigSaved, kTrue);
    EXPECT_FALSE(r.d().CheckSundialLongitudeCorrection->isChecked());
    EXPECT_TRUE(r.d().CheckSundialEOTCorrection->isChecked());
    EXPECT_TRUE(r.w().isVisible());
    EXPECT_EQ(r.map.calls, (std::vector<std::string>{"RedrawMap"}));

    // Closing the window is Cancel too.
    r.w().CommandSDOptions_Click();
    r.Boxes()[2]->click();
    r.d().close();
    EXPECT_FALSE(r.d().isVisible());
    EXPECT_TRUE(r.w().isVisible());
    EXPECT_EQ(r.s().SundialDSTCorrection, kFalse);
    EXPECT_FALSE(r.d().CheckSundialDSTCorrection->isChecked());
}

}  // namespace
}  // namespace lumora::test
