#include "app/MainLayout.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "app/WidthRanges.h"
#include "core/MapGeometry.h"
#include "core/Numbers.h"

namespace lumora {

namespace {

// What a size class lays out differently, pixels unless noted.
//
// The label widths are those the stand-in type needs where it runs wider
// than the designed labels; each label still ends at the map picture's
// outer right edge, so that its last 4 pixels lie under the picture's frame.
// The status type is DejaVu Sans Condensed at 9 pixels in classes 0 to 2
// and at 13 in class 3, where it starts one pixel in from the label's left
// edge for the hook of a "J". In class 3 the ink of "Long: 100d 00m  West"
// reaches 132 pixels in (the read-outs are designed 97 wide, kDesigned) and
// the animation summary at its longest, "-100y, -365d, -24h   Backward",
// 177 (designed 97); at 9 pixels the summary needs 125.
// "Animation Steps:" above it shares its left edge and so its width. The
// dates beside the map need 84 pixels at 13 ("May 28, -4000"; designed 81).
// The smallest panel is widened from 553 to 565 pixels for the same reason
// (PanelLayout.cpp).
struct ClassGeometry {
    PanelSize panel{};
    float mapTop{};
    float panelLeft{};
    float zonehourTop{};
    float westDateTop{};
    float cityDotRadius{}, symbolRadius{}, sunRayOffset{};
    LayoutFont statusFont;
    float statusHeight{};
    float leftStripHeight{};  // of the three captions beside the map; 0: as designed
    float readoutWidth{};     // LabelMouseLat, LabelMouseLong
    float animationWidth{};   // LabelAnimInfo, LabelAnimSteps
    float dateWidth{};        // LabelEastOfIDLDate, LabelWestOfIDLDate
    float sundialWidth{}, sundialHeight{};
    // In PictureSundial, twips.
    float twilightLeft{}, twilightTop{};
    float mottoWidth{}, mottoLeft{}, mottoTop{};
    float mottoPoints{};
    float optionsTop{};
};

// clang-format off
constexpr ClassGeometry kClassGeometry[4] = {
    {.panel = {565, 95}, .mapTop = 20, .panelLeft = 72, .zonehourTop = 298, .westDateTop = 10,
     .cityDotRadius = 0.45f, .symbolRadius = 5, .sunRayOffset = 3.5f,
     .statusFont = {"MS Serif", 6}, .statusHeight = 10, .leftStripHeight = 0,
     .readoutWidth = kDesigned.LabelMouseLat.width, .animationWidth = 130,
     .dateWidth = kDesigned.LabelEastOfIDLDate.width,
     .sundialWidth = 190, .sundialHeight = 142,
     .twilightLeft = 900, .twilightTop = 1430,
     .mottoWidth = 2500, .mottoLeft = 180, .mottoTop = 1500, .mottoPoints = 6,
     .optionsTop = 1840},
    {.panel = {641, 122}, .mapTop = 20, .panelLeft = 120, .zonehourTop = 392, .westDateTop = 10,
     .cityDotRadius = 0.45f, .symbolRadius = 5, .sunRayOffset = 2.75f,
     .statusFont = {"MS Serif", 6}, .statusHeight = 10, .leftStripHeight = 0,
     .readoutWidth = kDesigned.LabelMouseLat.width, .animationWidth = 130,
     .dateWidth = kDesigned.LabelEastOfIDLDate.width,
     .sundialWidth = 220, .sundialHeight = 165,
     .twilightLeft = 1100, .twilightTop = 1760,
     .mottoWidth = 2900, .mottoLeft = 160, .mottoTop = 1800, .mottoPoints = 7,
     .optionsTop = 2200},
    {.panel = {713, 148}, .mapTop = 20, .panelLeft = 190, .zonehourTop = 518, .westDateTop = 10,
     .cityDotRadius = 1, .symbolRadius = 6, .sunRayOffset = 2.5f,
     .statusFont = {"MS Serif", 7}, .statusHeight = 12, .leftStripHeight = 0,
     .readoutWidth = kDesigned.LabelMouseLat.width, .animationWidth = 130,
     .dateWidth = kDesigned.LabelEastOfIDLDate.width,
     .sundialWidth = 240, .sundialHeight = 180,
     .twilightLeft = 1200, .twilightTop = 1920,
     .mottoWidth = 3060, .mottoLeft = 240, .mottoTop = 1920, .mottoPoints = 8,
     .optionsTop = 2400},
    {.panel = {865, 196}, .mapTop = 32, .panelLeft = 250, .zonehourTop = 655, .westDateTop = 14,
     .cityDotRadius = 1, .symbolRadius = 7, .sunRayOffset = 2.25f,
     .statusFont = {"MS Sans Serif", 10}, .statusHeight = 16, .leftStripHeight = 16,
     .readoutWidth = 136, .animationWidth = 182, .dateWidth = 88,
     .sundialWidth = 320, .sundialHeight = 240,
     .twilightLeft = 1850, .twilightTop = 2700,
     .mottoWidth = 4000, .mottoLeft = 400, .mottoTop = 2700, .mottoPoints = 10,
     .optionsTop = 3300},
};
// clang-format on

const ClassGeometry& GeometryOf(int sizeClass) {
    return kClassGeometry[std::clamp(sizeClass, 0, 3)];
}

// Stores a value computed in double precision as the 32-bit float it is
// kept in.
constexpr float F(double v) { return static_cast<float>(v); }

// The layout of a size class on a screen of the given width.
MainLayout LayoutOf(int sizeClass, int screenWidthPixels, int mapWidth, int mapHeight);

}  // namespace

void ChooseSizeClass(SharedState& s, int screenWidthPixels, double stripHeightPixels) {
    s.ScreenWidthPixels = ToInt16(screenWidthPixels);
    // The class of the width's range, then down while the strip is too
    // tall; the smallest class is taken whatever the screen.
    auto sizeClass = static_cast<int16_t>(WidthRangeOf(s.ScreenWidthPixels));
    while (sizeClass > 0 && StripHeightOfClass(sizeClass) > stripHeightPixels) --sizeClass;
    s.SizeClass = sizeClass;
    s.MapWidth = kMapSizes[s.SizeClass].width;
    s.MapHeight = kMapSizes[s.SizeClass].height;
}

void ChooseSizeClassForArea(SharedState& s, const ScreenArea& free, int menuBarHeight) {
    ChooseSizeClass(s, free.width, free.height - menuBarHeight);
}

float StripHeightOfClass(int sizeClass) {
    if (sizeClass < 0 || sizeClass >= static_cast<int>(std::size(kMapSizes))) return 0;
    const MapSize map = kMapSizes[sizeClass];
    const MainLayout L = LayoutOf(sizeClass, 0, map.width, map.height);
    return L.PictureLMData.top + L.PictureLMData.height;
}

void ApplySizeClassConstants(SharedState& s) {
    const ClassGeometry& g = GeometryOf(s.SizeClass);
    s.CityDotRadius = g.cityDotRadius;
    s.SymbolRadius = g.symbolRadius;
    s.SunRayOffset = g.sunRayOffset;
}

PanelSize PanelSizeOfClass(int sizeClass) { return GeometryOf(sizeClass).panel; }

MainLayout ComputeMainLayout(const SharedState& s) {
    return LayoutOf(s.SizeClass, s.ScreenWidthPixels, s.MapWidth, s.MapHeight);
}

namespace {

MainLayout LayoutOf(int sizeClass, int screenWidthPixels, int mapWidth, int mapHeight) {
    const ClassGeometry& g = GeometryOf(sizeClass);
    MainLayout L;

    // Before the pictures are scaled: map picture with its 2-pixel border,
    // the strip as wide as the screen and tall enough for map and panel.
    L.PictureLM.width = static_cast<float>(mapWidth + 4);
    L.PictureLM.height = static_cast<float>(mapHeight + 4);
    L.PictureLMContainer = {0, 0, static_cast<float>(screenWidthPixels),
                            F(1.4 * g.panel.height + mapHeight)};

    // Left strip beside the map.
    const DesignedSizes& D = kDesigned;
    L.LabelEastOfIDLDate = {0, 0, g.dateWidth, D.LabelEastOfIDLDate.height};
    L.LabelWestOfIDLDate = {0, g.westDateTop, g.dateWidth, D.LabelWestOfIDLDate.height};
    L.LabelZonehour = {0, g.zonehourTop, D.LabelZonehour.width, D.LabelZonehour.height};
    if (g.leftStripHeight > 0) {
        L.LabelEastOfIDLDate.height = g.leftStripHeight;
        L.LabelWestOfIDLDate.height = g.leftStripHeight;
        L.LabelZonehour.height = g.leftStripHeight;
    }
    // One narrow face for all eight labels, as legible as the smallest
    // designed size allows.
    L.statusFont = g.statusFont;
    L.statusFont.width = FaceWidth::Narrow;

    const float w = L.PictureLM.width;
    const float h = L.PictureLM.height;

    // The status labels take the class height, and the widths their type
    // needs.
    L.LabelMouseLat = {0, 0, g.readoutWidth, g.statusHeight};
    L.LabelMouseLong = {0, 0, g.readoutWidth, g.statusHeight};
    L.LabelAnimInfo = {0, 0, g.animationWidth, g.statusHeight};
    L.LabelAnimSteps = {0, 0, g.animationWidth, g.statusHeight};
    L.LabelCity = {0, 0, D.LabelCity.width, g.statusHeight};

    L.LabelWorking = {F((w - D.LabelWorking.width) / 2), F(h / 2.0), D.LabelWorking.width,
                      D.LabelWorking.height};

    L.PictureLM.top = g.mapTop;
    L.PictureLMData = {g.panelLeft, 0, static_cast<float>(g.panel.width),
                       static_cast<float>(g.panel.height)};

    L.PictureSundial = {0, 0, g.sundialWidth, g.sundialHeight};
    L.LabelTwilightNight = {g.twilightLeft, g.twilightTop, D.LabelTwilightNight.width,
                            D.LabelTwilightNight.height};
    L.LabelSundialMotto = {g.mottoLeft, g.mottoTop, g.mottoWidth, D.LabelSundialMottoHeight};
    L.mottoFont = {"MS Serif", g.mottoPoints, true, true};
    L.CommandSDOptions = {0, g.optionsTop, D.CommandSDOptions.width, D.CommandSDOptions.height};

    L.PictureSundial.top = F(h - g.sundialHeight - 2);
    L.PictureLM.left = L.PictureLMContainer.width - w;
    // The caption's box ends where the map begins, so that none of it lies
    // under the map; where that cuts its designed width it takes a second
    // line, onto which "Standard Hour" wraps when the strip beside the map
    // is narrower than the text.
    const float strip = std::max(0.0f, L.PictureLM.left);
    if (strip < L.LabelZonehour.width) {
        L.LabelZonehour.width = strip;
        L.LabelZonehour.height *= 2;
    }
    L.PictureLMData.top = F(h * 1.01 + L.PictureLM.top);

    L.CmdAnimStop = {F(w - 2.0 * D.CmdAnimStop.width), F(h - 4.5 * D.CmdAnimStop.height),
                     D.CmdAnimStop.width, D.CmdAnimStop.height};
    L.LabelAnimInfo.top = F(L.CmdAnimStop.top - 1.3 * L.LabelAnimInfo.height);
    L.LabelAnimSteps.top = L.LabelAnimInfo.top - L.LabelAnimSteps.height;
    L.LabelAnimInfo.left = w - L.LabelAnimInfo.width;
    L.LabelAnimSteps.left = L.LabelAnimInfo.left;

    L.LabelMouseLong.left = w - L.LabelMouseLong.width;
    L.LabelMouseLat.left = w - L.LabelMouseLat.width;
    L.LabelCity.left = F(w - 1.1 * L.LabelCity.width);
    L.LabelMouseLong.top = F(h - 2.7 * L.LabelMouseLong.height);
    L.LabelMouseLat.top = L.LabelMouseLong.top - L.LabelMouseLat.height;
    L.LabelCity.top = F(L.LabelMouseLat.top - 1.2 * L.LabelCity.height);
    return L;
}

}  // namespace

}  // namespace lumora
