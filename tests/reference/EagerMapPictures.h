// The map pictures built all at once: at every rebuild step each of the
// eight variant pictures is filled, whether a redraw will show it or not.
// The program builds a variant only when a redraw first shows it
// (VariantsOnDemand); the tests compare its pictures with these, pixel for
// pixel, and the benchmarks time the two side by side.
#pragma once

#include "core/SharedState.h"
#include "render/MapPictureSet.h"

namespace lumora::reference {

// Sizes the nine working pictures and PictureLM to MapWidth x MapHeight with
// the map scale, and the mask's box as the program does (SizeZoneMask).
void SizeMapPictures(const SharedState& s, MapPictureSet& p);

// Scales the day and night maps of the style MapKind (0 natural, 1
// political) into the nine working pictures, replacing whatever they held.
// Any other MapKind copies nothing.
void ScaleMapPictures(const SharedState& s, MapPictureSet& p);

// The city dots on PictureCitiesDay, PictureCitiesNight, PictureTZCitiesDay
// and PictureTZCitiesNight.
void DrawCityDots(const SharedState& s, MapPictureSet& p);

// The outline tables as they stand on PictureTZDay and PictureTZCitiesDay
// in the day colours, and on PictureTZNight and PictureTZCitiesNight in the
// night colours.
void DrawZoneLineTables(const SharedState& s, MapPictureSet& p);

// Refills the outline tables (LoadBoundaryTables1, LoadBoundaryTables2),
// then draws them as DrawZoneLineTables does.
void DrawTimeZoneLines(SharedState& s, MapPictureSet& p);

}  // namespace lumora::reference
