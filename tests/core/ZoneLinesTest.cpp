// The zone lines of the maps mark the small areas that keep clocks of their
// own: between a place inside such an area and one in the zone around it,
// the zone boundary table draws a line. The places and their zones are taken
// from the time-zone database (geo-tz's areas), not from the table.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/SharedState.h"
#include "core/tables/BoundaryTables.h"

namespace lumora {
namespace {

struct LonLat {
    double lon;
    double lat;
};

// The segments the zone-line drawing joins: each vertex to the one before
// it in the same polyline.
std::vector<std::pair<LonLat, LonLat>> BoundarySegments(const SharedState& s) {
    std::vector<std::pair<LonLat, LonLat>> segments;
    bool havePrevious = false;
    LonLat previous{};
    for (size_t row = 1; row < s.ZoneBoundaryTable.size(); ++row) {
        const float lon = s.ZoneBoundaryTable[row][1];
        const float lat = s.ZoneBoundaryTable[row][2];
        if (lon == kTableEnd) break;
        if (lon == kPolylineStart) {
            havePrevious = false;
            continue;
        }
        const LonLat here{lon, lat};
        if (havePrevious) segments.emplace_back(previous, here);
        previous = here;
        havePrevious = true;
    }
    return segments;
}

// Whether segments ab and cd cross, each end of one strictly on either side
// of the other's line.
bool Cross(LonLat a, LonLat b, LonLat c, LonLat d) {
    const auto side = [](LonLat p, LonLat q, LonLat r) {
        return ((q.lon - p.lon) * (r.lat - p.lat)) - ((q.lat - p.lat) * (r.lon - p.lon));
    };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

TEST(ZoneLines, SeparateSmallAreasOfTheirOwnClocks) {
    const struct {
        const char* what;
        LonLat inside;
        LonLat outside;
    } cases[] = {
        // America/Cancun (-5) and America/Merida (-6)
        {"Cancun, Quintana Roo, from Merida, Yucatan", {-86.85, 21.16}, {-89.62, 20.97}},
        // America/Thule (-4) and America/Nuuk (-2) on the inland ice
        {"Qaanaaq, Pituffik's area, from the inland ice at 55 W", {-69.23, 77.47}, {-55.0, 77.5}},
        // America/Danmarkshavn (+0) and America/Nuuk (-2) on the inland ice
        {"Danmarkshavn from the inland ice at 30 W", {-18.67, 76.77}, {-30.0, 76.77}},
        // Asia/Makassar (+8) and Asia/Jakarta (+7)
        {"Denpasar, Bali, from Banyuwangi, Java", {115.22, -8.65}, {114.37, -8.22}},
    };
    auto s = std::make_unique<SharedState>();
    LoadBoundaryTables1(*s);
    LoadBoundaryTables2(*s);
    const auto segments = BoundarySegments(*s);
    for (const auto& c : cases) {
        bool crossed = false;
        for (const auto& [a, b] : segments) crossed = crossed || Cross(c.inside, c.outside, a, b);
        EXPECT_TRUE(crossed) << c.what << ": no zone line between them";
    }
}

}  // namespace
}  // namespace lumora
