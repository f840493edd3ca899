/*
 * Checks the city table that InitCityTable writes into a SharedState: 350 named entries with
 * longitude and latitude, stored from index 1 in arrays of 401, so index 0 and entries 351 to 400
 * stay empty. Each test builds its own filled state through FilledState. It reads names from
 * CityNames and coordinates from columns 1 and 2 of CityCoords, then checks counts, particular
 * entries, the country groups and the value ranges. The last two tests turn the table into the
 * pick list of SortedCityListItems, whose items must keep their entry numbers so that a choice
 * leads back to its coordinates.
 */
#include "core/tables/CityTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace lumora {
namespace {

// Starts from a value-initialised state, so every name is empty and every coordinate zero before
// the fill; the test of entries beyond the count relies on that.
SharedState FilledState() {
    SharedState s{};
    InitCityTable(s);
    return s;
}

TEST(CityTable, Holds350EntriesInACapacityOf400) {
    const SharedState s = FilledState();
    EXPECT_EQ(s.CityCount, 350);
    EXPECT_EQ(s.CityNames.size(), 401u);  // element 0 unused
    EXPECT_EQ(s.CityCoords.size(), 401u);
    EXPECT_TRUE(s.CityNames[0].empty());
    // Names are only checked to be non-empty here; the parameterised rows below pin particular
    // texts and points.
    for (int i = 1; i <= 350; ++i) EXPECT_FALSE(s.CityNames[i].empty()) << "entry " << i;
}

TEST(CityTable, EntriesBeyondTheCountStayEmpty) {
    const SharedState s = FilledState();
    for (int i = 351; i <= 400; ++i) {
        EXPECT_TRUE(s.CityNames[i].empty()) << "entry " << i;
        EXPECT_EQ(s.CityCoords[i][1], 0.0f) << "entry " << i;
        EXPECT_EQ(s.CityCoords[i][2], 0.0f) << "entry " << i;
    }
}

// One row of the parameterised check: the entry index, its exact stored name, then longitude and
// latitude in degrees, with West and South negative as the Buenos Aries row shows.
struct CityCase {
    const char* what;
    int entry;
    const char* name;
    float longitude;
    float latitude;
};

class CityEntries : public ::testing::TestWithParam<CityCase> {};

TEST_P(CityEntries, HaveTheirNameAndCoordinates) {
    const CityCase& c = GetParam();
    const SharedState s = FilledState();
    EXPECT_EQ(s.CityNames[c.entry], c.name) << c.what;
    // Stored as 32-bit floats: compared exactly with the float of the value.
    EXPECT_EQ(s.CityCoords[c.entry][1], c.longitude) << c.what;
    EXPECT_EQ(s.CityCoords[c.entry][2], c.latitude) << c.what;
}

// Rows are named by their entry number; entries 74 and 75 carry the same name and point, so only
// the what text and the number tell their failures apart.
INSTANTIATE_TEST_SUITE_P(
    Telling, CityEntries,
    ::testing::Values(
        CityCase{"the first entry", 1, "Kabul, Afghanistan", 69.2f, 34.58f},
        CityCase{"West and South are negative", 3, "Buenos Aries, Argentina", -58.48f, -34.58f},
        CityCase{"the name that stands twice, first", 74, "Ahmenabad, India", 72.58f, 23.03f},
        CityCase{"the name that stands twice, second", 75, "Ahmenabad, India", 72.58f, 23.03f},
        CityCase{"a longitude of exactly 0", 191, "London, England", 0.0f, 51.48f},
        CityCase{"far North, East", 212, "Hammerfest, Norway", 23.63f, 70.63f},
        CityCase{"Kuibyshev is Samara", 149, "Kuibyshev, Russia", 50.15f, 53.20f},
        CityCase{"Sverdlovsk is Yekaterinburg", 156, "Sverdlovsk, Russia", 60.61f, 56.84f},
        CityCase{"Tananarive is Antananarivo", 112, "Tananarive, Madagascar", 47.52f, -18.91f},
        CityCase{"Moosanee is Moosonee", 339, "Moosanee, Canada", -80.65f, 51.27f},
        CityCase{"Cleveland", 265, "Cleveland, OH, USA", -81.70f, 41.50f},
        CityCase{"the last entry", 350, "Yellowknife, Canada", -114.37f, 62.45f}),
    [](const auto& info) { return std::to_string(info.param.entry); });

// Pins names exactly as the table spells them, older country names included, so any edit to one of
// these strings fails here.
TEST(CityTable, NamesStandAsTheProgramHasAlwaysShownThem) {
    const SharedState s = FilledState();
    const std::map<int, std::string> names = {
        {36, "Baranquilla, Columbia"}, {43, "Santo Domingo, Dominican Republic"},
        {163, "Riyhad, Saudi Arabia"}, {176, "Stockholm Sweden"},
        {199, "Kisangani, Zaire"},     {221, "Kisangani, Congo"},
        {30, "Rangoon, Burma"},        {240, "Rangoon, Myanmar"},
        {231, "N'Djamena, Chad"},      {236, "Ouagadougou, Burkima Faso"},
        {321, "Salt Lake City, USA"},  {342, "St John's, Canada"}};
    // The old and new names of one place are separate entries: 30 and 240, 199 and 221.
    for (const auto& [entry, name] : names) EXPECT_EQ(s.CityNames[entry], name) << entry;

    // The group boundaries: the United States run from 251 to 331, Canada
    // from 332 to 350.
    auto endsWith = [](const std::string& text, const std::string& tail) {
        // The size check comes first, so compare is never handed a start position before the
        // beginning of a shorter text.
        return text.size() >= tail.size() &&
               text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    // Entry 250 sits just before the United States run, so it must not end in ", USA".
    EXPECT_FALSE(endsWith(s.CityNames[250], ", USA"));
    for (int i = 251; i <= 331; ++i)
        EXPECT_TRUE(endsWith(s.CityNames[i], ", USA")) << s.CityNames[i];
    for (int i = 332; i <= 350; ++i)
        EXPECT_TRUE(endsWith(s.CityNames[i], ", Canada")) << s.CityNames[i];

    // Pins the longest name at 33 characters, so adding a longer name changes this count.
    size_t longest = 0;
    for (int i = 1; i <= 350; ++i) longest = std::max(longest, s.CityNames[i].size());
    EXPECT_EQ(longest, 33u);
}

// A map from name to entry numbers counts the distinct names: 350 entries giving 349 keys means
// exactly one name repeats, and its vector shows it at 74 and 75.
TEST(CityTable, OnlyAhmenabadStandsTwice) {
    const SharedState s = FilledState();
    std::map<std::string, std::vector<int>> entries;
    for (int i = 1; i <= 350; ++i) entries[s.CityNames[i]].push_back(i);
    EXPECT_EQ(entries.size(), 349u);
    EXPECT_EQ(entries["Ahmenabad, India"], (std::vector<int>{74, 75}));
}

TEST(CityTable, CoordinatesAreInRangeWithAtMostTwoDecimals) {
    const SharedState s = FilledState();
    for (int i = 1; i <= 350; ++i) {
        const float lon = s.CityCoords[i][1];
        const float lat = s.CityCoords[i][2];
        EXPECT_TRUE(lon >= -180.0f && lon <= 180.0f) << s.CityNames[i] << " " << lon;
        EXPECT_TRUE(lat >= -90.0f && lat <= 90.0f) << s.CityNames[i] << " " << lat;
        for (float v : {lon, lat}) {
            // A value with at most two decimals, widened and times 100, lands within float error
            // of a whole number: 69.2f is 69.19999695, giving 6919.9997, 0.0003 from 6920; a third
            // decimal such as 69.205 would leave about 0.5 and fail the 1e-3 bound.
            const double hundredths = static_cast<double>(v) * 100.0;
            EXPECT_NEAR(hundredths, std::round(hundredths), 1e-3) << s.CityNames[i] << " " << v;
        }
    }
}

// Each pair is an old and a new name of one place; the two points must differ in at least one
// coordinate yet lie within 0.3 degrees in each.
TEST(CityTable, TheOldAndNewNamesOfOnePlaceCarryTwoNearbyPoints) {
    const SharedState s = FilledState();
    for (auto [a, b] : {std::pair{30, 240}, std::pair{199, 221}}) {
        const CoordRow& p = s.CityCoords[a];
        const CoordRow& q = s.CityCoords[b];
        EXPECT_TRUE(p[1] != q[1] || p[2] != q[2]) << s.CityNames[a] << " / " << s.CityNames[b];
        EXPECT_LT(std::fabs(p[1] - q[1]), 0.3f) << s.CityNames[a];
        EXPECT_LT(std::fabs(p[2] - q[2]), 0.3f) << s.CityNames[a];
    }
}

TEST(CityTable, SortedListRunsFromAbadanToZurichAndKeepsEntryNumbers) {
    const SharedState s = FilledState();
    const std::vector<CityListItem> items = SortedCityListItems(s);
    ASSERT_EQ(items.size(), 350u);
    EXPECT_EQ(items.front().text, "Abadan, Iran");
    EXPECT_EQ(items.front().entry, 88);
    EXPECT_EQ(items.back().text, "Zurich, Switzerland");
    EXPECT_EQ(items.back().entry, 177);

    std::set<int> seen;
    for (size_t k = 0; k < items.size(); ++k) {
        const CityListItem& item = items[k];
        EXPECT_EQ(item.text, s.CityNames[item.entry]) << "position " << k;
        seen.insert(item.entry);
        // Entries 74 and 75 have the same text, so the test requires them side by side with 74
        // first; it keys on entry 74 to check that order.
        if (item.text == "Ahmenabad, India" && item.entry == 74) {
            // Two neighbouring items leading to the same coordinates.
            ASSERT_LT(k + 1, items.size());
            EXPECT_EQ(items[k + 1].text, "Ahmenabad, India");
            EXPECT_EQ(items[k + 1].entry, 75);
        }
    }
    // 350 distinct entries running from 1 to 350 means each entry in use is listed exactly once.
    EXPECT_EQ(seen.size(), 350u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 350);
}

// Only entries 1 to CityCount are listed, so "Gamma" at 3 stays out, and the two in use come back
// as Alpha then beta, each keeping its own entry number.
TEST(CityTable, SortedListIgnoresCaseAndTakesOnlyEntriesInUse) {
    SharedState s{};
    s.CityNames[1] = "beta";
    s.CityNames[2] = "Alpha";
    s.CityNames[3] = "Gamma";  // beyond the count: never listed
    s.CityCount = 2;
    const std::vector<CityListItem> items = SortedCityListItems(s);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].entry, 2);
    EXPECT_EQ(items[1].entry, 1);
}

}  // namespace
}  // namespace lumora
