#include "app/PointerReadout.h"

#include <cmath>

#include "core/Numbers.h"
#include "render/Projection.h"

namespace lumora {

namespace {

// "Lat: 41d 36m  North": whole degrees and minutes, the hemisphere by the
// sign; nought on its own without one. The angle keeps its own width (the
// latitude a float, the longitude a double) through the floor and the
// minutes, so the read-out rounds as those values do.
struct AngleWords {
    const char* caption;
    const char* degreesPattern;
    const char* positive;
    const char* negative;
};

template <typename Angle>
std::string AngleText(Angle angle, const AngleWords& w) {
    if (angle == 0) return std::string(w.caption) + " 0d 0m";
    const Angle a = std::fabs(angle);
    const Angle g = std::floor(a);
    const Angle m = (a - g) * Angle{60};
    return std::string(w.caption) + " " + FormatPattern(g, w.degreesPattern) + "d " +
           FormatPattern(m, "00") + "m" + (angle > 0 ? w.positive : w.negative);
}

constexpr AngleWords kLatitudeWords{"Lat:", "#0", "  North", "  South"};
constexpr AngleWords kLongitudeWords{"Long:", "##0", "  East", "  West"};

}  // namespace

double PointerLongitude(const SharedState& s, float X) {
    double x = static_cast<double>(s.MapWidth) + X - s.MapShift;
    if (x > s.MapWidth) x = x - s.MapWidth;
    return XToLon(s, x);
}

PointerTexts ReadPointer(const SharedState& s, float X, float Y) {
    PointerTexts t;
    t.LabelMouseLat = AngleText(Y, kLatitudeWords);
    const double lon = PointerLongitude(s, X);
    t.LabelMouseLong = AngleText(lon, kLongitudeWords);
    if (IsSet(s.ShowCities)) {
        const auto latLow = static_cast<float>(Y - 0.4);
        const auto latHigh = static_cast<float>(Y + 0.4);
        for (int i = 1; i <= s.CityCount; ++i) {
            const float cityLon = s.CityCoords[i][1];
            const float cityLat = s.CityCoords[i][2];
            if (cityLat > latLow && cityLat < latHigh && cityLon > lon - 0.4 &&
                cityLon < lon + 0.4) {
                t.LabelCity = s.CityNames[i];
                break;
            }
        }
    }
    return t;
}

}  // namespace lumora
