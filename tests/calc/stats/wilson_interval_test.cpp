// SPDX-License-Identifier: MIT
// The 95 % Wilson interval against values worked by hand, and its edges.
#include "calc/stats/wilson_interval.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>

namespace karvel {
namespace {

// z^2 = 3.8414588207. 5 of 10: scale 1 + z^2 / 10 = 1.38414588, centre 0.5, half
// 1.95996398 / 1.38414588 * sqrt(0.025 + z^2 / 400) = 1.4160053 * 0.1860203 = 0.2634069.
// 0 of 10: [0, z^2 / (10 + z^2)] = [0, 3.8414588 / 13.8414588]; 10 of 10 its mirror image.
// 1 of 1: [1 / (1 + z^2), 1]. The others the same way, to ten digits.
TEST(WilsonIntervalTest, MatchesValuesWorkedByHand) {
    struct Case {
        std::int64_t good;
        std::int64_t trials;
        double low;
        double high;
    };
    constexpr std::array<Case, 8> kCases = {{
        {5, 10, 0.2365930905, 0.7634069095},
        {0, 10, 0, 0.2775327999},
        {10, 10, 0.7224672001, 1},
        {1, 10, 0.0178762131, 0.4041500268},
        {75, 100, 0.6569553645, 0.8245478864},
        {50000, 100000, 0.4969010844, 0.5030989156},
        {1, 1, 0.2065493144, 1},
        {0, 1, 0, 0.7934506856},
    }};
    for (const Case& c : kCases) {
        const ShareInterval w = WilsonInterval(c.good, c.trials);
        EXPECT_NEAR(w.low, c.low, 1e-10) << c.good << " of " << c.trials;
        EXPECT_NEAR(w.high, c.high, 1e-10) << c.good << " of " << c.trials;
    }
}

// The ends of the scale are exactly 0 and 1 (the general formula gives 0.9999999999999999 for
// 10 of 10), no interval leaves [0, 1] or misses its share, and the intervals move up with the
// count, so none of the general cases next to an edge jumps past it.
TEST(WilsonIntervalTest, EdgesAreExactAndIntervalsOrdered) {
    for (std::int64_t n = 1; n <= 60; ++n) {
        EXPECT_EQ(WilsonInterval(0, n).low, 0.0);
        EXPECT_EQ(WilsonInterval(n, n).high, 1.0);
        ShareInterval previous{-1, -1};
        for (std::int64_t k = 0; k <= n; ++k) {
            const ShareInterval w = WilsonInterval(k, n);
            const double p = static_cast<double>(k) / static_cast<double>(n);
            ASSERT_LE(0.0, w.low);
            ASSERT_LE(w.low, p);
            ASSERT_LE(p, w.high);
            ASSERT_LE(w.high, 1.0);
            ASSERT_LT(previous.low, w.low) << k << " of " << n;
            ASSERT_LT(previous.high, w.high) << k << " of " << n;
            previous = w;
        }
    }
}

TEST(WilsonIntervalTest, NoTrialsTellNothing) {
    EXPECT_EQ(WilsonInterval(0, 0), (ShareInterval{0, 1}));
    EXPECT_EQ(WilsonInterval(3, -1), (ShareInterval{0, 1}));
}

} // namespace
} // namespace karvel
