// The 32 time zones and the fixed pick lists of the Configure dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/SharedState.h"

namespace lumora {

struct TimeZoneRow {
    float hoursWest;       // added to local standard time gives UT; East negative
    int maskCode;          // red component of the time-zone mask inside the zone
    const char* label;     // short label, e.g. "GMT - 5:00"
    const char* listText;  // label, one or two blanks, region names
};

// Row r (0..31) of the table; std::out_of_range for any other r.
const TimeZoneRow& TimeZoneTableRow(int row);

// The 32 list texts in row order: the items of the zone pick list, whose
// position is the row number.
std::vector<std::string> TimeZoneListItems();

// Fills TimeZoneHoursWest and TimeZoneLabels (rows 0..31), then sets ZoneLabel
// from the row of ZoneHoursWest as SetZoneLabelFromTable does, and returns its
// result: false when ZoneHoursWest is in no row (a corrupt configuration;
// the caller falls back to its defaults).
[[nodiscard]] bool InitTimeZoneTable(SharedState& s);

// The first row whose TimeZoneHoursWest equals ZoneHoursWest exactly, 32-bit
// float against 32-bit float, or nothing when no row does. Reads the filled
// table of the state.
std::optional<int> FindTimeZoneRow(const SharedState& s);

// Sets ZoneLabel to TimeZoneLabels of the row of ZoneHoursWest and returns
// true; returns false, leaving ZoneLabel untouched, when ZoneHoursWest is in
// no row.
[[nodiscard]] bool SetZoneLabelFromTable(SharedState& s);

// The row whose mask code equals `code` exactly, or nothing (the zone choice
// then stays as it was).
std::optional<int> FindTimeZoneRowByMaskCode(int code);

// Items of the Configure dialog's fixed pick lists.
std::vector<std::string> MonthListItems();  // "January".."December", no blanks

// The numbers first..last as list items, each with its leading blank
// (" 0".." 59"); the item at position k shows first + k.
std::vector<std::string> NumberListItems(int first, int last);

// A numeric pick list: the control it fills and its range.
struct NumberPickList {
    const char* control;
    int first;
    int last;
};

// The numeric pick lists in the order they are filled, after the month list.
std::span<const NumberPickList> NumberPickLists();

}  // namespace lumora
