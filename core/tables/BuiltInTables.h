// The built-in tables, part of the shared state. Indices start at 1 where the
// tables are numbered from 1 (cities, months, boundary rows); element 0 of
// those arrays is unused. Coordinate rows hold [1] longitude, [2] latitude.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace lumora {

inline constexpr int kCityCapacity = 400;
inline constexpr int kTimeZoneRows = 32;
inline constexpr int kZoneBoundaryRows = 1200;
inline constexpr int kDateLineRows = 20;
inline constexpr int kMottoSlots = 37;

// Polyline markers of the outline tables, compared exactly.
inline constexpr float kPolylineStart = 9999.0f;
inline constexpr float kTableEnd = 8888.0f;

using CoordRow = std::array<float, 3>;  // [0] unused, [1] lon, [2] lat

struct BuiltInTables {
    std::array<std::string, kCityCapacity + 1> CityNames{};
    std::array<CoordRow, kCityCapacity + 1> CityCoords{};
    int16_t CityCount = 0;

    std::array<float, kTimeZoneRows> TimeZoneHoursWest{};  // rows 0..31
    std::array<std::string, kTimeZoneRows> TimeZoneLabels{};

    std::array<CoordRow, kZoneBoundaryRows + 1> ZoneBoundaryTable{};
    std::array<CoordRow, kDateLineRows + 1> DateLineTable{};
    float ZoneBoundaryLastRow = 0;

    std::array<std::string, 13> MonthNames{};
    std::array<std::string, 13> MonthAbbreviations{};
    std::array<std::string, 13> FullMoonNames{};
    std::array<std::string, kMottoSlots> SundialMottos{};
};

}  // namespace lumora
