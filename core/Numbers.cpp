#include "core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace lumora {

namespace {

template <typename Int>
Int RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    // nearbyint rounds halves to even in the default rounding mode.
    const double r = std::nearbyint(value);
    if (r <= static_cast<double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    if (r >= static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(r);
}

}  // namespace

int16_t ToInt16(double value) { return RoundHalfEven<int16_t>(value); }
int32_t ToInt32(double value) { return RoundHalfEven<int32_t>(value); }

namespace {

// The text of a value that is no number or has no end; every pattern and
// NumberText give it alike.
std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// What a format pattern asks of the number: its whole-part digits that
// always show ('0' before the point), and after the point the digits kept
// and those that always show ('#' and '0').
struct PatternShape {
    bool hasPoint = false;
    int minIntDigits = 0;
    int decimals = 0;
    int requiredDecimals = 0;
};

PatternShape ShapeOf(std::string_view pattern) {
    PatternShape shape;
    const auto point = pattern.find('.');
    shape.hasPoint = point != std::string_view::npos;
    const std::string_view intPart = shape.hasPoint ? pattern.substr(0, point) : pattern;
    const std::string_view fracPart =
        shape.hasPoint ? pattern.substr(point + 1) : std::string_view{};
    shape.minIntDigits = static_cast<int>(std::count(intPart.begin(), intPart.end(), '0'));
    for (char c : fracPart) {
        if (c == '0') {
            shape.requiredDecimals = ++shape.decimals;
        } else if (c == '#') {
            ++shape.decimals;
        }
    }
    return shape;
}

// The magnitude of a finite value scaled by 10^decimals and rounded half
// away from zero, as a digit string. Rounded in decimal, from the number's
// significant-digit form, so that 41.598 and 0.125 round as a person
// reading them would expect.
std::string ScaledDigits(double value, int significantDigits, int decimals) {
    char digitsBuf[64];
    std::snprintf(digitsBuf, sizeof digitsBuf, "%.*e", significantDigits - 1, std::fabs(value));
    // digitsBuf: d.ddd...e[+-]XX
    std::string mantissa;
    mantissa += digitsBuf[0];
    mantissa.append(digitsBuf + 2, static_cast<size_t>(significantDigits - 1));
    const int mantissaDigits = significantDigits;
    const int exponent = std::atoi(std::strchr(digitsBuf, 'e') + 1);
    // The number is 0.mantissa * 10^(exponent + 1); digit k (0-based) of the
    // mantissa has place value 10^(exponent - k). Keep the digits down to the
    // place 10^-decimals.
    const int keep = exponent + 1 + decimals;  // digits to keep
    if (value == 0.0 || keep < 0) return "0";
    std::string kept = mantissa.substr(0, static_cast<size_t>(std::min<int>(keep, mantissaDigits)));
    while (static_cast<int>(kept.size()) < keep) kept += '0';
    if (keep < mantissaDigits && mantissa[static_cast<size_t>(keep)] >= '5') {
        // Half away from zero on the magnitude.
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<size_t>(i)] == '9') {
            kept[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[static_cast<size_t>(i)];
        }
    }
    if (kept.empty()) kept = "0";
    return kept;
}

std::string FormatWithDigits(double value, int significantDigits, std::string_view pattern) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    const PatternShape shape = ShapeOf(pattern);
    const int decimals = shape.decimals;
    const bool negative = std::signbit(value) && value != 0.0;
    std::string kept = ScaledDigits(value, significantDigits, decimals);
    // kept is the magnitude scaled by 10^decimals as a digit string.
    while (static_cast<int>(kept.size()) < decimals + 1) kept.insert(kept.begin(), '0');
    std::string intDigits = kept.substr(0, kept.size() - static_cast<size_t>(decimals));
    std::string fracDigits = kept.substr(kept.size() - static_cast<size_t>(decimals));
    // Drop leading zeros of the whole part down to the pattern's minimum.
    size_t lead = 0;
    while (lead + 1 < intDigits.size() && intDigits[lead] == '0' &&
           static_cast<int>(intDigits.size() - lead) > shape.minIntDigits)
        ++lead;
    intDigits.erase(0, lead);
    if (shape.minIntDigits == 0 && intDigits == "0" && decimals > 0) intDigits.clear();
    while (static_cast<int>(intDigits.size()) < shape.minIntDigits)
        intDigits.insert(intDigits.begin(), '0');
    while (static_cast<int>(fracDigits.size()) > shape.requiredDecimals && !fracDigits.empty() &&
           fracDigits.back() == '0')
        fracDigits.pop_back();

    const std::string digits = intDigits + fracDigits;
    const bool allZero = std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
    std::string out;
    if (negative && !allZero) out += '-';
    out += intDigits;
    if (shape.hasPoint) out += '.' + fracDigits;
    return out;
}

}  // namespace

std::string FormatPattern(double value, std::string_view pattern) {
    return FormatWithDigits(value, 15, pattern);
}

std::string FormatPattern(float value, std::string_view pattern) {
    return FormatWithDigits(static_cast<double>(value), 7, pattern);
}

std::string NumberText(float value) {
    if (!std::isfinite(value)) return NonFiniteText(static_cast<double>(value));
    if (value == 0.0f) return "0";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
    return buf;
}

std::string NumberText(double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (value == 0.0) return "0";
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15G", value);
    return buf;
}

std::string ListItemText(double value) {
    const std::string text = NumberText(value);
    return value < 0 ? text : " " + text;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Moves `i` past the digits there and gives how many it passed.
size_t SkipDigits(std::string_view text, size_t& i) {
    const size_t from = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i - from;
}

// Where the number that ends its digits at `i` ends: after an exponent
// ("e", a sign, at least one digit) if one follows, else at `i`.
size_t NumberEnd(std::string_view text, size_t i) {
    if (i >= text.size() || (text[i] != 'e' && text[i] != 'E')) return i;
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    return SkipDigits(text, j) > 0 ? j : i;
}

}  // namespace

double TextValue(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = SkipDigits(text, i);
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits += SkipDigits(text, i);
    }
    if (digits == 0) return 0.0;
    const size_t end = NumberEnd(text, i);
    const std::string number(text.substr(start, end - start));
    const double value = std::strtod(number.c_str(), nullptr);
    if (value == 0.0 || !std::isfinite(value)) return 0.0;
    return value;
}

WholeDegreesMinutes SplitDegreesMinutes(double degrees) {
    const double magnitude = std::fabs(degrees);
    const double whole = std::floor(magnitude);
    return {ToInt16(whole), ToInt16(std::floor((magnitude + 0.005 - whole) * 60.0))};
}

}  // namespace lumora
