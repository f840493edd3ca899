#include <QLabel>
#include <gtest/gtest.h>

#include "app/MapPictureWidget.h"
#include "app/RenderedMapView.h"
#include "platform/Numbers.h"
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

}  // namespace
}  // namespace lumora::test
