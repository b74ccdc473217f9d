// SPDX-License-Identifier: MIT
#include "calc/divider.h"
#include "calc/divider_solver.h"
#include "calc/karvel_report.h"
#include "calc/units.h"
#include "separators.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace karvel {
namespace {

using test::kComma;
using test::kPoint;

void ExpectLines(const std::array<std::string, kReportLineCount>& actual,
                 const std::vector<std::string>& expected) {
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
    }
}

// The report of whatever the page shows after the given entry, from a fresh start.
class ReportTest : public ::testing::Test {
protected:
    explicit ReportTest(NumberSeparators seps = kPoint) : solver(std::move(seps)) {
        solver.StartUp(page);
    }
    std::array<std::string, kReportLineCount> Lines() {
        const TKarvelReport& report = solver.stTolClick(page);
        return ReportLines(report, solver.Values(), solver.Separators());
    }
    void Enter(const char* uo, const char* r1, const char* r2) {
        page.edUo.text = uo;
        page.edR1.text = r1;
        page.edR2.text = r2;
        solver.SrcKeyPress(page, Quantity::Uo);
        ASSERT_FALSE(page.edUo.red || page.edR1.red || page.edR2.red);
    }
    DividerSolver solver;
    CalcPage page;
};

TEST_F(ReportTest, StartValuesGiveTheWorkedExample) {
    ExpectLines(Lines(), {
                             "Исходные данные:",
                             "Uo = 10.0 В ±10% [9.0...11.0]",
                             "R1 = 10.0 Ом ±10% [9.0...11.0]",
                             "R2 = 10.0 Ом ±10% [9.0...11.0]",
                             "------------------------------",
                             "Расчет:",
                             "Iд = 500.0 мА [611.11...409.09]",
                             "U1 = 5.0 В [6.05...4.05]",
                             "U2 = 5.0 В [6.05...4.05]",
                             "",
                             "Pд = 5.0 Вт [3.68...6.72]",
                             "P1 = 2.5 Вт [1.82...3.36]",
                             "P2 = 2.5 Вт [1.82...3.36]",
                         });
    const TKarvelReport& r = solver.Report();
    EXPECT_EQ(ReportText(r, solver.Values(), kPoint),
              "Исходные данные:\nUo = 10.0 В ±10% [9.0...11.0]\nR1 = 10.0 Ом ±10% [9.0...11.0]\n"
              "R2 = 10.0 Ом ±10% [9.0...11.0]\n------------------------------\nРасчет:\n"
              "Iд = 500.0 мА [611.11...409.09]\nU1 = 5.0 В [6.05...4.05]\n"
              "U2 = 5.0 В [6.05...4.05]\n\nPд = 5.0 Вт [3.68...6.72]\n"
              "P1 = 2.5 Вт [1.82...3.36]\nP2 = 2.5 Вт [1.82...3.36]");
}

class ReportCommaTest : public ReportTest {
protected:
    ReportCommaTest() : ReportTest(kComma) {}
};

TEST_F(ReportCommaTest, WritesTheLocaleSeparator) {
    ASSERT_TRUE(solver.updTolClick(page, TolUpDown::R2, 0));
    const auto lines = Lines();
    EXPECT_EQ(lines[1], "Uo = 10,0 В ±10% [9,0...11,0]");
    EXPECT_EQ(lines[3], "R2 = 10,0 Ом ±0,5% [9,95...10,05]");
    EXPECT_EQ(lines[6],
              "Iд = " + page.edId.text + " мА [" + page.stIdUp + "..." + page.stIdDn + "]");
}

TEST_F(ReportTest, BracketsKeepTheUnitOfTheNominalValue) {
    page.lblR1u = {"МОм", 0};
    ASSERT_TRUE(solver.updTolClick(page, TolUpDown::R1, 3));
    page.lblR1u = {"МОм", 0};
    Enter("1000", "2.2", "10");
    const auto lines = Lines();
    EXPECT_EQ(lines[1], "Uo = 1000.0 В ±10% [900.0...1100.0]"); // 1000 is not above 1000
    EXPECT_EQ(lines[2], "R1 = 2.2 МОм ±5% [2.09...2.31]");
}

TEST_F(ReportTest, PowersTakeTheUnitOfTheNominalPower) {
    Enter("1000", "100", "100");
    const auto lines = Lines();
    EXPECT_EQ(lines[10], "Pд = 5.0 кВт [3.68...6.72]");
    EXPECT_EQ(lines[11], "P1 = 2.5 кВт [1.82...3.36]");
}

// The bracket is computed with a 64-bit mantissa and rounded to a double before it is
// written: 21 kOhm at 0.5 % has its lower end just below the tie 20.895.
TEST_F(ReportTest, TiesAreDecidedByTheStoredDouble) {
    ASSERT_TRUE(solver.updTolClick(page, TolUpDown::R1, 0));
    page.lblR1u = {"кОм", 1};
    Enter("10", "21", "10");
    EXPECT_EQ(Lines()[2], "R1 = 21.0 кОм ±0.5% [20.89...21.11]");
}

TEST_F(ReportTest, TolerancesAtBothEnds) {
    ASSERT_TRUE(solver.updTolClick(page, TolUpDown::Uo, 0));
    ASSERT_TRUE(solver.updTolClick(page, TolUpDown::R1, 5));
    const auto lines = Lines();
    EXPECT_EQ(lines[1], "Uo = 10.0 В ±0.5% [9.95...10.05]");
    EXPECT_EQ(lines[2], "R1 = 10.0 Ом ±20% [8.0...12.0]");
}

TEST_F(ReportTest, TinyPowerLimitsAreWrittenAsZero) {
    Enter("1", "1000000", "0.001"); // P2 nominal 1e-9 W in microwatts
    EXPECT_EQ(Lines()[12], "P2 = 0.0 мкВт [0.0...0.0]");
}

// The page's texts are copied as they stand, unconfirmed typing included, while the brackets
// and powers come from the stored quantities.
TEST_F(ReportTest, CopiesUnconfirmedTextAndKeepsStoredBrackets) {
    page.edR1.text = "47";
    page.edU2.text = "abc";
    const auto lines = Lines();
    EXPECT_EQ(lines[2], "R1 = 47 Ом ±10% [9.0...11.0]");
    EXPECT_EQ(lines[8], "U2 = abc В [6.05...4.05]");
    EXPECT_EQ(solver.Report().R1Text, "47 Ом");
    // The texts stay in the record until the next report fills them.
    page.edR1.text = "10";
    solver.SrcKeyPress(page, Quantity::R1);
    EXPECT_EQ(solver.Report().R1Text, "47 Ом");
}

// The power brackets are the true worst case over the tolerance box, not the powers at the
// corners of the extreme voltages, which can understate the maximum and even invert.
struct PowerCase {
    const char* name;
    const char *uo, *r1, *r2;
    std::array<int, 3> tolPositions; // up-downs of Uo, R1, R2: 0 is 0.5 %, 5 is 20 %
    const char* p1;
    const char* p2;
};

// The case's name, so that test listings show it rather than the bytes of the case.
void PrintTo(const PowerCase& c, std::ostream* os) {
    *os << c.name;
}

const PowerCase kPowerCases[] = {
    {"StartValues",
     "10",
     "10",
     "10",
     {4, 4, 4},
     "P1 = 2.5 Вт [1.82...3.36]",
     "P2 = 2.5 Вт [1.82...3.36]"},
    // The corners of U2's extremes give [107.13...90.5] here.
    {"UnequalResistors",
     "10",
     "10",
     "1000",
     {0, 5, 4},
     "P1 = 0.98 мВт [0.65...1.46]",
     "P2 = 98.03 мВт [88.07...110.26]"},
    // R1's wide band holds R2's low end, where P1 peaks; P2 peaks at the low end of R1's band.
    {"PeakInsideTheBand",
     "5",
     "1000",
     "1000",
     {2, 5, 0},
     "P1 = 6.25 мВт [5.9...6.54]",
     "P2 = 6.25 мВт [4.96...8.03]"},
};

class ReportPowerTest : public ReportTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(ReportPowerTest, BracketsHoldTheWorstCase) {
    const PowerCase& c = GetParam();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(solver.updTolClick(page, static_cast<TolUpDown>(i + 1), c.tolPositions[i]));
    }
    Enter(c.uo, c.r1, c.r2);
    const auto lines = Lines();
    EXPECT_EQ(lines[11], c.p1);
    EXPECT_EQ(lines[12], c.p2);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportPowerTest, ::testing::ValuesIn(kPowerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Over random sources and tolerances: every bracket holds its nominal, its lower end is not
// above its upper end, and no corner of the box, nor R1 = R2 inside it, gives a power outside
// it. The corner powers here are computed in plain doubles, so they may differ from the
// bracket's 64-bit evaluation in the last few bits: 1e-12 relative covers that and nothing more.
TEST(ReportFigures, PowerBracketsContainEveryPointOfTheBox) {
    std::mt19937_64 rng(20261217);
    std::uniform_real_distribution<double> decade(-3, 6);
    std::uniform_real_distribution<double> tolerance(0, 0.2);
    const auto power = [](double uo, double r, double other) {
        return uo * uo * r / ((r + other) * (r + other));
    };
    for (int n = 0; n < 20000; ++n) {
        const double uo = std::pow(10.0, decade(rng));
        const double r1 = std::pow(10.0, decade(rng));
        const double r2 = n % 4 == 0 ? r1 * (1 + tolerance(rng) / 4) : std::pow(10.0, decade(rng));
        TKarvelReport r = SolveDivider(uo, r1, r2, {0, 0, 0}).limits;
        r.UoTol = tolerance(rng);
        r.R1Tol = tolerance(rng);
        r.R2Tol = tolerance(rng);
        const Quantities q = SolveDivider(uo, r1, r2, {0, 0, 0}).q;
        const ReportFigures f = ComputeReportFigures(r, q);
        const std::array<double, 2> uoBand{uo - uo * r.UoTol, uo + uo * r.UoTol};
        const std::array<double, 2> r1Band{r1 - r1 * r.R1Tol, r1 + r1 * r.R1Tol};
        const std::array<double, 2> r2Band{r2 - r2 * r.R2Tol, r2 + r2 * r.R2Tol};
        for (const auto& [p, rBand, otherBand] :
             {std::tuple{f.p1, r1Band, r2Band}, std::tuple{f.p2, r2Band, r1Band}}) {
            ASSERT_LE(p.lower, p.nominal) << n;
            ASSERT_LE(p.nominal, p.upper) << n;
            const double scale = UnitScale[p.range];
            const auto within = [&](double watts) {
                const double shown = watts * scale;
                return shown >= p.lower * (1 - 1e-12) && shown <= p.upper * (1 + 1e-12);
            };
            for (const double u : uoBand) {
                for (const double other : otherBand) {
                    for (const double rr : rBand) {
                        ASSERT_TRUE(within(power(u, rr, other))) << n;
                    }
                    if (other >= rBand[0] && other <= rBand[1]) {
                        ASSERT_TRUE(within(power(u, other, other))) << n;
                    }
                }
            }
        }
    }
}

// A finite page can still have a report beyond the range of a double; such an entry is
// refused before it is shown, so a report is always finite.
TEST(ReportFigures, DetectPowersBeyondADouble) {
    TKarvelReport r;
    r.UoTol = r.R1Tol = r.R2Tol = 0.1;
    const Quantities q{1e200, 1e50, 1e50, 1e150, 5e199, 5e199};
    r.IdMax = 1.2e150;
    r.IdMin = 0.8e150;
    r.U1Max = r.U2Max = 6e199;
    r.U1Min = r.U2Min = 4e199;
    EXPECT_FALSE(IsFinite(ComputeReportFigures(r, q)));
    TKarvelReport start = r;
    start.IdMax = 0.6;
    start.IdMin = 0.4;
    start.U1Max = start.U2Max = 6;
    start.U1Min = start.U2Min = 4;
    EXPECT_TRUE(IsFinite(ComputeReportFigures(start, {10, 10, 10, 0.5, 5, 5})));
}

} // namespace
} // namespace karvel
