#include "render/Overlays.h"

#include <cstdint>

#include "core/Sun.h"
#include "platform/PictureBox.h"
#include "render/Projection.h"

namespace lumora {

namespace {

// Standard palette colours of the overlays.
constexpr int kSunYellow = 14;
constexpr int kAnalemmaWhite = 15;
constexpr int kGridGrey = 8;

// The obliquity of the ecliptic at J2000.0 (Meeus, Astronomical Algorithms
// (1991), eq. 21.2 at T = 0) places the tropics; the polar circles lie at
// its complement.
constexpr float kTropicLatitude = 23.4393f;
constexpr float kPolarCircleLatitude = 66.5607f;

}  // namespace

void CalcSunScratch(double julianDay, SunScratch& sun) {
    const SunBlock b = CalcSunBlock(julianDay);
    sun.SunCalcDeclination = static_cast<float>(b.Declination);
    sun.SunCalcEotHours = static_cast<float>(b.EquationOfTimeHours);
}

float SunMapX(const SharedState& s, const SunScratch& sun) {
    const float apparentNoon = 12.0f - sun.SunCalcEotHours;
    return HourToX(s, apparentNoon);
}

void DrawSun(SharedState& s, MapPictureSet& p) {
    SunScratch sun;
    CalcSunScratch(s.CurrentJulianDay, sun);
    PictureBox& map = p.PictureNightSplit;
    const QRgb yellow = QBColor(kSunYellow);
    map.SetFillColor(yellow);
    map.SetFillStyle(FillStyle::Solid);
    const float x = SunMapX(s, sun);
    const float y = sun.SunCalcDeclination;
    map.Circle(x, y, s.SymbolRadius, yellow);

    // The rays: left and right, above and below, and four diagonals. A
    // positive x offset is to the left on the screen, a positive y offset
    // to the north.
    const double r = s.SymbolRadius;
    const double o = s.SunRayOffset;
    const double rays[8][2] = {{1.4 * r, 0}, {-1.4 * r, 0}, {0, o},         {0, -o},
                               {r, 0.7 * o}, {-r, 0.7 * o}, {-r, -0.7 * o}, {r, -0.7 * o}};
    for (const auto& ray : rays)
        map.PSet(static_cast<float>(x + ray[0]), static_cast<float>(y + ray[1]), yellow);
}

void DrawAnalemma(SharedState& s, MapPictureSet& p) {
    PictureBox& map = p.PictureNightSplit;
    map.SetLineWidth(1);
    const QRgb white = QBColor(kAnalemmaWhite);
    SunScratch sun;
    // Every tenth day over the coming year, at the same time of day; the
    // dot of day 0 falls on the sun symbol's centre.
    for (int16_t d = 0; d <= 365; d += 10) {
        CalcSunScratch(s.CurrentJulianDay + d, sun);
        map.PSet(SunMapX(s, sun), sun.SunCalcDeclination, white);
    }
}

void DrawMapGrid(SharedState& s, MapPictureSet& p) {
    PictureBox& map = p.PictureNightSplit;
    const QRgb grey = QBColor(kGridGrey);
    const double w = s.MapWidth;
    map.SetLineStyle(LineStyle::Solid);
    for (int16_t lat = -60; lat <= 60; lat += 20) map.Line(w, lat, 0, lat, grey);
    // 24 meridians; 180 is the same line as -180.
    for (int16_t lon = -180; lon <= 165; lon += 15) {
        const auto x = static_cast<float>(LonToShiftedX(s, lon));
        map.Line(x, kMapTopLatitude, x, kMapBottomLatitude, grey);
    }
    map.SetLineStyle(LineStyle::Dot);
    for (const float lat :
         {kTropicLatitude, -kTropicLatitude, kPolarCircleLatitude, -kPolarCircleLatitude})
        map.Line(w, lat, 0, lat, grey);
}

}  // namespace lumora
