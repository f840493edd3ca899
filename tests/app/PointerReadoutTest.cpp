#include "app/PointerReadout.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "app/MapPictureWidget.h"
#include "core/tables/CityTable.h"
#include "tests/app/ShellFakes.h"
#include "tests/common/ExpectNear.h"

namespace lumora::test {
namespace {

// A map one unit per degree wide, unturned, so that longitudes are exact.
SharedState DegreeMap() {
    SharedState s{};
    s.MapWidth = 360;
    s.MapHeight = 150;
    s.MapShift = 360;
    return s;
}

TEST(PointerReadout, LatitudeAndLongitudeTexts) {
    struct Case {
        float X, Y;
        const char* lat;
        const char* lon;
    };
    // With MapShift = MapWidth, x = X and the longitude is 180 - X.
    const Case cases[] = {
        {261.697f, 41.598f, "Lat: 41d 36m  North", "Long: 81d 42m  West"},
        {180, -33.25f, "Lat: 33d 15m  South", "Long: 0d 0m"},
        {170, 0, "Lat: 0d 0m", "Long: 10d 00m  East"},
        {100.0001f, 10.9999f, "Lat: 10d 60m  North", "Long: 79d 60m  East"},
        {359.5f, -69.5f, "Lat: 69d 30m  South", "Long: 179d 30m  West"},
    };
    const SharedState s = DegreeMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lat);
        const PointerTexts t = ReadPointer(s, c.X, c.Y);
        EXPECT_EQ(t.LabelMouseLat, c.lat);
        EXPECT_EQ(t.LabelMouseLong, c.lon);
        EXPECT_EQ(t.LabelCity, "");
    }
}

TEST(PointerReadout, UndoesTheMapsTurn) {
    struct Case {
        int32_t shift;
        float X;
        double lon;
    };
    // Turned by half the width (0 h UT): Greenwich at both edges, the 180th
    // meridian at the centre.
    // clang-format off
    const Case cases[] = {
        {478, 0, 0},       {478, 956, 0},  {478, 478, -180},
        {478, 477, -179.623430962343}, {956, 478, 0}, {0, 239, 90},
    };
    // clang-format on
    SharedState s{};
    s.MapWidth = 956;
    for (const Case& c : cases) {
        s.MapShift = c.shift;
        EXPECT_NEAR17(PointerLongitude(s, c.X), c.lon, 1e-9) << c.shift << " " << c.X;
    }
}

TEST(PointerReadout, FirstCityWhoseBoxHoldsThePointer) {
    SharedState s = DegreeMap();
    s.ShowCities = kTrue;
    s.CityCount = 4;
    const struct {
        const char* name;
        float lon, lat;
    } cities[] = {{"Earlier", 10, 20},
                  {"Later", 10.1f, 20.1f},
                  {"Near the line", -179.8f, 0},
                  {"North", 50, 20.4f}};
    for (int i = 0; i < 4; ++i) {
        s.CityNames[i + 1] = cities[i].name;
        s.CityCoords[i + 1] = {0, cities[i].lon, cities[i].lat};
    }
    struct Case {
        const char* why;
        float lon, lat;
        const char* city;
    };
    const Case cases[] = {
        {"overlapping boxes name the earlier city", 10.05f, 20.05f, "Earlier"},
        {"inside only the later box", 10.45f, 20.1f, "Later"},
        {"outside every box", 30, 30, ""},
        {"a city exactly 0.4 degrees North is not matched", 50, 20, ""},
        {"just inside the box to the South", 50, 20.01f, "North"},
        {"the box does not wrap at 180 degrees", 179.9f, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // X for the longitude on the unturned degree map.
        EXPECT_EQ(ReadPointer(s, 180 - c.lon, c.lat).LabelCity, c.city);
    }
    s.ShowCities = 1;  // a flag of 1 is not set
    EXPECT_EQ(ReadPointer(s, 170, 20).LabelCity, "");
    s.ShowCities = kFalse;
    EXPECT_EQ(ReadPointer(s, 170, 20).LabelCity, "");
}

// A map 900 units wide, unturned: 2.5 units a degree. Here a pointer can
// stand exactly 0.4 degrees East or West of a city (its longitude minus 0.4
// is the city's float to the last bit), which on the degree map it cannot.
SharedState TwoAndAHalfUnitsADegree() {
    SharedState s{};
    s.MapWidth = 900;
    s.MapHeight = 375;
    s.MapShift = 900;
    return s;
}

TEST(PointerReadout, TheBoxLeavesOutItsEdgesAllRound) {
    SharedState s = TwoAndAHalfUnitsADegree();
    s.ShowCities = kTrue;
    s.CityCount = 1;
    s.CityNames[1] = "Edge";
    s.CityCoords[1] = {0, 175, 20};
    struct Case {
        const char* why;
        float X, Y;  // X = (180 - longitude) * 2.5
        const char* city;
    };
    const Case cases[] = {
        {"the city exactly 0.4 degrees South of the pointer", 12.5f, 20.4f, ""},
        {"the city exactly 0.4 degrees West of the pointer", 11.5f, 20, ""},
        {"the city exactly 0.4 degrees East of the pointer", 13.5f, 20, ""},
        {"the city 0.39 degrees South of the pointer", 12.5f, 20.39f, "Edge"},
        {"the city 0.3 degrees West of the pointer", 11.75f, 20, "Edge"},
        {"the city 0.3 degrees East of the pointer", 13.25f, 20, "Edge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ReadPointer(s, c.X, c.Y).LabelCity, c.city);
    }
}

// The built-in table: the search reaches its first and its last entry, and
// no further.
TEST(PointerReadout, NamesTheFirstAndTheLastCityOfTheTableAndNoneBeyond) {
    SharedState s = DegreeMap();
    s.ShowCities = kTrue;
    InitCityTable(s);
    s.CityNames[351] = "Past the end";  // entries 351 to 400 are never in use
    s.CityCoords[351] = {0, 10, 10};
    struct Case {
        const char* why;
        int entry;
        const char* city;
    };
    const Case cases[] = {
        {"entry 1", 1, "Kabul, Afghanistan"},
        {"entry 350", 350, "Yellowknife, Canada"},
        {"entry 351", 351, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const float lon = s.CityCoords[c.entry][1];
        const float lat = s.CityCoords[c.entry][2];
        EXPECT_EQ(ReadPointer(s, 180 - lon, lat).LabelCity, c.city);
    }
}

TEST(PointerReadout, MovingThePointerOverTheMapFillsTheLabels) {
    TempWorkDir dir;
    Shell sh(1024);
    sh.w().Form_Load();
    sh.s().MapShift = 956;  // unturned
    QWidget* map = sh.w().PictureLM->Client();
    // The centre column at the equator row: Greenwich, latitude 5.
    QMouseEvent move(QEvent::MouseMove, QPointF(478, 255), QPointF(478, 255), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(map, &move);
    EXPECT_EQ(sh.w().LabelMouseLat->text(), "Lat: 5d 00m  North");
    EXPECT_EQ(sh.w().LabelMouseLong->text(), "Long: 0d 0m");
    EXPECT_EQ(sh.w().LabelCity->text(), "");
}

// The "Standard Hour" caption as designed (left 0, 102 pixels wide, at the
// zone-hour row beside the map's bottom) reaches over the map's lower left
// corner; with the sundial hidden the pointer read-out goes on there.
TEST(PointerReadout, GoesOnOverTheMapsLowerLeftCornerUnderTheCaption) {
    struct Case {
        int screenWidth{};
        QRect caption;  // in the strip, pixels
    };
    const Case cases[] = {{640, {0, 298, 102, 14}},
                          {800, {0, 392, 102, 14}},
                          {1024, {0, 518, 102, 14}},
                          {1280, {0, 655, 102, 16}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenWidth);
        TempWorkDir dir;
        Shell sh(c.screenWidth);
        FormLMMain& w = sh.w();
        w.Form_Load();
        w.resize(c.screenWidth, c.screenWidth * 3 / 4);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.MenuShowHideSubTimezones->trigger();
        ASSERT_TRUE(w.LabelZonehour->isVisible());
        ASSERT_TRUE(w.PictureSundial->isHidden());

        QWidget* map = w.PictureLM->Client();
        const QRect mapArea(map->mapTo(&w, QPoint(0, 0)), map->size());
        const QRect under =
            QRect(w.PictureLMContainer->mapTo(&w, c.caption.topLeft()), c.caption.size()) & mapArea;
        ASSERT_FALSE(under.isEmpty());
        int missed = 0;
        for (int y = under.top(); y <= under.bottom(); ++y) {
            for (int x = under.left(); x <= under.right(); ++x) {
                w.LabelMouseLat->clear();
                w.LabelMouseLong->clear();
                QTest::mouseMove(w.windowHandle(), {x, y});
                // The corner lies near 70 degrees South.
                if (!w.LabelMouseLat->text().endsWith(QStringLiteral("South")) ||
                    w.LabelMouseLong->text().isEmpty())
                    ++missed;
            }
        }
        EXPECT_EQ(missed, 0) << "of " << under.width() * under.height() << " points";
    }
}

}  // namespace
}  // namespace lumora::test
