#include "render/MapRedraw.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

#include "MapFixture.h"
#include "common/CaseName.h"
#include "core/Calendar.h"
#include "core/Moon.h"
#include "core/Sun.h"
#include "render/Projection.h"

namespace lumora {
namespace {

using test::kDayColour;
using test::kNightColour;
using test::MapFixture;

// Day pixels inside the lit area, night pixels outside it, every pixel.
TEST(MapRedraw, ComposesDayInsideTheLitAreaAndNightOutside) {
    MapFixture f(kMapSizes[0]);
    f.SetSun(0);
    f.SetGreenwichTime(12, 0);
    RedrawMap(f.s, f.p);
    // At equinox every row is lit over 182 degrees around the centre:
    // columns 143 to 435 of 580.
    for (int r = 0; r < 284; ++r) {
        for (int c = 0; c < 580; ++c) {
            ASSERT_EQ(f.Displayed(c, r), (c >= 143 && c <= 435) ? kDayColour : kNightColour)
                << "column " << c << ", row " << r;
        }
    }
}

TEST(MapRedraw, KeepsThePolarCapDarkAndLightsThePolarDay) {
    MapFixture f(kMapSizes[0]);
    f.SetSun(-23.44);  // southern summer
    f.SetGreenwichTime(6, 30);
    RedrawMap(f.s, f.p);
    for (int c = 0; c < 580; ++c) {
        for (int r = 0; r <= 24; ++r) ASSERT_EQ(f.Displayed(c, r), kNightColour) << c << "," << r;
        ASSERT_EQ(f.Displayed(c, 283), kDayColour) << c;  // 69.6 South: the sun never sets
    }
    EXPECT_EQ(f.Displayed(289, 25), kDayColour);  // the sliver at the polar circle
    EXPECT_EQ(f.Displayed(287, 25), kNightColour);
    EXPECT_EQ(f.Displayed(291, 25), kNightColour);
}

// The turn: displayed column c shows unturned column (c + MapShift) mod W.
// A one-column mark at longitude -180 (unturned column 0) on both pictures
// shows where that meridian went.
TEST(MapRedraw, TurnsTheMapToLocalMeanTime) {
    const QRgb dayMark = qRgb(255, 0, 255);
    const QRgb nightMark = qRgb(0, 255, 0);
    struct Case {
        float hour, minute;
        int markColumn;
        QRgb markColour;
    };
    for (const Case& c : {Case{0, 0, 290, dayMark},      // the date line at noon, centre
                          Case{12, 0, 0, nightMark},     // unturned: the date line at the left edge
                          Case{11, 59, 0, nightMark},    // a turn by 0 equals a turn by W
                          Case{18, 0, 145, dayMark}}) {  // the date line at 6:00 local time
        MapFixture f(kMapSizes[0]);
        f.SetSun(0);
        f.p.PictureDay.FilledBox(580, kMapTopLatitude, 580, kMapBottomLatitude, dayMark);
        f.p.PictureNight.FilledBox(580, kMapTopLatitude, 580, kMapBottomLatitude, nightMark);
        f.SetGreenwichTime(c.hour, c.minute);
        RedrawMap(f.s, f.p);
        for (int col = 0; col < 580; ++col) {
            const bool lit = col >= 143 && col <= 435;
            const QRgb expected = col == c.markColumn ? c.markColour
                                  : lit               ? kDayColour
                                                      : kNightColour;
            ASSERT_EQ(f.Displayed(col, 100), expected)
                << c.hour << ":" << c.minute << " column " << col;
        }
    }
}

// Each variant's pictures get colours of their own; the flags choose one
// pair, and a flag holding anything but -1 counts as off.
TEST(MapRedraw, ChoosesTheVariantByTheFlagsAndTakesOtherValuesAsOff) {
    struct Case {
        int16_t cities, zones;
        int variant;  // 0 plain, 1 cities, 2 zone lines, 3 both
    };
    for (const Case& c : {Case{0, 0, 0}, Case{-1, 0, 1}, Case{0, -1, 2}, Case{-1, -1, 3},
                          Case{1, 0, 0}, Case{1, -1, 2}, Case{-1, 1, 1}, Case{1, 1, 0}}) {
        MapFixture f(kMapSizes[0]);
        f.SetSun(0);
        f.SetGreenwichTime(12, 0);
        PictureBox* days[] = {&f.p.PictureDay, &f.p.PictureCitiesDay, &f.p.PictureTZDay,
                              &f.p.PictureTZCitiesDay};
        PictureBox* nights[] = {&f.p.PictureNight, &f.p.PictureCitiesNight, &f.p.PictureTZNight,
                                &f.p.PictureTZCitiesNight};
        for (int v = 0; v < 4; ++v) {
            days[v]->SetBackColor(qRgb(200, 10 * v, 0));
            nights[v]->SetBackColor(qRgb(0, 10 * v, 200));
        }
        f.s.ShowCities = c.cities;
        f.s.ShowTimeZones = c.zones;
        f.s.ShowSundial = c.cities;
        RedrawMap(f.s, f.p);
        EXPECT_EQ(f.Displayed(290, 100), qRgb(200, 10 * c.variant, 0))
            << c.cities << " " << c.zones;
        EXPECT_EQ(f.Displayed(0, 100), qRgb(0, 10 * c.variant, 200)) << c.cities << " " << c.zones;
        EXPECT_EQ(f.p.LabelZonehourVisible, c.zones == -1);
        EXPECT_EQ(f.p.PictureSundialVisible, c.cities == -1);
    }
}

TEST(MapRedraw, HandsTheComposedMapToPictureLMAndStartsAfreshEachTime) {
    MapFixture f(kMapSizes[1]);
    f.SetSun(10);
    f.SetGreenwichTime(3, 17);
    RedrawMap(f.s, f.p);
    EXPECT_EQ(f.p.PictureLM.Image(), f.p.PictureNightSplit.Image());

    // Whatever is drawn on the displayed map (the location marker) stays
    // off the composition pictures and is gone after the next redraw.
    const QImage composed = f.p.PictureLM.Image().copy();
    f.p.PictureLM.FilledBox(740, kMapTopLatitude, 0, kMapBottomLatitude, qRgb(1, 2, 3));
    f.p.PictureNightSplit.FilledBox(740, kMapTopLatitude, 0, kMapBottomLatitude, qRgb(4, 5, 6));
    EXPECT_EQ(f.Displayed(10, 10), qRgb(1, 2, 3));
    RedrawMap(f.s, f.p);
    EXPECT_EQ(f.p.PictureLM.Image(), composed);
}

// The strips read the unturned day picture, turned as they go. The answer
// to check against is the way of a whole turned copy: turn the day picture
// into a picture of its own, then copy each strip from there. Every stored
// pixel carries its own position, so a pixel taken from the wrong place or
// the wrong picture shows.
TEST(MapRedraw, StripsReadTheDayPictureAsAWholeTurnedCopyWould) {
    auto code = [](bool night) {
        return [night](int c, int r) {
            return 0xFF000000u | (night ? 0x800000u : 0u) | QRgb(c << 9 | r);
        };
    };
    struct Case {
        const char* name;
        float hour, minute;
        double declination;
        float equationOfTimePixels;
    };
    const Case cases[] = {
        {"Greenwich noon: turned by W", 12, 0, 0, 0},
        {"midnight: the seam in the middle", 0, 0, 10, 3.2f},
        {"a minute before noon", 11, 59, -5, -2.5f},
        {"northern summer, polar day across both edges", 7, 23, 23.44, -6.1f},
        {"southern summer, the sun ahead", 19, 41, -23.44, 7.4f},
        {"equinox at 3:17", 3, 17, 0, 0},
    };
    for (const MapSize size : kMapSizes) {
        for (const Case& c : cases) {
            MapFixture f(size);
            f.p.PictureDayOrig.SetPicture(test::StoredPicture(code(false)));
            f.p.PictureNightOrig.SetPicture(test::StoredPicture(code(true)));
            reference::ScaleMapPictures(f.s, f.p);
            f.SetSun(c.declination, c.equationOfTimePixels);
            f.SetGreenwichTime(c.hour, c.minute);
            RedrawMap(f.s, f.p);
            const QImage shown = f.p.PictureLM.Image().copy();

            const int w = size.width;
            const int h = size.height;
            const int shift = f.s.MapShift;
            PictureBox day(w, h);
            PictureBox night(w, h);
            for (auto [turned, source] :
                 {std::pair{&day, &f.p.PictureDay}, std::pair{&night, &f.p.PictureNight}}) {
                BitBlt(*turned, w - shift, 0, shift, h, *source, 0, 0);
                BitBlt(*turned, 0, 0, w - shift, h, *source, shift, 0);
            }
            DrawTerminator(f.s, f.p, [&](const TerminatorStrip& strip) {
                const StripRect& r = strip.rect;
                BitBlt(night, r.x, r.y, r.width, r.height, day, r.x, r.y);
            });
            if (shown == night.Image()) continue;
            for (int row = 0; row < h; ++row) {
                for (int col = 0; col < w; ++col) {
                    ASSERT_EQ(shown.pixel(col, row), *night.PixelAt(col, row))
                        << c.name << ", " << w << " wide, shift " << shift << ", at " << col << ","
                        << row;
                }
            }
        }
    }
}

// The displayed map and the night composition picture pass one picture back
// and forth: the marker is drawn without a copy of the map, the composition
// picture lets go of the marked pixels, and the next redraw works in them
// again and shows the map without the marker.
TEST(MapRedraw, HoldsTheDisplayedMapOnceAndNeverCopiesIt) {
    MapFixture f(kMapSizes[3]);
    f.SetSun(-5);
    f.SetGreenwichTime(9, 41);
    RedrawMap(f.s, f.p);
    const QImage composed = f.p.PictureLM.Image().copy();
    const uchar* pixels = f.p.PictureLM.Image().constBits();
    EXPECT_TRUE(f.p.PictureLM.SharesImageWith(f.p.PictureNightSplit));

    PictureBox& shown = DisplayedMapToDrawOn(f.p);
    EXPECT_EQ(&shown, &f.p.PictureLM);
    shown.FilledBox(1182, 80, 1100, 0, qRgb(1, 2, 3));
    EXPECT_EQ(f.p.PictureLM.Image().constBits(), pixels);
    EXPECT_FALSE(f.p.PictureLM.SharesImageWith(f.p.PictureNightSplit));
    EXPECT_EQ(f.Displayed(0, 0), qRgb(1, 2, 3));
    DisplayedMapToDrawOn(f.p).FilledBox(1182, 80, 1180, 78, qRgb(4, 5, 6));  // a second blink
    EXPECT_EQ(f.p.PictureLM.Image().constBits(), pixels);

    RedrawMap(f.s, f.p);
    EXPECT_EQ(f.p.PictureLM.Image().constBits(), pixels);
    EXPECT_TRUE(f.p.PictureLM.Image() == composed);
}

// The overlays lie in a fixed order, each over those before it. A pair
// that overlaps on the map: drawn together, every pixel that both would
// change shows the later one.
struct StackCase {
    const char* name;
    double julianDay;  // UT
    int16_t SharedState::*earlier;
    int16_t SharedState::*later;
};

void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

class OverlayStack : public ::testing::TestWithParam<StackCase> {};

QImage ComposeWith(MapFixture& f, std::initializer_list<int16_t SharedState::*> shown) {
    for (int16_t SharedState::*flag :
         {&SharedState::ShowSun, &SharedState::ShowMoon, &SharedState::ShowAnalemma,
          &SharedState::ShowTimeZones, &SharedState::ShowMapGrid})
        f.s.*flag = kFalse;
    for (int16_t SharedState::*flag : shown) f.s.*flag = kTrue;
    RedrawMap(f.s, f.p);
    return f.p.PictureLM.Image().copy();
}

TEST_P(OverlayStack, TheLaterCoversTheEarlier) {
    const StackCase& c = GetParam();
    MapFixture f(kMapSizes[0]);
    f.s.SymbolRadius = 5;
    f.s.SunRayOffset = 3.5f;
    f.s.CurrentJulianDay = c.julianDay;
    CalcSunPosition(f.s);
    CalcMoonPosition(f.s);
    SplitCurrentJulianDay(f.s);
    const QImage none = ComposeWith(f, {});
    const QImage earlier = ComposeWith(f, {c.earlier});
    const QImage later = ComposeWith(f, {c.later});
    const QImage both = ComposeWith(f, {c.earlier, c.later});
    int shared = 0;   // pixels both change
    int telling = 0;  // of those, in different colours
    for (int r = 0; r < none.height(); ++r) {
        for (int col = 0; col < none.width(); ++col) {
            const QRgb n = none.pixel(col, r);
            const QRgb e = earlier.pixel(col, r);
            const QRgb l = later.pixel(col, r);
            if (e == n || l == n) continue;
            ++shared;
            if (e != l) ++telling;
            ASSERT_EQ(both.pixel(col, r), l) << col << "," << r;
        }
    }
    EXPECT_GT(telling, 0) << shared << " shared pixels, none that tells the order";
}

// The new moon of 13 January 2002, 13:29 UT, stands within a pixel of the
// sun at W = 580; at 12:00 UT the Greenwich meridian runs down the map's
// centre, through the sun near 15 April (equation of time about 0), the
// analemma and the zone hours.
constexpr double kNewMoon13Jan2002 = 2452288.0618055556;
constexpr double k15Apr2002Noon = 2452380.0;

const StackCase kInDrawingOrder[] = {
    {"sun then moon: the new moon covers the sun", kNewMoon13Jan2002, &SharedState::ShowSun,
     &SharedState::ShowMoon},
    {"moon then analemma: the first dot lies on the moon", kNewMoon13Jan2002,
     &SharedState::ShowMoon, &SharedState::ShowAnalemma},
    {"analemma then grid: the meridian crosses the dots", k15Apr2002Noon,
     &SharedState::ShowAnalemma, &SharedState::ShowMapGrid},
    {"zone hours then grid: the meridians cross the hours", k15Apr2002Noon,
     &SharedState::ShowTimeZones, &SharedState::ShowMapGrid},
    {"sun then grid: the meridian crosses the sun", k15Apr2002Noon, &SharedState::ShowSun,
     &SharedState::ShowMapGrid},
};

INSTANTIATE_TEST_SUITE_P(InDrawingOrder, OverlayStack, ::testing::ValuesIn(kInDrawingOrder),
                         LUMORA_ROW_NAMES);

}  // namespace
}  // namespace lumora
