// Trigonometry in degrees. All six functions convert with kPiProgram
// (3.1415926536), never reduce their argument first, and compute in double.
#pragma once

namespace lumora {

double SinD(double degrees);
double CosD(double degrees);
double TanD(double degrees);

// Arctangent in degrees, in (-90, 90).
double AtnD(double ratio);

// Arcsine through the arctangent, in [-90, 90]. An argument at or beyond
// +/-1 (reachable only by floating-point excess) returns +/-90.
double ASinD(double ratio);

// Arccosine through the arctangent, in (0, 180). An argument of 1 or more is
// replaced by 0.99999 and one of -1 or less by -0.99999 first, so the result
// never reaches 0 or 180 (about 0.2562 and 179.7438 at the clamps).
double ACosD(double ratio);

}  // namespace lumora
