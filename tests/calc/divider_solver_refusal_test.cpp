// SPDX-License-Identifier: MIT
// The calculation page without a window: refused entries, the red mark, a refused tolerance
// click, and random entries solved there and back.
#include "divider_solver_test.h"

#include <cmath>
#include <random>

namespace karvel {
namespace {

using namespace karvel::test;

struct RejectCase {
    const char* name;
    std::function<void(CalcPage&)> before;
    Enter enter;
    Quantity red;
};

// The case's name, so that test listings show it rather than the bytes of the case.
void PrintTo(const RejectCase& c, std::ostream* os) {
    *os << c.name;
}

class RejectTest : public CalcPageTest, public ::testing::WithParamInterface<RejectCase> {};

// A refused entry marks one field red and changes nothing else: no other text, colour, unit,
// up-down, state or report number; and the solver says it refused.
TEST_P(RejectTest, MarksOneFieldAndChangesNothingElse) {
    GetParam().before(page);
    CalcPage expected = page;
    Edit(expected, GetParam().red).red = true;
    const Quantities values = solver.Values();
    const TKarvelReport report = solver.Report();
    EXPECT_FALSE(PressEnter(solver, page, GetParam().enter));
    EXPECT_EQ(page, expected);
    EXPECT_EQ(solver.Values(), values);
    EXPECT_EQ(solver.Report(), report);
}

const RejectCase kRejects[] = {
    {"UnreadableSupplyStopsFirst",
     [](CalcPage& p) {
         p.edUo.text = "abc";
         p.edR1.text = "xyz";
     },
     Enter::R2, Quantity::Uo},
    {"SecondFieldStopsBeforeTheThird",
     [](CalcPage& p) {
         p.edR1.text = "abc";
         p.edR2.text = "abc";
     },
     Enter::Uo, Quantity::R1},
    {"ZeroResistor", [](CalcPage& p) { p.edR2.text = "0"; }, Enter::R2, Quantity::R2},
    {"NegativeResistor", [](CalcPage& p) { p.edR1.text = "-5"; }, Enter::Uo, Quantity::R1},
    {"EmptySupply", [](CalcPage& p) { p.edUo.text = ""; }, Enter::Uo, Quantity::Uo},
    {"CurrentModeReadsSupplyFirst",
     [](CalcPage& p) {
         p.edUo.text = "1 000";
         p.edId.text = "abc";
     },
     Enter::Id, Quantity::Uo},
    {"UnreadableCurrent", [](CalcPage& p) { p.edId.text = "1,000.5"; }, Enter::Id, Quantity::Id},
    {"CurrentModeNeedsBothResistors", [](CalcPage& p) { p.edR2.text = "-"; }, Enter::Id,
     Quantity::R2},
    {"UpperVoltageEqualToSupply", [](CalcPage& p) { p.edU1.text = "10"; }, Enter::U1, Quantity::U1},
    {"UpperVoltageAboveSupply", [](CalcPage& p) { p.edU1.text = "12"; }, Enter::U1, Quantity::U1},
    {"UpperVoltageModeReadsR1",
     [](CalcPage& p) {
         p.edU1.text = "12";
         p.edR1.text = "abc";
     },
     Enter::U1, Quantity::R1},
    {"LowerVoltageAgainstTypedSupply",
     [](CalcPage& p) {
         p.edUo.text = "2";
         p.edU2.text = "2";
     },
     Enter::U2, Quantity::U2},
    {"LowerVoltageInKilovolts",
     [](CalcPage& p) {
         p.edU2.text = "0.01";
         p.lblU2cu = {"кВ", 0};
     },
     Enter::U2, Quantity::U2},
    {"NumberBeyondADouble", [](CalcPage& p) { p.edR1.text = "1e309"; }, Enter::R1, Quantity::R1},
    // Results beyond the range of a double: the field in which Enter was pressed is marked.
    {"SupplyOverflowsInKilovolts",
     [](CalcPage& p) {
         p.edUo.text = "1e308";
         p.lblUou = {"кВ", 0};
     },
     Enter::R1, Quantity::R1},
    {"SupplyUnderflowsInMicrovolts",
     [](CalcPage& p) {
         p.edUo.text = "5e-324";
         p.lblUou = {"мкВ", 3};
     },
     Enter::Uo, Quantity::Uo},
    {"CurrentFactorUnderflows",
     [](CalcPage& p) {
         p.edUo.text = "1e-300";
         p.lblUou = {"мкВ", 3};
         p.edR1.text = "1e300";
         p.lblR1u = {"МОм", 0};
     },
     Enter::Id, Quantity::Id},
    {"RecomputedResistorOverflows",
     [](CalcPage& p) {
         p.edUo.text = "1";
         p.edU1.text = "0.999999999999999";
         p.edR2.text = "1e300";
     },
     Enter::U1, Quantity::U1},
    {"CurrentOverflows",
     [](CalcPage& p) {
         p.edUo.text = "1e308";
         p.edR1.text = "1e-3";
         p.lblR1u = {"мОм", 3};
         p.edR2.text = "1e-3";
         p.lblR2u = {"мОм", 3};
     },
     Enter::Uo, Quantity::Uo},
    {"UpperLimitOverflows", [](CalcPage& p) { p.edUo.text = "1.7e308"; }, Enter::R1, Quantity::R1},
    {"ReportPowerOverflows",
     [](CalcPage& p) {
         p.edUo.text = "1e200";
         p.edR1.text = "1e50";
         p.edR2.text = "1e50";
     },
     Enter::R2, Quantity::R2},
};

INSTANTIATE_TEST_SUITE_P(Rejects, RejectTest, ::testing::ValuesIn(kRejects),
                         [](const auto& info) { return std::string(info.param.name); });

// A red field returns to the normal colour only when a later write changes its text.
TEST_F(CalcPageTest, RedFieldClearsWhenItsTextIsRewrittenDifferently) {
    page.edUo.text = "4";   // typed, not confirmed
    page.edU1.text = "5.0"; // the shown value, not below the typed supply
    solver.edU1KeyPress(page);
    ASSERT_TRUE(page.edU1.red);
    ASSERT_TRUE(solver.updTolClick(page, TolUpDown::Uo, 3));
    EXPECT_EQ(page.edUo.text, "10.0");
    EXPECT_EQ(page.edU1.text, "5.0");
    EXPECT_TRUE(page.edU1.red) << "the same text written again is no change";

    page.edU1.text = "10";
    solver.edU1KeyPress(page);
    ASSERT_TRUE(page.edU1.red);
    page.edR1.text = "30";
    solver.SrcKeyPress(page, Quantity::R1);
    EXPECT_EQ(page.edU1.text, "7.5");
    EXPECT_FALSE(page.edU1.red);
}

// A supply near the top of the double range is fine at 10 %, but its upper extreme at 20 %
// is not: that click is refused and the page stays as it was.
TEST_F(CalcPageTest, ToleranceClickThatWouldOverflowIsRefused) {
    page.edUo.text = "1.6e305";
    page.lblUou = {"кВ", 0};
    page.edR1.text = "1.5e302";
    page.lblR1u = {"МОм", 0};
    page.edR2.text = "1.5e302";
    page.lblR2u = {"МОм", 0};
    solver.SrcKeyPress(page, Quantity::Uo);
    ASSERT_FALSE(page.edUo.red);
    ASSERT_EQ(page.edUo.text, "1.6E+305");
    const CalcPage before = page;
    const Quantities values = solver.Values();
    EXPECT_FALSE(solver.updTolClick(page, TolUpDown::Uo, 5));
    EXPECT_EQ(page, before);
    EXPECT_EQ(solver.Values(), values);
    EXPECT_TRUE(solver.updTolClick(page, TolUpDown::Uo, 0));
    EXPECT_EQ(page.edUoTol, "0.5%");
}

// Relative error of a against b in units of the last place of a double.
double Ulps(double a, double b) {
    return std::fabs(a - b) / (std::fabs(b) * 0x1p-52);
}

// A text that reads back to exactly x: 18 significant digits in exponent form.
std::string Precise(double x) {
    return FormatNumberExponent(x, ParseNumberPattern("0.0################"), kPoint);
}

// Random sources across twelve decades, then the current mode and the U1 mode back to the
// value typed. Every accepted calculation keeps the state's relations, and every unit index is
// its value's range.
TEST_F(CalcPageTest, SolvesRoundTripAndKeepsTheInvariants) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> decade(-6, 6);
    auto draw = [&] { return std::pow(10.0, decade(random)); };
    auto type = [this](Quantity q, double base) {
        ChooseUnit(page, q, q == Quantity::R1 || q == Quantity::R2 ? 2 : 1); // base units
        Edit(page, q).text = Precise(base);
    };
    for (int i = 0; i < 300; ++i) {
        type(Quantity::Uo, draw());
        type(Quantity::R1, draw());
        type(Quantity::R2, draw());
        solver.SrcKeyPress(page, Quantity::R1);
        ASSERT_FALSE(page.edR1.red) << i;

        const Quantities q = solver.Values();
        // Each is one 64-bit evaluation rounded once to a double; the reference in double
        // adds a rounding of its own.
        EXPECT_LE(Ulps(q.Id, q.Uo / (q.R1 + q.R2)), 2.0);
        EXPECT_LE(Ulps(q.U1 + q.U2, q.Uo), 2.0);
        const double values[] = {q.Uo, q.R1, q.R2, q.Id, q.U1, q.U2};
        for (int k = 0; k < kQuantityCount; ++k) {
            const bool resistance = k == 1 || k == 2;
            EXPECT_EQ(Unit(page, static_cast<Quantity>(k)).tag,
                      resistance ? GetResRangeIndex(values[k]) : GetRangeIndex(values[k]));
        }

        // The current mode, with the sources typed in full (the fields show them rounded):
        // k, each resistor and the current itself are rounded once each.
        const double id = q.Id * (0.5 + (i % 7) / 4.0);
        type(Quantity::Uo, q.Uo);
        type(Quantity::R1, q.R1);
        type(Quantity::R2, q.R2);
        type(Quantity::Id, id);
        solver.edIdKeyPress(page);
        ASSERT_FALSE(page.edId.red) << page.edId.text;
        EXPECT_LE(Ulps(solver.Values().Id, id), 4.0);
        EXPECT_LE(Ulps(solver.Values().R1 / solver.Values().R2, q.R1 / q.R2), 4.0);

        // The U1 mode: Uo and R2 stay exactly; U1 goes through U2, R1 and back.
        const Quantities before = solver.Values();
        type(Quantity::Uo, before.Uo);
        type(Quantity::R2, before.R2);
        type(Quantity::U1, before.Uo * 0.37);
        solver.edU1KeyPress(page);
        ASSERT_FALSE(page.edU1.red) << page.edU1.text;
        EXPECT_EQ(solver.Values().Uo, before.Uo);
        EXPECT_EQ(solver.Values().R2, before.R2);
        EXPECT_LE(Ulps(solver.Values().U1, before.Uo * 0.37), 8.0);
    }
}

} // namespace
} // namespace karvel
