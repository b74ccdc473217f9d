// SPDX-License-Identifier: MIT
#include "calc/divider_solver.h"
#include "calc/number_pattern.h"
#include "calc/units.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace karvel {
namespace {

const NumberSeparators kPoint{".", ","};
const NumberSeparators kComma{",", " "};

using Texts = std::vector<std::pair<std::string, std::string>>;

// Every text of the page by control name.
std::map<std::string, std::string> PageTexts(const CalcPage& p) {
    return {
        {"edUo", p.edUo.text},          {"edR1", p.edR1.text},
        {"edR2", p.edR2.text},          {"edId", p.edId.text},
        {"edU1", p.edU1.text},          {"edU2", p.edU2.text},
        {"lblUou", p.lblUou.caption},   {"lblR1u", p.lblR1u.caption},
        {"lblR2u", p.lblR2u.caption},   {"lblIdcu", p.lblIdcu.caption},
        {"lblU1cu", p.lblU1cu.caption}, {"lblU2cu", p.lblU2cu.caption},
        {"edUoTol", p.edUoTol},         {"edR1Tol", p.edR1Tol},
        {"edR2Tol", p.edR2Tol},         {"stIdUp", p.stIdUp},
        {"stIdDn", p.stIdDn},           {"stU1Up", p.stU1Up},
        {"stU1Dn", p.stU1Dn},           {"stU2Up", p.stU2Up},
        {"stU2Dn", p.stU2Dn},
    };
}

void ExpectTexts(const CalcPage& page, const Texts& expected) {
    const auto texts = PageTexts(page);
    for (const auto& [control, text] : expected) {
        EXPECT_EQ(texts.at(control), text) << control;
    }
}

enum class Enter { Uo, R1, R2, Id, U1, U2 };

void PressEnter(DividerSolver& solver, CalcPage& page, Enter field) {
    switch (field) {
    case Enter::Uo:
        return solver.SrcKeyPress(page, Quantity::Uo);
    case Enter::R1:
        return solver.SrcKeyPress(page, Quantity::R1);
    case Enter::R2:
        return solver.SrcKeyPress(page, Quantity::R2);
    case Enter::Id:
        return solver.edIdKeyPress(page);
    case Enter::U1:
        return solver.edU1KeyPress(page);
    case Enter::U2:
        return solver.edU2KeyPress(page);
    }
}

class CalcPageTest : public ::testing::Test {
protected:
    explicit CalcPageTest(NumberSeparators seps = kPoint) : solver(std::move(seps)) {
        StartCalcPage(solver, page);
    }
    void SetTolerances(int uo, int r1, int r2) {
        ASSERT_TRUE(solver.updTolClick(page, TolUpDown::Uo, uo));
        ASSERT_TRUE(solver.updTolClick(page, TolUpDown::R1, r1));
        ASSERT_TRUE(solver.updTolClick(page, TolUpDown::R2, r2));
    }
    DividerSolver solver;
    CalcPage page;
};

TEST_F(CalcPageTest, StartsWithTenVoltsAcrossTwoTenOhmResistors) {
    ExpectTexts(page,
                {{"edUo", "10.0"},     {"lblUou", "В"},    {"edR1", "10.0"},   {"lblR1u", "Ом"},
                 {"edR2", "10.0"},     {"lblR2u", "Ом"},   {"edId", "500.0"},  {"lblIdcu", "мА"},
                 {"edU1", "5.0"},      {"lblU1cu", "В"},   {"edU2", "5.0"},    {"lblU2cu", "В"},
                 {"edUoTol", "10%"},   {"edR1Tol", "10%"}, {"edR2Tol", "10%"}, {"stIdUp", "611.11"},
                 {"stIdDn", "409.09"}, {"stU1Up", "6.05"}, {"stU1Dn", "4.05"}, {"stU2Up", "6.05"},
                 {"stU2Dn", "4.05"}});
    EXPECT_EQ(solver.Values(), (Quantities{10, 10, 10, 0.5, 5, 5}));
    const int tags[] = {1, 2, 2, 2, 1, 1}; // 0.5 A is not above 0.5: milliamperes
    for (int i = 0; i < kQuantityCount; ++i) {
        EXPECT_EQ(Unit(page, static_cast<Quantity>(i)).tag, tags[i]) << i;
        EXPECT_FALSE(Edit(page, static_cast<Quantity>(i)).red) << i;
    }
    EXPECT_EQ(solver.Report().UoTol, 0.1);
    EXPECT_EQ(solver.Report().IdMax, 11.0 / 18.0);
}

class CalcPageCommaTest : public CalcPageTest {
protected:
    CalcPageCommaTest() : CalcPageTest(kComma) {}
};

TEST_F(CalcPageCommaTest, WritesAndReadsTheLocaleSeparator) {
    ExpectTexts(page, {{"edUo", "10,0"},
                       {"edId", "500,0"},
                       {"stIdUp", "611,11"},
                       {"stU1Dn", "4,05"},
                       {"edUoTol", "10%"}});
    SetTolerances(0, 0, 0);
    ExpectTexts(page, {{"edUoTol", "0,5%"}, {"stIdUp", "505,03"}, {"stU1Dn", "4,95"}});
    page.edR1.text = "4.7"; // a point reads too
    page.edR2.text = "2,2";
    solver.SrcKeyPress(page, Quantity::R2);
    ExpectTexts(page, {{"edR1", "4,7"}, {"edR2", "2,2"}});
}

TEST_F(CalcPageTest, TolerancesWidenAndNarrowTheLimitsOnly) {
    SetTolerances(5, 5, 5);
    ExpectTexts(page, {{"edUoTol", "20%"},
                       {"stIdUp", "750.0"},
                       {"stIdDn", "333.33"},
                       {"stU1Up", "7.2"},
                       {"stU1Dn", "3.2"},
                       {"stU2Up", "7.2"},
                       {"stU2Dn", "3.2"},
                       {"edId", "500.0"},
                       {"edU1", "5.0"}});
    SetTolerances(0, 0, 0);
    ExpectTexts(page, {{"edR2Tol", "0.5%"},
                       {"stIdUp", "505.03"},
                       {"stIdDn", "495.02"},
                       {"stU1Up", "5.05"},
                       {"stU1Dn", "4.95"},
                       {"stU2Up", "5.05"},
                       {"stU2Dn", "4.95"}});
}

TEST_F(CalcPageTest, OneUpDownChangesItsOwnToleranceText) {
    ASSERT_TRUE(solver.updTolClick(page, TolUpDown::R1, 5));
    ExpectTexts(page, {{"edUoTol", "10%"},
                       {"edR1Tol", "20%"},
                       {"edR2Tol", "10%"},
                       {"edId", "500.0"},
                       {"edU1", "5.0"},
                       {"edU2", "5.0"}});
    EXPECT_NE(page.stIdUp, "611.11");
    EXPECT_EQ(page.updR1Tol, 5);
}

// A tolerance click recomputes from the state: unconfirmed typing and a unit chosen but not
// yet used by an Enter are dropped.
TEST_F(CalcPageTest, TolerancesRecomputeFromTheState) {
    page.edUo.text = "99";
    page.edId.text = "1";
    ChooseUnit(page, Quantity::R1, 1);
    ASSERT_TRUE(solver.updTolClick(page, TolUpDown::Uo, 3));
    ExpectTexts(page, {{"edUo", "10.0"},
                       {"edId", "500.0"},
                       {"edR1", "10.0"},
                       {"lblR1u", "Ом"},
                       {"edUoTol", "5%"}});
    EXPECT_EQ(page.lblR1u.tag, 2);
}

struct EntryCase {
    const char* name;
    std::function<void(DividerSolver&, CalcPage&)> before;
    Enter enter;
    Texts expected;
};

class EntryTest : public CalcPageTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryTest, SolvesAndShowsEveryValue) {
    GetParam().before(solver, page);
    PressEnter(solver, page, GetParam().enter);
    ExpectTexts(page, GetParam().expected);
    for (int i = 0; i < kQuantityCount; ++i) {
        EXPECT_FALSE(Edit(page, static_cast<Quantity>(i)).red) << i;
    }
}

void TwelveVoltExample(DividerSolver& solver, CalcPage& page) {
    ASSERT_TRUE(solver.updTolClick(page, TolUpDown::Uo, 3));
    ASSERT_TRUE(solver.updTolClick(page, TolUpDown::R1, 2));
    ASSERT_TRUE(solver.updTolClick(page, TolUpDown::R2, 2));
    page.edUo.text = "12";
    page.edR1.text = "4.7";
    ChooseUnit(page, Quantity::R1, 1);
    page.edR2.text = "1000";
    solver.SrcKeyPress(page, Quantity::R2);
}

const EntryCase kEntries[] = {
    {"SourcesWithUnitsAndTolerances",
     [](DividerSolver& s, CalcPage& p) {
         TwelveVoltExample(s, p);
         p.edR2.text = "1000"; // Enter once more, from edR2
     },
     Enter::R2,
     {{"edUo", "12.0"},
      {"lblUou", "В"},
      {"edR1", "4.7"},
      {"lblR1u", "кОм"},
      {"edR2", "1000.0"},
      {"lblR2u", "Ом"},
      {"edId", "2.11"},
      {"lblIdcu", "мА"},
      {"edU1", "9.89"},
      {"edU2", "2.11"},
      {"stIdUp", "2.26"},
      {"stIdDn", "1.96"},
      {"stU1Up", "10.46"},
      {"stU1Dn", "9.33"},
      {"stU2Up", "2.28"},
      {"stU2Dn", "1.93"}}},
    {"CurrentScalesBothResistors",
     [](DividerSolver&, CalcPage& p) { p.edId.text = "250"; },
     Enter::Id,
     {{"edR1", "20.0"},
      {"lblR1u", "Ом"},
      {"edR2", "20.0"},
      {"edId", "250.0"},
      {"lblIdcu", "мА"},
      {"edU1", "5.0"},
      {"edU2", "5.0"}}},
    // The solve starts from the shown, rounded 2.11, so the resistors shift a little.
    {"CurrentFromTheRoundedText",
     [](DividerSolver& s, CalcPage& p) { TwelveVoltExample(s, p); },
     Enter::Id,
     {{"edR1", "4.69"},
      {"lblR1u", "кОм"},
      {"edR2", "997.76"},
      {"lblR2u", "Ом"},
      {"edId", "2.11"},
      {"stIdDn", "1.97"}}},
    {"UpperVoltageSetsR1",
     [](DividerSolver&, CalcPage& p) { p.edU1.text = "7.5"; },
     Enter::U1,
     {{"edU2", "2.5"},
      {"edR1", "30.0"},
      {"edR2", "10.0"},
      {"edId", "250.0"},
      {"lblIdcu", "мА"},
      {"stIdUp", "305.56"},
      {"stIdDn", "204.55"},
      {"stU1Up", "8.64"},
      {"stU1Dn", "6.39"},
      {"stU2Up", "3.18"},
      {"stU2Dn", "1.93"}}},
    // The condition compares in base units: 5000 mV is below 10 V.
    {"UpperVoltageInMillivolts",
     [](DividerSolver&, CalcPage& p) {
         p.edU1.text = "5000";
         ChooseUnit(p, Quantity::U1, 2);
     },
     Enter::U1,
     {{"edU1", "5.0"}, {"lblU1cu", "В"}, {"edR1", "10.0"}}},
    {"LowerVoltageSetsR2",
     [](DividerSolver&, CalcPage& p) { p.edU2.text = "2.5"; },
     Enter::U2,
     {{"edU1", "7.5"},
      {"edU2", "2.5"},
      {"edR1", "10.0"},
      {"edR2", "3.33"},
      {"edId", "0.75"},
      {"lblIdcu", "А"}}},
    // Another field's unconfirmed number is not read, and the calculation rewrites it.
    {"OtherResultFieldIsDiscarded",
     [](DividerSolver&, CalcPage& p) {
         p.edU2.text = "1";
         p.edU1.text = "7.5";
     },
     Enter::U1,
     {{"edU2", "2.5"}, {"edU1", "7.5"}}},
    {"SupplyTypedInMillivolts",
     [](DividerSolver&, CalcPage& p) { ChooseUnit(p, Quantity::Uo, 2); },
     Enter::Uo,
     {{"edUo", "10.0"},
      {"lblUou", "мВ"},
      {"edId", "0.5"},
      {"lblIdcu", "мА"},
      {"stIdUp", "0.61"},
      {"stIdDn", "0.4"},
      {"edU1", "5.0"},
      {"lblU1cu", "мВ"},
      {"stU1Up", "6.05"},
      {"stU1Dn", "4.05"}}},
    {"ResistorTypedInKiloohms",
     [](DividerSolver&, CalcPage& p) { ChooseUnit(p, Quantity::R1, 1); },
     Enter::R1,
     {{"edR1", "10.0"}, {"lblR1u", "кОм"}, {"edId", "1.0"}, {"lblIdcu", "мА"}}},
    {"RangingPicksTheUnit",
     [](DividerSolver&, CalcPage& p) {
         p.edR1.text = "5000";
         p.edUo.text = "1000";
     },
     Enter::Uo,
     {{"edR1", "5.0"}, {"lblR1u", "кОм"}, {"edUo", "1000.0"}, {"lblUou", "В"}}},
    {"ShownNumbersAreRounded",
     [](DividerSolver&, CalcPage& p) { p.edR1.text = "1.234"; },
     Enter::R1,
     {{"edR1", "1.23"}}},
    {"HugeValuesInExponentForm",
     [](DividerSolver&, CalcPage& p) {
         p.edUo.text = "1e200";
         p.edR1.text = "1e190";
         p.edR2.text = "1e190";
     },
     Enter::R2,
     {{"edUo", "1.0E+197"},
      {"lblUou", "кВ"},
      {"edR1", "1.0E+184"},
      {"lblR1u", "МОм"},
      {"edId", "5000000.0"},
      {"lblIdcu", "кА"}}},
};

INSTANTIATE_TEST_SUITE_P(Entries, EntryTest, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalcPageTest, UnitChoiceIsKeptInTheLabelAfterRanging) {
    page.edR1.text = "5000";
    solver.SrcKeyPress(page, Quantity::R1);
    EXPECT_EQ(page.lblR1u, (UnitLabel{"кОм", 1}));
}

struct RejectCase {
    const char* name;
    std::function<void(CalcPage&)> before;
    Enter enter;
    Quantity red;
};

class RejectTest : public CalcPageTest, public ::testing::WithParamInterface<RejectCase> {};

// A refused entry marks one field red and changes nothing else: no other text, colour, unit,
// up-down, state or report number.
TEST_P(RejectTest, MarksOneFieldAndChangesNothingElse) {
    GetParam().before(page);
    CalcPage expected = page;
    Edit(expected, GetParam().red).red = true;
    const Quantities values = solver.Values();
    const TKarvelReport report = solver.Report();
    PressEnter(solver, page, GetParam().enter);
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
