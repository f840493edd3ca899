// The overlays a redraw draws after the terminator, in the order it calls
// them. Each is drawn only while its flag is set (the date-line overlay on
// every redraw).
//
// NOT YET DRAWN: every function here is still a no-op that keeps its place
// in the redraw; the drawings come with the overlay work.
#pragma once

#include "core/SharedState.h"
#include "render/MapPictureSet.h"

namespace lumora {

// Sun symbol with its rays on PictureNightSplit (ShowSun).
void DrawSun(SharedState& s, MapPictureSet& p);
// Moon symbol with its phase on PictureNightSplit (ShowMoon).
void DrawMoon(SharedState& s, MapPictureSet& p);
// The sun's place on 37 dates over the coming year (ShowAnalemma).
void DrawAnalemma(SharedState& s, MapPictureSet& p);
// Standard hours "00" to "23" along the bottom of the map (ShowTimeZones).
void DrawZoneHourLabels(SharedState& s, MapPictureSet& p);
// Parallels, meridians, tropics and polar circles (ShowMapGrid).
void DrawMapGrid(SharedState& s, MapPictureSet& p);
// The date bars beside the map and the two date captions (always).
void DrawDateLineOverlay(SharedState& s, MapPictureSet& p);
// The sundial for the location (ShowSundial).
void DrawSundial(SharedState& s, MapPictureSet& p);

}  // namespace lumora
