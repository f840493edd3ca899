// The overlays a redraw draws on the composed map after the terminator, in
// the order it calls them: sun, moon, analemma, zone hours, grid, then the
// date bars beside the map (on every redraw). Each of the others is drawn
// only while its flag is set. The sundial is in render/Sundial.h.
#pragma once

#include <string>

#include "core/SharedState.h"
#include "render/MapPictureSet.h"

namespace lumora {

// What the sun symbol and the analemma keep of the sun block for one day,
// rounded to the 32-bit values they draw with; the block's other results
// are in its SunBlock and nothing here needs them.
struct SunScratch {
    float SunCalcDeclination = 0;  // degrees
    float SunCalcEotHours = 0;     // equation of time, hours, positive when the sun is ahead
};

// Runs the sun block for a Julian day (UT) and keeps its declination and
// equation of time.
void CalcSunScratch(double julianDay, SunScratch& sun);

// The sun's place on the displayed map: x = HourToX(12 - SunCalcEotHours)
// (where it stands at its apparent noon), y = its declination.
float SunMapX(const SharedState& s, const SunScratch& sun);

// Sun symbol: a yellow disc of radius SymbolRadius at the sun's place, with
// eight ray dots around it (SunRayOffset degrees above and below). The
// outline takes the picture's line style. Leaves the fill yellow and solid.
void DrawSun(SharedState& s, MapPictureSet& p);

// Moon symbol at (HourToX(MoonMapHour), MoonDeclination), its phase picked
// from MoonElongationHours by a fixed table of discs, ellipses and arcs
// (a variant for size classes 0-1 and one for 2-3).
void DrawMoon(SharedState& s, MapPictureSet& p);

// White dots where the sun stands on the map at the same Greenwich time of
// day on 37 dates ten days apart, from today: the analemma's figure eight.
void DrawAnalemma(SharedState& s, MapPictureSet& p);

// Standard hours "00" to "23" along the bottom of the map, each centred on
// the meridian whose local mean time is that hour and the Greenwich minute.
void DrawZoneHourLabels(SharedState& s, MapPictureSet& p);

// Dark grey parallels every 20 degrees and meridians every 15 degrees
// (turned with the map), then dotted tropics and polar circles. Leaves the
// line style dotted.
void DrawMapGrid(SharedState& s, MapPictureSet& p);

// The date bars on PictureLMContainer above the map (upper bar: the date
// east of the date line, lower bar: the date west of it) and the two date
// captions. Leaves the work fields holding the Greenwich date and time of
// CurrentJulianDay + 1 with zone 0 and no daylight saving.
void DrawDateLineOverlay(SharedState& s, MapPictureSet& p);

// "Jan 5, 2002": month abbreviation, day and year as plain numbers. A month
// outside 1..12 (which a conversion never gives) has no abbreviation.
std::string DateText(const SharedState& s, float year, float month, float day);

}  // namespace lumora
