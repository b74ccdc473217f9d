// SPDX-License-Identifier: MIT
// The feedback divider's evaluation against the circuit solved part by part from Kirchhoff's
// laws: the band against every corner of the box and random points inside it, the worst-case
// powers against a dense sweep; and two regulators worked out by hand.
#include "calc/design/design_feedback.h"
#include "calc/design/design_search.h"
#include "design_reference.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace karvel {
namespace {

// A leg's resistance the textbook way (a*b/(a+b)), apart from the core's formula.
double Resistance(const Leg& l) {
    const double a = l.parts[0], b = l.parts[1];
    return l.kind == LegKind::Series ? a + b : l.kind == LegKind::Parallel ? a * b / (a + b) : a;
}

struct FeedbackCase {
    const char* name;
    Leg r1, r2;
    double tolPercent, vrefTolPercent;
    bool acrossR1;
    double iMin, iMax;
};

void PrintTo(const FeedbackCase& k, std::ostream* os) {
    *os << k.name;
}

// The circuit at one point of the box: the reference, the pin current and every part's value.
struct Point {
    double vref, pin;
    Leg r1, r2;
};

// Kirchhoff at the middle: the reference drives Vref / Ra through the leg across it; the pin
// takes `pin` from the middle, so R1 carries the R2 current plus it (across R2), or R2 carries
// the R1 current less it (across R1).
struct Solved {
    double vout;
    double acrossRa;  // volts across the leg holding the reference
    double throughRb; // amperes through the other leg
};
Solved Solve(const Point& p, bool acrossR1) {
    const double r1 = Resistance(p.r1), r2 = Resistance(p.r2);
    if (acrossR1) {
        const double i2 = p.vref / r1 - p.pin;
        return {p.vref + i2 * r2, p.vref, i2};
    }
    const double i1 = p.vref / r2 + p.pin;
    return {p.vref + i1 * r1, p.vref, i1};
}

// Each part's power: a leg with a voltage across it gives V^2/R to a part in parallel and
// (V/R_leg)^2 R in series; a leg carrying a current gives I^2 R in series and (I R_leg)^2 / R in
// parallel.
std::vector<double> PartPowers(const Point& p, bool acrossR1) {
    const Solved s = Solve(p, acrossR1);
    std::vector<double> powers;
    auto leg = [&powers](const Leg& l, double volts) {
        const double r = Resistance(l);
        for (int i = 0; i < l.PartCount(); ++i) {
            const double part = l.parts[i];
            powers.push_back(l.kind == LegKind::Parallel ? volts * volts / part
                                                         : (volts / r) * (volts / r) * part);
        }
    };
    const Leg& ra = acrossR1 ? p.r1 : p.r2;
    const Leg& rb = acrossR1 ? p.r2 : p.r1;
    const double rbVolts = s.throughRb * Resistance(rb);
    if (acrossR1) {
        leg(ra, s.acrossRa);
        leg(rb, rbVolts);
    } else {
        leg(rb, rbVolts);
        leg(ra, s.acrossRa);
    }
    return powers;
}

const FeedbackCase kCases[] = {
    // The usual feedback pin, a small leakage either way.
    {"AcrossR2",
     {LegKind::Single, {31.6e3, 0}},
     {LegKind::Single, {10e3, 0}},
     1,
     1,
     false,
     -100e-9,
     100e-9},
    // An adjust pin giving out 50 to 100 uA, R1 given as 240 Ohm.
    {"AcrossR1AdjustPin",
     {LegKind::Single, {240, 0}},
     {LegKind::Series, {510, 180}},
     5,
     2,
     true,
     -100e-6,
     -50e-6},
    // A pin drawing current out of the middle strongly enough that Rb's coefficient Vref/Ra + J
    // changes sign within the box: from 1.1875/11k - 120u = -12 uA at the bottom corner to
    // 1.3125/9k - 70u = 76 uA at the top, so both ends of the band take Rb high.
    {"CoefficientChangesSign",
     {LegKind::Parallel, {47e3, 100e3}},
     {LegKind::Single, {10e3, 0}},
     10,
     5,
     false,
     -120e-6,
     -70e-6},
    // ... and so strongly that it is negative everywhere: Vout lies below Vref, falling as Rb
    // grows, and the band's top takes Rb low.
    {"CoefficientNegative",
     {LegKind::Series, {22e3, 4.7e3}},
     {LegKind::Single, {10e3, 0}},
     10,
     5,
     false,
     -200e-6,
     -160e-6},
    {"AcrossR2SeriesPair",
     {LegKind::Single, {12e3, 0}},
     {LegKind::Series, {2.2e3, 1.5e3}},
     2,
     0,
     false,
     0,
     1e-6},
    // Across R1 with a pin that takes current in: J < 0 on R2's side.
    {"AcrossR1ParallelPair",
     {LegKind::Parallel, {330, 470}},
     {LegKind::Single, {1e3, 0}},
     20,
     10,
     true,
     10e-6,
     300e-6},
};

DesignCircuit CircuitOf(const FeedbackCase& k) {
    DesignRequest q;
    q.mode = DesignMode::Feedback;
    q.vref = 1.25;
    q.vrefTolPercent = k.vrefTolPercent;
    q.refAcross = k.acrossR1 ? ReferenceSide::R1 : ReferenceSide::R2;
    q.pinMin = k.iMin;
    q.pinMax = k.iMax;
    q.wanted = 5;
    q.tolPercent = k.tolPercent;
    return MakeCircuit(q);
}

// Calls `visit` for every point of a grid over the box: `steps` + 1 values per part between its
// ends, and `ends` + 1 for the reference and for the pin current.
template <typename Visit>
void Sweep(const DesignCircuit& c, const FeedbackCase& k, int steps, int ends, Visit visit) {
    const int parts = k.r1.PartCount() + k.r2.PartCount();
    std::vector<int> at(static_cast<std::size_t>(parts) + 2, 0);
    for (;;) {
        const double v = c.vref * (1 - c.vrefTol + 2 * c.vrefTol * at[0] / ends);
        Point p{v, k.iMin + (k.iMax - k.iMin) * at[1] / ends, k.r1, k.r2};
        int n = 2;
        for (Leg* leg : {&p.r1, &p.r2}) {
            for (int i = 0; i < leg->PartCount(); ++i, ++n) {
                leg->parts[i] *= 1 - c.tol + 2 * c.tol * at[n] / steps;
            }
        }
        visit(p);
        std::size_t d = 0;
        while (d < at.size() && ++at[d] > (d < 2 ? ends : steps)) {
            at[d++] = 0;
        }
        if (d == at.size()) {
            return;
        }
    }
}

// Outputs computed two ways agree within a few roundings of the terms they sum, which reach
// about 10 V here (and cancel to a fraction of a volt where Vout falls below Vref).
constexpr double kVolts = 1e-13 * 10;

class FeedbackTest : public ::testing::TestWithParam<FeedbackCase> {};

TEST_P(FeedbackTest, BandIsTheExtremeOfEveryCorner) {
    const FeedbackCase& k = GetParam();
    const DesignCircuit c = CircuitOf(k);
    const DesignCandidate d = EvaluateDesign(c, k.r1, k.r2);
    double lo = INFINITY, hi = -INFINITY;
    Sweep(c, k, 1, 1, [&](const Point& p) {
        lo = std::min(lo, Solve(p, k.acrossR1).vout);
        hi = std::max(hi, Solve(p, k.acrossR1).vout);
    });
    // A few roundings apart: the core scales whole legs and uses 1/(1/a+1/b).
    EXPECT_NEAR(d.uMin, lo, kVolts);
    EXPECT_NEAR(d.uMax, hi, kVolts);
    const Point nominal{c.vref, (k.iMin + k.iMax) / 2, k.r1, k.r2};
    EXPECT_NEAR(d.uNom, Solve(nominal, k.acrossR1).vout, kVolts);
}

TEST_P(FeedbackTest, RandomPointsInsideTheBoxStayInsideTheBand) {
    const FeedbackCase& k = GetParam();
    const DesignCircuit c = CircuitOf(k);
    const DesignCandidate d = EvaluateDesign(c, k.r1, k.r2);
    std::mt19937 random(19);
    auto unit = [&random] { return static_cast<double>(random()) / 4294967296.0; };
    auto within = [&unit](double x, double spread) { return x * (1 + spread * (2 * unit() - 1)); };
    for (int n = 0; n < 2000; ++n) {
        Point p{within(c.vref, c.vrefTol), k.iMin + (k.iMax - k.iMin) * unit(), k.r1, k.r2};
        for (Leg* leg : {&p.r1, &p.r2}) {
            for (int i = 0; i < leg->PartCount(); ++i) {
                leg->parts[i] = within(leg->parts[i], c.tol);
            }
        }
        const double v = Solve(p, k.acrossR1).vout;
        ASSERT_GE(v, d.uMin - kVolts) << n;
        ASSERT_LE(v, d.uMax + kVolts) << n;
    }
}

TEST_P(FeedbackTest, WorstCasePowersMatchADenseSweep) {
    const FeedbackCase& k = GetParam();
    const DesignCircuit c = CircuitOf(k);
    const std::array<double, 3> worst = WorstCasePowers(c, k.r1, k.r2);
    std::vector<double> swept(3, 0.0);
    Sweep(c, k, 40, 2, [&](const Point& p) {
        const std::vector<double> powers = PartPowers(p, k.acrossR1);
        for (std::size_t i = 0; i < powers.size(); ++i) {
            swept[i] = std::max(swept[i], powers[i]);
        }
    });
    for (std::size_t i = 0; i < 3; ++i) {
        // Never below anything the sweep finds; above it by no more than a grid of 1/20 of a
        // band can miss next to a peak inside it, where the curve is flat.
        EXPECT_GE(worst[i] * (1 + 1e-12), swept[i]) << "part " << i;
        EXPECT_LE(worst[i], swept[i] * (1 + 2e-3)) << "part " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Regulators, FeedbackTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where a part's power peaks inside its own band, the ends of the bands give less than the
// worst case: a part in series across the reference peaks where it equals its partner, and so
// does a part in parallel in the other leg.
TEST(FeedbackPower, PeaksInsideTheBandExceedTheCorners) {
    const FeedbackCase series{
        "", {LegKind::Single, {10e3, 0}}, {LegKind::Series, {1e3, 1.05e3}}, 10, 0, false, 0, 0};
    const FeedbackCase parallel{
        "", {LegKind::Parallel, {4.7e3, 4.9e3}}, {LegKind::Single, {1e3, 0}}, 10, 0, false, 0, 0};
    // The first part of R2's sum (its partner 1050 Ohm, 945 at its low end), the second of
    // R1's parallel pair (its partner 4.7 kOhm, 5.17 kOhm at its high end).
    for (const auto& [k, part] : {std::pair{series, 1}, std::pair{parallel, 1}}) {
        const DesignCircuit c = CircuitOf(k);
        double corners = 0;
        Sweep(c, k, 1, 1, [&](const Point& p) {
            corners = std::max(corners, PartPowers(p, false)[static_cast<std::size_t>(part)]);
        });
        EXPECT_GT(WorstCasePowers(c, k.r1, k.r2)[static_cast<std::size_t>(part)],
                  corners * (1 + 1e-4));
    }
}

// The two regulators of the test table, worked by hand.
//
// 1. Vref 0.8 V +/- 1 % across R2, I within +/-100 nA, Vout 3.3 V +/- 3 % (3.201..3.399 V),
//    E96 at 1 %. R1/R2 must be 3.3/0.8 - 1 = 3.125; no two E96 values divide so: the nearest
//    are 3.57/1.15 = 3.10435 below and 4.32/1.37 = 3.15328 above. Nominal (I = 0):
//    0.8 (1 + 3.10435) = 3.28348 V, error -0.5007 %. Top of the band: V 0.808, I +100 nA,
//    R2 low 1138.5, R1 high 3605.7: 0.808 (1 + 3.16706) + 1e-7 * 3605.7 = 3.36735 V. Bottom:
//    V 0.792, I -100 nA, R2 high 1161.5, R1 low 3534.3 (its coefficient 0.792/1161.5 - 1e-7 is
//    positive): 0.792 (1 + 3.04288) - 1e-7 * 3534.3 = 3.20160 V, inside the window by 0.6 mV.
//    Current 0.8 / 1150 = 695.65 uA; R1 || R2 = 869.81 Ohm. Powers: R1 carries at most
//    0.808/1138.5 + 1e-7 = 709.80 uA, 709.80e-6^2 * 3605.7 = 1.8166 mW; R2 has at most 0.808 V
//    across 1138.5 Ohm, 0.808^2 / 1138.5 = 0.57344 mW. 357/115 and 35.7/11.5 fit with the same
//    ratio, farther from 10 kOhm; the first row is 3.57k/1.15k.
// 2. Vref 1.25 V across R1 = 240 Ohm, I in [-100 uA, -50 uA] (J = 50..100 uA, 75 uA nominal),
//    Vout 5 V +/- 5 % (4.75..5.25 V), E24 at 1 %. Vout = 1.25 + R2 (1.25/240 + 75e-6), so
//    R2 = 3.75 / 5.28333e-3 = 709.8 Ohm between 680 and 750. 680: nominal 4.84267 V (-3.147 %);
//    top 1.25 (1 + 686.8/237.6) + 100e-6 * 686.8 = 4.93190 V; bottom 1.25 (1 + 673.2/242.4)
//    + 50e-6 * 673.2 = 4.75519 V: it fits. 750: top 1.25 (1 + 757.5/237.6) + 100e-6 * 757.5
//    = 5.31091 V, 60.9 mV over. Current 1.25/240 = 5.2083 mA; powers: R1 1.25^2 / 237.6 =
//    6.5762 mW, R2 (1.25/237.6 + 100e-6)^2 * 686.8 = 19.738 mW.
struct HandCase {
    const char* name;
    DesignRequest request;
    double r1, r2, uNom, uMin, uMax, current, rout, p1, p2;
};

void PrintTo(const HandCase& k, std::ostream* os) {
    *os << k.name;
}

// The request's own tolerance of the reference, window and series.
DesignRequest Base(double vrefTol, double window, Series series) {
    DesignRequest q;
    q.vrefTolPercent = vrefTol;
    q.windowPercent = window;
    q.series = series;
    return q;
}

std::vector<HandCase> HandCases() {
    DesignRequest given =
        Regulator(1.25, ReferenceSide::R1, -100e-6, -50e-6, 5, Base(0, 5, Series::E24));
    given.r1Fixed = 240;
    return {
        {"PointEightToThreeThree",
         Regulator(0.8, ReferenceSide::R2, -100e-9, 100e-9, 3.3, Base(1, 3, Series::E96)), 3570,
         1150, 3.28348, 3.20160, 3.36735, 695.65e-6, 869.81, 1.8166e-3, 0.57344e-3},
        {"AdjustPinToFive", given, 240, 680, 4.84267, 4.75519, 4.93190, 5.2083e-3, 177.39,
         6.5762e-3, 19.738e-3},
    };
}

class HandTest : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandTest, FirstRowIsTheOneWorkedByHand) {
    const HandCase& k = GetParam();
    const DesignResult r = FindDividers(k.request);
    ASSERT_FALSE(r.candidates.empty());
    const DesignCandidate& d = r.candidates.front();
    EXPECT_EQ(d.r1, (Leg{LegKind::Single, {k.r1, 0}}));
    EXPECT_EQ(d.r2, (Leg{LegKind::Single, {k.r2, 0}}));
    EXPECT_TRUE(d.fits);
    // The hand figures have five or six digits.
    for (const auto& [got, want] : {std::pair{d.uNom, k.uNom},
                                    {d.uMin, k.uMin},
                                    {d.uMax, k.uMax},
                                    {d.current, k.current},
                                    {d.rout, k.rout},
                                    {d.power[0], k.p1},
                                    {d.power[1], k.p2}}) {
        EXPECT_NEAR(got, want, 5e-5 * want);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HandTest, ::testing::ValuesIn(HandCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// With the adjust pin's current, 750 Ohm is the second row: the nearest that does not fit.
TEST(FeedbackHand, AdjustPinSecondRowLeavesTheWindow) {
    const DesignResult r = FindDividers(HandCases()[1].request);
    ASSERT_GE(r.candidates.size(), 2U);
    const DesignCandidate& d = r.candidates[1];
    EXPECT_EQ(d.r2.parts[0], 750);
    EXPECT_FALSE(d.fits);
    EXPECT_NEAR(d.uMax, 5.31091, 5e-6 * 5.31091);
    EXPECT_NEAR(d.excess, 0.06091, 1e-5);
}

// In feedback mode a current range limits the divider's current, Vref over the leg across the
// reference, and with one end the ranking prefers what 10 kOhm draws at the wanted Vout.
TEST(FeedbackLimits, TheCurrentIsVrefOverTheLegAcrossIt) {
    DesignRequest q =
        Regulator(1.25, ReferenceSide::R1, -100e-6, -50e-6, 5, Base(0, 5, Series::E24));
    q.limitMode = LimitMode::Current;
    q.limit = {1e-4, std::nullopt};
    EXPECT_DOUBLE_EQ(MakeCircuit(q).preferred, 5 / 10e3); // inside the range
    q.limit = {std::nullopt, 2e-4};
    EXPECT_DOUBLE_EQ(MakeCircuit(q).preferred, 2e-4); // moved into it
    q.three = true;
    q.count = 100;
    const DesignResult r = FindDividers(q);
    ASSERT_EQ(r.candidates.size(), 100U);
    for (const DesignCandidate& d : r.candidates) {
        const double r1 = Resistance(d.r1);
        EXPECT_NEAR(d.current, 1.25 / r1, 1e-15 * d.current);
        EXPECT_LE(d.current, 2e-4);
    }
}

} // namespace
} // namespace karvel
