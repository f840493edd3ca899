// The almanac panel beside the map: the texts of its value labels, built from
// what the computations left in the shared state. Nothing astronomical is
// computed here; the panel only formats, picks wordings by thresholds and
// keeps the location's whole degrees and minutes for the Configure dialog.
//
// Qt-free: the main window owns the labels (one copy of the panel per size
// class) and copies AlmanacPanelTexts into the labels of the current class
// after every UpdateAlmanacPanel.
#pragma once

#include <array>
#include <string>

#include "core/SharedState.h"

namespace lumora {

// The captions of the panel's value labels, one field per label, named after
// it, plus the phase words of the last fill. Every fill writes every
// caption; a default-constructed instance holds the window design's
// placeholders until then: each caption is its own label's name.
struct AlmanacPanelTexts {
    std::string LabelLocLatShow = "LabelLocLatShow";
    std::string LabelLocLongShow = "LabelLocLongShow";
    std::string LabelLocNameShow = "LabelLocNameShow";
    std::string LabelLMLocalDateShow = "LabelLMLocalDateShow";
    std::string LabelLMLocalTimeShow = "LabelLMLocalTimeShow";
    std::string LabelDaylightStdShow = "LabelDaylightStdShow";
    std::string LabelLocSunriseShow = "LabelLocSunriseShow";
    std::string LabelLocSunsetShow = "LabelLocSunsetShow";
    std::string LabelPhaseOfMoonShow = "LabelPhaseOfMoonShow";
    std::string LabelAgeOfMoonShow = "LabelAgeOfMoonShow";
    std::string LabelTimezoneShow = "LabelTimezoneShow";
    std::string LabelGreenwichDateShow = "LabelGreenwichDateShow";
    std::string LabelGreenwichTimeShow = "LabelGreenwichTimeShow";
    std::string LabelLMJDShow = "LabelLMJDShow";
    std::string LabelSolDecShow = "LabelSolDecShow";
    std::string LabelEqtnTimeShow = "LabelEqtnTimeShow";
    std::string LabelTimeOffsetShow = "LabelTimeOffsetShow";
    std::string LabelSeasonShow = "LabelSeasonShow";
    std::string LabelCountdownShow = "LabelCountdownShow";

    std::string MoonPhaseText;  // "(New)", "(Waxing)", ...; empty before the first fill
};

// Fills the panel for the displayed instant and the location (Universal Time
// and local clock values as the last split of the instant left them).
// Reads LocationName, LocLatitude, LocLongitude, LocalDateTime, UTDateTime,
// DaylightSaving, ZoneLabel, CurrentJulianDay, TimeOffsetDays,
// SunDeclination, EquationOfTimeMinutes, the moon's elongation, age and
// illumination, the sunrise and sunset results, the seasons and the tables
// MonthNames and FullMoonNames. Writes LocLatDeg, LocLatMin, LocLongDeg,
// LocLongMin into `s` and the captions into `texts`. Sunrise and sunset
// show as the location's clock reads them, their hours brought into 0..23
// (an hour of 32, on the clock's next day, reads 8 AM).
void UpdateAlmanacPanel(SharedState& s, AlmanacPanelTexts& texts);

// The fixed texts of the panel, the same in all four copies except the
// countdown's caption (kCountdownCaption[SizeClass]). A value label and its
// caption label share the tool tip; LabelDaylightStdShow has no caption
// label (captionLabel and caption empty).
struct AlmanacLabelDesign {
    const char* valueLabel;
    const char* captionLabel;
    const char* caption;
    const char* toolTip;
};

// clang-format off
inline constexpr std::array<AlmanacLabelDesign, 19> kAlmanacLabelDesign = {{
    // value label, caption label, caption; then the tool tip
    {"LabelLocLatShow",        "LabelLocationLat",     "Location Lat:",
     "Latitude of  user-specified Location.  Set with 'Configure' Menu."},
    {"LabelLocLongShow",       "LabelLocationLong",    "Location Long:",
     "Longtitude of  user-specified Location.  Set with 'Configure' Menu."},
    {"LabelLocNameShow",       "LabelLocationName",    "Location Name:",
     "Name of city or other landmark designated by user.  Set with 'Configure' Menu."},
    {"LabelLMLocalDateShow",   "LabelLMLocalDate",     "Lumora Local Date:",
     "User-designated date at specified Location.  Set with 'Configure' Menu."},
    {"LabelLMLocalTimeShow",   "LabelLMLocalTime",     "Lumora Local Time:",
     "User-designated time at specified Location.  Set with 'Configure' Menu."},
    {"LabelDaylightStdShow",   "",                     "",
     "User-designated time at specified Location.  Set with 'Configure' Menu."},
    {"LabelLocSunriseShow",    "LabelLocationSunrise", "Location Sunrise:",
     "Sunrise time for Lumora Local Date & Time at Location specified."},
    {"LabelLocSunsetShow",     "LabelLocSunset",       "Location Sunset:",
     "Sunset time for Lumora Local Date & Time at Location specified."},
    {"LabelPhaseOfMoonShow",   "LabelPhaseOfMoon",     "Phase Of Moon:",
     "Shows moon's phase as percent of Full and whether it is increasing (Waxing) or decreasing "
     "(Waning)."},
    {"LabelAgeOfMoonShow",     "LabelAgeOfMoon",       "Age Of Moon:",
     "Number of days into moon's 29.53 day synodic cycle (New Moon to New Moon)."},
    {"LabelTimezoneShow",      "LabelTimezone",        "Time Zone:",
     "Time zone of user-specified Location. Set with 'Configure' Menu."},
    {"LabelGreenwichDateShow", "LabelGreenwichDate",   "Greenwich Date:",
     "Offset from Lumora Local Date by Time Zone & Daylight Savings. (Set with 'Configure' Menu)."},
    {"LabelGreenwichTimeShow", "LabelGreenwichTime",   "Greenwich Time:",
     "Offset from Lumora Local Time by Time Zone & Daylight Savings. (Set with 'Configure' Menu)."},
    {"LabelLMJDShow",          "LabelLMJulDate",       "Lumora Julian Date:",
     "Calculated from Greenwich Date & Time.  (Set with 'Configure' Menu).  Each Julian day "
     "starts at noon GMT."},
    {"LabelSolDecShow",        "LabelSolDec",          "Sun's Declination:",
     "Shows sun's apparent position above or below the ecliptic plane (equator).  Peaks at +23.5 "
     "degrees at June solstice and -23.5 degrees at December solstice."},
    {"LabelEqtnTimeShow",      "LabelEqtnOfTime",      "Equation Of Time:",
     "Shows difference in minutes and seconds between Apparent solar time (actual sun time) and  "
     "Mean Solar Time (clock time)."},
    {"LabelTimeOffsetShow",    "LabelTimeOffset",      "Offset From System Time:",
     "Shows difference between Lumora Local Date & Time and System (Windows) time.  Will be set "
     "to zero if 'Set to System Time & Date' option chosen in 'Configure' Menu."},
    {"LabelSeasonShow",        "LabelSeason",          "Lumora Season:",
     "Shows Season for Lumora Date & Time in both Northern and Southern Hemispheres."},
    {"LabelCountdownShow",     "LabelCountdown",       "Time Until Next Season:",
     "Shows number of days until beginning of season (equinox or solstice) following current one "
     "specified by Lumora Date and Time."},
}};
// clang-format on

// LabelCountdown's caption by size class: the colon is missing in classes 1
// and 3.
inline constexpr std::array<const char*, 4> kCountdownCaption = {
    "Time Until Next Season:", "Time Until Next Season",
    "Time Until Next Season:", "Time Until Next Season"};

}  // namespace lumora
