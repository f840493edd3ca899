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

#include <QColor>

#include "core/SharedState.h"
#include "render/MapPictureSet.h"

namespace lumora {

// The face of the dial by daylight, light sandstone; the window shows it
// behind the picture until the first drawing.
inline constexpr QColor kSundialFace{255, 224, 192};

// Draws the whole sundial on p.PictureSundial and sets p.SundialControls.
// Reads LocLatitude, LocLongitude, LocalHour, LocalMinute, DaylightSaving,
// EquationOfTimeMinutes, SunDeclination and the three sundial corrections
// (a correction counts only when its flag holds -1).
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

}  // namespace lumora
