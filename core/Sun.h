// The sun's position and the equation of time, low accuracy.
// Meeus, Astronomical Algorithms (1991), ch. 24 (solar coordinates, low
// accuracy), ch. 21 (mean obliquity) and ch. 27 (equation of time, eq. 27.3).
// The Julian day in Universal Time is the time argument; no nutation or
// aberration; no angle is reduced.
#pragma once

#include "core/SharedState.h"

namespace lumora {

// The sun block for one Julian day (UT). Angles in degrees.
struct SunBlock {
    double T = 0;                  // Julian centuries from J2000.0
    double T2 = 0, T3 = 0;
    double Obliquity = 0;          // mean obliquity of the ecliptic
    double MeanAnomaly = 0;        // M
    double EquationOfCentre = 0;   // C
    double MeanLongitude = 0;      // L0
    double TrueLongitude = 0;      // L0 + C
    double Declination = 0;
    double Eccentricity = 0;       // e
    double EquationOfTimeMinutes = 0;  // apparent minus mean solar time
};

SunBlock CalcSunBlock(double julianDay);

// The sun block for CurrentJulianDay into the shared results, plus the right
// ascension, the tangent of the declination and the equation of time in
// pixels of a MapWidth-wide map.
void CalcSunPosition(SharedState& s);

}  // namespace lumora
