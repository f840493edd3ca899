/*
 * Converts between longitude, hour of local mean time, latitude and map x/y, in the precision of
 * the argument. Each formula has one template body; the float and double overloads only choose its
 * T, and the shifted forms add MapShift and wrap once.
 */
#include "render/Projection.h"

namespace lumora {

namespace {

// One body per formula; T is the precision every step is rounded to.
template <typename T>
T LonToXIn(int16_t width, T lon) {
    // With width 960, lon 0 gives (180 * 960) / 360 = 480, the centre.
    return ((T(180) - lon) * static_cast<T>(width)) / T(360);
}

template <typename T>
T XToLonIn(const SharedState& s, T x) {
    return T(180) - ((x * T(360)) / static_cast<T>(s.MapWidth));
}

double Shift(const SharedState& s, double unturnedX) {
    double x = unturnedX + static_cast<double>(s.MapShift);
    // Wraps once and only when strictly above W: W 960, MapShift 300, unturned 800 gives 1100,
    // then 140.
    if (x > s.MapWidth) x -= s.MapWidth;
    return x;
}

template <typename T>
T HourToXIn(const SharedState& s, T hours) {
    const T w = static_cast<T>(s.MapWidth);
    return w - ((hours * w) / T(24));
}

template <typename T>
T LatToPixelYIn(const SharedState& s, T lat) {
    // Divides before scaling: lat 5 gives (75 / 150) * H = 0.5 H.
    return ((T(kMapTopLatitude) - lat) / T(kMapTopLatitude - kMapBottomLatitude)) *
           static_cast<T>(s.MapHeight);
}

}  // namespace

float LonToX(const SharedState& s, float lon) { return LonToXIn(s.MapWidth, lon); }
double LonToX(const SharedState& s, double lon) { return LonToXIn(s.MapWidth, lon); }
double LonToX(const SharedState& s, int16_t lon) {
    // Computed in int32 because the product overflows int16: (180 - (-180)) * 960 = 345600.
    const int32_t product = (180 - int32_t{lon}) * int32_t{s.MapWidth};
    return static_cast<double>(product) / 360.0;
}

float LonToMaskX(float lon) { return LonToXIn(kZoneMaskScaleWidth, lon); }

float XToLon(const SharedState& s, float x) { return XToLonIn(s, x); }
double XToLon(const SharedState& s, double x) { return XToLonIn(s, x); }

double LonToShiftedX(const SharedState& s, float lon) { return Shift(s, LonToX(s, lon)); }
double LonToShiftedX(const SharedState& s, double lon) { return Shift(s, LonToX(s, lon)); }
double LonToShiftedX(const SharedState& s, int16_t lon) { return Shift(s, LonToX(s, lon)); }

float HourToX(const SharedState& s, float hours) { return HourToXIn(s, hours); }
double HourToX(const SharedState& s, double hours) { return HourToXIn(s, hours); }

float LatToPixelY(const SharedState& s, float lat) { return LatToPixelYIn(s, lat); }
double LatToPixelY(const SharedState& s, double lat) { return LatToPixelYIn(s, lat); }

}  // namespace lumora
