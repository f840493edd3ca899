// Composing the displayed map for the current instant: the map turned to
// local mean time, the day picture laid over the night picture along the
// terminator, the overlays on top, the result handed to PictureLM.
#pragma once

#include <cstdint>
#include <functional>

#include "core/SharedState.h"
#include "render/MapPictureSet.h"

namespace lumora {

// A block of the turned day picture copied onto PictureNightSplit, in pixels
// as a block transfer takes them (a negative height covers the rows above y).
struct StripRect {
    int32_t x = 0, y = 0, width = 0, height = 0;
};

// One terminator strip as the redraw laid it: its band (1 to 3, in drawing
// order), its latitude and its rectangle.
struct TerminatorStrip {
    int band = 0;
    float lat = 0;
    StripRect rect;
};
using StripWatcher = std::function<void(const TerminatorStrip&)>;

// Redraws the map from the shared state: Greenwich time (UTHour, UTMinute),
// SunDeclination, TanSunDeclination, EquationOfTimePixels, MapWidth,
// MapHeight and the display flags (a flag counts only when it holds -1).
// Writes MapShift, p.Redraw, the night composition picture, PictureLM's
// image (the composition picture's, shared) and the two visibilities in p.
void RedrawMap(SharedState& s, MapPictureSet& p);

// PictureLM, ready to be drawn on between redraws (the location marker):
// the night composition picture lets go of the pixels it shares with it, as
// the next redraw overwrites them whole anyway, so the drawing copies
// nothing and the map is held once.
PictureBox& DisplayedMapToDrawOn(MapPictureSet& p);

// The turn: MapShiftHours = (UTHour + 12) + UTMinute / 60 in float, less 24
// when 24 or more; MapShift = HourToX(MapShiftHours) rounded half to even.
void CalcMapShift(SharedState& s, RedrawValues& v);

// Lays the lit strips of every latitude band from the day picture of the
// variant the flags choose, turned by MapShift as it is read, onto
// PictureNightSplit (already turned), north to south when the declination
// is 0 or less, south to north otherwise. `watch`, when given,
// sees every strip after it is copied.
void DrawTerminator(const SharedState& s, MapPictureSet& p, const StripWatcher& watch = {});

// Copies the lit part of the rows at latitude p.Redraw.TermLat, of height
// p.Redraw.TermStripHeight, and returns the rectangle. The strip is centred
// on the sun's apparent noon: half its width is the sunset hour angle of the
// parallel plus one degree, 181 - acos(tan(declination) tan(lat)), with the
// arc cosine's argument held inside +/-0.99999.
StripRect CopyDayStrip(const SharedState& s, MapPictureSet& p);

}  // namespace lumora
