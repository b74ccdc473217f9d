// SPDX-License-Identifier: MIT
#include "calc/number_pattern.h"
#include "calc/units.h"
#include "separators.h"

#include <cmath>
#include <gtest/gtest.h>

namespace karvel {
namespace {

using test::kComma;
using test::kPoint;

// Each row sits on one side of a threshold (1e3, 0.5 or 5e-5). The threshold itself gets the
// larger index, the smaller unit: 1000 gives 1, while nextafter(1000, 2000), one ulp above, still
// gives 0. Indexes run from 0 to 3, so 1e6 stays at 0 and 1e-300 stays at 3.
TEST(GetRangeIndex, ThresholdsTakeTheSmallerUnit) {
    // The next double below this one is expected to fall into index 3.
    const double closestTo5em5 = 5e-5;
    const struct {
        double x;
        int range;
    } cases[] = {
        {1e6, 0},
        {1000.5, 0},
        {std::nextafter(1000.0, 2000.0), 0},
        {1000, 1},
        {0.6, 1},
        {std::nextafter(0.5, 1.0), 1},
        {0.5, 2},
        {0.00006, 2},
        // 5e-5 held with a 64-bit mantissa lies just below the closest double to 5e-5.
        {closestTo5em5, 2},
        {std::nextafter(closestTo5em5, 0.0), 3},
        {0.00004, 3},
        {1e-300, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(GetRangeIndex(c.x), c.range);
    }
}

// The same boundary rule applies to the thresholds 1e6, 1000 and 0.5: 1e6 itself gives 1 and the
// next double up gives 0.
TEST(GetResRangeIndex, ThresholdsTakeTheSmallerUnit) {
    const struct {
        double x;
        int range;
    } cases[] = {
        {2.2e6, 0}, {std::nextafter(1e6, 2e6), 0}, {1e6, 1}, {1000.1, 1}, {1000, 2},
        {0.51, 2},  {std::nextafter(0.5, 1.0), 2}, {0.5, 3}, {0.001, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(GetResRangeIndex(c.x), c.range);
    }
}

// Up-down position 0 is the tightest tolerance, 0.5%, and each position after it is looser, up to
// 20%.
TEST(TolValues, UpDownsRaiseTheToleranceUpwards) {
    const char* expected[] = {"0.5%", "1%", "2%", "5%", "10%", "20%"};
    for (int position = 0; position < kTolCount; ++position) {
        EXPECT_EQ(FormatNumber(UpDownTolerance(position), kPatternPercent, kPoint),
                  expected[position]);
    }
    EXPECT_EQ(FormatNumber(UpDownTolerance(0), kPatternPercent, kComma), "0,5%");
    // TolValues starts at 20, the loosest value, while up-down position 0 gives 0.5%.
    EXPECT_EQ(TolValues[0], 20); // the selection track bar's first position
}

} // namespace
} // namespace karvel
