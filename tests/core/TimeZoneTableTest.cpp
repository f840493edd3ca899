/*
 * Checks the 32-row time-zone table and the pick lists built beside it. InitTimeZoneTable fills
 * the shared state's hours-west and label columns from TimeZoneTableRow, then looks up the state's
 * ZoneHoursWest and sets ZoneLabel only on an exact match. FindTimeZoneRow and
 * SetZoneLabelFromTable repeat that lookup against the columns already filled, so the table must
 * be filled first. Rows run from 12 hours west at row 0 to 12 hours east at row 31. Each row also
 * carries a mask code and a list text, which later tests check apart from the zone lookup.
 */
#include "core/tables/TimeZoneTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

namespace lumora {
namespace {

// One zone to look up: its hours west of Greenwich (negative for east), the row it must land on
// and the label that row gives. The what text names the case in failure messages.
struct ZoneCase {
    const char* what;
    float zoneHoursWest;
    int row;
    const char* label;
};

class ZoneSelection : public ::testing::TestWithParam<ZoneCase> {};

// Each case starts from a fresh SharedState, so a label left by an earlier case cannot make a
// later one pass.
TEST_P(ZoneSelection, FillingTheTableSelectsTheRowAndSetsTheLabel) {
    const ZoneCase& c = GetParam();
    SharedState s{};
    s.ZoneHoursWest = c.zoneHoursWest;
    EXPECT_TRUE(InitTimeZoneTable(s)) << c.what;
    EXPECT_EQ(FindTimeZoneRow(s), c.row) << c.what;
    EXPECT_EQ(s.ZoneLabel, c.label) << c.what;
}

// Cases are named by their row number, so no two cases may share a row. The 3.5 and -5.75 cases
// check that fractional hours match their rows exactly, and rows 0 and 31 check both ends of the
// table.
INSTANTIATE_TEST_SUITE_P(
    Zones, ZoneSelection,
    ::testing::Values(ZoneCase{"the default zone", 5.0f, 7, "GMT - 5:00"},
                      ZoneCase{"Atlantic", 4.0f, 8, "GMT - 4:00"},
                      ZoneCase{"Newfoundland, a half hour", 3.5f, 9, "GMT - 3:30"},
                      ZoneCase{"Nepal, a quarter hour East", -5.75f, 22, "GMT + 5:45"},
                      ZoneCase{"Greenwich", 0.0f, 13, "GMT + 0"},
                      ZoneCase{"the first row", 12.0f, 0, "GMT - 12:00"},
                      ZoneCase{"the last row", -12.0f, 31, "GMT + 12:00"}),
    [](const auto& info) { return std::to_string(info.param.row); });

// Each filled column must equal TimeZoneTableRow. Hours west must fall strictly from row to row,
// so a lookup by value can find at most one row.
TEST(TimeZoneTable, FillsAll32RowsInOrderFromTwelveWestToTwelveEast) {
    SharedState s{};
    s.ZoneHoursWest = 5.0f;
    ASSERT_TRUE(InitTimeZoneTable(s));
    EXPECT_EQ(s.TimeZoneHoursWest.size(), 32u);
    for (int row = 0; row < 32; ++row) {
        const TimeZoneRow& zone = TimeZoneTableRow(row);
        EXPECT_EQ(s.TimeZoneHoursWest[row], zone.hoursWest) << row;
        EXPECT_EQ(s.TimeZoneLabels[row], zone.label) << row;
        if (row > 0) {
            EXPECT_LT(s.TimeZoneHoursWest[row], s.TimeZoneHoursWest[row - 1]) << row;
        }
    }
    EXPECT_EQ(s.TimeZoneHoursWest[0], 12.0f);
    EXPECT_EQ(s.TimeZoneHoursWest[31], -12.0f);
}

// For each value, Init returns false yet still fills all 32 rows. FindTimeZoneRow then gives an
// empty optional, SetZoneLabelFromTable returns false, and ZoneLabel keeps what it held. The
// values are a half hour no row has, one beyond the table's range, the float just above 5.0, and
// NaN, which compares equal to nothing.
TEST(TimeZoneTable, AZoneInNoRowFailsAndLeavesTheLabelAlone) {
    // A hand-made configuration file may hold any number; only the exact
    // 32-bit value of a row matches.
    for (float zone : {5.5f, -13.0f, std::nextafter(5.0f, 6.0f), std::nanf("")}) {
        SharedState s{};
        s.ZoneLabel = "previous";
        s.ZoneHoursWest = zone;
        EXPECT_FALSE(InitTimeZoneTable(s)) << zone;
        EXPECT_FALSE(FindTimeZoneRow(s).has_value()) << zone;
        EXPECT_FALSE(SetZoneLabelFromTable(s)) << zone;
        EXPECT_EQ(s.ZoneLabel, "previous") << zone;
        // The table itself is filled all the same.
        EXPECT_EQ(s.TimeZoneLabels[7], "GMT - 5:00");
    }
}

// After one fill, changing ZoneHoursWest to -5.5 and calling only SetZoneLabelFromTable selects
// the 5:30 east label from the columns already filled.
TEST(TimeZoneTable, ALoadedZoneIsLookedUpAgainWithoutRefilling) {
    SharedState s{};
    s.ZoneHoursWest = 5.0f;
    ASSERT_TRUE(InitTimeZoneTable(s));
    s.ZoneHoursWest = -5.5f;
    EXPECT_TRUE(SetZoneLabelFromTable(s));
    EXPECT_EQ(s.ZoneLabel, "GMT + 5:30");
}

// Valid indices are 0 to 31. The neighbours on both sides throw std::out_of_range rather than
// reading past the table.
TEST(TimeZoneTable, RowsOutsideTheTableAreRefused) {
    EXPECT_THROW(TimeZoneTableRow(-1), std::out_of_range);
    EXPECT_THROW(TimeZoneTableRow(32), std::out_of_range);
    EXPECT_NO_THROW(TimeZoneTableRow(31));
}

// Each code shown maps to exactly one row, for example 40 to row 8 at 4 hours west and 240 to row
// 0. Codes in no row, such as -1 or 256, give an empty optional. The set then shows that all 32
// rows carry distinct codes, so the reverse lookup cannot be ambiguous.
TEST(TimeZoneTable, MaskCodesSelectTheirRow) {
    EXPECT_EQ(FindTimeZoneRowByMaskCode(40), 8);
    EXPECT_EQ(FindTimeZoneRowByMaskCode(35), 9);
    EXPECT_EQ(FindTimeZoneRowByMaskCode(0), 13);
    EXPECT_EQ(FindTimeZoneRowByMaskCode(182), 22);
    EXPECT_EQ(FindTimeZoneRowByMaskCode(240), 0);
    EXPECT_EQ(FindTimeZoneRowByMaskCode(120), 31);
    for (int code : {-1, 41, 255, 256})
        EXPECT_FALSE(FindTimeZoneRowByMaskCode(code).has_value()) << code;

    std::set<int> codes;
    for (int row = 0; row < 32; ++row) codes.insert(TimeZoneTableRow(row).maskCode);
    EXPECT_EQ(codes.size(), 32u);
    EXPECT_EQ(TimeZoneListItems()[8], "GMT - 4:00  Atlantic Time (Canada), Central S. America");
}

TEST(TimeZoneTable, ListTextsKeepTheirExactBlanks) {
    const std::vector<std::string> items = TimeZoneListItems();
    ASSERT_EQ(items.size(), 32u);
    EXPECT_EQ(items[0], "GMT - 12:00 East Border - International Date Line");
    EXPECT_EQ(items[2], "GMT - 10:00 Hawaii, Tahiti");
    EXPECT_EQ(items[3], "GMT - 9:00  Alaska");
    EXPECT_EQ(items[9], "GMT - 3:30  Newfoundland");
    EXPECT_EQ(items[13], "GMT + 0  Greenwich Mean Time, UK, Portugal, Western Africa");
    EXPECT_EQ(items[26],
              "GMT + 8:00  S. Siberia , Mongolia, China, Hong Kong, Philippines, Malaysia, "
              "E. Borneo, W. Australia");
    EXPECT_EQ(items[31],
              "GMT + 12:00  West Border - International Date Line, E. Siberia, New Zealand, "
              "Fiji Is.");

    // Every text is its row's label, then one blank (rows 0 to 2) or two,
    // then the region names.
    for (int row = 0; row < 32; ++row) {
        const std::string label = TimeZoneTableRow(row).label;
        const std::string blanks = row <= 2 ? " " : "  ";
        // Checking the label prefix, then the blanks, then a non-blank character means a text with
        // one blank too many or too few fails.
        ASSERT_EQ(items[row].compare(0, label.size(), label), 0) << items[row];
        EXPECT_EQ(items[row].substr(label.size(), blanks.size()), blanks) << items[row];
        EXPECT_NE(items[row][label.size() + blanks.size()], ' ') << items[row];
    }
}

// Twelve full month names, January at index 0. Unlike the number lists, none carries a blank.
TEST(PickLists, MonthsAreFullNamesWithoutBlanks) {
    const std::vector<std::string> months = MonthListItems();
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months[0], "January");
    EXPECT_EQ(months[4], "May");
    EXPECT_EQ(months[11], "December");
    for (const std::string& m : months) EXPECT_EQ(m.find(' '), std::string::npos) << m;
}

// Each number is a single blank followed by std::to_string, with no zero padding, so 1 gives " 1"
// and 31 gives " 31". A range whose first value is above its last yields no items.
TEST(PickLists, NumbersCarryOneLeadingBlank) {
    const std::vector<std::string> days = NumberListItems(1, 31);
    ASSERT_EQ(days.size(), 31u);
    EXPECT_EQ(days.front(), " 1");
    EXPECT_EQ(days.back(), " 31");

    const std::vector<std::string> minutes = NumberListItems(0, 59);
    ASSERT_EQ(minutes.size(), 60u);
    for (int k = 0; k < 60; ++k) EXPECT_EQ(minutes[k], " " + std::to_string(k));

    EXPECT_TRUE(NumberListItems(5, 4).empty());
}

// Each picker's control name and inclusive range must appear in exactly this order. Latitude
// degrees stop at 79, while longitude degrees reach 179.
TEST(PickLists, NumberListsAreFilledInTheirOrderWithTheirRanges) {
    struct Expected {
        std::string control;
        int first;
        int last;
    };
    // clang-format off
    const std::vector<Expected> expected = {
        {"ComboSelDay", 1, 31},    {"ComboSelHour", 0, 23},    {"ComboSelMinute", 0, 59},
        {"ComboSetLatDeg", 0, 79}, {"ComboSetLongDeg", 0, 179}, {"ComboSetLatMin", 0, 59},
        {"ComboSetLongMin", 0, 59}};
    // clang-format on
    const auto lists = NumberPickLists();
    ASSERT_EQ(lists.size(), expected.size());
    for (size_t i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(lists[i].control, expected[i].control);
        EXPECT_EQ(lists[i].first, expected[i].first) << expected[i].control;
        EXPECT_EQ(lists[i].last, expected[i].last) << expected[i].control;
    }
}

}  // namespace
}  // namespace lumora
