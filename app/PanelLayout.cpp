#include "app/PanelLayout.h"

#include "app/AlmanacPanel.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace lumora {

namespace {

constexpr int kDaylightColumn = 4;  // LabelDaylightStdShow, right of the local time

constexpr PanelLabel kLabels[] = {
    {"LabelLMLocalDate", false, 1, 0},
    {"LabelLMLocalDateShow", true, 1, 1},
    {"LabelLocationName", false, 1, 2},
    {"LabelLocNameShow", true, 1, 3},
    {"LabelLMLocalTime", false, 2, 0},
    {"LabelLMLocalTimeShow", true, 2, 1},
    {"LabelDaylightStdShow", true, 2, kDaylightColumn},
    {"LabelLocationLat", false, 2, 2},
    {"LabelLocLatShow", true, 2, 3},
    {"LabelTimezone", false, 3, 0},
    {"LabelTimezoneShow", true, 3, 1},
    {"LabelLocationLong", false, 3, 2},
    {"LabelLocLongShow", true, 3, 3},
    {"LabelGreenwichDate", false, 4, 0},
    {"LabelGreenwichDateShow", true, 4, 1},
    {"LabelLocationSunrise", false, 4, 2},
    {"LabelLocSunriseShow", true, 4, 3},
    {"LabelGreenwichTime", false, 5, 0},
    {"LabelGreenwichTimeShow", true, 5, 1},
    {"LabelLocSunset", false, 5, 2},
    {"LabelLocSunsetShow", true, 5, 3},
    {"LabelLMJulDate", false, 6, 0},
    {"LabelLMJDShow", true, 6, 1},
    {"LabelSolDec", false, 6, 2},
    {"LabelSolDecShow", true, 6, 3},
    {"LabelTimeOffset", false, 7, 0},
    {"LabelTimeOffsetShow", true, 7, 1},
    {"LabelEqtnOfTime", false, 7, 2},
    {"LabelEqtnTimeShow", true, 7, 3},
    {"LabelSeason", false, 8, 0},
    {"LabelSeasonShow", true, 8, 1},
    {"LabelAgeOfMoon", false, 8, 2},
    {"LabelAgeOfMoonShow", true, 8, 3},
    {"LabelCountdown", false, 9, 0},
    {"LabelCountdownShow", true, 9, 1},
    {"LabelPhaseOfMoon", false, 9, 2},
    {"LabelPhaseOfMoonShow", true, 9, 3},
};

struct PanelGeometry {
    LayoutFont font;
    float labelHeight{};    // twips
    float columnLeft[4]{};  // twips
    float rowTop[9]{};      // twips
    float daylightLeft{};   // twips
};

// The daylight caption of the smallest panel stands directly right of the
// local time value. That value was made 495 twips wide and the right-hand
// values 5400 twips in; the stand-in type, at the smallest size it stays
// legible, needs 540 twips for "23:59:59" (600 with a blank before the
// caption), and 76 pixels for "Equation Of Time:" and 197 for
// "100.0 %  (2nd Full Moon of Month -- Blue Moon)" in the right-hand pair,
// which the panel's widening makes room for.
//
// The smallest panel's labels are designed 130 to 135 twips (9 pixels)
// high, for type 8 pixels high. The stand-in at 9 pixels draws from the top
// of an accent to the foot of a "g" over 10 rows, so its labels take 150
// twips, the whole of their row; the rows keep their designed tops.
// clang-format off
constexpr PanelGeometry kPanels[4] = {
    {{"MS Serif", 6}, 150, {120, 1800, 4320, 5460},
     {0, 150, 300, 450, 600, 750, 900, 1050, 1200}, 1800 + 600},
    {{"MS Serif", 6.75f}, 165, {120, 2400, 5040, 6480},
     {0, 200, 400, 600, 800, 1000, 1200, 1395, 1605}, 3000},
    {{"MS Sans Serif", 8.25f}, 255, {120, 2280, 5640, 7080},
     {0, 240, 480, 720, 960, 1200, 1440, 1680, 1920}, 3120},
    {{"MS Sans Serif", 9.75f}, 255, {120, 2835, 6840, 8760},
     {100, 400, 700, 1000, 1300, 1600, 1900, 2200, 2500}, 3675},
};
// clang-format on

const PanelGeometry& PanelOf(int sizeClass) { return kPanels[std::clamp(sizeClass, 0, 3)]; }

}  // namespace

std::span<const PanelLabel> PanelLabels() { return kLabels; }

namespace {

const AlmanacLabelDesign* DesignOf(const PanelLabel& label) {
    for (const AlmanacLabelDesign& d : kAlmanacLabelDesign)
        if (std::strcmp(label.name, label.value ? d.valueLabel : d.captionLabel) == 0) return &d;
    return nullptr;
}

}  // namespace

const char* PanelCaption(const PanelLabel& label, int sizeClass) {
    if (label.value) return label.name;
    if (std::strcmp(label.name, "LabelCountdown") == 0)
        return kCountdownCaption[static_cast<size_t>(std::clamp(sizeClass, 0, 3))];
    const AlmanacLabelDesign* d = DesignOf(label);
    return d ? d->caption : "";
}

const char* PanelToolTip(const PanelLabel& label) {
    const AlmanacLabelDesign* d = DesignOf(label);
    return d ? d->toolTip : "";
}

LayoutFont PanelFont(int sizeClass) {
    LayoutFont font = PanelOf(sizeClass).font;
    font.width = FaceWidth::Narrow;
    return font;
}

LayoutRect PanelLabelRect(const PanelLabel& label, int sizeClass) {
    const PanelGeometry& g = PanelOf(sizeClass);
    const float panelWidthTwips =
        static_cast<float>(PanelSizeOfClass(sizeClass).width) * kTwipsPerPixel;
    LayoutRect r;
    r.top = g.rowTop[label.row - 1];
    r.height = g.labelHeight;
    if (label.column == kDaylightColumn) {
        r.left = g.daylightLeft;
        r.width = g.columnLeft[2] - g.daylightLeft;
        return r;
    }
    r.left = g.columnLeft[label.column];
    float right = label.column < 3 ? g.columnLeft[label.column + 1] : panelWidthTwips;
    if (std::strcmp(label.name, "LabelLMLocalTimeShow") == 0) right = g.daylightLeft;
    r.width = right - r.left;
    return r;
}

}  // namespace lumora
