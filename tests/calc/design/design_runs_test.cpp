// SPDX-License-Identifier: MIT
// The runs the search skips or counts at once, position by position against a direct check of
// each divider of the list.
#include "calc/design/design_runs.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace karvel {
namespace {

// Every pair exactly once, ascending by value, ties in the order of their parts.
TEST(LegTablesTest, PairListsAreSortedAndComplete) {
    DesignRequest q;
    q.series = Series::E3;
    q.partMax = 47;
    q.three = true;
    const LegTables e3 = BuildLegTables(q, {});
    EXPECT_EQ(e3.parts, (std::vector<double>{10, 22, 47}));
    std::vector<double> sums;
    for (std::size_t i = 0; i < e3.series.legs.size(); ++i) {
        sums.push_back(e3.series.Value(i));
    }
    EXPECT_EQ(sums, (std::vector<double>{20, 32, 44, 57, 69, 94}));

    q.series = Series::E24;
    q.partMax = 1e5;
    const LegTables t = BuildLegTables(q, {});
    const std::size_t n = t.parts.size();
    for (const LegList* list : {&t.series, &t.parallel}) {
        ASSERT_EQ(list->legs.size(), n * (n + 1) / 2);
        std::set<std::pair<int, int>> seen;
        for (std::size_t i = 0; i < list->legs.size(); ++i) {
            const LegEntry& e = list->legs[i];
            EXPECT_LE(e.a, e.b);
            EXPECT_TRUE(seen.insert({e.a, e.b}).second) << "twice: " << e.a << " " << e.b;
            if (i > 0) {
                const LegEntry& p = list->legs[i - 1];
                const double before = list->Value(p), here = list->Value(e);
                EXPECT_TRUE(before < here ||
                            (before == here && std::pair(p.a, p.b) < std::pair(e.a, e.b)))
                    << i;
            }
        }
    }
}

struct RunsCase {
    const char* name;
    double uo, wanted, load, rating;
    bool wantU1;
    LimitMode limitMode;
    ValueRange limit, rout;
};

void PrintTo(const RunsCase& c, std::ostream* os) {
    *os << c.name;
}

// A heavy load moves the peak of the lower leg's power away from R2 = R1.
const RunsCase kRunsCases[] = {
    {"NoLoad", 100, 20, 0, 0.063, false, LimitMode::Total, {2e3, 5e4}, {{}, 1e4}},
    {"LightLoad", 100, 20, 1e5, 0.125, false, LimitMode::None, {}, {100.0, {}}},
    {"HeavyLoad", 60, 10, 470, 0.063, false, LimitMode::Current, {1e-3, 2e-2}, {}},
    {"HeavyLoadAcrossR1", 60, 45, 220, 0.25, true, LimitMode::Current, {{}, 0.1}, {}},
};

class RunsTest : public ::testing::TestWithParam<RunsCase> {};

// Whether x lies above `limit` by more than the rounding of two ways of computing it.
int Side(double x, double limit) {
    const double r = x / limit - 1;
    return r > 1e-12 ? 1 : (r < -1e-12 ? -1 : 0);
}

bool In(IndexRange r, std::size_t i) {
    return i >= r.begin && i < r.end;
}

// Lists of E12 from 10 Ohm to 100 kOhm with pairs, under the given size limits.
DesignRequest ListsOf(LimitMode mode, const ValueRange& limit, const ValueRange& rout) {
    DesignRequest q;
    q.series = Series::E12;
    q.partMax = 1e5;
    q.three = true;
    q.limitMode = mode;
    q.limit = limit;
    q.rout = rout;
    return q;
}

// One divider of the lists: the searched leg at position i against a held part.
struct Position {
    const HeldRuns& runs;
    std::size_t i;
    bool upper;    // the searched leg is R1
    double r1, r2; // the legs' resistances, worked out the textbook way
    double parts;  // of the searched leg
};

// Calls visit(position) for every position of every list, searched on either side against every
// held part, with the runs FindHeldRuns gives for that held part.
template <typename Visit>
void ForEachPosition(const DesignCircuit& c, const LegTables& t, double rating, Visit visit) {
    for (const LegList* list : {&t.singles, &t.series, &t.parallel}) {
        for (const bool upper : {true, false}) {
            for (const double held : t.parts) {
                const HeldRuns runs = FindHeldRuns(c, rating, {list, upper, held});
                for (std::size_t i = 0; i < list->Size(); ++i) {
                    const Leg leg = list->MakeLeg(i);
                    const double a = leg.parts[0], b = leg.parts[1];
                    const double own = list->kind == LegKind::Single   ? a
                                       : list->kind == LegKind::Series ? a + b
                                                                       : a * b / (a + b);
                    visit(Position{runs, i, upper, upper ? own : held, upper ? held : own,
                                   list->kind == LegKind::Single ? 1.0 : 2.0});
                }
            }
        }
    }
}

// The size runs against the divider's current (or total) and output resistance.
void ExpectSizeRuns(const Position& p, LimitMode mode, const ValueRange& limit,
                    const ValueRange& rout, double current, double outputResistance) {
    const double size = mode == LimitMode::Current ? current : p.r1 + p.r2;
    const bool inLimit = mode == LimitMode::None || limit.Contains(size);
    EXPECT_EQ(In(p.runs.limit, p.i), inLimit) << p.i;
    EXPECT_EQ(In(p.runs.sizes, p.i), inLimit && rout.Contains(outputResistance)) << p.i;
}

TEST_P(RunsTest, EveryPositionMatchesADirectCheck) {
    const RunsCase& k = GetParam();
    DesignRequest q = ListsOf(k.limitMode, k.limit, k.rout);
    q.uo = k.uo;
    q.wanted = k.wanted;
    q.side = k.wantU1 ? WantedSide::U1 : WantedSide::U2;
    if (k.load > 0) {
        q.load = k.load;
    }
    const DesignCircuit c = MakeCircuit(q);
    const LegTables t = BuildLegTables(q, {});
    int overOwn = 0;
    ForEachPosition(c, t, k.rating, [&](const Position& p) {
        const double r2eff = k.load > 0 ? p.r2 * k.load / (p.r2 + k.load) : p.r2;
        const double u2 = k.uo * r2eff / (p.r1 + r2eff);
        const double p1 = (k.uo - u2) * (k.uo - u2) / p.r1;
        const double p2 = u2 * u2 / p.r2;
        const int heldSide = Side(p.upper ? p2 : p1, k.rating);
        const int ownSide = Side((p.upper ? p1 : p2) / p.parts, k.rating);
        if (heldSide != 0) {
            EXPECT_EQ(In(p.runs.heldOverRating, p.i), heldSide > 0) << p.i;
        }
        if (ownSide != 0) {
            EXPECT_EQ(In(p.runs.ownOverRating, p.i), ownSide > 0) << p.i;
            overOwn += ownSide > 0;
        }
        ExpectSizeRuns(p, k.limitMode, k.limit, k.rout, k.uo / (p.r1 + r2eff),
                       p.r1 * r2eff / (p.r1 + r2eff));
    });
    EXPECT_GT(overOwn, 0); // the runs are not all empty
}

INSTANTIATE_TEST_SUITE_P(Circuits, RunsTest, ::testing::ValuesIn(kRunsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Feedback mode: the leg across the reference takes Vref^2 / Ra, the other Ib^2 Rb with
// Ib = Vref / Ra + J. A divider lies in one of the runs surely over the rating exactly when the
// held part, or the searched leg's power shared between its parts, exceeds it.
struct FeedbackRunsCase {
    const char* name;
    double vref;
    bool acrossR1;
    double iMin, iMax, rating;
    LimitMode limitMode;
    ValueRange limit, rout;
};

void PrintTo(const FeedbackRunsCase& c, std::ostream* os) {
    *os << c.name;
}

const FeedbackRunsCase kFeedbackRunsCases[] = {
    {"AcrossR2", 0.8, false, -1e-6, 1e-6, 0.01, LimitMode::Current, {1e-4, 1e-2}, {{}, 5e3}},
    {"AdjustPin", 1.25, true, -100e-6, -50e-6, 0.063, LimitMode::Total, {500.0, 5e4}, {}},
    // 1 mA drawn out of the middle: Ib falls through zero at Ra = 800 Ohm, and beyond it the
    // other leg's power rises again towards J^2 Rb (a run at the end of the list).
    {"PinDrawsOut", 0.8, false, -1e-3, -1e-3, 0.063, LimitMode::None, {}, {100.0, {}}},
    {"AcrossR1PinTakesIn", 1.2, true, 1e-3, 2e-3, 0.1, LimitMode::None, {}, {}},
};

class FeedbackRunsTest : public ::testing::TestWithParam<FeedbackRunsCase> {};

TEST_P(FeedbackRunsTest, EveryPositionMatchesADirectCheck) {
    const FeedbackRunsCase& k = GetParam();
    DesignRequest q = ListsOf(k.limitMode, k.limit, k.rout);
    q.mode = DesignMode::Feedback;
    q.vref = k.vref;
    q.refAcross = k.acrossR1 ? ReferenceSide::R1 : ReferenceSide::R2;
    q.pinMin = k.iMin;
    q.pinMax = k.iMax;
    const DesignCircuit c = MakeCircuit(q);
    const double j = (k.acrossR1 ? -1 : 1) * (k.iMin + k.iMax) / 2;
    const LegTables t = BuildLegTables(q, {});
    int over = 0, under = 0;
    ForEachPosition(c, t, k.rating, [&](const Position& p) {
        const double ra = k.acrossR1 ? p.r1 : p.r2, rb = k.acrossR1 ? p.r2 : p.r1;
        const double ib = k.vref / ra + j;
        const double pa = k.vref * k.vref / ra, pb = ib * ib * rb;
        const bool searchedIsRa = p.upper == k.acrossR1;
        const double heldPower = searchedIsRa ? pb : pa;
        const double ownPower = (searchedIsRa ? pa : pb) / p.parts;
        const int side = Side(std::max(heldPower, ownPower), k.rating);
        if (side != 0) {
            EXPECT_EQ(In(p.runs.heldOverRating, p.i) || In(p.runs.ownOverRating, p.i), side > 0)
                << p.i;
            ++(side > 0 ? over : under);
        }
        ExpectSizeRuns(p, k.limitMode, k.limit, k.rout, k.vref / ra, p.r1 * p.r2 / (p.r1 + p.r2));
    });
    EXPECT_GT(over, 0); // both kinds of divider are there
    EXPECT_GT(under, 0);
}

INSTANTIATE_TEST_SUITE_P(Regulators, FeedbackRunsTest, ::testing::ValuesIn(kFeedbackRunsCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace karvel
