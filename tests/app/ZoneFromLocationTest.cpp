// The zone a place selects, read through the program's own lookup from the
// built-in mask, against the zones of the time-zone database
// (tools/geo/zone-expectations.js writes the tables; never from the mask).
#include <QComboBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "app/RenderedMapView.h"
#include "app/ZoneFromLocation.h"
#include "core/tables/TimeZoneTable.h"
#include "tests/app/ConfigureFixture.h"

namespace lumora::test {
namespace {

// "GMT - 3:30  Newfoundland", the row of the zone list that no place
// selects: the mask paints its code 35 nowhere, so a lookup that reads
// nothing leaves it shown.
constexpr int kNewfoundlandRow = 9;

// The program's mask as start-up loads it, in its 956-pixel box.
class BuiltInMask : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(map_.Load().Ok());
        SharedState s;
        map_.SizePictures(s);
    }
    [[nodiscard]] std::optional<int> RowAt(float longitude, float latitude) const {
        const std::optional<MaskZone> zone = ZoneFromLocation(map_, longitude, latitude);
        if (!zone) return std::nullopt;
        EXPECT_TRUE(zone->row.has_value()) << "code " << zone->code << " is no zone's";
        return zone->row;
    }
    RenderedMapView map_;
};

TEST(ZoneFromLocationCities, EveryBuiltInCitySelectsItsOwnZone) {
    struct Case {
        int entry;
        int row;
    };
    const Case cases[] = {
#include "tests/app/CityZoneExpectations.inc"
    };
    ConfigureShell r;
    r.UseBuiltInMask();
    r.w().MenuConfigure_Click();
    ASSERT_EQ(std::size(cases), static_cast<size_t>(r.s().CityCount));
    for (const Case& c : cases) {
        // A pick that read nothing would leave this row shown.
        r.d().ComboSelTZ->setCurrentIndex(kNewfoundlandRow);
        r.PickCityEntry(c.entry);
        EXPECT_EQ(r.d().ComboSelTZ->currentIndex(), c.row)
            << r.s().CityNames[c.entry] << " (entry " << c.entry << ")";
    }
}

TEST_F(BuiltInMask, OutsidePlacesSelectTheirOwnZones) {
    struct Case {
        const char* name;
        float longitude, latitude;
        int row;
        int rowAcross;  // the zone across a border line the place lies on, -1 for none
    };
    const Case cases[] = {
#include "tests/app/PlaceZoneExpectations.inc"
    };
    for (const Case& c : cases) {
        const std::optional<int> got = RowAt(c.longitude, c.latitude);
        ASSERT_TRUE(got.has_value()) << c.name;
        if (*got != c.row) {
            EXPECT_EQ(*got, c.rowAcross)
                << c.name << ": the zone neither of the place nor across its border";
        }
    }
}

TEST_F(BuiltInMask, EndsOfTheMaskSelectTheirZones) {
    struct Case {
        const char* what;
        float longitude, latitude;
        int row;
    };
    const Case cases[] = {
#include "tests/app/EdgeZoneExpectations.inc"
    };
    for (const Case& c : cases) EXPECT_EQ(RowAt(c.longitude, c.latitude), c.row) << c.what;
}

// Every pixel of the stored mask, the four columns beyond the box too,
// carries one of the 31 zone codes, each somewhere; the Newfoundland code
// nowhere.
TEST_F(BuiltInMask, EveryPixelCarriesAZoneCodeAndNoneNewfoundlands) {
    const std::set<int> codes = {0,   10,  20,  30,  40,  50,  60,  70,  80,  90,  100,
                                 110, 120, 130, 140, 145, 150, 160, 170, 175, 180, 182,
                                 185, 190, 195, 200, 205, 210, 220, 230, 240};
    ASSERT_EQ(codes.size(), 31U);
    const QImage& mask = map_.Pictures().PictureTZmask.Picture();
    ASSERT_EQ(mask.width(), 960);
    ASSERT_EQ(mask.height(), 510);
    std::set<int> seen;
    for (int row = 0; row < mask.height(); ++row) {
        for (int column = 0; column < mask.width(); ++column) {
            const int code = qRed(mask.pixel(column, row));
            seen.insert(code);
            ASSERT_TRUE(codes.contains(code)) << "code " << code << " at " << column << ", " << row;
        }
    }
    EXPECT_EQ(seen, codes);
    EXPECT_STREQ(TimeZoneTableRow(kNewfoundlandRow).label, "GMT - 3:30");
    EXPECT_EQ(TimeZoneTableRow(kNewfoundlandRow).maskCode, 35);
}

// The box is 956 pixels wide with the scale (956, 80)-(0, -70), and a place
// reads the pixel its x and y round to (halves to even): x from 955.5 (about
// 179.81 E) and y from 509.5 (about 69.85 S) or -0.5 (about 80.15 N) on fall
// outside it.
TEST_F(BuiltInMask, BeyondTheMaskReadsNothing) {
    const struct {
        const char* what{};
        float longitude{}, latitude{};
        bool inside{};
    } cases[] = {
        {"180 E, the east edge", 180.0f, 0.0f, false},
        {"179 59' E, the last minute the lists offer", 179.0f + 59.0f / 60, 0.0f, false},
        {"179.82 E: x 955.52", 179.82f, 0.0f, false},
        {"179.8 E: x 955.47, the last column", 179.8f, 0.0f, true},
        {"180 W: x 0, the first column", -180.0f, 0.0f, true},
        {"180.3 W: x -0.8, west of the box", -180.3f, 0.0f, false},
        {"80.14 N: y -0.48, the top row", 0.0f, 80.14f, true},
        {"80.16 N: y -0.54, above the box", 0.0f, 80.16f, false},
        {"69.85 S: y 509.49, the bottom row", 0.0f, -69.85f, true},
        {"69.86 S: y 509.52, below the box", 0.0f, -69.86f, false},
        {"70 S, the bottom edge", 0.0f, -70.0f, false},
        {"69 59' S, the last minute the lists offer", 0.0f, -(69.0f + 59.0f / 60), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZoneFromLocation(map_, c.longitude, c.latitude).has_value(), c.inside) << c.what;
    }
}

TEST(ZoneFromLocationDialog, APlaceBeyondTheMaskLeavesTheZoneListWithNoMessage) {
    const struct {
        const char* what{};
        LocationPositions place;
    } cases[] = {
        {"10 N, 179 59' E", {10, 0, 179, 59, false, false}},
        {"69 59' S, 0 E", {69, 59, 0, 0, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigureShell r;
        r.UseBuiltInMask();
        r.w().MenuConfigure_Click();
        FormConfigure& d = r.d();
        d.OptionSetLat[c.place.south ? 1 : 0]->click();
        d.OptionSetLong[c.place.west ? 1 : 0]->click();
        d.ComboSetLatDeg->setCurrentIndex(c.place.latDeg);
        d.ComboSetLatMin->setCurrentIndex(c.place.latMin);
        d.ComboSetLongDeg->setCurrentIndex(c.place.longDeg);
        d.ComboSetLongMin->setCurrentIndex(c.place.longMin);
        r.ExpectPositions(c.place);
        d.ComboSetLongMin_Click();  // reads a zone on the way there, if any
        const float codeBefore = d.ZoneMaskCode;
        d.ComboSelTZ->setCurrentIndex(20);
        d.ComboSetLongMin_Click();
        d.ComboSetLatMin_Click();
        EXPECT_EQ(d.ComboSelTZ->currentIndex(), 20);
        EXPECT_EQ(d.ZoneMaskCode, codeBefore);
        EXPECT_TRUE(r.messages.shown.empty());
        EXPECT_EQ(r.beeper.beeps, 0);
    }
}

}  // namespace
}  // namespace lumora::test
