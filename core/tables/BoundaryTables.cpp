// The time-zone boundary and date-line outlines. The boundary rows are traced
// from the built-in time-zone mask by tools/geo/generate.js (the borders
// between its zones, chained into polylines and simplified to a fixed layout);
// the date line is drawn by hand.
#include "core/tables/BoundaryTables.h"

#include <cstdint>
#include <iterator>

#include "core/Numbers.h"

namespace lumora {
namespace {

struct OutlineRow {
    float longitude;  // degrees East, -180..180, or a marker
    float latitude;   // degrees North, -70..80, or a marker
};

// The International Date Line, bent round the Aleutians and the islands of
// Kiribati, Samoa and Tonga.
constexpr OutlineRow kDateLine[] = {
    {kPolylineStart, kPolylineStart},
    {-180.0f, 80.0f},
    {-180.0f, 75.0f},
    {-168.5f, 67.5f},
    {-168.5f, 65.0f},
    {-180.0f, 57.5f},
    {kPolylineStart, kPolylineStart},
    {180.0f, 57.5f},
    {172.5f, 52.0f},
    {180.0f, 47.66f},
    {kPolylineStart, kPolylineStart},
    {-180.0f, 47.66f},
    {-180.0f, -6.0f},
    {-172.5f, -15.0f},
    {-172.5f, -45.0f},
    {-180.0f, -54.0f},
    {-180.0f, -70.0f},
    {kTableEnd, kTableEnd},
};

constexpr OutlineRow kZoneBoundary[] = {
#include "core/tables/ZoneBoundaryData.inc"
};

// The first fill stores the zone boundary rows up to this one, the second
// fill the rest; the drawing calls the two back to back.
constexpr int16_t kFirstFillLastRow = 541;

static_assert(std::size(kDateLine) <= kDateLineRows);
static_assert(std::size(kZoneBoundary) <= kZoneBoundaryRows);
// The second fill opens with a polyline of its own.
static_assert(kZoneBoundary[kFirstFillLastRow - 1].longitude != kPolylineStart);
static_assert(kZoneBoundary[kFirstFillLastRow].longitude == kPolylineStart);
static_assert(kZoneBoundary[std::size(kZoneBoundary) - 1].longitude == kTableEnd);

}  // namespace

void LoadBoundaryTables1(SharedState& s) {
    int16_t row = 1;
    for (const OutlineRow& r : kDateLine) {
        s.DateLineTable[row][1] = r.longitude;
        s.DateLineTable[row][2] = r.latitude;
        row = static_cast<int16_t>(row + 1);
    }
    row = 1;
    for (int16_t k = 1; k <= kFirstFillLastRow; ++k) {
        const OutlineRow& r = kZoneBoundary[k - 1];
        s.ZoneBoundaryTable[row][1] = r.longitude;
        s.ZoneBoundaryTable[row][2] = r.latitude;
        row = static_cast<int16_t>(row + 1);
    }
    s.ZoneBoundaryLastRow = static_cast<float>(row - 1);
}

void LoadBoundaryTables2(SharedState& s) {
    auto row = static_cast<int16_t>(ToInt16(s.ZoneBoundaryLastRow) + 1);
    // Only a state never filled by the first fill can hold a row below 1;
    // starting from row 1 then keeps every store inside the table.
    if (row < 1) row = 1;
    constexpr auto kRows = static_cast<int16_t>(std::size(kZoneBoundary));
    for (; row <= kRows; row = static_cast<int16_t>(row + 1)) {
        const OutlineRow& r = kZoneBoundary[row - 1];
        s.ZoneBoundaryTable[row][1] = r.longitude;
        s.ZoneBoundaryTable[row][2] = r.latitude;
    }
}

}  // namespace lumora
