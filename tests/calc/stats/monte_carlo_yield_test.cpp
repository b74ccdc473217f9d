// SPDX-License-Identifier: MIT
// The Monte Carlo yield against a closed form, its draws in their documented order, rows that do
// not depend on each other, recorded counts (the same on arm64), and its edges.
#include "calc/stats/monte_carlo_yield.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <span>
#include <stdexcept>
#include <stop_token>
#include <vector>

namespace karvel {
namespace {

using enum ErrorDistribution;

// The output of a divider whose supply and parts carry the relative errors eUo, e1 and e2.
double DividerU2(double uo, double r1, double r2, double eUo, double e1, double e2) {
    const double r1e = r1 * (1 + e1);
    const double r2e = r2 * (1 + e2);
    return uo * (1 + eUo) * r2e / (r1e + r2e);
}

// 10 V -> 5 V with R1 = R2 = 10 kOhm of +/-5 %, uniform, and an exact supply; a board is good
// when U2 is within 5 V +/- 2.5 %, half the worst-case error.
//
// The output's relative error is d = (e2 - e1) / (2 + e1 + e2). Its worst case is +/-5 %
// (e2 = -e1 = +/-0.05); to first order it is (e2 - e1) / 2, half the difference of two uniforms,
// which is triangular over +/-5 %, so 1 - (1/2)^2 = 75 % of boards lie within +/-2.5 %.
// Exactly, with h = 0.05 and a = 0.025 (h = 2a): d <= a is e2 <= (2a + (1 + a) e1) / (1 - a),
// a line that cuts off the corner (-h, h) of the square [-h, h]^2 as a right triangle with legs
// h / (1 - a) and h / (1 + a); d >= -a cuts off the mirror image at (h, -h). The two triangles
// are h^2 / (1 - a^2) of the square's 4 h^2, so the share of good boards is
// p = 1 - 1 / (4 (1 - a^2)) = 1 - 400 / 1599 = 1199 / 1599 = 0.7498437.
//
// A million boards give the share with a standard error of sqrt(p (1 - p) / n) = 4.3e-4; the
// test allows 5 of them, 2.2e-3 (the seed is fixed, so it is deterministic; a sound generator
// would miss by that much for one seed in 1.7 million).
//
// The same boards check the root-sum-square spread: the standard deviation of d is
// 0.05 / sqrt 6 to first order, 2.5e-4 more of it from the second-order term, and the sample's
// relative standard error is sqrt((kurtosis - 1) / 4n) = sqrt(1.4 / 4e6) = 5.9e-4 for the
// triangle's kurtosis 2.4: allowed 3.5e-3 of it, 5 standard errors and the bias.
TEST(MonteCarloYieldTest, TwoEqualUniformPartsGiveTheTriangularShare) {
    constexpr std::int64_t kBoards = 1000000;
    double sum = 0;
    double sumSquares = 0;
    const YieldRow row{{0.05, 0.05}, [&](std::span<const double> e) {
                           const double u2 = DividerU2(10, 10e3, 10e3, 0, e[0], e[1]);
                           const double d = u2 / 5 - 1;
                           sum += d;
                           sumSquares += d * d;
                           return std::abs(u2 - 5) <= 0.025 * 5;
                       }};
    const YieldEstimate e = EstimateYield({kBoards, 1, {Uniform, Uniform}}, row);

    const double p = 1199.0 / 1599;
    EXPECT_NEAR(e.yield, p, 5 * std::sqrt(p * (1 - p) / kBoards));
    EXPECT_EQ(e.boards, kBoards);
    EXPECT_EQ(e.yield, static_cast<double>(e.good) / kBoards);
    EXPECT_EQ(e.interval, WilsonInterval(e.good, kBoards));
    // Recorded once for seed 1; the same on every machine.
    EXPECT_EQ(e.good, 749459);

    const double mean = sum / kBoards;
    const double sigma = std::sqrt(sumSquares / kBoards - mean * mean);
    const std::array<SpreadSource, 2> sources = {{{-0.5, 0.05, Uniform}, {0.5, 0.05, Uniform}}};
    EXPECT_NEAR(sigma / RssSpread(sources), 1, 3.5e-3);
}

// A board sees t_i x_i, x_i drawn from stream i of the seed, board after board: over more than
// two blocks of boards and a partial one.
TEST(MonteCarloYieldTest, BoardsSeeTheirSourcesStreamsInOrder) {
    constexpr std::int64_t kBoards = 2100;
    std::vector<std::vector<double>> seen;
    const YieldRow row{{0.1, 0.02}, [&](std::span<const double> e) {
                           seen.emplace_back(e.begin(), e.end());
                           return true;
                       }};
    EstimateYield({kBoards, 9, {Normal, Uniform}}, row);

    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kBoards));
    RandomStream first(9, 0);
    RandomStream second(9, 1);
    for (const std::vector<double>& e : seen) {
        const std::vector<double> expected = {0.1 * DrawUnitError(first, Normal),
                                              0.02 * DrawUnitError(second, Uniform)};
        ASSERT_EQ(e, expected);
    }
}

// Rows run together, in another order, or alone, and a row with fewer sources in a plan of
// more, give the same counts: no row's draws depend on another's.
TEST(MonteCarloYieldTest, RowsDoNotDependOnEachOther) {
    const YieldPlan plan{3000, 42, {Uniform, Normal, Normal}};
    const YieldRow divider{{0.01, 0.05, 0.05}, [](std::span<const double> e) {
                               return std::abs(DividerU2(12, 27e3, 10e3, e[0], e[1], e[2]) /
                                                   DividerU2(12, 27e3, 10e3, 0, 0, 0) -
                                               1) <= 0.03;
                           }};
    const YieldRow twoSources{{0.02, 0.01},
                              [](std::span<const double> e) { return e[0] + e[1] < 0.005; }};
    const YieldRow ordered{{0.1, 0.1, 0.1}, [](std::span<const double> e) { return e[1] < e[2]; }};

    const std::vector<YieldEstimate> together =
        EstimateYields(plan, std::vector<YieldRow>{divider, twoSources, ordered});
    const std::vector<YieldEstimate> reversed =
        EstimateYields(plan, std::vector<YieldRow>{ordered, twoSources, divider});
    ASSERT_EQ(together.size(), 3u);
    ASSERT_EQ(reversed.size(), 3u);
    const std::array<YieldEstimate, 3> alone = {EstimateYield(plan, divider),
                                                EstimateYield(plan, twoSources),
                                                EstimateYield(plan, ordered)};
    for (std::size_t r = 0; r < alone.size(); ++r) {
        EXPECT_EQ(together[r].good, alone[r].good) << r;
        EXPECT_EQ(reversed[2 - r].good, alone[r].good) << r;
        EXPECT_EQ(together[r].yield, alone[r].yield) << r;
    }
    const YieldPlan ownSources{3000, 42, {Uniform, Normal}};
    EXPECT_EQ(EstimateYield(ownSources, twoSources).good, alone[1].good);
    // Neither nothing nor everything, or the comparisons above would prove little.
    for (const YieldEstimate& e : alone) {
        EXPECT_GT(e.good, 0);
        EXPECT_LT(e.good, 3000);
    }
}

// The same seed gives the same count to the bit; the counts below were recorded once and are
// checked on arm64 as well, where the normal draw must not differ by a single bit either.
TEST(MonteCarloYieldTest, SeedsGiveTheRecordedCounts) {
    struct Case {
        std::uint64_t seed;
        ErrorDistribution distribution;
        std::int64_t good;
    };
    constexpr std::array<Case, 4> kCases = {{
        {1, Uniform, 75928},
        {1, Normal, 96642},
        {2, Uniform, 75917},
        {2, Normal, 96675},
    }};
    // 12 V -> 3.3 V from 8.7k over 3.3k (3.3 V exactly) of 1 %, a supply of 1 %, window +/-1 %.
    const YieldRow row{{0.01, 0.01, 0.01}, [](std::span<const double> e) {
                           return std::abs(DividerU2(12, 8.7e3, 3.3e3, e[0], e[1], e[2]) - 3.3) <=
                                  0.033;
                       }};
    for (const Case& c : kCases) {
        const YieldPlan plan{100000, c.seed, {c.distribution, c.distribution, c.distribution}};
        const YieldEstimate once = EstimateYield(plan, row);
        EXPECT_EQ(once.good, c.good) << c.seed << " " << static_cast<int>(c.distribution);
        EXPECT_EQ(EstimateYield(plan, row).yield, once.yield);
    }
}

TEST(MonteCarloYieldTest, EdgesAndRefusals) {
    const YieldRow always{{0.05}, [](std::span<const double>) { return true; }};
    const YieldEstimate none = EstimateYield({0, 1, {Uniform}}, always);
    EXPECT_EQ(none.good, 0);
    EXPECT_EQ(none.boards, 0);
    EXPECT_EQ(none.yield, 0.0);
    EXPECT_EQ(none.interval, (ShareInterval{0, 1}));

    const YieldEstimate all = EstimateYield({1000, 1, {Uniform}}, always);
    EXPECT_EQ(all.good, 1000);
    EXPECT_EQ(all.yield, 1.0);
    EXPECT_EQ(all.interval.high, 1.0);

    const YieldRow tooMany{{0.05, 0.05}, always.good};
    EXPECT_THROW(EstimateYield({1000, 1, {Uniform}}, tooMany), std::invalid_argument);
    EXPECT_THROW(EstimateYield({1000, 1, {Uniform}}, YieldRow{{0.05}, {}}), std::invalid_argument);

    std::stop_source stop;
    stop.request_stop();
    EXPECT_TRUE(
        EstimateYields({1000, 1, {Uniform}}, std::span(&always, 1), stop.get_token()).empty());
}

} // namespace
} // namespace karvel
