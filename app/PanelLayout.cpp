#include "app/PanelLayout.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace lumora {

namespace {

constexpr const char* kTipLat =
    "Latitude of  user-specified Location.  Set with 'Configure' Menu.";
constexpr const char* kTipLong =
    "Longtitude of  user-specified Location.  Set with 'Configure' Menu.";
constexpr const char* kTipName =
    "Name of city or other landmark designated by user.  Set with 'Configure' Menu.";
constexpr const char* kTipLocalDate =
    "User-designated date at specified Location.  Set with 'Configure' Menu.";
constexpr const char* kTipLocalTime =
    "User-designated time at specified Location.  Set with 'Configure' Menu.";
constexpr const char* kTipSunrise =
    "Sunrise time for Lumora Local Date & Time at Location specified.";
constexpr const char* kTipSunset =
    "Sunset time for Lumora Local Date & Time at Location specified.";
constexpr const char* kTipPhase =
    "Shows moon's phase as percent of Full and whether it is increasing (Waxing) "
    "or decreasing (Waning).";
constexpr const char* kTipAge =
    "Number of days into moon's 29.53 day synodic cycle (New Moon to New Moon).";
constexpr const char* kTipZone =
    "Time zone of user-specified Location. Set with 'Configure' Menu.";
constexpr const char* kTipGreenwichDate =
    "Offset from Lumora Local Date by Time Zone & Daylight Savings. (Set with "
    "'Configure' Menu).";
constexpr const char* kTipGreenwichTime =
    "Offset from Lumora Local Time by Time Zone & Daylight Savings. (Set with "
    "'Configure' Menu).";
constexpr const char* kTipJulian =
    "Calculated from Greenwich Date & Time.  (Set with 'Configure' Menu).  Each "
    "Julian day starts at noon GMT.";
constexpr const char* kTipSolDec =
    "Shows sun's apparent position above or below the ecliptic plane (equator).  "
    "Peaks at +23.5 degrees at June solstice and -23.5 degrees at December "
    "solstice.";
constexpr const char* kTipEqtn =
    "Shows difference in minutes and seconds between Apparent solar time (actual "
    "sun time) and  Mean Solar Time (clock time).";
constexpr const char* kTipOffset =
    "Shows difference between Lumora Local Date & Time and System (Windows) "
    "time.  Will be set to zero if 'Set to System Time & Date' option chosen in "
    "'Configure' Menu.";
constexpr const char* kTipSeason =
    "Shows Season for Lumora Date & Time in both Northern and Southern "
    "Hemispheres.";
constexpr const char* kTipCountdown =
    "Shows number of days until beginning of season (equinox or solstice) "
    "following current one specified by Lumora Date and Time.";

constexpr int kDaylightColumn = 4;  // LabelDaylightStdShow, right of the local time

constexpr PanelLabel kLabels[] = {
    {"LabelLMLocalDate", "Lumora Local Date:", kTipLocalDate, 1, 0},
    {"LabelLMLocalDateShow", nullptr, kTipLocalDate, 1, 1},
    {"LabelLocationName", "Location Name:", kTipName, 1, 2},
    {"LabelLocNameShow", nullptr, kTipName, 1, 3},
    {"LabelLMLocalTime", "Lumora Local Time:", kTipLocalTime, 2, 0},
    {"LabelLMLocalTimeShow", nullptr, kTipLocalTime, 2, 1},
    {"LabelDaylightStdShow", nullptr, kTipLocalTime, 2, kDaylightColumn},
    {"LabelLocationLat", "Location Lat:", kTipLat, 2, 2},
    {"LabelLocLatShow", nullptr, kTipLat, 2, 3},
    {"LabelTimezone", "Time Zone:", kTipZone, 3, 0},
    {"LabelTimezoneShow", nullptr, kTipZone, 3, 1},
    {"LabelLocationLong", "Location Long:", kTipLong, 3, 2},
    {"LabelLocLongShow", nullptr, kTipLong, 3, 3},
    {"LabelGreenwichDate", "Greenwich Date:", kTipGreenwichDate, 4, 0},
    {"LabelGreenwichDateShow", nullptr, kTipGreenwichDate, 4, 1},
    {"LabelLocationSunrise", "Location Sunrise:", kTipSunrise, 4, 2},
    {"LabelLocSunriseShow", nullptr, kTipSunrise, 4, 3},
    {"LabelGreenwichTime", "Greenwich Time:", kTipGreenwichTime, 5, 0},
    {"LabelGreenwichTimeShow", nullptr, kTipGreenwichTime, 5, 1},
    {"LabelLocSunset", "Location Sunset:", kTipSunset, 5, 2},
    {"LabelLocSunsetShow", nullptr, kTipSunset, 5, 3},
    {"LabelLMJulDate", "Lumora Julian Date:", kTipJulian, 6, 0},
    {"LabelLMJDShow", nullptr, kTipJulian, 6, 1},
    {"LabelSolDec", "Sun's Declination:", kTipSolDec, 6, 2},
    {"LabelSolDecShow", nullptr, kTipSolDec, 6, 3},
    {"LabelTimeOffset", "Offset From System Time:", kTipOffset, 7, 0},
    {"LabelTimeOffsetShow", nullptr, kTipOffset, 7, 1},
    {"LabelEqtnOfTime", "Equation Of Time:", kTipEqtn, 7, 2},
    {"LabelEqtnTimeShow", nullptr, kTipEqtn, 7, 3},
    {"LabelSeason", "Lumora Season:", kTipSeason, 8, 0},
    {"LabelSeasonShow", nullptr, kTipSeason, 8, 1},
    {"LabelAgeOfMoon", "Age Of Moon:", kTipAge, 8, 2},
    {"LabelAgeOfMoonShow", nullptr, kTipAge, 8, 3},
    {"LabelCountdown", "Time Until Next Season:", kTipCountdown, 9, 0},
    {"LabelCountdownShow", nullptr, kTipCountdown, 9, 1},
    {"LabelPhaseOfMoon", "Phase Of Moon:", kTipPhase, 9, 2},
    {"LabelPhaseOfMoonShow", nullptr, kTipPhase, 9, 3},
};

struct PanelGeometry {
    LayoutFont font;
    float labelHeight;         // twips
    float columnLeft[4];       // twips
    float rowTop[9];           // twips
    float daylightLeft;        // twips
};

// The local time value of the smallest panel is 495 twips wide and the
// daylight caption stands directly right of it.
constexpr PanelGeometry kPanels[4] = {
    {{"MS Serif", 6}, 135, {120, 1800, 4320, 5400},
     {0, 150, 300, 450, 600, 750, 900, 1050, 1200}, 1800 + 495},
    {{"MS Serif", 6.75f}, 165, {120, 2400, 5040, 6480},
     {0, 200, 400, 600, 800, 1000, 1200, 1395, 1605}, 3000},
    {{"MS Sans Serif", 8.25f}, 255, {120, 2280, 5640, 7080},
     {0, 240, 480, 720, 960, 1200, 1440, 1680, 1920}, 3120},
    {{"MS Sans Serif", 9.75f}, 255, {120, 2835, 6840, 8760},
     {100, 400, 700, 1000, 1300, 1600, 1900, 2200, 2500}, 3675},
};

const PanelGeometry& PanelOf(int sizeClass) { return kPanels[std::clamp(sizeClass, 0, 3)]; }

}  // namespace

std::span<const PanelLabel> PanelLabels() { return kLabels; }

const char* PanelCaption(const PanelLabel& label, int sizeClass) {
    if (label.caption && std::strcmp(label.name, "LabelCountdown") == 0 &&
        (sizeClass == 1 || sizeClass == 3))
        return "Time Until Next Season";
    return label.caption;
}

LayoutFont PanelFont(int sizeClass) { return PanelOf(sizeClass).font; }

LayoutRect PanelLabelRect(const PanelLabel& label, int sizeClass) {
    const PanelGeometry& g = PanelOf(sizeClass);
    const float panelWidthTwips = static_cast<float>(PanelSizeOfClass(sizeClass).width) * 15;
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
