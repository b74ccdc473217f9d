// SPDX-License-Identifier: MIT
// The pruned search in feedback mode, with a resistor given and with values on hand, against the
// plain reference that evaluates and ranks every allowed divider.
#include "calc/design/design_search.h"
#include "design_reference.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace karvel {
namespace {

struct ModeCase {
    const char* name;
    DesignRequest request;
};

void PrintTo(const ModeCase& k, std::ostream* os) {
    *os << k.name;
}

DesignRequest Parts(Series series, double rmin, double rmax, bool three) {
    DesignRequest q;
    q.series = series;
    q.partMin = rmin;
    q.partMax = rmax;
    q.three = three;
    return q;
}

// Values no series holds, a few of them close together.
const std::vector<double> kOnHand{12,  33,  47,    68.1,  100,    150,   221,   330,   332, 499,
                                  680, 1e3, 1.5e3, 2.2e3, 2.21e3, 3.3e3, 4.7e3, 6.8e3, 1e4};

std::vector<ModeCase> Cases() {
    std::vector<ModeCase> cases;
    auto add = [&cases](const char* name, DesignRequest q) { cases.push_back({name, q}); };
    const DesignRequest e12 = Parts(Series::E12, 10, 1e4, true);
    DesignRequest q = Regulator(0.8, ReferenceSide::R2, -100e-9, 100e-9, 3.3, e12);
    q.vrefTolPercent = 1;
    add("FeedbackAcrossR2", q);
    q.three = false;
    add("FeedbackAcrossR2TwoParts", q);
    q.tolPercent = 0.1;
    q.windowPercent = 3;
    q.three = true;
    add("FeedbackTwoPartFitsLead", q);
    // A pin that draws 50 uA away from R1's side: Rb's coefficient 0.8/R2 - 50 uA is negative
    // for R2 above 16 kOhm, within the range.
    q = Regulator(0.8, ReferenceSide::R2, -60e-6, -40e-6, 2.5, Parts(Series::E12, 10, 1e5, true));
    q.vrefTolPercent = 2;
    q.tolPercent = 2;
    add("FeedbackPinOutOfTheMiddle", q);
    q = Regulator(1.25, ReferenceSide::R1, -100e-6, -50e-6, 5, e12);
    add("FeedbackAdjustPin", q);
    q.pinMin = 5e-6; // a pin that takes current in: J < 0 across R1
    q.pinMax = 20e-6;
    q.count = 40;
    add("FeedbackAcrossR1PinTakesCurrent", q);
    q = Regulator(1.2, ReferenceSide::R2, 0, 1e-6, 12, e12);
    q.limitMode = LimitMode::Current;
    q.limit = {100e-6, 1e-3};
    q.rout = {std::nullopt, 2e3};
    add("FeedbackCurrentAndRout", q);
    q = Regulator(2.5, ReferenceSide::R2, -1e-6, 1e-6, 48, Parts(Series::E12, 10, 1e5, true));
    q.rating = 0.063;
    q.count = 1000;
    add("FeedbackRatingLeavesAFew", q);
    q = Regulator(1.25, ReferenceSide::R1, -100e-6, -50e-6, 60, Parts(Series::E6, 10, 1e5, true));
    q.rating = 0.1;
    q.count = 1000;
    add("FeedbackAdjustPinRating", q);
    // One resistor given, in both modes, never of the series.
    q = Parts(Series::E24, 10, 1e5, true);
    q.uo = 12;
    q.wanted = 3.3;
    q.r2Fixed = 4321;
    add("DividerGivenR2", q);
    q.r2Fixed.reset();
    q.r1Fixed = 8765;
    q.side = WantedSide::U1;
    q.wanted = 8.7;
    q.load = 22e3;
    add("DividerGivenR1WithLoad", q);
    q.rating = 0.063;
    q.uo = 60;
    q.wanted = 45;
    q.count = 1000;
    add("DividerGivenR1Rating", q);
    q = Regulator(1.25, ReferenceSide::R1, -100e-6, -50e-6, 5, Parts(Series::E24, 10, 1e4, true));
    q.r1Fixed = 240;
    add("FeedbackGivenR1", q);
    q = Regulator(0.6, ReferenceSide::R2, -50e-9, 50e-9, 1.8, Parts(Series::E24, 10, 1e5, true));
    q.r2Fixed = 10e3;
    add("FeedbackGivenR2", q);
    // Values on hand.
    q = Parts(Series::E24, 20, 5e3, true);
    q.values = kOnHand;
    add("ListThreeParts", q);
    q.count = 1000;
    q.limitMode = LimitMode::Total;
    q.limit = {500.0, 2e3};
    add("ListNotFull", q);
    q = Regulator(0.8, ReferenceSide::R2, -100e-9, 100e-9, 3.3, Parts(Series::E24, 10, 1e4, true));
    q.values = kOnHand;
    add("ListFeedback", q);
    return cases;
}

class ModeSearchTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeSearchTest, FindsTheSameListAsRankingEverything) {
    const DesignRequest& q = GetParam().request;
    ASSERT_TRUE(ValidateDesign(q, {}).empty());
    ExpectSameList(q, FindDividers(q), RankEverything(q), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Requests, ModeSearchTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The mode's own fields at random: a regulator's reference of either tolerance across either
// side with a pin current of either sign, or a supply with its tolerance, either side wanted and
// at times a load.
void RandomMode(DesignRequest& q, std::mt19937& random) {
    auto unit = [&random] { return static_cast<double>(random()) / 4294967296.0; };
    auto pick = [&unit](double first, double last) { return first + (last - first) * unit(); };
    if (unit() < 0.3) {
        q.uo = std::pow(10, pick(-1, 3));
        q.wanted = q.uo * pick(0.02, 0.98);
        q.side = unit() < 0.5 ? WantedSide::U1 : WantedSide::U2;
        q.uoTolPercent = unit() < 0.5 ? pick(0, 10) : 0;
        if (unit() < 0.3) {
            q.load = std::pow(10, pick(1, 5));
        }
        return;
    }
    q.mode = DesignMode::Feedback;
    q.vref = std::pow(10, pick(-0.5, 0.5));
    q.vrefTolPercent = unit() < 0.5 ? pick(0, 5) : 0;
    q.refAcross = unit() < 0.5 ? ReferenceSide::R1 : ReferenceSide::R2;
    q.wanted = q.vref * (1 + std::pow(10, pick(-1, 1.3)));
    const double scale = std::pow(10, pick(-9, -4));
    q.pinMin = unit() < 0.3 ? 0 : scale * pick(-1, 1);
    q.pinMax = q.pinMin + (unit() < 0.3 ? 0 : scale * pick(0, 1));
}

// Small requests with every option drawn at random (a fixed seed), mostly regulators, at times
// with a resistor given or values on hand. The lists and, when they are not full, the counts
// must match the reference's.
TEST(ModeSearchRandom, MatchesRankingEverything) {
    std::mt19937 random(20261218);
    auto unit = [&random] { return static_cast<double>(random()) / 4294967296.0; };
    auto pick = [&unit](double first, double last) { return first + (last - first) * unit(); };
    auto chance = [&unit](double p) { return unit() < p; };
    int searched = 0;
    for (int n = 0; searched < 60; ++n) {
        DesignRequest q = Parts(static_cast<Series>(n % 3), std::pow(10, pick(0, 2)),
                                std::pow(10, pick(3, 5)), chance(0.6));
        RandomMode(q, random);
        q.tolPercent = kToleranceClasses[random() % kToleranceClasses.size()];
        q.windowPercent = pick(0.1, 10);
        q.count = 1 + static_cast<int>(random() % 60);
        if (chance(0.2)) {
            (chance(0.5) ? q.r1Fixed : q.r2Fixed) =
                q.partMin * std::pow(q.partMax / q.partMin, unit());
        }
        if (chance(0.2)) {
            q.values = kOnHand;
        }
        if (chance(0.2)) {
            q.limitMode = chance(0.5) ? LimitMode::Total : LimitMode::Current;
            const double mid = q.limitMode == LimitMode::Total
                                   ? std::pow(10, pick(2, 4))
                                   : q.wanted / std::pow(10, pick(2, 4));
            q.limit = {chance(0.7) ? std::optional(mid / 3) : std::nullopt,
                       chance(0.7) ? std::optional(mid * 3) : std::nullopt};
        }
        if (chance(0.3)) {
            q.rating = kPowerRatings[random() % kPowerRatings.size()];
        }
        if (!ValidateDesign(q, {}).empty()) {
            continue; // no list value in the range, or no divider above the reference
        }
        ++searched;
        ExpectSameList(q, FindDividers(q), RankEverything(q), "request " + std::to_string(n));
    }
}

// In feedback mode the supply, its tolerance, the load and the side are not part of the circuit.
TEST(ModeSearchFeedback, IgnoresTheSupplyItsToleranceTheLoadAndTheSide) {
    const DesignRequest plain =
        Regulator(0.8, ReferenceSide::R2, -1e-6, 1e-6, 3.3, Parts(Series::E24, 10, 1e5, true));
    DesignRequest other = plain;
    other.uo = 2;
    other.uoTolPercent = 10;
    other.load = 1e3;
    other.side = WantedSide::U1;
    const DesignResult a = FindDividers(plain), b = FindDividers(other);
    ASSERT_EQ(a.candidates.size(), 20U);
    ASSERT_EQ(b.candidates.size(), 20U);
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(a.candidates[i].r1, b.candidates[i].r1) << i;
        EXPECT_EQ(a.candidates[i].r2, b.candidates[i].r2) << i;
        EXPECT_EQ(a.candidates[i].uMin, b.candidates[i].uMin) << i;
        EXPECT_EQ(a.candidates[i].uMax, b.candidates[i].uMax) << i;
        EXPECT_EQ(a.candidates[i].rout, b.candidates[i].rout) << i;
    }
}

// A list of values on hand gives the same dividers as the series it copies.
TEST(ModeSearchList, ASeriesAsAListFindsTheSeriesDividers) {
    DesignRequest q = Parts(Series::E24, 10, 1e5, true);
    const DesignResult series = FindDividers(q);
    q.values = SeriesValuesIn(Series::E24, 1, 1e6);
    q.series = Series::E3; // no longer used
    const DesignResult list = FindDividers(q);
    ASSERT_EQ(list.candidates.size(), series.candidates.size());
    for (std::size_t i = 0; i < list.candidates.size(); ++i) {
        EXPECT_EQ(list.candidates[i].r1, series.candidates[i].r1) << i;
        EXPECT_EQ(list.candidates[i].r2, series.candidates[i].r2) << i;
    }
}

// A given resistor is one part on its side in every row, whatever the other leg takes.
TEST(ModeSearchGiven, TheGivenResistorIsOnePartInEveryRow) {
    DesignRequest q = Parts(Series::E96, 10, 1e6, true);
    q.r2Fixed = 1234.5;
    q.count = 50;
    const DesignResult r = FindDividers(q);
    ASSERT_EQ(r.candidates.size(), 50U);
    bool pairs = false;
    for (const DesignCandidate& d : r.candidates) {
        EXPECT_EQ(d.r2, (Leg{LegKind::Single, {1234.5, 0}}));
        pairs = pairs || d.r1.kind != LegKind::Single;
    }
    EXPECT_TRUE(pairs); // the other leg took two parts somewhere
}

} // namespace
} // namespace karvel
