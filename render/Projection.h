// Conversions between longitude, local mean time, latitude and map
// coordinates. W = MapWidth, H = MapHeight.
//
// Two frames of one equirectangular map: the unturned frame of the working
// pictures (longitude -180 at the left edge, Greenwich at the centre) and the
// displayed frame, turned by MapShift pixels so that it reads as local mean
// time (midnight at the left edge, noon at the centre). User x runs from W at
// the left edge to 0 at the right edge (pixel column W - x); user y is the
// latitude, 80 at the top and -70 at the bottom.
//
// Each function computes in the precision of its argument, one operation at a
// time in the order of its formula: a float argument rounds every step to
// float, a double argument computes in double. None rounds to an integer.
// Calling with a plain int literal is ambiguous on purpose: say which width.
#pragma once

#include <cstdint>

#include "core/SharedState.h"

namespace lumora {

// The map frame: the latitudes of the top and bottom edges of every map
// picture, degrees North. The map scale is (W, kMapTopLatitude)-(0,
// kMapBottomLatitude): user y is the latitude.
inline constexpr int16_t kMapTopLatitude = 80;
inline constexpr int16_t kMapBottomLatitude = -70;

// Unturned x of a longitude (degrees East): ((180 - lon) * W) / 360.
// -180 .. 180 maps to W .. 0 with no wrap.
float LonToX(const SharedState& s, float lon);
double LonToX(const SharedState& s, double lon);
// A whole-degree longitude: difference and product exact, then the division
// in double.
double LonToX(const SharedState& s, int16_t lon);

// The time-zone mask is read in the scale (956, 80)-(0, -70) whatever the
// map's size: x of a longitude as LonToX gives it on a map 956 wide.
inline constexpr int16_t kZoneMaskScaleWidth = 956;
float LonToMaskX(float lon);

// Longitude of an unturned x, the inverse of LonToX: 180 - ((x * 360) / W).
float XToLon(const SharedState& s, float x);
double XToLon(const SharedState& s, double x);

// Displayed x of a longitude: LonToX(lon) + MapShift in double, less W once
// when strictly above W. The result is in 0 .. W for longitudes in -180 .. 180.
double LonToShiftedX(const SharedState& s, float lon);
double LonToShiftedX(const SharedState& s, double lon);
double LonToShiftedX(const SharedState& s, int16_t lon);

// Displayed x of a local mean time in hours: W - ((t * W) / 24); 0 .. 24 h
// maps to W .. 0.
float HourToX(const SharedState& s, float hours);
double HourToX(const SharedState& s, double hours);

// Fractional pixel row of a latitude: ((80 - lat) / 150) * H, divided first;
// 80 .. -70 maps to 0 .. H with no clamp.
float LatToPixelY(const SharedState& s, float lat);
double LatToPixelY(const SharedState& s, double lat);

}  // namespace lumora
