#include "core/Sun.h"

#include "core/Constants.h"
#include "core/Trig.h"

namespace lumora {

SunBlock CalcSunBlock(double julianDay) {
    SunBlock b;
    b.T = (julianDay - kJ2000) / kDaysPerJulianCentury;
    b.T2 = b.T * b.T;
    b.T3 = b.T2 * b.T;
    const double T = b.T;
    const double T2 = b.T2;
    const double T3 = b.T3;

    // 23 deg 26' 21.448" and its change in arc seconds per century.
    b.Obliquity = 23.0 + 26.0 / 60.0 + 21.448 / 3600.0 - (46.815 / 3600.0) * T -
                  (0.00059 / 3600.0) * T2 + (0.001813 / 3600.0) * T3;
    b.MeanAnomaly = 357.5291 + 35999.0503 * T - 0.0001559 * T2 - 0.00000048 * T3;
    const double M = b.MeanAnomaly;
    b.EquationOfCentre = (1.9146 - 0.004817 * T - 0.000014 * T2) * SinD(M) +
                         (0.019993 - 0.000101 * T) * SinD(2.0 * M) + 0.00029 * SinD(3.0 * M);
    b.MeanLongitude = 280.46645 + 36000.76983 * T + 0.0003032 * T2;
    b.TrueLongitude = b.MeanLongitude + b.EquationOfCentre;
    b.Declination = ASinD(SinD(b.TrueLongitude) * SinD(b.Obliquity));
    b.Eccentricity = 0.016708617 - 0.000042037 * T - 0.0000001236 * T2;

    const double L0 = b.MeanLongitude;
    const double e = b.Eccentricity;
    const double tanHalfEps = TanD(b.Obliquity / 2.0);
    const double y = tanHalfEps * tanHalfEps;
    const double sum = y * SinD(2.0 * L0) - 2.0 * e * SinD(M) +
                       4.0 * e * y * SinD(M) * CosD(2.0 * L0) - (y * y / 2.0) * SinD(4.0 * L0) -
                       1.25 * e * e * SinD(2.0 * M);
    // The sum is in radians of hour angle: 720/pi turns it into minutes of
    // time, 12/pi into hours.
    b.EquationOfTimeMinutes = (720.0 / kPiProgram) * sum;
    b.EquationOfTimeHours = (12.0 / kPiProgram) * sum;
    return b;
}

float RightAscensionHours(double numerator, double cosLongitude) {
    if (cosLongitude == 0.0) {
        if (numerator > 0.0) return 6.0f;
        if (numerator < 0.0) return 18.0f;
    }
    // The hours are held in single precision at each step: the quotient is
    // stored, then the quadrant's 12 and the 24 of a negative result are
    // added to the stored value.
    auto hours = static_cast<float>(AtnD(numerator / cosLongitude) / 15.0);
    if (cosLongitude < 0.0) hours = static_cast<float>(static_cast<double>(hours) + 12.0);
    if (hours < 0.0f) hours = static_cast<float>(static_cast<double>(hours) + 24.0);
    return hours;
}

void CalcSunPosition(SharedState& s) {
    const SunBlock b = CalcSunBlock(s.CurrentJulianDay);
    s.JulianCenturies = b.T;
    s.JulianCenturies2 = b.T2;
    s.JulianCenturies3 = b.T3;
    s.Obliquity = b.Obliquity;
    s.SunMeanAnomaly = b.MeanAnomaly;
    s.SunEquationOfCentre = b.EquationOfCentre;
    s.SunMeanLongitude = b.MeanLongitude;
    s.SunTrueLongitude = b.TrueLongitude;
    s.SunDeclination = b.Declination;
    s.EarthEccentricity = b.Eccentricity;
    s.EquationOfTimeMinutes = static_cast<float>(b.EquationOfTimeMinutes);

    s.TanSunDeclination = TanD(s.SunDeclination);
    s.SunRightAscension =
        RightAscensionHours(CosD(b.Obliquity) * SinD(b.TrueLongitude), CosD(b.TrueLongitude));
    // The map is 24 hours = 1440 minutes wide.
    s.EquationOfTimePixels =
        static_cast<float>(static_cast<double>(s.EquationOfTimeMinutes) / 1440.0 * s.MapWidth);
}

}  // namespace lumora
