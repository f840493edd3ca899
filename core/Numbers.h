// Number conversions and texts as the program shows and reads numbers.
// Plain C++ (no Qt), so that the astronomy can use the same rounding.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace lumora {

// Converts to a 16- or 32-bit integer, rounding to nearest with halves to the
// even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). A value outside the
// integer's range saturates at the nearest bound (NaN gives 0); the program
// keeps its values within range, this only keeps a stray one from being
// undefined behaviour.
int16_t ToInt16(double value);
int32_t ToInt32(double value);

// Formats with a display pattern such as "#0", "00", "##0.0", "#0.00",
// "0000000.00000" or "#######0.0##". "0" is a digit always shown, "#" one
// shown only when the number has it; digits before the point are always shown
// in full. Rounds to the pattern's places after the point, halves away from
// zero; "#" places after the point drop trailing zeros. A negative number gets
// a leading minus sign (one that rounds to zero shows none).
//
// A 64-bit value is rounded from its 15-significant-digit form, a 32-bit one
// from its 7-digit form: 41.55f is stored as 41.5499992 but means 41.55, and
// "##0.0" shows it as 41.6.
//
// Every value has a text: NaN gives "NaN", the infinities "Infinity" and
// "-Infinity" (here and in NumberText), and a huge finite value is shown
// with all its digits.
std::string FormatPattern(double value, std::string_view pattern);
std::string FormatPattern(float value, std::string_view pattern);
template <typename Int>
requires std::is_integral_v<Int> std::string FormatPattern(Int value, std::string_view pattern) {
    return FormatPattern(static_cast<double>(value), pattern);
}

// The shortest decimal text of a number, no leading blank, minus sign kept:
// up to 7 significant digits for a 32-bit float, 15 for a 64-bit float
// (1.5f -> "1.5", 0 -> "0", -81.697f -> "-81.697").
std::string NumberText(float value);
std::string NumberText(double value);

// A number as a pick-list item: NumberText with one leading blank when the
// number is not negative (" 0", " 59", "-3").
std::string ListItemText(double value);

// Whole degrees and whole minutes of the magnitude of a coordinate in
// degrees, as the almanac panel shows it and the Configure dialog's lists
// offer it. The 0.005 degree (0.3 minute) added before the minutes are cut
// keeps a value stored a hair below a whole minute on that minute: -81.7
// held as the float -81.699997 gives 42', not 41'. The minute is not
// carried into the degrees, so a fraction of 0.995 or more gives 60.
struct WholeDegreesMinutes {
    int16_t degrees = 0;
    int16_t minutes = 0;
};
WholeDegreesMinutes SplitDegreesMinutes(double degrees);

// The value of a typed text: the number it starts with (after leading blanks:
// an optional sign, digits, an optional fraction and exponent), 0 when it
// starts with none. "44 abc" -> 44, "12abc" -> 12, "abc" -> 0, "-0" -> 0.
double TextValue(std::string_view text);

}  // namespace lumora
