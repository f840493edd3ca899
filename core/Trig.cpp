#include "core/Trig.h"

#include <cmath>

#include "core/Constants.h"

namespace lumora {

namespace {
// x * pi is formed first, then divided by 180; the other way round is
// 180 / pi formed first. The order changes the last bits of the results.
double ToRadians(double degrees) { return degrees * kPiProgram / 180.0; }
constexpr double kDegreesPerRadian = 180.0 / kPiProgram;
}  // namespace

double SinD(double degrees) { return std::sin(ToRadians(degrees)); }
double CosD(double degrees) { return std::cos(ToRadians(degrees)); }
double TanD(double degrees) { return std::tan(ToRadians(degrees)); }

double AtnD(double ratio) { return std::atan(ratio) * kDegreesPerRadian; }

double ASinD(double ratio) {
    if (ratio >= 1.0) return 90.0;
    if (ratio <= -1.0) return -90.0;
    return std::atan(ratio / std::sqrt(1.0 - ratio * ratio)) * kDegreesPerRadian;
}

double ACosD(double ratio) {
    if (ratio >= 1.0) ratio = 0.99999;
    if (ratio <= -1.0) ratio = -0.99999;
    const double rightAngle = 2.0 * std::atan(1.0);
    return (rightAngle + std::atan(-ratio / std::sqrt(1.0 - ratio * ratio))) * kDegreesPerRadian;
}

}  // namespace lumora
