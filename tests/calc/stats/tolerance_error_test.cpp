// SPDX-License-Identifier: MIT
// The two distributions of a part's tolerance error against their closed forms, the exponential
// the normal draw uses, the recorded draws of seed 1, and the root-sum-square spread.
#include "calc/stats/tolerance_error.h"
#include "digest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace karvel {
namespace {

// The closed forms of e / t for each distribution. For the normal one, z = 3x is a standard
// normal cut at |z| < 3, whose mass is m = erf(3 / sqrt 2) = 2 Phi(3) - 1: its variance is
// 1 - 2 * 3 phi(3) / m, so that of x is a ninth of that, and |x| <= 1/3 is |z| <= 1, a share
// erf(1 / sqrt 2) / m. Its fourth moment lies below the uncut normal's 3 sigma^4 = 3 / 81.
struct DistributionCase {
    ErrorDistribution distribution;
    double variance;
    double fourthMomentBound;
    double shareWithinThird;
};

std::array<DistributionCase, 2> DistributionCases() {
    const double phi3 = std::exp(-4.5) / std::sqrt(2 * std::numbers::pi);
    const double mass = std::erf(3 / std::numbers::sqrt2);
    return {{
        {ErrorDistribution::Uniform, 1.0 / 3, 1.0 / 5, 1.0 / 3},
        {ErrorDistribution::Normal, (1 - 6 * phi3 / mass) / 9, 3.0 / 81,
         std::erf(1 / std::numbers::sqrt2) / mass},
    }};
}

struct Moments {
    double mean = 0;
    double variance = 0;
    double shareWithinThird = 0;
    double largest = 0; // the largest |x|
};

Moments DrawMoments(ErrorDistribution distribution, int count) {
    RandomStream random(7);
    double sum = 0;
    double sumSquares = 0;
    int withinThird = 0;
    Moments m;
    for (int i = 0; i < count; ++i) {
        const double x = DrawUnitError(random, distribution);
        sum += x;
        sumSquares += x * x;
        withinThird += std::abs(x) <= 1.0 / 3 ? 1 : 0;
        m.largest = std::max(m.largest, std::abs(x));
    }
    m.mean = sum / count;
    m.variance = sumSquares / count - m.mean * m.mean;
    m.shareWithinThird = static_cast<double>(withinThird) / count;
    return m;
}

// Each statistic of a million draws within 5 of its standard errors of the closed form: the seed
// is fixed, so the test is deterministic, and a sound generator would miss by that much for one
// seed in 1.7 million. A uniform accepted for the normal, a missing cut, a clamp at the cut
// (which puts 0.27 % of the draws at +/-1 and raises the variance by 0.0024, ten standard
// errors) or a scale other than sigma = t / 3 each fail it.
TEST(ToleranceErrorTest, DrawsHaveTheirDistributionsMomentsAndBounds) {
    constexpr int kCount = 1000000;
    for (const DistributionCase& c : DistributionCases()) {
        SCOPED_TRACE(static_cast<int>(c.distribution));
        const Moments m = DrawMoments(c.distribution, kCount);
        // The mean's standard error is sqrt(variance / n): 5.8e-4 and 3.3e-4.
        EXPECT_NEAR(m.mean, 0, 5 * std::sqrt(c.variance / kCount));
        // The sample variance's is sqrt((mu4 - sigma^4) / n) <= sqrt(mu4 / n): 4.5e-4, 1.9e-4.
        EXPECT_NEAR(m.variance, c.variance, 5 * std::sqrt(c.fourthMomentBound / kCount));
        // A share's is sqrt(p (1 - p) / n): 4.7e-4 for both.
        const double p = c.shareWithinThird;
        EXPECT_NEAR(m.shareWithinThird, p, 5 * std::sqrt(p * (1 - p) / kCount));
        // Never on the bounds or beyond, but near them: |x| > 0.99 is a share of 0.01 for the
        // uniform and 2.7e-4 for the normal, so a million draws without one has a chance
        // below e^-269.
        EXPECT_LT(m.largest, 1.0);
        EXPECT_GT(m.largest, 0.99);
    }
}

// The first 100 000 draws of each distribution from seed 1, recorded once: the normal draw
// uses no library function, so these hold on arm64 as on x86-64.
TEST(ToleranceErrorTest, SeedOneGivesTheRecordedDraws) {
    constexpr std::array<std::uint64_t, 2> kDigests = {3894718917703521624u, 6060086560648544331u};
    for (const ErrorDistribution d : {ErrorDistribution::Uniform, ErrorDistribution::Normal}) {
        RandomStream random(1);
        Digest digest;
        for (int i = 0; i < 100000; ++i) {
            digest.Add(DrawUnitError(random, d));
        }
        EXPECT_EQ(digest.Value(), kDigests[static_cast<std::size_t>(d)]) << static_cast<int>(d);
    }
}

// Against the C library's exp, itself within an ulp or so, over the range the normal draw uses.
TEST(ToleranceErrorTest, ExpOfNegativeMatchesExpOverItsRange) {
    EXPECT_EQ(ExpOfNegative(0), 1.0);
    constexpr int kSteps = 45000;
    for (int i = 0; i <= kSteps; ++i) {
        const double a = 4.5 * i / kSteps;
        ASSERT_NEAR(ExpOfNegative(a) / std::exp(-a), 1, 1e-14) << a;
    }
}

// Worked by hand. A divider of equal parts has the sensitivities -0.5 (R1), 0.5 (R2) and 1
// (supply); sigma is t / sqrt 3 for uniform, t / 3 for normal.
TEST(ToleranceErrorTest, RssSpreadAddsTheVariancesOfItsSources) {
    using enum ErrorDistribution;
    struct Case {
        std::vector<SpreadSource> sources;
        double spread;
    };
    const std::array<Case, 5> cases = {{
        {{}, 0},
        // sqrt(2 (0.5 * 0.05)^2 / 3) = 0.05 / sqrt 6.
        {{{-0.5, 0.05, Uniform}, {0.5, 0.05, Uniform}}, 0.05 / std::sqrt(6.0)},
        // sqrt(2 (0.5 * 0.05 / 3)^2) = 0.05 / (3 sqrt 2).
        {{{-0.5, 0.05, Normal}, {0.5, 0.05, Normal}}, 0.05 / (3 * std::sqrt(2.0))},
        // sqrt((2 * 0.025^2 + 0.01^2) / 3) = sqrt(0.00045).
        {{{-0.5, 0.05, Uniform}, {0.5, 0.05, Uniform}, {1, 0.01, Uniform}}, std::sqrt(0.00045)},
        // sqrt((0.5 * 0.01 / 3)^2 + 0.02^2 / 3) = sqrt(49 / 360000) = 7 / 600.
        {{{0.5, 0.01, Normal}, {1, 0.02, Uniform}}, 7.0 / 600},
    }};
    for (const Case& c : cases) {
        EXPECT_NEAR(RssSpread(c.sources), c.spread, 1e-16) << c.sources.size();
    }
}

} // namespace
} // namespace karvel
