/*
 * Copies three fixed tables into the shared state's arrays, one Init call each: month names with
 * their abbreviations, full-moon names, and sundial mottos. Month and full-moon texts go to
 * indices 1..12 in table order, so index 0 is never written. Each motto goes to the slot it names,
 * so slots without a row keep whatever they held. A compile-time check keeps the motto slots
 * strictly rising and below kMottoSlots, so no write can land outside the array.
 */
#include "core/tables/NameTables.h"

#include <iterator>

namespace lumora {

namespace {

// The trailing blank belongs to the text: a date is built as name + number
// with nothing in between.
struct MonthName {
    const char* name;
    const char* abbreviation;
};

// clang-format off
constexpr MonthName kMonths[] = {
    {"January ", "Jan "}, {"February ", "Feb "}, {"March ", "Mar "},
    {"April ", "Apr "},   {"May ", "May "},      {"June ", "Jun "},
    {"July ", "Jul "},    {"August ", "Aug "},   {"September ", "Sep "},
    {"October ", "Oct "}, {"November ", "Nov "}, {"December ", "Dec "},
};
// clang-format on

static_assert(std::size(kMonths) == 12);

// Traditional full-moon names by month. February's has no trailing blank, so
// a text built as "(Full -- " + name + ")" closes right after "Snow Moon".
constexpr const char* kFullMoonNames[] = {
    "Moon After Yule ", "Snow Moon",     "Crow Moon ",    "Grass Moon ",
    "Planting Moon ",   "Rose Moon ",    "Thunder Moon ", "Grain Moon ",
    "Harvest Moon ",    "Hunters Moon ", "Frost Moon ",   "Moon Before Yule ",
};

static_assert(std::size(kFullMoonNames) == 12);

// slot is the index written in SundialMottos, not the row's position in kMottos; after slot 9 the
// two differ.
struct Motto {
    int slot;
    const char* text;
};

// Slots 10, 20 and 36 have no motto: on those days the sundial shows none.
constexpr Motto kMottos[] = {
    {0, "Carpe diem -- Sieze the day"},
    {1, "Its later than you think"},
    {2, "You can waste but cannot stop me"},
    {3, "Tempus fugit -- Time flies"},
    {4, "We are light and darkness"},
    {5, "Go about your business"},
    {6, "Though silent I speak"},
    {7, "Time takes all but memories"},
    {8, "Every hour has its changes"},
    {9, "If no sun shines, none looks on me"},
    {11, "Time consumeth all things"},
    {12, "Grow old along with me, the best is yet to be"},
    {13, "Be true as the dial to the sun"},
    {14, "Without the sun I am silent"},
    {15, "By the shadow shall I mark time"},
    {16, "Thus passes the glory of the world"},
    {17, "Repose after labor is sweet"},
    {18, "I know mine hours, Dost thou know thine?"},
    {19, "Time waits for no man"},
    {21, "Let the mind know no twilight"},
    {22, "The pleasant hour is the shortest"},
    {23, "The sun - never swerving - embraces all"},
    {24, "On this moment hangs eternity"},
    {25, "The whole of life is but a point of time"},
    {26, "hasten slowly"},
    {27, "By a shadow I explain the heavens"},
    {28, "While time is given, use it"},
    {29, "I count bright hours only"},
    {30, "The shadow teaches"},
    {31, "The day brings with it many things"},
    {32, "Light rules me"},
    {33, "Learn to number thy days"},
    {34, "The sun shines for all"},
    {35, "One day at a time"},
};

// previous starts at -1 so that slot 0 is allowed first; requiring each slot to exceed the one
// before rules out both duplicates and disorder in one test.
constexpr bool MottoSlotsValid() {
    int previous = -1;
    for (const Motto& m : kMottos) {
        if (m.slot <= previous || m.slot >= kMottoSlots) return false;
        previous = m.slot;
    }
    return true;
}

static_assert(MottoSlotsValid(), "motto slots must rise and stay within the table");

}  // namespace

// The counter starts at 1, so kMonths[0] ("January ") lands in MonthNames[1] and kMonths[11] in
// MonthNames[12].
void InitMonthNames(SharedState& s) {
    int month = 1;
    for (const MonthName& m : kMonths) s.MonthNames[month++] = m.name;
    // Reset so that the abbreviations also start at index 1 and line up with the names:
    // MonthAbbreviations[1] is "Jan ".
    month = 1;
    for (const MonthName& m : kMonths) s.MonthAbbreviations[month++] = m.abbreviation;
}

void InitFullMoonNames(SharedState& s) {
    int month = 1;
    for (const char* name : kFullMoonNames) s.FullMoonNames[month++] = name;
}

// Only slots that have a row are written, so slots 10 and 20 keep their previous contents.
void InitSundialMottos(SharedState& s) {
    for (const Motto& m : kMottos) s.SundialMottos[m.slot] = m.text;
}

}  // namespace lumora
