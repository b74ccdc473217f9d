// SPDX-License-Identifier: MIT
// The share of good boards through the designer: a closed form, the same seed giving the same
// counts to the bit (here and under qemu on arm64), and the ranking by yield.
#include "calc/design/design_search.h"

#include <cmath>
#include <gtest/gtest.h>

namespace karvel {
namespace {

// Two equal parts of +/-5 %, uniform, an exact 10 V supply, 5 V wanted within +/-2.5 %: the only
// divider of a list of one value, 1k / 1k.
DesignRequest HalfOfTen() {
    DesignRequest q;
    q.uo = 10;
    q.wanted = 5;
    q.windowPercent = 2.5;
    q.tolPercent = 5;
    q.values = std::vector<double>{1e3};
    q.count = 1;
    q.criterion = Criterion::Yield;
    q.yieldPercent = 70;
    return q;
}

TEST(DesignYield, TwoEqualPartsMatchTheClosedForm) {
    const DesignRequest q = HalfOfTen();
    const DesignResult r = FindDividers(q);
    ASSERT_EQ(r.candidates.size(), 1u);
    ASSERT_TRUE(r.statistics[0].yield.has_value());
    const RowYield& y = *r.statistics[0].yield;
    // U2 / 5 V - 1 = (e2 - e1) / (2 + e1 + e2): nearly triangular over +/-5 %, so about 3/4 of
    // the boards lie within +/-2.5 %; exactly 1199/1599 (monte_carlo_yield.h). With 100,000
    // boards the estimate's standard deviation is sqrt(p (1 - p) / n) = 0.00137; 4 of them
    // leave a chance of 6e-5 of failing for a sound generator.
    const double p = 1199.0 / 1599;
    const double sd = std::sqrt(p * (1 - p) / static_cast<double>(q.samples));
    EXPECT_NEAR(y.estimate.yield, p, 4 * sd);
    EXPECT_EQ(y.estimate.boards, q.samples);
    EXPECT_LE(y.estimate.interval.low, y.estimate.yield);
    EXPECT_GE(y.estimate.interval.high, y.estimate.yield);
    // The worst case (+/-5 %) leaves the window; the yield's lower end is above 70 %.
    EXPECT_GT(r.candidates[0].excess, 0);
    EXPECT_TRUE(r.candidates[0].fits);
    // The root-sum-square spread: sqrt(2 (0.5 * 5 % / sqrt(3))^2) = 5 % / sqrt(6).
    EXPECT_NEAR(r.statistics[0].budget.sigmaPercent, 5 / std::sqrt(6.0), 1e-7);
    // Every board lands in a bin; the triangle peaks in the middle of the band.
    std::int64_t total = 0;
    for (const std::int64_t n : y.histogram) {
        total += n;
    }
    EXPECT_EQ(total, q.samples);
    EXPECT_GT(y.histogram[15], 4 * y.histogram[0]);
    EXPECT_GT(y.histogram[16], 4 * y.histogram[31]);
}

constexpr std::int64_t kRecordedSeed1 = 93134;

// The same seed gives the same counts on every machine: these are the counts of seed 1 and
// seed 2 on x86-64, which the arm64 build, run under qemu, must reproduce to the board.
TEST(DesignYield, ASeedGivesTheSameCountsEverywhere) {
    DesignRequest q = HalfOfTen();
    q.distribution = ErrorDistribution::Normal;
    q.uoTolPercent = 1;
    q.tcrPpm = 50;
    q.tempMax = 85;
    const auto good = [&q](std::uint64_t seed) {
        q.seed = seed;
        return FindDividers(q).statistics.at(0).yield->estimate.good;
    };
    const std::int64_t first = good(1);
    EXPECT_EQ(good(1), first);
    EXPECT_NE(good(2), first);
    EXPECT_EQ(first, kRecordedSeed1);
}

// 1 % parts cannot hold 5 V within +/-0.9 % in the worst case (+/-1 %), but 99 % of the boards
// of an exact ratio do: (1 - 0.9)^2 of the triangle lies beyond. With a yield of 90 % asked,
// the exact ratios fit and lead; a higher yield never outranks a smaller error.
TEST(DesignYield, RanksByTheYieldAsFitting) {
    DesignRequest q;
    q.uo = 10;
    q.wanted = 5;
    q.windowPercent = 0.9;
    q.count = 12;
    const DesignResult worst = FindDividers(q);
    ASSERT_FALSE(worst.candidates.empty());
    EXPECT_FALSE(worst.candidates.front().fits);
    EXPECT_TRUE(worst.statistics.front().budget.sigmaPercent > 0);
    EXPECT_FALSE(worst.statistics.front().yield.has_value());

    q.criterion = Criterion::Yield;
    q.yieldPercent = 90;
    const DesignResult r = FindDividers(q);
    ASSERT_EQ(r.candidates.size(), 12u);
    ASSERT_TRUE(r.candidates.front().fits);
    EXPECT_EQ(r.candidates.front().error, 0);
    for (std::size_t i = 0; i < r.candidates.size(); ++i) {
        const DesignCandidate& d = r.candidates[i];
        const YieldEstimate& e = r.statistics[i].yield->estimate;
        EXPECT_EQ(d.fits, e.interval.low >= 0.9) << i;
        if (i > 0 && d.fits && r.candidates[i - 1].fits &&
            d.PartCount() == r.candidates[i - 1].PartCount()) {
            EXPECT_GE(d.rankError, r.candidates[i - 1].rankError) << i;
        }
        if (i > 0) {
            EXPECT_FALSE(d.fits && !r.candidates[i - 1].fits) << i;
        }
    }
    // A row's yield is its own: the same when estimated alone.
    const std::vector<RowYield> alone =
        EstimateRowYields(q, std::span<const DesignCandidate>(&r.candidates[5], 1));
    EXPECT_EQ(alone.at(0).estimate.good, r.statistics[5].yield->estimate.good);
    EXPECT_EQ(alone.at(0).histogram, r.statistics[5].yield->histogram);
}

} // namespace
} // namespace karvel
