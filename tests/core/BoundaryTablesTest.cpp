/*
 * Checks the zone-boundary and date-line tables that LoadBoundaryTables1 and LoadBoundaryTables2
 * write into a SharedState, where column 1 of a row is a longitude and column 2 a latitude,
 * kPolylineStart rows open polylines and a kTableEnd row closes the table. Most tests fill a state
 * through FilledState, calling both loaders in order. One test calls them separately to show that
 * the first stops at row 541 and the second carries on from 542. The rest pin marker rows, sample
 * values, refilling over disturbed rows and the spread of vertices.
 */
#include "core/tables/BoundaryTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/SharedState.h"

namespace lumora {
namespace {

std::unique_ptr<SharedState> FilledState() {
    auto s = std::make_unique<SharedState>();
    // The first loader fills the date-line table whole but the zone table only up to row 541, so
    // both calls are needed before any zone row past 541 is read.
    LoadBoundaryTables1(*s);
    LoadBoundaryTables2(*s);
    return s;
}

// Walks a table as the zone-line drawing does: a start marker opens a
// polyline, each vertex after it extends it, the end marker stops the walk.
// Returns the vertex count of each polyline; -1 marks a table with no end.
template <typename Table>
std::vector<int> WalkPolylines(const Table& table) {
    std::vector<int> counts;
    // Row 0 is never read, so the tables are indexed from 1, and rows before the first start
    // marker count toward no polyline.
    for (size_t row = 1; row < table.size(); ++row) {
        const float lon = table[row][1];
        // Rows after the end marker are never read.
        if (lon == kTableEnd) return counts;
        if (lon == kPolylineStart) {
            counts.push_back(0);
        } else if (!counts.empty()) {
            ++counts.back();
        }
    }
    // Reached only when the table runs out without an end marker, so a trailing -1 tells that case
    // apart. For the date-line table the walk gives {5, 3, 6}: rows 2–6, 8–10 and 12–17, with row
    // 18 ending it.
    counts.push_back(-1);
    return counts;
}

TEST(BoundaryTablesTest, StartMarkersStandInTheirRowsAndNowhereElse) {
    const auto s = FilledState();
    const std::vector<int> expected = {1,   88,  124, 147, 151, 154, 169,  182,  204,  209, 214,
                                       258, 273, 298, 316, 325, 357, 360,  387,  393,  404, 407,
                                       429, 441, 505, 542, 571, 593, 601,  610,  636,  640, 654,
                                       657, 661, 665, 668, 671, 680, 688,  704,  741,  762, 797,
                                       854, 907, 931, 954, 969, 980, 1010, 1032, 1070, 1078};
    std::vector<int> found;
    // Both columns of a start row hold the marker, and the 54 expected rows are the only ones
    // where it appears.
    for (int row = 1; row <= 1139; ++row) {
        const auto& r = s->ZoneBoundaryTable[row];
        if (r[1] == kPolylineStart) {
            EXPECT_EQ(r[2], kPolylineStart) << "row " << row;
            found.push_back(row);
        }
    }
    EXPECT_EQ(found, expected);
    EXPECT_EQ(s->ZoneBoundaryTable[1139][1], kTableEnd);
    EXPECT_EQ(s->ZoneBoundaryTable[1139][2], kTableEnd);
    // Rows past the end marker must still be zero, so neither loader writes beyond row 1139.
    for (int row = 1140; row <= kZoneBoundaryRows; ++row) {
        EXPECT_EQ(s->ZoneBoundaryTable[row][1], 0.0f) << "row " << row;
        EXPECT_EQ(s->ZoneBoundaryTable[row][2], 0.0f) << "row " << row;
    }
}

TEST(BoundaryTablesTest, TellingRowsHoldTheirValues) {
    const auto s = FilledState();
    struct Case {
        const char* what;
        int row;
        float lon;
        float lat;
    };
    const float m = kPolylineStart;
    // Rows 661–667 show a boundary leaving the map at -180 and a new polyline taking it up at 180
    // at the same latitude, 48.824.
    const Case cases[] = {
        {"table opens with a start", 1, m, m},
        {"first polyline at the top edge", 2, 37.5f, 80.0f},
        {"first polyline down its meridian", 3, 37.5f, 69.118f},
        {"closed ring opens", 387, m, m},
        {"ring vertex 1", 388, 91.5f, 14.118f},
        {"ring vertex 2", 389, 91.5f, 7.941f},
        {"ring vertex 3", 390, 93.75f, 7.941f},
        {"ring vertex 4", 391, 93.75f, 14.118f},
        {"ring closes on its first vertex", 392, 91.5f, 14.118f},
        {"last row of the first fill", 541, 128.625f, 49.706f},
        {"second fill opens with a start", 542, m, m},
        {"boundary towards the left edge", 661, m, m},
        {"", 662, -172.5f, -7.353f},
        {"", 663, -172.5f, 47.941f},
        {"leaves the map at -180", 664, -180.0f, 48.824f},
        {"goes on from 180", 665, m, m},
        {"same latitude at 180", 666, 180.0f, 48.824f},
        {"", 667, 177.3f, 49.4f},
        {"last polyline", 1137, 22.5f, -33.3f},
        {"ends at the bottom edge", 1138, 22.5f, -70.0f},
        {"end marker", 1139, kTableEnd, kTableEnd},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s->ZoneBoundaryTable[c.row][1], c.lon) << c.what << " (row " << c.row << ")";
        EXPECT_EQ(s->ZoneBoundaryTable[c.row][2], c.lat) << c.what << " (row " << c.row << ")";
    }
}

TEST(BoundaryTablesTest, DateLineTableIsStoredInFull) {
    const auto s = FilledState();
    const float m = kPolylineStart;
    const float e = kTableEnd;
    // clang-format off
    const float expected[18][2] = {
        {m, m},          {-180, 80},   {-180, 75},    {-168.5f, 67.5f}, {-168.5f, 65},
        {-180, 57.5f},   {m, m},       {180, 57.5f},  {172.5f, 52},     {180, 47.66f},
        {m, m},          {-180, 47.66f}, {-180, -6},  {-172.5f, -15},   {-172.5f, -45},
        {-180, -54},     {-180, -70},  {e, e}};
    // clang-format on
    for (int row = 1; row <= 18; ++row) {
        EXPECT_EQ(s->DateLineTable[row][1], expected[row - 1][0]) << "row " << row;
        EXPECT_EQ(s->DateLineTable[row][2], expected[row - 1][1]) << "row " << row;
    }
    for (int row = 19; row <= kDateLineRows; ++row) {
        EXPECT_EQ(s->DateLineTable[row][1], 0.0f) << "row " << row;
    }
}

TEST(BoundaryTablesTest, FirstFillStopsAtRow541AndSecondContinues) {
    SharedState s{};
    LoadBoundaryTables1(s);
    EXPECT_EQ(s.ZoneBoundaryLastRow, 541.0f);
    EXPECT_EQ(s.ZoneBoundaryTable[541][1], 128.625f);
    // A nonzero value here would mean the first loader wrote into the second loader's rows.
    EXPECT_EQ(s.ZoneBoundaryTable[542][1], 0.0f) << "the first fill wrote past its last row";
    EXPECT_EQ(s.DateLineTable[18][1], kTableEnd);
    LoadBoundaryTables2(s);
    EXPECT_EQ(s.ZoneBoundaryTable[542][1], kPolylineStart);
    EXPECT_EQ(s.ZoneBoundaryTable[1139][1], kTableEnd);
    // The second loader leaves ZoneBoundaryLastRow at 541.
    EXPECT_EQ(s.ZoneBoundaryLastRow, 541.0f);
}

TEST(BoundaryTablesTest, SecondPairOfCallsStoresTheSame) {
    const auto first = FilledState();
    auto again = FilledState();
    // Disturb every row, then fill again.
    for (auto& r : again->ZoneBoundaryTable) r = {0.0f, 1.0f, 2.0f};
    // The loaders must overwrite every row they own rather than rely on a zeroed state; only rows
    // 1–1139 and 1–18 are compared afterwards.
    for (auto& r : again->DateLineTable) r = {0.0f, 3.0f, 4.0f};
    LoadBoundaryTables1(*again);
    LoadBoundaryTables2(*again);
    EXPECT_EQ(again->ZoneBoundaryLastRow, 541.0f);
    for (int row = 1; row <= 1139; ++row) {
        EXPECT_EQ(again->ZoneBoundaryTable[row][1], first->ZoneBoundaryTable[row][1])
            << "row " << row;
        EXPECT_EQ(again->ZoneBoundaryTable[row][2], first->ZoneBoundaryTable[row][2])
            << "row " << row;
    }
    for (int row = 1; row <= 18; ++row) {
        EXPECT_EQ(again->DateLineTable[row][1], first->DateLineTable[row][1]) << "row " << row;
        EXPECT_EQ(again->DateLineTable[row][2], first->DateLineTable[row][2]) << "row " << row;
    }
}

TEST(BoundaryTablesTest, WalksFind54BoundaryAnd3DateLinePolylines) {
    const auto s = FilledState();
    const std::vector<int> zones = WalkPolylines(s->ZoneBoundaryTable);
    ASSERT_EQ(zones.size(), 54u);
    int vertices = 0;
    for (int n : zones) {
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 86);
        vertices += n;
    }
    // 1139 rows, less the end row and the 54 start rows, leaves 1084 vertices.
    EXPECT_EQ(vertices, 1084);
    EXPECT_EQ(WalkPolylines(s->DateLineTable), (std::vector<int>{5, 3, 6}));
}

TEST(BoundaryTablesTest, EveryVertexLiesOnTheMap) {
    const auto s = FilledState();
    int onGrid = 0;
    for (int row = 1; row < 1139; ++row) {
        const float lon = s->ZoneBoundaryTable[row][1];
        const float lat = s->ZoneBoundaryTable[row][2];
        if (lon == kPolylineStart) continue;
        EXPECT_GE(lon, -180.0f) << "row " << row;
        EXPECT_LE(lon, 180.0f) << "row " << row;
        EXPECT_GE(lat, -70.0f) << "row " << row;
        EXPECT_LE(lat, 80.0f) << "row " << row;
        // On the pixel grid of the stored maps: a multiple of 0.375 degrees of
        // longitude and a latitude of 80 - 5k/17 to three decimals.
        const double k = (80.0 - lat) * 17.0 / 5.0;
        const double latOnGrid = std::round((80.0 - 5.0 * std::round(k) / 17.0) * 1000.0) / 1000.0;
        // Longitude 37.5 is 100 steps of 0.375, so it is on the grid. A vertex counts only when
        // both coordinates are on the grid.
        if (std::fmod(lon, 0.375f) == 0.0f && std::fabs(latOnGrid - lat) < 1e-4) ++onGrid;
    }
    // All but the few hand-placed vertices trace the mask's pixel edges.
    EXPECT_GE(onGrid, 1070);
}

}  // namespace
}  // namespace lumora
