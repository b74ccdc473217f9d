// SPDX-License-Identifier: MIT
// What the designer page hands to the calculation page: the numbers typed there in the units
// that page itself picks, the tolerance positions, and the end-to-end check that every value of
// a series arrives in the calculation page's solver as the value the designer found.
#include "calc/design/design_carry.h"
#include "calc/design/design_page.h"
#include "calc/design/design_text.h"
#include "calc/design/e_series.h"
#include "calc/divider_solver.h"
#include "calc/units.h"
#include "separators.h"

#include <cmath>
#include <gtest/gtest.h>

namespace karvel {
namespace {

using test::kComma;
using test::kPoint;

struct ShortestCase {
    double x;
    int shift;
    const char* text;
};

TEST(ShortestTextTest, MovesTheSeparatorWithoutRounding) {
    const ShortestCase cases[] = {
        {4700, 3, "4,7"},
        {0.47, -3, "470"},
        {12.5, 0, "12,5"},
        {0.1, 3, "0,0001"},
        {1e6, 6, "1"},
        {988e6, 6, "988"},
        {4990, 3, "4,99"},
        {1000, 0, "1000"},
        {3.3, 0, "3,3"},
        {0.05, -3, "50"},
        {5e-7, -6, "0,5"},
        {1e6, 3, "1000"},
        {12.345678, 0, "12,345678"},
        {0.1 + 0.2, 0, "0,30000000000000004"},
    };
    for (const ShortestCase& c : cases) {
        EXPECT_EQ(ShortestText(c.x, c.shift, kComma), c.text) << c.x << " shift " << c.shift;
    }
    EXPECT_EQ(ShortestText(4700, 3, kPoint), "4.7");
}

TEST(TolPositionTest, NearestUpDownPositionNotBelow) {
    const std::pair<double, int> cases[] = {{0, 0},  {0.1, 0}, {0.25, 0}, {0.5, 0}, {0.6, 1},
                                            {1, 1},  {2, 2},   {3, 3},    {5, 3},   {7.5, 4},
                                            {10, 4}, {20, 5},  {25, 5}};
    for (const auto& [percent, position] : cases) {
        EXPECT_EQ(TolPositionAtLeast(percent), position) << percent;
        if (percent <= 20) {
            EXPECT_GE(UpDownTolerance(TolPositionAtLeast(percent)), percent);
        }
    }
}

DesignCandidate Divider(Leg r1, Leg r2) {
    DesignCandidate d;
    d.r1 = r1;
    d.r2 = r2;
    return d;
}

Leg Single(double r) {
    return {LegKind::Single, {r, 0}};
}

struct CarryCase {
    const char* what;
    double uo, uoTol, tol; // V, per cent
    double r1, r2;         // ohms
    const NumberSeparators& seps;
    DesignCarry expected;
};

// The calculation page's own thresholds put a value at a threshold in the smaller unit: 1000
// Ohm in ohms, 0.5 V in millivolts, 0.47 Ohm in milliohms.
TEST(CarryToCalcTest, TwoPartsInTheCalculationPagesUnits) {
    const CarryCase cases[] = {
        {"12 V exact, 1 % parts",
         12,
         0,
         1,
         4700,
         2000,
         kComma,
         {{"12", kRangeBase}, {"4,7", kResRangeKilo}, {"2", kResRangeKilo}, {0, 1, 1}, ""}},
        {"at the thresholds, 0.1 % parts, supply 3 %",
         0.5,
         3,
         0.1,
         1000,
         0.47,
         kPoint,
         {{"500", kRangeMilli}, {"1000", kResRangeOhm}, {"470", kResRangeMilli}, {3, 0, 0}, ""}},
        {"megaohms and kilovolts",
         1500,
         20,
         20,
         2.2e6,
         1.5e6,
         kComma,
         {{"1,5", kRangeKilo}, {"2,2", kResRangeMega}, {"1,5", kResRangeMega}, {5, 5, 5}, ""}},
    };
    for (const CarryCase& c : cases) {
        DesignRequest q;
        q.uo = c.uo;
        q.uoTolPercent = c.uoTol;
        q.tolPercent = c.tol;
        const auto carry = CarryToCalc(q, Divider(Single(c.r1), Single(c.r2)), c.seps);
        ASSERT_TRUE(carry.has_value()) << c.what;
        // What is typed; the note, of rows the search evaluated, has its own tests
        // (design_carry_note_test.cpp).
        DesignCarry typed = *carry;
        typed.note.clear();
        EXPECT_EQ(typed, c.expected) << c.what;
    }
}

TEST(CarryToCalcTest, ALegOfTwoPartsIsNotCarried) {
    const DesignRequest q;
    const Leg pair{LegKind::Series, {2000, 5600}};
    EXPECT_FALSE(CarryToCalc(q, Divider(pair, Single(1000)), kComma).has_value());
    EXPECT_FALSE(CarryToCalc(q, Divider(Single(1000), {LegKind::Parallel, {1e4, 4.7e4}}), kComma)
                     .has_value());
}

// Within the last bit of a double: the page reads a typed number and multiplies it by the size
// of its unit, 1000 or 0.001, so "470" under мОм is 470 * 0.001 rounded, a bit above 0.47. The
// same as a user typing the number would get.
void ExpectArrives(double arrived, double sent) {
    EXPECT_LE(std::abs(arrived - sent), std::nextafter(sent, HUGE_VAL) - sent) << sent;
}

// The carried texts, typed under the carried units and entered in edUo, give the solver the
// values the designer worked with: every part of E192 and of E24 over all decades as R1 and R2,
// with supplies from the smallest to the largest the designer takes; and the page keeps the
// units it was given, since they are the ones it picks itself.
TEST(CarryToCalcTest, EveryValueArrivesInTheSolver) {
    for (const NumberSeparators& seps : {kComma, kPoint}) {
        for (const Series series : {Series::E24, Series::E192}) {
            const std::vector<double> values = SeriesValuesIn(series, 0.1, 1e9);
            DesignRequest q;
            for (std::size_t i = 0; i < values.size(); ++i) {
                q.uo = std::array{1e-6, 0.5, 3.3, 12.345678, 230.0, 1000.0, 1e6}[i % 7];
                const double r2 = values[values.size() - 1 - i];
                const auto carry = CarryToCalc(q, Divider(Single(values[i]), Single(r2)), seps);
                ASSERT_TRUE(carry.has_value());
                CalcPage page;
                DividerSolver solver(seps);
                solver.StartUp(page);
                page.edUo.text = carry->uo.text;
                page.edR1.text = carry->r1.text;
                page.edR2.text = carry->r2.text;
                ChooseUnit(page, Quantity::Uo, carry->uo.unit);
                ChooseUnit(page, Quantity::R1, carry->r1.unit);
                ChooseUnit(page, Quantity::R2, carry->r2.unit);
                solver.SrcKeyPress(page, Quantity::Uo);
                ASSERT_FALSE(page.edUo.red || page.edR1.red || page.edR2.red) << values[i];
                ExpectArrives(solver.Values().Uo, q.uo);
                ExpectArrives(solver.Values().R1, values[i]);
                ExpectArrives(solver.Values().R2, r2);
                EXPECT_EQ(page.lblUou.tag, carry->uo.unit);
                EXPECT_EQ(page.lblR1u.tag, carry->r1.unit);
                EXPECT_EQ(page.lblR2u.tag, carry->r2.unit);
            }
        }
    }
}

} // namespace
} // namespace karvel
