/*
 * Checks the number helpers: ToInt16 and ToInt32 round halves to even and saturate, FormatPattern
 * renders a value through a digit pattern, and NumberText gives a short decimal text. ListItemText
 * puts a blank before non-negative numbers, and TextValue reads the number a text starts with.
 * NaN, infinities and huge values are run through each of them, and each must give a defined
 * result. FormatPattern is fed doubles, floats and 16-bit integers. It reads a double to 15
 * significant digits and a float to 7, then rounds halves away from zero, so a float rounds from
 * its own digits rather than its widened double value.
 */
#include "core/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace lumora {
namespace {

struct RoundCase {
    double value;
    int expected;
};

// 2.5 goes to 2 and 3.5 to 4, the even neighbour, and negatives mirror that; values off the half,
// such as 2.4999 and 2.5001, go to the nearer integer.
TEST(Numbers, RoundsHalvesToEven) {
    const RoundCase cases[] = {{2.5, 2}, {3.5, 4},    {-2.5, -2},  {-3.5, -4}, {0.5, 0},
                               {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0},  {1.67, 2}};
    for (const RoundCase& c : cases) {
        EXPECT_EQ(ToInt16(c.value), c.expected) << c.value;
        EXPECT_EQ(ToInt32(c.value), c.expected) << c.value;
    }
}

// Out-of-range values clamp to the limits of the target type, and NaN gives 0.
TEST(Numbers, RoundingSaturatesOutsideTheRange) {
    EXPECT_EQ(ToInt16(40000.0), 32767);
    EXPECT_EQ(ToInt16(-40000.0), -32768);
    EXPECT_EQ(ToInt32(1e12), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(ToInt16(std::numeric_limits<double>::quiet_NaN()), 0);
}

// Values that no setting should hold but that a damaged file once carried
// into the program: each conversion and each text is defined for them.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// NaN of either sign gives 0, infinities clamp like finite extremes, and 2147483648.0, one past
// the largest 32-bit value, clamps instead of wrapping to the minimum.
TEST(Numbers, IntegerConversionIsDefinedForEveryValue) {
    const struct {
        const char* name;
        double value;
        int16_t as16;
        int32_t as32;
    } cases[] = {
        {"NaN", kNaN, 0, 0},
        {"negative NaN", -kNaN, 0, 0},
        {"infinity", kInf, 32767, 2147483647},
        {"minus infinity", -kInf, -32768, -2147483647 - 1},
        {"1e300", 1e300, 32767, 2147483647},
        {"-1e300", -1e300, -32768, -2147483647 - 1},
        {"just past the 32-bit range", 2147483648.0, 32767, 2147483647},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToInt16(c.value), c.as16) << c.name;
        EXPECT_EQ(ToInt32(c.value), c.as32) << c.name;
    }
}

TEST(Numbers, NonFiniteValuesHaveTheirOwnTexts) {
    const struct {
        const char* name;
        double value;
        const char* text;
    } cases[] = {
        {"NaN", kNaN, "NaN"},
        {"negative NaN", -kNaN, "NaN"},
        {"infinity", kInf, "Infinity"},
        {"minus infinity", -kInf, "-Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The float copy keeps NaN and infinity, so the float and the double overloads are held to
        // the same text.
        const auto single = static_cast<float>(c.value);
        for (const char* pattern :
             {"#0", "00", "##0.0", "#0.00", "0000000.00000", "#######0.0##"}) {
            EXPECT_EQ(FormatPattern(c.value, pattern), c.text) << pattern;
            EXPECT_EQ(FormatPattern(single, pattern), c.text) << pattern;
        }
        EXPECT_EQ(NumberText(c.value), c.text);
        EXPECT_EQ(NumberText(single), c.text);
    }
    // ListItemText puts its blank before NaN as before any non-negative number, while "-Infinity"
    // keeps its sign in that place.
    EXPECT_EQ(ListItemText(kNaN), " NaN");
    EXPECT_EQ(ListItemText(-kInf), "-Infinity");
}

TEST(Numbers, HugeValuesAreShownInFull) {
    // 1e300 is held as 1.00000000000000005...e300, of which the pattern shows
    // the first 15 significant digits and then zeros down to its places.
    EXPECT_EQ(FormatPattern(1e300, "#0.00"), "1" + std::string(300, '0') + ".00");
    EXPECT_EQ(FormatPattern(-1e300, "0000000.00000"), "-1" + std::string(300, '0') + ".00000");
    EXPECT_EQ(FormatPattern(1e30f, "##0.0"), "1" + std::string(30, '0') + ".0");
    // Read to 7 significant digits, the largest float is 3402823 followed by zeros down to its 39
    // places.
    EXPECT_EQ(FormatPattern(-3.4028235e38f, "#0"), "-340282300000000000000000000000000000000");
    EXPECT_EQ(NumberText(1e300), "1E+300");
    EXPECT_EQ(NumberText(-1e30f), "-1E+30");
    EXPECT_EQ(TextValue("1e400"), 0);  // too large to hold: no number
}

struct PatternCase {
    double value;
    const char* pattern;
    const char* expected;
};

class DisplayPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(DisplayPattern, Formats) {
    const PatternCase& c = GetParam();
    EXPECT_EQ(FormatPattern(c.value, c.pattern), c.expected)
        << c.value << " with \"" << c.pattern << "\"";
}

// Pattern rounding sends halves away from zero, 22.5 to 23 and -23.5 to -24, unlike ToInt16; a '0'
// place is always shown and a '#' place only when needed, so 42 becomes 0000042.00000 and 1.2 with
// "#######0.0##" stays 1.2. 9.995 is held just below the half, yet read to 15 digits it is
// 9.99500000000000 and rounds up to 10.00.
INSTANTIATE_TEST_SUITE_P(
    Conventions, DisplayPattern,
    ::testing::Values(
        PatternCase{0, "#0", "0"}, PatternCase{123, "#0", "123"}, PatternCase{7, "00", "07"},
        PatternCase{41.598, "#0.00", "41.60"}, PatternCase{23.5, "#0", "24"},
        PatternCase{22.5, "#0", "23"}, PatternCase{-23.5, "#0", "-24"},
        PatternCase{0, "#######0.0##", "0.0"}, PatternCase{1.23456, "#######0.0##", "1.235"},
        PatternCase{1.2, "#######0.0##", "1.2"}, PatternCase{12.3456, "##0.0", "12.3"},
        PatternCase{-0.04, "##0.0", "0.0"}, PatternCase{-5.75, "##0.0", "-5.8"},
        PatternCase{5, "##0", "5"}, PatternCase{2459000.5, "0000000.00000", "2459000.50000"},
        PatternCase{42, "0000000.00000", "0000042.00000"}, PatternCase{1234, "###0", "1234"},
        PatternCase{0.125, "#0.00", "0.13"}, PatternCase{9.995, "#0.00", "10.00"},
        PatternCase{59.96, "00", "60"}, PatternCase{-81.697, "#0.00", "-81.70"},
        PatternCase{0.999, "#0", "1"},
        // Between -1 and 0 the sign stays unless the value
        // rounds to zero; a carry across a leading 9 keeps it.
        PatternCase{-0.25, "#0.00", "-0.25"}, PatternCase{-0.4, "#0.00", "-0.40"},
        PatternCase{-0.005, "#0.00", "-0.01"}, PatternCase{-0.004, "#0.00", "0.00"},
        PatternCase{-9.995, "#0.00", "-10.00"}, PatternCase{-0.96, "##0.0", "-1.0"},
        PatternCase{-0.05, "##0.0", "-0.1"}, PatternCase{-0.5, "#0", "-1"},
        PatternCase{-0.49, "#0", "0"}, PatternCase{-99.96, "##0.0", "-100.0"},
        PatternCase{-0.0005, "#######0.0##", "-0.001"}, PatternCase{-0.0004, "#######0.0##", "0.0"},
        PatternCase{-0.9999, "#######0.0##", "-1.0"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(Numbers, A32BitValueRoundsFromItsOwnDigits) {
    // 41.55f is stored as 41.5499992; read as the 32-bit value it is 41.55.
    EXPECT_EQ(FormatPattern(41.55f, "##0.0"), "41.6");
    EXPECT_EQ(FormatPattern(static_cast<double>(41.55f), "##0.0"), "41.5");
    EXPECT_EQ(FormatPattern(-81.697f, "#0.00"), "-81.70");
    EXPECT_EQ(FormatPattern(99.99f, "##0.0"), "100.0");
    // A 16-bit integer goes through the same patterns, with "00" padding 7 to two places.
    EXPECT_EQ(FormatPattern(static_cast<int16_t>(7), "00"), "07");
    EXPECT_EQ(FormatPattern(0.6f, "#0"), "1");
    EXPECT_EQ(FormatPattern(0.4f, "#0"), "0");
    // The panel's declination and equation of time are 32-bit values too.
    EXPECT_EQ(FormatPattern(-0.25f, "#0.00"), "-0.25");
    EXPECT_EQ(FormatPattern(-0.4f, "#0.00"), "-0.40");
    EXPECT_EQ(FormatPattern(-0.004f, "#0.00"), "0.00");
    EXPECT_EQ(FormatPattern(-9.996f, "#0.00"), "-10.00");
}

TEST(Numbers, NumberTextIsTheShortestDecimalForm) {
    EXPECT_EQ(NumberText(1.5f), "1.5");
    EXPECT_EQ(NumberText(0.0f), "0");
    EXPECT_EQ(NumberText(-81.697f), "-81.697");
    EXPECT_EQ(NumberText(-0.0f), "0");
    EXPECT_EQ(NumberText(100.0f), "100");
    EXPECT_EQ(NumberText(41.598), "41.598");
    // 0.1 + 0.2 is held as 0.30000000000000004; read to 15 significant digits that is 0.3.
    EXPECT_EQ(NumberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(NumberText(-5.75), "-5.75");
}

// A non-negative value gets a blank where a minus sign would stand: 59 becomes " 59" while -3
// stays "-3".
TEST(Numbers, ListItemsCarryOneLeadingBlankWhenNotNegative) {
    EXPECT_EQ(ListItemText(0), " 0");
    EXPECT_EQ(ListItemText(59), " 59");
    EXPECT_EQ(ListItemText(-3), "-3");
}

// The text is read as far as it forms a number, so "12abc" gives 12 and "1e" gives 1; texts with
// no number at all, as "abc", "" or a lone "-", give 0.
TEST(Numbers, TextValueIsTheNumberTheTextStartsWith) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{"44 abc", 44}, {"12abc", 12}, {"abc", 0},         {"", 0},   {"-0", 0},
                 {" 0", 0},      {"1.5", 1.5},  {"-12.25", -12.25}, {"+7", 7}, {".5", 0.5},
                 {"-", 0},       {"1e3", 1000}, {"1e", 1},          {"3.", 3}};
    for (const auto& c : cases) EXPECT_EQ(TextValue(c.text), c.value) << '"' << c.text << '"';
    // "-0" reads as zero without the sign bit, not as negative zero.
    EXPECT_FALSE(std::signbit(TextValue("-0")));
}

}  // namespace
}  // namespace lumora
