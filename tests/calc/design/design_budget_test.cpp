// SPDX-License-Identifier: MIT
// The error budget: the worst-case band with temperature, self-heating and drift against hand
// arithmetic and against a brute force over a grid of every factor, the search with the wider
// band against ranking everything, and the budget's sources one by one.
#include "calc/design/design_budget.h"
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

Leg Single(double r) {
    return {LegKind::Single, {r, 0}};
}

// A divider of exact parts (the tolerance set to zero after MakeCircuit, so that the hand
// arithmetic sees only temperature, heating and drift), evaluated with its powers and its
// self-heated band.
DesignCandidate Evaluate(const DesignCircuit& c, const Leg& r1, const Leg& r2) {
    DesignCandidate d = EvaluateDesign(c, r1, r2);
    d.power = WorstCasePowers(c, r1, r2);
    SetBand(c, d, SelfHeatedBand(c, d));
    return d;
}

struct HandCase {
    const char* name;
    DesignRequest request;
    Leg r1, r2;
    double low, high; // worked by hand, see each case
};

DesignRequest Thermal(double tcrPpm, double tMin, double tMax, double rth, double drift) {
    DesignRequest q;
    q.uo = 10;
    q.wanted = 5;
    q.tcrPpm = tcrPpm;
    q.tempMin = tMin;
    q.tempMax = tMax;
    q.rth = rth;
    q.driftPercent = drift;
    return q;
}

DesignRequest Adjustable(DesignRequest q) {
    q.mode = DesignMode::Feedback;
    q.vref = 1.25;
    q.refAcross = ReferenceSide::R1;
    return q;
}

std::vector<HandCase> HandCases() {
    return {
        // 10 V over 1k / 1k, 100 ppm/K over -40..85 °C: dT = max(65, 60) = 65 K, each part
        // within 1 -/+ 0.0065; U2 = 10 * 1.0065 / (0.9935 + 1.0065) = 5.0325 at the top.
        {"AmbientOnly", Thermal(100, -40, 85, 0, 0), Single(1e3), Single(1e3), 4.9675, 5.0325},
        // The same parts, 25 °C, 200 K/W: each takes 5^2 / 1000 = 25 mW, rises 5 K, moves by
        // 100e-6 * 5 = 0.0005: U2 = 10 * 1.0005 / 2 = 5.0025.
        {"SelfHeatingEqual", Thermal(100, 25, 25, 200, 0), Single(1e3), Single(1e3), 4.9975,
         5.0025},
        // 3k / 1k at 10 V: 2.5 mA, R1 takes 18.75 mW and R2 6.25 mW; 400 K/W heats them 7.5 K
        // and 2.5 K, 1000 ppm/K moves them by 0.0075 and 0.0025: U2 tops out at
        // 10 * 1002.5 / (2977.5 + 1002.5) = 2.518844 and bottoms at
        // 10 * 997.5 / (3022.5 + 997.5) = 2.481343.
        {"SelfHeatingUnequal", Thermal(1000, 25, 25, 400, 0), Single(3e3), Single(1e3),
         9975.0 / 4020, 10025.0 / 3980},
        // Heating on top of a hot ambient: 0..60 °C and 400 K/W, R1 3k at 18.75 mW reaches
        // 60 + 7.5 = 67.5 °C, 42.5 K above 25; R2 62.5 °C, 37.5 K: 1000 ppm/K moves them by
        // 0.0425 and 0.0375: 10 * 1037.5 / (2872.5 + 1037.5) = 2.653453 at the top,
        // 10 * 962.5 / (3127.5 + 962.5) = 2.353301 at the bottom.
        {"HeatingAboveTheAmbient", Thermal(1000, 0, 60, 400, 0), Single(3e3), Single(1e3),
         9625.0 / 4090, 10375.0 / 3910},
        // A cold ambient dominates the heating: -55..25 °C, dT 80 K for both at 100 ppm/K:
        // 0.008 either way, 10 * 1.008 / 2 = 5.04.
        {"ColdAmbient", Thermal(100, -55, 25, 200, 0), Single(1e3), Single(1e3), 4.96, 5.04},
        // Drift alone, 1 %: 10 * 1.01 / (0.99 + 1.01) = 5.05.
        {"DriftOnly", Thermal(0, 25, 25, 0, 1), Single(1e3), Single(1e3), 4.95, 5.05},
        // 1.25 V across R1 = 240 Ohm, R2 720 Ohm (5 V), 100 ppm/K over 25..125 °C: 0.01 either
        // way; Vout = 1.25 (1 + 720 * 1.01 / (240 * 0.99)) = 5.075758 at the top,
        // 1.25 (1 + 712.8 / 242.4) = 4.925743 at the bottom.
        {"FeedbackAmbient", Adjustable(Thermal(100, 25, 125, 0, 0)), Single(240), Single(720),
         1.25 * (1 + 712.8 / 242.4), 1.25 * (1 + 727.2 / 237.6)},
        // The same at 25 °C with 1000 K/W: R1 has 1.25 V across it, 6.51 mW, and heats 6.51 K;
        // R2 carries 1.25 / 240 A, 19.53 mW, and heats 19.53 K. At 100 ppm/K they move by
        // 6.5104e-4 and 1.9531e-3: 1.25 (1 + 720 * 1.0019531 / (240 * 0.99934896)).
        {"FeedbackSelfHeating", Adjustable(Thermal(100, 25, 25, 1000, 0)), Single(240), Single(720),
         1.25 * (1 + 720 * (1 - 1.953125e-3) / (240 * (1 + 6.5104167e-4))),
         1.25 * (1 + 720 * (1 + 1.953125e-3) / (240 * (1 - 6.5104167e-4)))},
    };
}

TEST(DesignBudget, TemperatureAndSelfHeatingWorkedByHand) {
    for (const HandCase& k : HandCases()) {
        SCOPED_TRACE(k.name);
        DesignCircuit c = MakeCircuit(k.request);
        c.tol = 0;
        const DesignCandidate d = Evaluate(c, k.r1, k.r2);
        // The hand figures carry 7 digits where they are rounded.
        EXPECT_NEAR(d.uMin, k.low, 1e-6 * k.low);
        EXPECT_NEAR(d.uMax, k.high, 1e-6 * k.high);
    }
}

TEST(DesignBudget, TemperatureSpanTakesTheFartherEnd) {
    DesignCircuit c = MakeCircuit(Thermal(0, -40, 85, 100, 0));
    EXPECT_DOUBLE_EQ(TemperatureSpan(c, 0), 65);
    EXPECT_DOUBLE_EQ(TemperatureSpan(c, 0.1), 70); // 85 + 10 = 95 °C
    c.tcr = 1e-2;
    c.tempMin = -273;
    c.tempMax = 500;
    // 10000 ppm/K over 575 K (500 °C and 100 K of heating) would take a part below zero: its
    // low end stops at zero.
    EXPECT_EQ(PartFactors(c, 0, 1).low, 0);
}

// Every corner of a grid of each part's tolerance error, coefficient, temperature and drift,
// with the source and the pin current at their ends and middles: none leaves the band, and the
// band's ends are reached.
struct Grid {
    std::vector<double> values; // one part's factors
};

Grid PartGrid(const DesignCircuit& c, double power) {
    Grid g;
    const double tHigh = c.tempMax + c.rth * power;
    for (const double e : {-c.tol, 0.0, c.tol}) {
        for (const double a : {-c.tcr, 0.0, c.tcr}) {
            for (const double t : {c.tempMin, (c.tempMin + tHigh) / 2, tHigh}) {
                for (const double d : {-c.drift, 0.0, c.drift}) {
                    g.values.push_back((1 + e) * (1 + a * (t - kReferenceTemperature)) * (1 + d));
                }
            }
        }
    }
    return g;
}

Interval BruteBand(const DesignCircuit& c, const DesignCandidate& d) {
    std::vector<Grid> grids;
    for (int i = 0; i < d.PartCount(); ++i) {
        grids.push_back(PartGrid(c, d.power[static_cast<std::size_t>(i)]));
    }
    grids.resize(3, Grid{{1}});
    const double sourceTol = c.feedback ? c.vrefTol : c.uoTol;
    Interval band{INFINITY, -INFINITY};
    for (const double f0 : grids[0].values) {
        for (const double f1 : grids[1].values) {
            for (const double f2 : grids[2].values) {
                for (const double s : {1 - sourceTol, 1.0, 1 + sourceTol}) {
                    for (const double j : {c.jMin, NominalDrawn(c), c.jMax}) {
                        const double u = OutputAt(c, d, {f0, f1, f2}, s, j);
                        band = {std::min(band.low, u), std::max(band.high, u)};
                    }
                }
            }
        }
    }
    return band;
}

TEST(DesignBudget, CornersBoundTheBandAsABruteForceFinds) {
    struct Case {
        const char* name;
        DesignRequest request;
        Leg r1, r2;
    };
    DesignRequest divider = Thermal(250, -40, 70, 300, 0.5);
    divider.tolPercent = 1;
    divider.uoTolPercent = 2;
    DesignRequest loaded = divider;
    loaded.load = 4.7e3;
    loaded.side = WantedSide::U1;
    loaded.wanted = 4;
    DesignRequest feedback = Adjustable(divider);
    feedback.pinMin = -100e-6;
    feedback.pinMax = -50e-6;
    feedback.vrefTolPercent = 1;
    DesignRequest acrossR2 = feedback;
    acrossR2.refAcross = ReferenceSide::R2;
    acrossR2.vref = 0.8;
    const Case cases[] = {
        {"Divider", divider, Single(1.5e3), Single(1e3)},
        {"DividerSeriesLower", divider, Single(2.2e3), {LegKind::Series, {470, 680}}},
        {"LoadedU1", loaded, {LegKind::Parallel, {2.2e3, 3.3e3}}, Single(1.2e3)},
        {"FeedbackAcrossR1", feedback, Single(240), {LegKind::Series, {330, 390}}},
        {"FeedbackAcrossR2", acrossR2, {LegKind::Parallel, {10e3, 15e3}}, Single(2.2e3)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const DesignCircuit c = MakeCircuit(k.request);
        const DesignCandidate d = Evaluate(c, k.r1, k.r2);
        const Interval brute = BruteBand(c, d);
        // The grid holds every corner, so it reaches the band's ends up to rounding.
        EXPECT_NEAR(brute.low, d.uMin, 1e-12 * d.uMax);
        EXPECT_NEAR(brute.high, d.uMax, 1e-12 * d.uMax);
        EXPECT_LT(d.uMin, d.uNom);
        EXPECT_GT(d.uMax, d.uNom);
    }
}

// The pruned search with temperature, heating and drift finds the list of ranking everything,
// in both modes, with a fixed sequence of requests.
TEST(DesignBudget, SearchWithTheWiderBandMatchesRankingEverything) {
    std::mt19937 random(20261217);
    auto unit = [&random] { return static_cast<double>(random()) / 4294967296.0; };
    int searched = 0;
    for (int n = 0; searched < 24; ++n) {
        DesignRequest q;
        q.series = static_cast<Series>(n % 3);
        q.partMin = 10;
        q.partMax = 1e5;
        q.three = n % 2 == 0;
        q.tolPercent = kToleranceClasses[random() % 4];
        q.windowPercent = 0.5 + 5 * unit();
        q.count = 5 + static_cast<int>(random() % 30);
        q.tcrPpm = 400 * unit();
        q.tempMin = -40 * unit();
        q.tempMax = 25 + 100 * unit();
        q.rth = 2000 * unit();
        q.driftPercent = unit();
        if (n % 3 == 2) {
            q = Regulator(0.8 + unit(), n % 2 == 0 ? ReferenceSide::R1 : ReferenceSide::R2,
                          -50e-6 * unit(), 50e-6 * unit(), 5, q);
        } else {
            q.uo = 12;
            q.wanted = 1 + 8 * unit();
        }
        if (!ValidateDesign(q, {}).empty()) {
            continue;
        }
        ++searched;
        ExpectSameList(q, FindDividers(q), RankEverything(q), "request " + std::to_string(n));
    }
}

TEST(DesignBudget, EachSourceAlone) {
    DesignRequest q = Thermal(100, -40, 85, 200, 0.5);
    q.tolPercent = 1;
    q.uoTolPercent = 2;
    const DesignCircuit c = MakeCircuit(q);
    const DesignCandidate d = Evaluate(c, Single(1e3), Single(1e3));
    const DesignBudget b = BudgetOf(c, ErrorDistribution::Uniform, d);
    const auto at = [&b](BudgetSource s) { return b.percent[static_cast<std::size_t>(s)]; };
    // Two equal parts moved oppositely by 1 %: U2 = 10 * 1.01 / (0.99 + 1.01) = 5.05, 1 %.
    EXPECT_NEAR(at(BudgetSource::Tolerance), 1, 1e-12);
    EXPECT_NEAR(at(BudgetSource::Source), 2, 1e-12);
    EXPECT_EQ(at(BudgetSource::Pin), 0);
    EXPECT_NEAR(at(BudgetSource::Temperature), 0.65, 1e-12); // 65 K * 100 ppm/K
    // Both parts take the same worst power P over the tolerance box; heated alone by
    // 200 K/W they move by 100e-6 * 200 * P in opposite directions at the corner, and U2 by
    // as much: 5 (1 + x).
    EXPECT_NEAR(at(BudgetSource::SelfHeating), 100 * 100e-6 * 200 * d.power[0], 1e-9);
    EXPECT_NEAR(at(BudgetSource::Drift), 0.5, 1e-12);
    EXPECT_EQ(b.largest, BudgetSource::Source);
    // sigma: the supply's 2 % / sqrt(3) with sensitivity 1, each part's 1 % / sqrt(3) with 1/2.
    EXPECT_NEAR(b.sigmaPercent, std::sqrt(4.0 / 3 + 2 * 0.25 / 3), 1e-7);
}

} // namespace
} // namespace karvel
