/*
 * Tests the sundial options dialog against the three correction flags in the shared state. Opening
 * it from the main window ticks a box only where the flag equals kTrue. OK writes the boxes back
 * to the flags and clears ConfigSaved; Cancel or closing the window keeps the flags and resets the
 * boxes from them. SundialShell gives short access to the dialog, its boxes and the flags, and a
 * parameterised suite runs every loaded combination of flags through a click-and-OK round trip.
 */
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/FormSundialOptions.h"
#include "tests/app/ConfigFixtures.h"
#include "tests/app/DialogFixture.h"
#include "tests/common/CaseName.h"

namespace lumora::test {
namespace {

// Boxes and Flags list longitude, equation of time and daylight saving in the same order, so index
// i of one matches index i of the other.
struct SundialShell : StartedShell {
    FormSundialOptions& d() { return w().SundialOptions(); }
    std::array<QCheckBox*, 3> Boxes() {
        return {d().CheckSundialLongitudeCorrection, d().CheckSundialEOTCorrection,
                d().CheckSundialDSTCorrection};
    }
    std::array<int16_t, 3> Flags() {
        return {s().SundialLongitudeCorrection, s().SundialEOTCorrection, s().SundialDSTCorrection};
    }
};

TEST(SundialOptions, OpeningTicksTheBoxesOfSetFlagsOnly) {
    SundialShell r;
    // 1 is not -1: it counts as false.
    r.s().SundialLongitudeCorrection = kTrue;
    r.s().SundialEOTCorrection = 1;
    r.s().SundialDSTCorrection = kFalse;
    // The real button is clicked, not its slot called, so this also checks the wiring; the dialog
    // must come up maximised and hide the main window.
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
    // One timer tick lays out the map with ShowSundial set, so the sundial picture is visible
    // before the focus check below.
    r.w().Timer2_Timer();
    ASSERT_TRUE(r.w().PictureSundial->isVisible());
    // Only calls made from here on are checked, so the list must hold just the one redraw that OK
    // triggers.
    r.map.calls.clear();
    r.s().ConfigSaved = kTrue;
    r.w().CommandSDOptions_Click();
    r.d().CommandSDOptionsOK->click();  // nothing changed
    // OK marks the configuration unsaved even when no box changed.
    EXPECT_EQ(r.s().ConfigSaved, kFalse);
    EXPECT_EQ(r.Flags(), (std::array<int16_t, 3>{kFalse, kFalse, kFalse}));
    EXPECT_FALSE(r.d().isVisible());
    EXPECT_TRUE(r.w().isVisible());
    // Focus goes back to the sundial picture after OK.
    EXPECT_EQ(r.w().focusWidget(), r.w().PictureSundial);
    EXPECT_EQ(r.map.calls, (std::vector<std::string>{"RedrawMap"}));

    // Second round, starting from all off: ticking boxes 0 and 2 stores kTrue, kFalse, kTrue.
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
    // The boxes now read true, false, false, but Cancel discards that, leaving the flags at false,
    // true, false and ConfigSaved still kTrue.
    r.d().CommandSDOptionsCancel->click();

    EXPECT_EQ(r.Flags(), (std::array<int16_t, 3>{kFalse, kTrue, kFalse}));
    EXPECT_EQ(r.s().ConfigSaved, kTrue);
    EXPECT_FALSE(r.d().CheckSundialLongitudeCorrection->isChecked());
    EXPECT_TRUE(r.d().CheckSundialEOTCorrection->isChecked());
    EXPECT_TRUE(r.w().isVisible());
    EXPECT_EQ(r.map.calls, (std::vector<std::string>{"RedrawMap"}));

    // Closing the window is Cancel too.
    r.w().CommandSDOptions_Click();
    // Daylight saving is ticked and then the window closed; the flag stays kFalse and the box is
    // unticked again.
    r.Boxes()[2]->click();
    r.d().close();
    EXPECT_FALSE(r.d().isVisible());
    EXPECT_TRUE(r.w().isVisible());
    EXPECT_EQ(r.s().SundialDSTCorrection, kFalse);
    EXPECT_FALSE(r.d().CheckSundialDSTCorrection->isChecked());
}

// ------------------------------------------- the corrections as loaded

// Longitude, equation of time, daylight saving: the three flags in the order
// of the boxes.
using Corrections = std::array<bool, 3>;

// A click toggles a box, so stored is loaded with each clicked position flipped; for example
// longitude_unticked loads all three, clicks longitude and stores false, true, true.
struct SundialRow {
    const char* name;
    Corrections loaded;   // the flags the configuration file holds
    Corrections clicked;  // the boxes clicked before OK
    Corrections stored;   // the flags after OK
};

// Gives googletest the row's name to print instead of the struct's raw bytes.
void PrintTo(const SundialRow& r, std::ostream* os) { *os << r.name; }

constexpr Corrections kNone{false, false, false};
constexpr Corrections kAll{true, true, true};

const SundialRow kSundialRows[] = {
    {"all_off", kNone, kNone, kNone},
    {"longitude_only", {true, false, false}, kNone, {true, false, false}},
    {"equation_of_time_only", {false, true, false}, kNone, {false, true, false}},
    {"daylight_saving_only", {false, false, true}, kNone, {false, false, true}},
    {"all_but_longitude", {false, true, true}, kNone, {false, true, true}},
    {"all_but_equation_of_time", {true, false, true}, kNone, {true, false, true}},
    {"all_but_daylight_saving", {true, true, false}, kNone, {true, true, false}},
    {"all_on", kAll, kNone, kAll},
    {"longitude_ticked", kNone, {true, false, false}, {true, false, false}},
    {"equation_of_time_ticked", kNone, {false, true, false}, {false, true, false}},
    {"daylight_saving_ticked", kNone, {false, false, true}, {false, false, true}},
    {"longitude_unticked", kAll, {true, false, false}, {false, true, true}},
    {"equation_of_time_unticked", kAll, {false, true, false}, {true, false, true}},
    {"daylight_saving_unticked", kAll, {false, false, true}, {true, true, false}},
    {"all_ticked", kNone, kAll, kAll},
    {"all_unticked", kAll, kAll, kNone},
};

class SundialAsLoaded : public ::testing::TestWithParam<SundialRow> {};

TEST_P(SundialAsLoaded, OpensOnTheFlagsAndOkStoresTheBoxes) {
    const SundialRow& row = GetParam();
    // Turns a table bool into the flag values kTrue or kFalse.
    const auto flag = [](bool on) { return on ? kTrue : kFalse; };
    // The flags are set before start-up, as a loaded configuration; the asserts below check that
    // start-up keeps them and leaves ConfigSaved at kTrue.
    Started st([&](SharedState& s) {
        s.SundialLongitudeCorrection = flag(row.loaded[0]);
        s.SundialEOTCorrection = flag(row.loaded[1]);
        s.SundialDSTCorrection = flag(row.loaded[2]);
    });
    SharedState& s = st.s();
    ASSERT_EQ(s.ConfigSaved, kTrue);
    const auto flags = [&] {
        return std::array<int16_t, 3>{s.SundialLongitudeCorrection, s.SundialEOTCorrection,
                                      s.SundialDSTCorrection};
    };
    ASSERT_EQ(flags(), (std::array<int16_t, 3>{flag(row.loaded[0]), flag(row.loaded[1]),
                                               flag(row.loaded[2])}));

    st.w().CommandSDOptions->click();
    FormSundialOptions& d = st.w().SundialOptions();
    ASSERT_TRUE(d.isVisible());
    QCheckBox* const boxes[] = {d.CheckSundialLongitudeCorrection, d.CheckSundialEOTCorrection,
                                d.CheckSundialDSTCorrection};
    EXPECT_EQ((Corrections{boxes[0]->isChecked(), boxes[1]->isChecked(), boxes[2]->isChecked()}),
              row.loaded);
    // QTest::mouseClick sends a real press and release, so each clicked box toggles as it would
    // for a user.
    for (size_t i = 0; i < 3; ++i)
        if (row.clicked[i]) QTest::mouseClick(boxes[i], Qt::LeftButton);
    QTest::mouseClick(d.CommandSDOptionsOK, Qt::LeftButton);

    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(flags(), (std::array<int16_t, 3>{flag(row.stored[0]), flag(row.stored[1]),
                                               flag(row.stored[2])}));
    // Every row, the all-off one included, ends with the configuration marked unsaved.
    EXPECT_EQ(s.ConfigSaved, kFalse);
}

INSTANTIATE_TEST_SUITE_P(Rows, SundialAsLoaded, ::testing::ValuesIn(kSundialRows),
                         LUMORA_ROW_NAMES);

}  // namespace
}  // namespace lumora::test
