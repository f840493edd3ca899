#include "app/PointerReadout.h"

#include <cmath>

#include "core/Numbers.h"
#include "render/Projection.h"

namespace lumora {

namespace {

std::string LatitudeText(float Y) {
    if (Y == 0) return "Lat: 0d 0m";
    const float a = std::fabs(Y);
    const float g = std::floor(a);
    const float m = (a - g) * 60.0f;
    return "Lat: " + FormatPattern(g, "#0") + "d " + FormatPattern(m, "00") + "m" +
           (Y > 0 ? "  North" : "  South");
}

std::string LongitudeText(double lon) {
    if (lon == 0) return "Long: 0d 0m";
    const double a = std::fabs(lon);
    const double g = std::floor(a);
    const double m = (a - g) * 60.0;
    return "Long: " + FormatPattern(g, "##0") + "d " + FormatPattern(m, "00") + "m" +
           (lon > 0 ? "  East" : "  West");
}

}  // namespace

double PointerLongitude(const SharedState& s, float X) {
    double x = static_cast<double>(s.MapWidth) + X - s.MapShift;
    if (x > s.MapWidth) x = x - s.MapWidth;
    return XToLon(s, x);
}

PointerTexts ReadPointer(const SharedState& s, float X, float Y) {
    PointerTexts t;
    t.LabelMouseLat = LatitudeText(Y);
    const double lon = PointerLongitude(s, X);
    t.LabelMouseLong = LongitudeText(lon);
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
