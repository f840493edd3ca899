#include "core/Moon.h"

#include "core/Sun.h"
#include "core/Trig.h"

namespace lumora {

namespace {
constexpr double kSynodicMonthDays = 29.530589;
}

void CalcMoonPosition(SharedState& s) {
    const double T = s.JulianCenturies;
    const double T2 = s.JulianCenturies2;
    const double T3 = s.JulianCenturies3;
    const double eps = s.Obliquity;
    const double sunM = s.SunMeanAnomaly;

    s.MoonMeanLongitude = 218.3164591 + 481267.88134236 * T - 0.0013268 * T2 + T3 / 538841.0;
    s.MoonMeanElongation = 297.8502042 + 445267.1115168 * T - 0.00163 * T2 + T3 / 545868.0;
    s.MoonMeanAnomaly = 134.9634114 + 477198.8676313 * T + 0.008997 * T2 + T3 / 69699.0;
    s.MoonArgumentOfLatitude = 93.2720993 + 483202.0175273 * T - 0.0034029 * T2 - T3 / 3526000.0;
    // Scales the terms in the sun's anomaly for the Earth's decreasing
    // orbital eccentricity.
    const double E = 1.0 - 0.002516 * T - 0.0000074 * T2;

    const double D = s.MoonMeanElongation;
    const double Mp = s.MoonMeanAnomaly;
    const double F = s.MoonArgumentOfLatitude;

    s.MoonEclipticLatitude = 5.128122 * SinD(F) + 0.280602 * SinD(Mp + F) +
                             0.277693 * SinD(Mp - F) + 0.173237 * SinD(2.0 * D - F) +
                             0.055413 * SinD(2.0 * D - Mp + F) + 0.046271 * SinD(2.0 * D - Mp - F);
    s.MoonEclipticLongitude = s.MoonMeanLongitude + 6.288774 * SinD(Mp) +
                              1.274027 * SinD(2.0 * D - Mp) + 0.658314 * SinD(2.0 * D) +
                              0.213618 * SinD(2.0 * Mp) - 0.185116 * E * SinD(sunM) -
                              0.114332 * SinD(2.0 * F);

    const double lambda = s.MoonEclipticLongitude;
    const double beta = s.MoonEclipticLatitude;
    s.MoonDeclination =
        static_cast<float>(ASinD(SinD(beta) * CosD(eps) + CosD(beta) * SinD(eps) * SinD(lambda)));
    s.MoonRightAscension =
        RightAscensionHours(SinD(lambda) * CosD(eps) - TanD(beta) * SinD(eps), CosD(lambda));

    // The sun stands at map hour 12 - equation of time; the moon further east
    // by its right-ascension lead.
    s.MoonMapHour =
        static_cast<float>(static_cast<double>(s.MoonRightAscension) - s.SunRightAscension + 12.0 -
                           static_cast<double>(s.EquationOfTimeMinutes) / 60.0);
    // 24 itself stays: it is the map's right edge, the same meridian as 0.
    if (s.MoonMapHour > 24.0f) s.MoonMapHour -= 24.0f;
    if (s.MoonMapHour < 0.0f) s.MoonMapHour += 24.0f;

    s.MoonElongationHours = s.MoonRightAscension - s.SunRightAscension;
    if (s.MoonElongationHours < 0.0f) s.MoonElongationHours += 24.0f;
    s.MoonAgeDays =
        static_cast<float>(static_cast<double>(s.MoonElongationHours) * kSynodicMonthDays / 24.0);
    // The phase angle is formed in single precision, as the elongation is
    // held; only the cosine is taken in double.
    float phaseAngle = s.MoonElongationHours * 360.0f;
    phaseAngle = phaseAngle / 24.0f;
    s.MoonIllumPercent = static_cast<float>(100.0 * (1.0 - CosD(phaseAngle)) / 2.0);
}

}  // namespace lumora
