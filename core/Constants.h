// Constants shared across the program.
#pragma once

namespace lumora {

// The program's value of pi in every degree/radian conversion. It is not the
// true pi; results (and the tests that pin them) depend on this value.
inline constexpr double kPiProgram = 3.1415926536;

// Where the true value is wanted (rendering geometry, not astronomy).
inline constexpr double kPiTrue = 3.14159265358979323846;

inline constexpr double kJ2000 = 2451545.0;  // 1 January 2000, 12 h UT
inline constexpr double kDaysPerJulianCentury = 36525.0;

}  // namespace lumora
