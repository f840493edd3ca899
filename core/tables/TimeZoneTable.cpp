/*
 * Holds the fixed 32-row time-zone table and the Configure dialog's fixed pick-list contents, and
 * serves them by row, by mask code, or copied into the shared state. Row order is the zone
 * pick-list order, so a row index doubles as a list position. InitTimeZoneTable must run before
 * FindTimeZoneRow and SetZoneLabelFromTable, because those two read the state's copies and not
 * kTimeZones. Zones are matched by exact equality, either of hours west or of mask code; every
 * hoursWest and every maskCode in the table is distinct, so the first match is also the only one.
 */
#include "core/tables/TimeZoneTable.h"

#include <iterator>
#include <stdexcept>

#include "core/Numbers.h"

namespace lumora {

namespace {

// From twelve hours West to twelve East, the fractional zones included. The
// row number is the position in the zone pick list. The mask code is the red
// value with which the time-zone mask paints the zone's area; 35
// (Newfoundland) is painted nowhere, so that row is only chosen by hand.
constexpr TimeZoneRow kTimeZones[] = {
    {12.0f, 240, "GMT - 12:00", "GMT - 12:00 East Border - International Date Line"},
    {11.0f, 110, "GMT - 11:00", "GMT - 11:00 Samoa"},
    {10.0f, 100, "GMT - 10:00", "GMT - 10:00 Hawaii, Tahiti"},
    {9.0f, 90, "GMT - 9:00", "GMT - 9:00  Alaska"},
    {8.0f, 80, "GMT - 8:00", "GMT - 8:00  Pacific Time (US & Canada), North Baja California"},
    {7.0f, 70, "GMT - 7:00", "GMT - 7:00  Mountain Time (US & Canada), Western Mexico"},
    {6.0f, 60, "GMT - 6:00",
     "GMT - 6:00  Central Time (US & Canada), Eastern Mexico, Central America"},
    {5.0f, 50, "GMT - 5:00", "GMT - 5:00  Eastern Time (US & Canada), Western S. America"},
    {4.0f, 40, "GMT - 4:00", "GMT - 4:00  Atlantic Time (Canada), Central S. America"},
    {3.5f, 35, "GMT - 3:30", "GMT - 3:30  Newfoundland"},
    {3.0f, 30, "GMT - 3:00", "GMT - 3:00  Greenland, Eastern S. America"},
    {2.0f, 20, "GMT - 2:00", "GMT - 2:00  Mid-Atlantic Ocean"},
    {1.0f, 10, "GMT - 1:00", "GMT - 1:00  Azores, Cape Verde Islands"},
    {0.0f, 0, "GMT + 0", "GMT + 0  Greenwich Mean Time, UK, Portugal, Western Africa"},
    {-1.0f, 230, "GMT + 1:00", "GMT + 1:00  Western Europe, West Central Africa"},
    {-2.0f, 220, "GMT + 2:00", "GMT + 2:00  Eastern Europe, East Central Africa"},
    {-3.0f, 210, "GMT + 3:00", "GMT + 3:00  Western Asia, Eastern Africa"},
    {-3.5f, 205, "GMT + 3:30", "GMT + 3:30  Iran"},
    {-4.0f, 200, "GMT + 4:00", "GMT + 4:00  Oman"},
    {-4.5f, 195, "GMT + 4:30", "GMT + 4:30  Afghanistan"},
    {-5.0f, 190, "GMT + 5:00",
     "GMT + 5:00  Pakistan, Turkmenistan, Uzbekistan, W. Kazakhstan, W. Siberia"},
    {-5.5f, 185, "GMT + 5:30", "GMT + 5:30  India"},
    {-5.75f, 182, "GMT + 5:45", "GMT + 5:45  Nepal"},
    {-6.0f, 180, "GMT + 6:00", "GMT + 6:00  E. Kazakhstan, Kyrgyzstan, Tajikistan"},
    {-6.5f, 175, "GMT + 6:30", "GMT + 6:30  E. Bangladesh, Myanmar"},
    {-7.0f, 170, "GMT + 7:00",
     "GMT + 7:00  Viet Nam, Laos, Thailand, Cambodia, Sumatra, W. Borneo, Java, "
     "Extreme W. Central Siberia"},
    {-8.0f, 160, "GMT + 8:00",
     "GMT + 8:00  S. Siberia , Mongolia, China, Hong Kong, Philippines, Malaysia, "
     "E. Borneo, W. Australia"},
    {-9.0f, 150, "GMT + 9:00", "GMT + 9:00  W. Central Siberia, Japan, Korea, W. New Guinea"},
    {-9.5f, 145, "GMT + 9:30", "GMT + 9:30  Central Australia"},
    {-10.0f, 140, "GMT + 10:00", "GMT + 10:00  E. Central Siberia, Guam, E. Australia"},
    {-11.0f, 130, "GMT + 11:00", "GMT + 11:00  Extreme E. Central Siberia, Solomon Is."},
    {-12.0f, 120, "GMT + 12:00",
     "GMT + 12:00  West Border - International Date Line, E. Siberia, New Zealand, Fiji Is."},
};

// FindTimeZoneRow loops up to kTimeZoneRows over the state copy, so this count must equal the
// number of rows that InitTimeZoneTable writes.
static_assert(std::size(kTimeZones) == static_cast<std::size_t>(kTimeZoneRows));

// Plain names with no trailing blank, unlike the month texts used in dates.
constexpr const char* kMonthListItems[] = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

// clang-format off
constexpr NumberPickList kNumberPickLists[] = {
    {"ComboSelDay", 1, 31},     {"ComboSelHour", 0, 23},   {"ComboSelMinute", 0, 59},
    {"ComboSetLatDeg", 0, 79},  {"ComboSetLongDeg", 0, 179}, {"ComboSetLatMin", 0, 59},
    {"ComboSetLongMin", 0, 59},
};
// clang-format on

}  // namespace

// The negative test comes first, so a negative row is never cast to size_t and cannot wrap into a
// huge index. For example, -1 throws instead of reading past the end.
const TimeZoneRow& TimeZoneTableRow(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= std::size(kTimeZones))
        throw std::out_of_range("time-zone row " + std::to_string(row));
    return kTimeZones[row];
}

std::vector<std::string> TimeZoneListItems() {
    std::vector<std::string> items;
    // Reserving the exact count avoids regrowth; the result has one item per row, so position k is
    // row k.
    items.reserve(std::size(kTimeZones));
    for (const TimeZoneRow& zone : kTimeZones) items.emplace_back(zone.listText);
    return items;
}

// row counts along the table, so state index k receives kTimeZones[k]. For example, index 21 gets
// -5.5 and "GMT + 5:30".
bool InitTimeZoneTable(SharedState& s) {
    int row = 0;
    for (const TimeZoneRow& zone : kTimeZones) {
        s.TimeZoneHoursWest[row] = zone.hoursWest;
        s.TimeZoneLabels[row] = zone.label;
        ++row;
    }
    // The label is set only after both arrays are filled, because SetZoneLabelFromTable looks up
    // ZoneHoursWest in the state's TimeZoneHoursWest.
    return SetZoneLabelFromTable(s);
}

std::optional<int> FindTimeZoneRow(const SharedState& s) {
    for (int row = 0; row < kTimeZoneRows; ++row) {
        // Exact float comparison: a stored -5.5 finds row 21 (India), but -5.49 finds no row at
        // all.
        if (s.TimeZoneHoursWest[row] == s.ZoneHoursWest) return row;
    }
    return std::nullopt;
}

bool SetZoneLabelFromTable(SharedState& s) {
    const std::optional<int> row = FindTimeZoneRow(s);
    // With no match, ZoneLabel is left as it was and the false result goes back to the caller.
    if (!row) return false;
    s.ZoneLabel = s.TimeZoneLabels[*row];
    return true;
}

// Scans the constant table, not the state, so it works before InitTimeZoneTable has run. For
// example, code 185 gives row 21 and code 0 gives row 13 (GMT + 0).
std::optional<int> FindTimeZoneRowByMaskCode(int code) {
    int row = 0;
    for (const TimeZoneRow& zone : kTimeZones) {
        if (zone.maskCode == code) return row;
        ++row;
    }
    return std::nullopt;
}

std::vector<std::string> MonthListItems() {
    return {std::begin(kMonthListItems), std::end(kMonthListItems)};
}

// Gives one item per value with both ends included: (0, 59) gives 60 items. When first > last, the
// result is empty.
std::vector<std::string> NumberListItems(int first, int last) {
    std::vector<std::string> items;
    for (int n = first; n <= last; ++n) items.push_back(ListItemText(n));
    return items;
}

// The span views the static array, so it stays valid for the whole program.
std::span<const NumberPickList> NumberPickLists() { return kNumberPickLists; }

}  // namespace lumora
