// The sun's position and the equation of time, low accuracy.
// Meeus, Astronomical Algorithms (1991), ch. 24 (solar coordinates, low
// accuracy, eqs. 24.2-24.5), ch. 21 (mean obliquity, eq. 21.2) and ch. 27
// (equation of time, eq. 27.3). The Julian day in Universal Time is the time
// argument with no correction between time scales; no nutation or
// aberration; no angle is reduced to 0..360 (the mean longitude grows by
// 36000 degrees a century and goes to the sine as it is).
#pragma once

#include "core/SharedState.h"

namespace lumora {

// The sun block for one Julian day. Angles in degrees.
struct SunBlock {
    double T = 0;                      // Julian centuries of 36525 days from J2000.0
    double T2 = 0, T3 = 0;             // T squared, T cubed
    double Obliquity = 0;              // mean obliquity of the ecliptic
    double MeanAnomaly = 0;            // M
    double EquationOfCentre = 0;       // C
    double MeanLongitude = 0;          // L0
    double TrueLongitude = 0;          // L0 + C, from the mean equinox of date
    double Declination = 0;            // North positive, full 64-bit
    double Eccentricity = 0;           // e, of the Earth's orbit
    double EquationOfTimeMinutes = 0;  // apparent minus mean solar time
    double EquationOfTimeHours = 0;    // the same sum scaled by 12/pi, not minutes/60
};

// Given: julianDay, Julian day in Universal Time.
// Returns: the sun's mean elements, true longitude, declination, the Earth's
// eccentricity and the equation of time (positive when the sun is ahead of
// the clock). Touches no state; the sun, sunrise, analemma and sun-symbol
// computations all go through it.
SunBlock CalcSunBlock(double julianDay);

// Right ascension in hours, [0, 24), from the two sides of the quadrant-blind
// arctangent: AtnD(numerator / cosLongitude) / 15, plus 12 when the
// longitude's cosine is negative, plus 24 when still negative. A cosine of
// exactly zero (either sign) gives 6 h for a positive numerator and 18 h for
// a negative one instead of dividing by zero. Each step's result is held as
// a 32-bit float, as the sun's and the moon's right ascension are stored.
float RightAscensionHours(double numerator, double cosLongitude);

// Reads: CurrentJulianDay (JD, UT), MapWidth (pixels).
// Writes: JulianCenturies(2, 3), Obliquity, SunMeanAnomaly,
// SunEquationOfCentre, SunMeanLongitude, SunTrueLongitude, SunDeclination
// (degrees), TanSunDeclination, EarthEccentricity, SunRightAscension (hours
// 0..24, from the true longitude and the mean obliquity),
// EquationOfTimeMinutes and EquationOfTimePixels (the equation of time as a
// shift on a map 24 hours = MapWidth pixels wide).
void CalcSunPosition(SharedState& s);

}  // namespace lumora
