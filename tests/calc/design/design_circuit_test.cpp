// SPDX-License-Identifier: MIT
// The divider's evaluation against direct, part-by-part computations of the circuit: the band
// against every corner of the tolerance box, the worst-case powers against a dense sweep of it.
#include "calc/design/design_circuit.h"
#include "calc/design/design_search.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace karvel {
namespace {

// A leg's resistance computed the textbook way (a*b/(a+b)), apart from the core's formula.
double Resistance(LegKind kind, double a, double b) {
    switch (kind) {
    case LegKind::Series:
        return a + b;
    case LegKind::Parallel:
        return a * b / (a + b);
    case LegKind::Single:
        break;
    }
    return a;
}

// The circuit at one point of the box: the supply and every part's actual resistance.
struct Point {
    double uo;
    Leg r1, r2;
};

double LowerWithLoad(double r2, double load) {
    return load > 0 ? r2 * load / (r2 + load) : r2;
}

// The voltage across the lower leg (the middle node), by the divider rule.
double Middle(const Point& p, double load) {
    const double r1 = Resistance(p.r1.kind, p.r1.parts[0], p.r1.parts[1]);
    const double r2 = LowerWithLoad(Resistance(p.r2.kind, p.r2.parts[0], p.r2.parts[1]), load);
    return p.uo * r2 / (r1 + r2);
}

// Each part's power from the node voltages: the current through a single or series leg, the
// voltage across a parallel one.
std::vector<double> PartPowers(const Point& p, double load) {
    const double mid = Middle(p, load);
    std::vector<double> powers;
    auto leg = [&powers](const Leg& l, double across) {
        const double r = Resistance(l.kind, l.parts[0], l.parts[1]);
        for (int i = 0; i < l.PartCount(); ++i) {
            const double part = l.parts[i];
            powers.push_back(l.kind == LegKind::Parallel ? across * across / part
                                                         : (across / r) * (across / r) * part);
        }
    };
    leg(p.r1, p.uo - mid);
    leg(p.r2, mid);
    return powers;
}

struct CircuitCase {
    const char* name;
    Leg r1, r2;
    double tolPercent, uoTolPercent, load;
    bool wantU1;
};

const CircuitCase kCircuits[] = {
    {"Singles", {LegKind::Single, {18e3, 0}}, {LegKind::Single, {2e3, 0}}, 1, 0, 0, false},
    {"EqualSinglesWide",
     {LegKind::Single, {1e3, 0}},
     {LegKind::Single, {1e3, 0}},
     20,
     10,
     0,
     false},
    // R1's largest power lies inside its band: it sees about 945 ohm at the worst corner.
    {"UpperParallelPeakInside",
     {LegKind::Parallel, {1e3, 1e6}},
     {LegKind::Single, {1050, 0}},
     10,
     5,
     0,
     false},
    {"UpperSeriesWithLoad",
     {LegKind::Series, {2e3, 5.6e3}},
     {LegKind::Single, {2.4e3, 0}},
     5,
     2,
     3e3,
     true},
    {"LowerSeriesWithLoad",
     {LegKind::Single, {1e3, 0}},
     {LegKind::Series, {470, 680}},
     10,
     0,
     1.5e3,
     false},
    {"LowerParallelPeakInside",
     {LegKind::Single, {1e3, 0}},
     {LegKind::Parallel, {1.1e3, 1e5}},
     20,
     20,
     0,
     true},
    {"LowerParallelWithLoad",
     {LegKind::Single, {4.7e3, 0}},
     {LegKind::Parallel, {10e3, 22e3}},
     2,
     1,
     8.2e3,
     false},
};

void PrintTo(const CircuitCase& k, std::ostream* os) {
    *os << k.name;
}

DesignCircuit CircuitOf(const CircuitCase& k) {
    DesignRequest q;
    q.uo = 12;
    q.wanted = 3;
    q.side = k.wantU1 ? WantedSide::U1 : WantedSide::U2;
    q.tolPercent = k.tolPercent;
    q.uoTolPercent = k.uoTolPercent;
    if (k.load > 0) {
        q.load = k.load;
    }
    return MakeCircuit(q);
}

// Calls `visit` for every point of a grid over the box, `steps` + 1 values per part between
// its ends and the supply at its two ends.
template <typename Visit>
void Sweep(const DesignCircuit& c, const Leg& r1, const Leg& r2, int steps, Visit visit) {
    const int parts = r1.PartCount() + r2.PartCount();
    std::vector<int> at(static_cast<std::size_t>(parts) + 1, 0);
    for (;;) {
        Point p{c.uo * (at[0] == 0 ? 1 - c.uoTol : 1 + c.uoTol), r1, r2};
        int k = 1;
        for (Leg* leg : {&p.r1, &p.r2}) {
            for (int i = 0; i < leg->PartCount(); ++i, ++k) {
                leg->parts[i] *= 1 - c.tol + 2 * c.tol * at[k] / steps;
            }
        }
        visit(p);
        std::size_t d = 0;
        while (d < at.size() && ++at[d] > (d == 0 ? 1 : steps)) {
            at[d++] = 0;
        }
        if (d == at.size()) {
            return;
        }
    }
}

double Wanted(const DesignCircuit& c, const Point& p) {
    const double mid = Middle(p, c.load);
    return c.wantU1 ? p.uo - mid : mid;
}

class CircuitTest : public ::testing::TestWithParam<CircuitCase> {};

TEST_P(CircuitTest, BandIsTheExtremeOfAllCorners) {
    const CircuitCase& k = GetParam();
    const DesignCircuit c = CircuitOf(k);
    const DesignCandidate d = EvaluateDesign(c, k.r1, k.r2);
    double lo = INFINITY, hi = 0;
    Sweep(c, k.r1, k.r2, 1, [&](const Point& p) {
        lo = std::min(lo, Wanted(c, p));
        hi = std::max(hi, Wanted(c, p));
    });
    // The core scales whole legs and uses 1/(1/a+1/b): a few roundings apart.
    EXPECT_NEAR(d.uMin, lo, 1e-13 * lo);
    EXPECT_NEAR(d.uMax, hi, 1e-13 * hi);
    EXPECT_NEAR(d.uNom, Wanted(c, {c.uo, k.r1, k.r2}), 1e-13 * d.uNom);
}

TEST_P(CircuitTest, WorstCasePowersMatchADenseSweep) {
    const CircuitCase& k = GetParam();
    const DesignCircuit c = CircuitOf(k);
    const std::array<double, 3> worst = WorstCasePowers(c, k.r1, k.r2);
    std::vector<double> swept(3, 0.0);
    Sweep(c, k.r1, k.r2, 60, [&](const Point& p) {
        const std::vector<double> powers = PartPowers(p, c.load);
        for (std::size_t i = 0; i < powers.size(); ++i) {
            swept[i] = std::max(swept[i], powers[i]);
        }
    });
    for (std::size_t i = 0; i < 3; ++i) {
        // Never below anything the sweep finds; above it by no more than the grid can miss
        // next to a peak inside a band (a step of 1/30 of the band, the curve flat there).
        EXPECT_GE(worst[i] * (1 + 1e-12), swept[i]) << "part " << i;
        EXPECT_LE(worst[i], swept[i] * (1 + 1e-3)) << "part " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Dividers, CircuitTest, ::testing::ValuesIn(kCircuits),
                         [](const auto& info) { return std::string(info.param.name); });

// A peak inside the band is what makes the interior point necessary: the ends alone give less.
TEST(CircuitPower, PeakInsideTheBandExceedsBothEnds) {
    const CircuitCase& k = kCircuits[2];
    const DesignCircuit c = CircuitOf(k);
    double ends = 0;
    Sweep(c, k.r1, k.r2, 1, [&](const Point& p) { ends = std::max(ends, PartPowers(p, 0)[0]); });
    EXPECT_GT(WorstCasePowers(c, k.r1, k.r2)[0], ends * (1 + 1e-4));
}

TEST(CircuitLoad, ALoadEqualToR2HalvesIt) {
    DesignRequest q;
    q.uo = 10;
    q.wanted = 1;
    const Leg r1{LegKind::Single, {9e3, 0}};
    const DesignCandidate half = EvaluateDesign(MakeCircuit(q), r1, {LegKind::Single, {1e3, 0}});
    q.load = 2e3;
    const DesignCandidate loaded = EvaluateDesign(MakeCircuit(q), r1, {LegKind::Single, {2e3, 0}});
    EXPECT_DOUBLE_EQ(loaded.uNom, half.uNom);
    EXPECT_DOUBLE_EQ(loaded.uNom, 1.0);
    EXPECT_DOUBLE_EQ(loaded.current, half.current);
    EXPECT_DOUBLE_EQ(loaded.rout, 900.0);
    EXPECT_DOUBLE_EQ(loaded.total, 11e3); // R1 + R2 counts the parts, not the load
}

TEST(CircuitEvaluation, ShowsTheDocumentedExample) {
    DesignRequest q;
    q.uo = 10;
    q.wanted = 1;
    q.tolPercent = 0.1;
    const DesignCandidate d =
        EvaluateDesign(MakeCircuit(q), {LegKind::Single, {18e3, 0}}, {LegKind::Single, {2e3, 0}});
    EXPECT_EQ(d.uNom, 1.0);
    EXPECT_EQ(d.error, 0.0);
    EXPECT_TRUE(d.fits);
    EXPECT_DOUBLE_EQ(d.current, 0.5e-3);
    EXPECT_DOUBLE_EQ(d.rout, 1.8e3);
    EXPECT_EQ(d.total, 20e3);
    EXPECT_NEAR(d.uMax, 10 * 2002 / (17982.0 + 2002), 1e-15);
}

// Every divider a search lists, with its band against all corners.
TEST(CircuitEvaluation, EveryListedBandMatchesItsCorners) {
    DesignRequest q;
    q.uo = 24;
    q.wanted = 5;
    q.series = Series::E12;
    q.partMax = 1e5;
    q.three = true;
    q.load = 10e3;
    q.uoTolPercent = 3;
    q.tolPercent = 2;
    q.count = 100;
    for (const WantedSide side : {WantedSide::U2, WantedSide::U1}) {
        q.side = side;
        q.wanted = side == WantedSide::U2 ? 5 : 19;
        const DesignCircuit c = MakeCircuit(q);
        const DesignResult r = FindDividers(q);
        ASSERT_EQ(r.candidates.size(), 100U);
        for (const DesignCandidate& d : r.candidates) {
            double lo = INFINITY, hi = 0;
            Sweep(c, d.r1, d.r2, 1, [&](const Point& p) {
                lo = std::min(lo, Wanted(c, p));
                hi = std::max(hi, Wanted(c, p));
            });
            EXPECT_NEAR(d.uMin, lo, 1e-13 * lo);
            EXPECT_NEAR(d.uMax, hi, 1e-13 * hi);
        }
    }
}

} // namespace
} // namespace karvel
