// A tolerance check that prints both values to 17 significant digits, so a
// failure shows how far off a result is, not just that it is off.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace lumora::test {

inline ::testing::AssertionResult NearWithin(const char* actualExpr, const char* /*expectedExpr*/,
                                             const char* /*toleranceExpr*/, double actual,
                                             double expected, double tolerance) {
    if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    char buf[256];
    std::snprintf(buf, sizeof buf, "%s = %.17g, expected %.17g +/- %.3g (off by %.3g)", actualExpr,
                  actual, expected, tolerance, actual - expected);
    return ::testing::AssertionFailure() << buf;
}

}  // namespace lumora::test

#define EXPECT_NEAR17(actual, expected, tolerance) \
    EXPECT_PRED_FORMAT3(::lumora::test::NearWithin, actual, expected, tolerance)
