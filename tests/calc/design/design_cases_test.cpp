// SPDX-License-Identifier: MIT
// Dividers whose best answers are known by hand.
#include "calc/design/design_search.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace karvel {
namespace {

DesignRequest Ask(double uo, double wanted, Series series = Series::E24) {
    DesignRequest q;
    q.uo = uo;
    q.wanted = wanted;
    q.series = series;
    return q;
}

Leg One(double ohms) {
    return {LegKind::Single, {ohms, 0}};
}

// The ratio R1 : R2 of a divider of single parts, rounded to the series' precision.
double Ratio(const DesignCandidate& d) {
    return std::round(d.r1.parts[0] / d.r2.parts[0] * 1000) / 1000;
}

// 10 V to 1 V: only 18:2 and 27:3 divide exactly, in four decades each. They lead whether the
// parts fit the window (0.1 %) or not (1 %: every band leaves a +/-1 % window by the same
// amount), and among them the size nearest 10 kOhm comes first. Across R1 (9 V of 10 V) the
// same dividers lead in the same order.
TEST(DesignCases, TenToOneVolt) {
    const std::array<Leg, 8> exact{One(18e3),  One(27e3),  One(2.7e3), One(1.8e3),
                                   One(180e3), One(270e3), One(270),   One(180)};
    for (const double tol : {1.0, 0.1}) {
        for (const WantedSide side : {WantedSide::U2, WantedSide::U1}) {
            DesignRequest q = Ask(10, side == WantedSide::U2 ? 1 : 9);
            q.side = side;
            q.tolPercent = tol;
            const DesignResult r = FindDividers(q);
            ASSERT_EQ(r.candidates.size(), 20U);
            for (std::size_t i = 0; i < exact.size(); ++i) {
                const DesignCandidate& d = r.candidates[i];
                EXPECT_EQ(d.r1, exact[i]) << "row " << i << " at " << tol << " %";
                EXPECT_EQ(d.r2, One(exact[i].parts[0] / 9)) << "row " << i;
                EXPECT_EQ(d.error, 0.0) << "row " << i;
            }
            EXPECT_NE(r.candidates[exact.size()].error, 0.0);
        }
    }
}

struct ExactCase {
    const char* name;
    double uo, wanted;
    Series series;
    double ratio; // R1 : R2 of the leading divider
    double error; // its relative error
};

// The case's name, so that test listings show it rather than the bytes of the case.
void PrintTo(const ExactCase& c, std::ostream* os) {
    *os << c.name;
}

// One sixth from E24 (7.5 : 1.5), 1/48 from E3 (47 : 1), and 42/299 from E24, which no pair
// divides exactly: 11 : 1.8 comes nearest, 0.112 % high.
const ExactCase kLeaders[] = {
    {"OneSixth", 6, 1, Series::E24, 5, 0},
    {"OneFortyEighthFromE3", 48, 1, Series::E3, 47, 0},
    {"FortyTwoOf299", 29.9, 4.2, Series::E24, 6.111, (1.8 / 12.8) / (42.0 / 299) - 1},
};

class LeaderTest : public ::testing::TestWithParam<ExactCase> {};

TEST_P(LeaderTest, LeadsWithTheBestRatio) {
    const ExactCase& k = GetParam();
    DesignRequest q = Ask(k.uo, k.wanted, k.series);
    q.tolPercent = 0.1; // every band fits, so the error decides
    const DesignResult r = FindDividers(q);
    ASSERT_FALSE(r.candidates.empty());
    const DesignCandidate& d = r.candidates.front();
    EXPECT_TRUE(d.fits);
    EXPECT_EQ(Ratio(d), k.ratio);
    EXPECT_NEAR(d.error, k.error, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Ratios, LeaderTest, ::testing::ValuesIn(kLeaders),
                         [](const auto& info) { return std::string(info.param.name); });

// 5 V to 1.2 V: no two E24 parts divide exactly (with a 5 % window every pair near the ratio
// fits, so the first row has the smallest error there is); 2.0k + 5.6k over 2.4k does. With a
// window too narrow for any pair it is among the leading three-part rows.
TEST(DesignCases, FiveToOnePointTwoNeedsThreeParts) {
    DesignRequest q = Ask(5, 1.2);
    q.tolPercent = 0.1;
    q.windowPercent = 5;
    const DesignResult two = FindDividers(q);
    ASSERT_TRUE(two.candidates.front().fits);
    EXPECT_GT(std::fabs(two.candidates.front().error), 0.004);
    q.windowPercent = 0.5;
    q.three = true;
    const DesignResult three = FindDividers(q);
    const Leg upper{LegKind::Series, {2e3, 5.6e3}};
    const auto it =
        std::find_if(three.candidates.begin(), three.candidates.end(),
                     [&](const DesignCandidate& d) { return d.r1 == upper && d.r2 == One(2.4e3); });
    ASSERT_NE(it, three.candidates.end());
    EXPECT_EQ(it->error, 0.0);
    EXPECT_LT(it - three.candidates.begin(), 5);
    EXPECT_EQ(three.candidates.front().PartCount(), 3);
}

// 100 V to 10 V: 18k over 2k takes about 0.45 W in R1. A rating below its worst case removes
// it, and nothing listed exceeds the rating.
TEST(DesignCases, ARatingBelowTheWorstCaseRemovesTheDivider) {
    DesignRequest q = Ask(100, 10);
    auto has18k = [](const DesignResult& r) {
        return std::any_of(r.candidates.begin(), r.candidates.end(),
                           [](const auto& d) { return d.r1 == One(18e3) && d.r2 == One(2e3); });
    };
    const DesignResult free = FindDividers(q);
    ASSERT_TRUE(has18k(free));
    const double worst = free.candidates.front().power[0];
    EXPECT_GT(worst, 0.45);
    EXPECT_LT(worst, 0.5);
    q.rating = 0.5;
    EXPECT_TRUE(has18k(FindDividers(q)));
    q.rating = 0.25;
    const DesignResult rated = FindDividers(q);
    EXPECT_FALSE(has18k(rated));
    ASSERT_EQ(rated.candidates.size(), 20U);
    for (const DesignCandidate& d : rated.candidates) {
        EXPECT_LE(*std::max_element(d.power.begin(), d.power.end()), 0.25);
    }
    EXPECT_GT(rated.removed.power, 0U);
}

} // namespace
} // namespace karvel
