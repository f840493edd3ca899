#include "core/Trig.h"

#include <gtest/gtest.h>

#include "common/CaseName.h"
#include "common/ExpectNear.h"

namespace lumora {
namespace {

struct TrigCase {
    const char* name;
    double (*fn)(double);
    double arg;
    double expected;
    double tolerance;
};

class TrigTable : public ::testing::TestWithParam<TrigCase> {};

TEST_P(TrigTable, MatchesExpected) {
    const TrigCase& c = GetParam();
    EXPECT_NEAR17(c.fn(c.arg), c.expected, c.tolerance) << c.name;
}

const TrigCase kDegrees[] = {
    {"sin 30 is one half", SinD, 30, 0.5, 1e-11},
    {"tan 45 is one", TanD, 45, 1.0, 1e-11},
    // The program's pi is 3.1415926536, 1.02e-11 above the true pi
    // (3.2e-12 of it): cos 90 is sin(-1.02e-11 / 2), and an angle out
    // of the arc functions comes out 3.2e-12 of itself low.
    {"cos 90 is about -5.1e-12", CosD, 90, -5.1e-12, 0.1e-12},
    {"atn 1 is 45, 1.5e-10 low", AtnD, 1, 45.0 - 1.5e-10, 0.1e-10},
    {"asin 0.5 is 30, 1.0e-10 low", ASinD, 0.5, 30.0 - 1.0e-10, 0.1e-10},
    {"acos 0 is 90", ACosD, 0, 90.0, 3e-10},
    {"acos 1 clamps to 0.2562", ACosD, 1, 0.2562, 0.0001},
    {"acos 1.7 clamps to 0.2562", ACosD, 1.7, 0.2562, 0.0001},
    {"acos -1 clamps to 179.7438", ACosD, -1, 179.7438, 0.0001},
    {"acos -3 clamps to 179.7438", ACosD, -3, 179.7438, 0.0001},
    {"asin 1 is 90", ASinD, 1, 90.0, 0},
    {"asin -1 is -90", ASinD, -1, -90.0, 0},
    {"asin beyond 1 is 90", ASinD, 1.0000000000000002, 90.0, 0},
    {"asin beyond -1 is -90", ASinD, -1.0000000000000002, -90.0, 0},
};

INSTANTIATE_TEST_SUITE_P(Degrees, TrigTable, ::testing::ValuesIn(kDegrees), LUMORA_ROW_NAMES);

TEST(Trig, DoesNotReduceLargeAngles) {
    // Mean longitudes grow by 36000 degrees a century and go to the sine
    // as they are; the result must still be the sine of the angle.
    EXPECT_NEAR17(SinD(36000.0 * 20 + 30), 0.5, 1e-6);
}

TEST(Trig, ACosClampIsExactlyThatOf099999) {
    EXPECT_EQ(ACosD(1.0), ACosD(0.99999));
    EXPECT_EQ(ACosD(-1.0), ACosD(-0.99999));
    EXPECT_NE(ACosD(0.999989), ACosD(0.99999));
}

}  // namespace
}  // namespace lumora
