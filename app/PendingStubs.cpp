// Stand-ins for the astronomy and the tables until they land; removed then.
#include <string>
#include <vector>

#include "core/Moon.h"
#include "core/Season.h"
#include "core/Sun.h"
#include "core/SunriseSunset.h"
#include "core/tables/CityTable.h"
#include "core/tables/NameTables.h"
#include "core/tables/TimeZoneTable.h"

namespace lumora {

void CalcSunPosition(SharedState&) {}
void CalcMoonPosition(SharedState&) {}
void CalcSunriseSunset(SharedState&) {}
void CalcSeason(SharedState&) {}
// With a count of zero, the city search in ReadPointer finds nothing.
void InitCityTable(SharedState& s) { s.CityCount = 0; }
void InitMonthNames(SharedState& s) {
    // Index 0 is blank, so months are numbered 1 to 12, and each name keeps a trailing blank.
    const char* names[] = {"", "January ", "February ", "March ", "April ", "May ", "June ",
                           "July ", "August ", "September ", "October ", "November ", "December "};
    for (int i = 1; i <= 12; ++i) s.MonthNames[i] = names[i];
}
void InitFullMoonNames(SharedState&) {}
void InitSundialMottos(SharedState&) {}

namespace {
// Hours west for the 32 rows, falling from 12 to -12, with the half-hour and three-quarter-hour
// zones in their places.
constexpr float kHours[32] = {12, 11, 10, 9, 8, 7, 6, 5, 4, 3.5f, 3, 2, 1, 0, -1, -2,
                              -3, -3.5f, -4, -4.5f, -5, -5.5f, -5.75f, -6, -6.5f,
                              -7, -8, -9, -9.5f, -10, -11, -12};
}  // namespace

const TimeZoneRow& TimeZoneTableRow(int row) {
    // All 32 rows are rebuilt on every call; row must be 0 to 31, since it is not checked.
    static TimeZoneRow rows[32];
    for (int r = 0; r < 32; ++r) rows[r] = {kHours[r], 0, "GMT", "GMT zone"};
    return rows[row];
}
void InitTimeZoneTable(SharedState& s) {
    for (int r = 0; r < 32; ++r) {
        s.TimeZoneHoursWest[r] = kHours[r];
        s.TimeZoneLabels[r] = "GMT";
    }
}
// Matches only an exact float value, and the first match wins: -5.5 finds row 21, and a value such
// as -5.4 finds none.
std::optional<int> FindTimeZoneRow(const SharedState& s) {
    for (int r = 0; r < 32; ++r)
        if (s.TimeZoneHoursWest[r] == s.ZoneHoursWest) return r;
    return std::nullopt;
}
// ZoneLabel is left as it was when no row matches.
bool SetZoneLabelFromTable(SharedState& s) {
    const auto r = FindTimeZoneRow(s);
    if (!r) return false;
    s.ZoneLabel = s.TimeZoneLabels[*r];
    return true;
}
std::vector<std::string> MonthListItems() { return std::vector<std::string>(12, "Month"); }
// Each number gets a leading blank, so 1 to 3 gives " 1", " 2", " 3"; a first above last gives an
// empty list.
std::vector<std::string> NumberListItems(int first, int last) {
    std::vector<std::string> v;
    for (int i = first; i <= last; ++i) v.push_back(" " + std::to_string(i));
    return v;
}

}  // namespace lumora
