// A horizontal sundial for the observer's latitude, seen from above, in the
// map's lower left corner: the plate with its border, the gnomon, the hour
// lines with their numbers, and the gnomon's shadow for the displayed
// instant (left out, and the face grey, while the sun is down).
//
// The picture's scale is (-1100, 1100)-(1100, -600); the border is the box
// (-1000, 1000)-(1000, -500) and the gnomon's foot lies on the vertical
// centre line. The dial's top points to the elevated pole, so noon lies
// straight up; angles on the dial run clockwise from straight up.
#pragma once

#include <QRect>

#include <array>
#include <cstddef>

#include "core/SharedState.h"
#include "render/MapPictureSet.h"

namespace lumora {

// Draws the whole sundial on p.PictureSundial and sets p.SundialControls.
// Reads LocLatitude, LocLongitude, ZoneHoursWest, LocalHour, LocalMinute,
// DaylightSaving, EquationOfTimeMinutes, SunDeclination and the three
// sundial corrections (a correction counts only when its flag holds -1).
void DrawSundial(SharedState& s, MapPictureSet& p);

// The sun's altitude and azimuth for p.Sundial.SundialTime, the face colour,
// the motto or the night label, and the shadow.
void DrawSundialShadow(const SharedState& s, MapPictureSet& p);

// The end point of the hour line for the hour in p.Sundial.SundialTime and
// the place of its number.
void PlaceHourLine(const SharedState& s, MapPictureSet& p);

// The angle on the dial of the hour in p.Sundial.SundialTime, with the
// corrections the flags switch on, and the gnomon edge its line starts from.
// The horizontal-dial formula: tan(angle) = sin(latitude) tan(hour angle).
void CalcHourLineAngle(const SharedState& s, MapPictureSet& p);

// Which hour numbers the dial shows where their lines close up. Of the
// numbers in `shown` (element k: hour k), with `inked` the box of each
// one's ink in pixels where it stands, noon is kept first; then each other
// number in SundialNumberOrder is kept when its box leaves a clear gap of
// at least `gap` pixels, across or up and down, to every number already
// kept, and left out otherwise. One rule for every latitude: the numbers
// kept are those nearest noon in hours that the room allows.
std::array<bool, 24> UncrowdedSundialNumbers(const std::array<QRect, 24>& inked,
                                             const std::array<bool, 24>& shown, int gap);

// The order in which UncrowdedSundialNumbers considers the hours: 12, 13,
// 11, 14, 10, ..., 23, 1, 0 (by the distance in hours from noon; of two as
// far, the afternoon one first).
std::array<size_t, 24> SundialNumberOrder();

// The clear gap kept between two hour numbers, in pixels: half the width of
// a digit's ink (`digitWidth` pixels), rounded up, and never less than 3.
int SundialNumberGap(int digitWidth);

}  // namespace lumora
