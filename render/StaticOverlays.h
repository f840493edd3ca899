// City dots and zone lines: drawn once per rebuild into their variants of
// the working pictures (after ScaleMapPictures, dots first), never on a
// redraw. Positions are those of the unturned map (LonToX, latitude).
#pragma once

#include <span>

#include "core/SharedState.h"
#include "render/MapPictureSet.h"

namespace lumora {

// A yellow dot (palette 14, filled solid) of radius CityDotRadius for every
// city 1..CityCount, on PictureCitiesDay, PictureCitiesNight,
// PictureTZCitiesDay and PictureTZCitiesNight.
void DrawCityDots(const SharedState& s, MapPictureSet& p);

// Refills the outline tables (LoadBoundaryTables1, LoadBoundaryTables2),
// then draws them as DrawZoneLineTables does.
void DrawTimeZoneLines(SharedState& s, MapPictureSet& p);

// Draws ZoneBoundaryTable and then DateLineTable, as they stand, on
// PictureTZDay, PictureTZNight, PictureTZCitiesDay and PictureTZCitiesNight
// with solid lines: each polyline starts with a point at the row after its
// start marker and joins each further row by a line; the end marker (or the
// table's last row) ends the walk. Boundaries RGB(160, 160, 160) by day and
// RGB(130, 130, 130) by night; the date line RGB(255, 80, 80) by day and
// RGB(210, 160, 80) by night, over the boundaries.
void DrawZoneLineTables(const SharedState& s, MapPictureSet& p);

// The same drawings on chosen pictures: the dots on any of the cities
// pictures; the zone lines on day pictures in the day colours and on night
// pictures in the night colours. Each picture comes out as it would from
// the drawing on all four.
void DrawCityDotsOn(const SharedState& s, std::span<PictureBox* const> targets);
void DrawZoneLineTablesOn(const SharedState& s, std::span<PictureBox* const> days,
                          std::span<PictureBox* const> nights);

}  // namespace lumora
