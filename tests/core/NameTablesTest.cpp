/*
 * Checks the fixed text tables that InitMonthNames, InitFullMoonNames and InitSundialMottos write
 * into a SharedState. Month names, abbreviations and full-moon names are indexed 1 to 12 with slot
 * 0 left empty. Month texts end in one blank so a day number can follow directly, and the
 * full-moon names do too, except February's. The motto table has 37 slots indexed from 0, of which
 * 34 are filled and 10, 20 and 36 stay empty, and filling it again writes the same texts.
 */
#include "core/tables/NameTables.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

// All three fills run on one value-initialised state, so any slot a fill leaves alone is still
// empty.
SharedState FilledState() {
    SharedState s{};
    InitMonthNames(s);
    InitFullMoonNames(s);
    InitSundialMottos(s);
    return s;
}

TEST(NameTables, MonthNamesAndAbbreviationsEndInOneBlank) {
    const SharedState s = FilledState();
    const char* names[] = {"January ",   "February ", "March ",    "April ",
                           "May ",       "June ",     "July ",     "August ",
                           "September ", "October ",  "November ", "December "};
    const char* abbreviations[] = {"Jan ", "Feb ", "Mar ", "Apr ", "May ", "Jun ",
                                   "Jul ", "Aug ", "Sep ", "Oct ", "Nov ", "Dec "};
    EXPECT_TRUE(s.MonthNames[0].empty());
    EXPECT_TRUE(s.MonthAbbreviations[0].empty());
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(s.MonthNames[month], names[month - 1]);
        EXPECT_EQ(s.MonthAbbreviations[month], abbreviations[month - 1]);
    }
    EXPECT_EQ(s.MonthNames[5], s.MonthAbbreviations[5]);  // "May " both
    // A date built from the table has exactly one blank before the day.
    EXPECT_EQ(s.MonthAbbreviations[12] + "31", "Dec 31");
}

// Entry 2 is the one name without a trailing blank, so inside "(Full -- " and ")" February closes
// with no blank while March, like the others, has one before the bracket.
TEST(NameTables, FullMoonNamesEndInABlankExceptFebruarys) {
    const SharedState s = FilledState();
    const char* names[] = {"Moon After Yule ", "Snow Moon",      "Crow Moon ",
                           "Grass Moon ",      "Planting Moon ", "Rose Moon ",
                           "Thunder Moon ",    "Grain Moon ",    "Harvest Moon ",
                           "Hunters Moon ",    "Frost Moon ",    "Moon Before Yule "};
    for (int month = 1; month <= 12; ++month) EXPECT_EQ(s.FullMoonNames[month], names[month - 1]);
    EXPECT_EQ("(Full -- " + s.FullMoonNames[2] + ")", "(Full -- Snow Moon)");
    EXPECT_EQ("(Full -- " + s.FullMoonNames[3] + ")", "(Full -- Crow Moon )");
}

// Every filled motto must also be free of leading and trailing blanks, so mottos, unlike the month
// texts, carry no spacing of their own.
TEST(NameTables, ThirtyFourMottosLeaveSlots10And20And36Empty) {
    const SharedState s = FilledState();
    ASSERT_EQ(s.SundialMottos.size(), 37u);
    int filled = 0;
    for (int slot = 0; slot < 37; ++slot) {
        const std::string& motto = s.SundialMottos[slot];
        if (slot == 10 || slot == 20 || slot == 36) {
            EXPECT_TRUE(motto.empty()) << slot;
            continue;
        }
        ASSERT_FALSE(motto.empty()) << slot;
        ++filled;
        EXPECT_NE(motto.front(), ' ') << slot;
        EXPECT_NE(motto.back(), ' ') << slot;
    }
    EXPECT_EQ(filled, 34);

    EXPECT_EQ(s.SundialMottos[0], "Carpe diem -- Sieze the day");
    EXPECT_EQ(s.SundialMottos[9], "If no sun shines, none looks on me");
    EXPECT_EQ(s.SundialMottos[11], "Time consumeth all things");
    EXPECT_EQ(s.SundialMottos[18], "I know mine hours, Dost thou know thine?");
    EXPECT_EQ(s.SundialMottos[19], "Time waits for no man");
    EXPECT_EQ(s.SundialMottos[21], "Let the mind know no twilight");
    EXPECT_EQ(s.SundialMottos[26], "hasten slowly");
    EXPECT_EQ(s.SundialMottos[35], "One day at a time");
}

// InitSundialMottos writes only the filled slots: values placed in 10 and 36 beforehand survive
// two runs, and after the second run slot 35 still holds the same text.
TEST(NameTables, MottoFillLeavesTheEmptySlotsUntouchedAndRepeatsTheSameTexts) {
    SharedState s{};
    s.SundialMottos[10] = "kept";
    s.SundialMottos[36] = "kept";
    InitSundialMottos(s);
    InitSundialMottos(s);
    EXPECT_EQ(s.SundialMottos[10], "kept");
    EXPECT_EQ(s.SundialMottos[36], "kept");
    EXPECT_EQ(s.SundialMottos[35], "One day at a time");
}

}  // namespace
}  // namespace lumora
