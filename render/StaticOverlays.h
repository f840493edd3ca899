// City dots and zone lines: drawn into a variant of the working pictures
// when the variant is built (VariantsOnDemand, after its pair is scaled),
// never on a redraw. Positions are those of the unturned map (LonToX,
// latitude).
#pragma once

#include <span>

#include "core/SharedState.h"
#include "render/MapPictureSet.h"

namespace lumora {

// A yellow dot (palette 14, filled solid) of radius CityDotRadius for every
// city 1..CityCount, on each of `targets` (pictures with city dots).
void DrawCityDotsOn(const SharedState& s, std::span<PictureBox* const> targets);

// Draws ZoneBoundaryTable and then DateLineTable, as they stand, with solid
// lines: each polyline starts with a point at the row after its start
// marker and joins each further row by a line; the end marker (or the
// table's last row) ends the walk. Boundaries RGB(160, 160, 160) on the day
// pictures `days` and RGB(130, 130, 130) on the night pictures `nights`;
// the date line RGB(255, 80, 80) by day and RGB(210, 160, 80) by night,
// over the boundaries. Each picture comes out as if it were drawn alone.
void DrawZoneLineTablesOn(const SharedState& s, std::span<PictureBox* const> days,
                          std::span<PictureBox* const> nights);

}  // namespace lumora
