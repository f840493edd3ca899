#include <QLabel>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/MapPictureWidget.h"
#include "app/RenderedMapView.h"
#include "core/Numbers.h"
#include "reference/EagerMapPictures.h"
#include "render/MapRedraw.h"
#include "render/Projection.h"
#include "tests/app/ShellFakes.h"

namespace lumora::test {
namespace {

// The main window over the real map pictures.
using RenderedShell = ShellWith<RenderedMapView>;

TEST(RenderedMap, StartUpShowsTheComposedMapAndTheMarkerBlinksOnIt) {
    TempWorkDir dir;
    RenderedShell sh(1280);
    ASSERT_TRUE(sh.map.Load().Ok());
    sh.window->Form_Load();
    const SharedState& s = *sh.state;
    const QImage& shown = sh.map.DisplayedMap();
    EXPECT_EQ(shown.size(), QSize(1182, 640));
    EXPECT_EQ(sh.window->PictureLM->Client()->size(), QSize(1182, 640));
    EXPECT_TRUE(sh.window->LabelZonehour->isHidden());
    EXPECT_TRUE(sh.window->PictureSundial->isHidden());

    const double x = LonToShiftedX(s, s.LocLongitude);
    const int column = ToInt32(s.MapWidth - x);
    const int row = ToInt32((80 - s.LocLatitude) * s.MapHeight / 150);
    const QRgb before = shown.pixel(column, row);
    sh.window->Timer1_Timer();
    EXPECT_EQ(shown.pixel(column, row), qRgb(128, 128, 128));
    sh.window->Timer1_Timer();
    EXPECT_EQ(shown.pixel(column, row), qRgb(255, 255, 255));
    // The next redraw replaces the picture, marker and all.
    sh.window->Timer2_Timer();
    EXPECT_EQ(sh.map.DisplayedMap().pixel(column, row), before);
}

// Every overlay on: the redraw shows the sundial with its hour numbers and
// motto or night label, the "Standard Hour" caption, the date captions and
// the date bars above the map.
TEST(RenderedMap, ShowsTheSundialTheDateBarsAndTheirCaptions) {
    TempWorkDir dir;
    RenderedShell sh(1024);
    sh.window->Form_Load();
    SharedState& s = *sh.state;
    FormLMMain& w = *sh.window;
    for (int16_t* flag : {&s.ShowSun, &s.ShowMoon, &s.ShowAnalemma, &s.ShowCities, &s.ShowMapGrid,
                          &s.ShowTimeZones, &s.ShowSundial})
        *flag = kTrue;
    w.Timer2_Timer();

    // The clock reads 4 July 2002, 12:00 UT: Greenwich noon.
    EXPECT_EQ(w.LabelEastOfIDLDate->text(), QStringLiteral("Jul 4, 2002"));
    EXPECT_EQ(w.LabelWestOfIDLDate->text(), QStringLiteral("Jul 5, 2002"));
    EXPECT_FALSE(w.LabelZonehour->isHidden());

    // The bars above the map, from the map picture's left edge (64) on.
    const QImage& band = sh.map.ContainerPicture();
    ASSERT_EQ(band.size(), QSize(1024, 20));
    EXPECT_EQ(band.pixel(63, 6), qRgb(0, 0, 0));
    EXPECT_EQ(band.pixel(64, 14), qRgb(225, 225, 127));  // noon: the lower bar covers the border
    EXPECT_EQ(band.pixel(500, 6), qRgb(225, 225, 127));
    EXPECT_EQ(band.pixel(500, 10), qRgb(0, 0, 0));
    EXPECT_EQ(w.PictureLMContainer->grab(QRect(0, 0, 1024, 20)).toImage().pixel(500, 6),
              qRgb(225, 225, 127));

    // The sundial: Cleveland (41.6 North) has the hours 3 to 21, and shows
    // their numbers but the 5, whose line ends under the Options button
    // (on the left edge, 162 pixels down; the button covers rows 160-176).
    ASSERT_FALSE(w.PictureSundial->isHidden());
    EXPECT_EQ(w.PictureSundial->size(), QSize(240, 180));
    const QImage dial = w.PictureSundial->grab().toImage();
    EXPECT_EQ(dial.pixel(120, 30), sh.map.SundialPicture().pixel(120, 30));
    for (int k = 0; k < 24; ++k) {
        EXPECT_EQ(w.LabelHour[static_cast<size_t>(k)]->isHidden(), k < 3 || k > 21 || k == 5) << k;
        EXPECT_EQ(w.LabelHour[static_cast<size_t>(k)]->text(),
                  QString::number(k % 12 == 0 ? 12 : k % 12));
    }
    // Noon's number at the top, a little left of the middle.
    EXPECT_EQ(w.LabelHour[12]->pos(), QPoint(120 - 2, 0));
    // 8:00 local time in Cleveland (standard time), sun up.
    EXPECT_TRUE(w.LabelTwilightNight->isHidden());
    EXPECT_FALSE(w.LabelSundialMotto->isHidden());

    s.ShowSundial = kFalse;
    s.ShowTimeZones = kFalse;
    w.Timer2_Timer();
    EXPECT_TRUE(w.PictureSundial->isHidden());
    EXPECT_TRUE(w.LabelZonehour->isHidden());
}

// The map the program shows after each switch, built variant by variant as
// it is first shown, is the map of a store rebuilt all at once from the
// same state.
TEST(RenderedMap, EverySwitchShowsTheMapBuiltAllAtOnce) {
    TempWorkDir dir;
    RenderedShell sh(1280);
    sh.window->Form_Load();
    FormLMMain& w = *sh.window;
    const StoredPictures decoded = DecodeStoredPictures();
    auto expectAllAtOnce = [&](const char* what) {
        SharedState s = *sh.state;
        MapPictureSet all;
        LoadStoredPictures(all, decoded);
        reference::SizeMapPictures(s, all);
        reference::ScaleMapPictures(s, all);
        reference::DrawCityDots(s, all);
        reference::DrawTimeZoneLines(s, all);
        RedrawMap(s, all);
        EXPECT_TRUE(sh.map.DisplayedMap() == all.PictureLM.Image()) << what;
    };
    const std::pair<const char*, std::function<void()>> switches[] = {
        {"start-up", [] {}},
        {"cities on", [&] { w.MenuShowHideSubCities_Click(); }},
        {"sun on", [&] { w.MenuShowHideSubSun_Click(); }},
        {"zones on", [&] { w.MenuShowHideSubTimezones_Click(); }},
        {"cities off", [&] { w.MenuShowHideSubCities_Click(); }},
        {"political, after the rebuild",
         [&] {
             w.MenuMapSubPolitical_Click();
             w.Timer4_Timer();
         }},
        {"cities on", [&] { w.MenuShowHideSubCities_Click(); }},
        {"zones off", [&] { w.MenuShowHideSubTimezones_Click(); }},
        {"the minute's redraw", [&] { w.Timer2_Timer(); }},
    };
    for (const auto& [what, flip] : switches) {
        flip();
        expectAllAtOnce(what);
    }
}

}  // namespace
}  // namespace lumora::test
