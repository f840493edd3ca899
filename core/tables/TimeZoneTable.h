// The 32 time zones and the fixed pick lists of the Configure dialog.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/SharedState.h"

namespace lumora {

struct TimeZoneRow {
    float hoursWest;
    int maskCode;           // red component of the time-zone mask
    const char* label;      // short label, e.g. "GMT - 5:00"
    const char* listText;   // label, one or two blanks, region names
};

// Row r (0..31) of the table.
const TimeZoneRow& TimeZoneTableRow(int row);

// Fills TimeZoneHoursWest and TimeZoneLabels, rows 0..31.
void InitTimeZoneTable(SharedState& s);

// The first row whose hours West equal ZoneHoursWest exactly (32-bit
// comparison), or nothing when no row does.
std::optional<int> FindTimeZoneRow(const SharedState& s);

// Sets ZoneLabel from the row of ZoneHoursWest; false (label untouched) when
// ZoneHoursWest is in no row.
bool SetZoneLabelFromTable(SharedState& s);

// The row whose mask code equals `code`, or nothing.
std::optional<int> FindTimeZoneRowByMaskCode(int code);

// Items of the Configure dialog's fixed pick lists.
std::vector<std::string> MonthListItems();          // "January".."December"
std::vector<std::string> NumberListItems(int first, int last);  // " 0".." 59"

}  // namespace lumora
