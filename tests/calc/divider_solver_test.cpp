// SPDX-License-Identifier: MIT
// The calculation page without a window: start-up, tolerances and every kind of entry.
#include "divider_solver_test.h"

#include <cmath>
#include <functional>

namespace karvel {
namespace {

using namespace karvel::test;

// Ten volts over two equal resistors at the default 10 % tolerances; the limits are the extremes,
// e.g. stIdUp = 11 V / (9 + 9) Ω = 611.11 mA and stU1Dn = 9 V · 9 / (9 + 11) = 4.05 V.
TEST_F(CalcPageTest, StartsWithTenVoltsAcrossTwoTenOhmResistors) {
    ExpectTexts(page,
                {{"edUo", "10.0"},     {"lblUou", "В"},    {"edR1", "10.0"},   {"lblR1u", "Ом"},
                 {"edR2", "10.0"},     {"lblR2u", "Ом"},   {"edId", "500.0"},  {"lblIdcu", "мА"},
                 {"edU1", "5.0"},      {"lblU1cu", "В"},   {"edU2", "5.0"},    {"lblU2cu", "В"},
                 {"edUoTol", "10%"},   {"edR1Tol", "10%"}, {"edR2Tol", "10%"}, {"stIdUp", "611.11"},
                 {"stIdDn", "409.09"}, {"stU1Up", "6.05"}, {"stU1Dn", "4.05"}, {"stU2Up", "6.05"},
                 {"stU2Dn", "4.05"}});
    // Quantities lists Uo, R1, R2, Id, U1 and U2 in that order, in base units, so Id is 0.5 A.
    EXPECT_EQ(solver.Values(), (Quantities{10, 10, 10, 0.5, 5, 5}));
    const int tags[] = {1, 2, 2, 2, 1, 1}; // 0.5 A is not above 0.5: milliamperes
    for (int i = 0; i < kQuantityCount; ++i) {
        EXPECT_EQ(Unit(page, static_cast<Quantity>(i)).tag, tags[i]) << i;
        EXPECT_FALSE(Edit(page, static_cast<Quantity>(i)).red) << i;
    }
    EXPECT_EQ(solver.Report().UoTol, 0.1);
    // IdMax is the same extreme as stIdUp in amperes, 1.1 · 10 / (0.9 · 20), compared exactly.
    EXPECT_EQ(solver.Report().IdMax, 11.0 / 18.0);
}

// The same page with a comma as the decimal separator handed to the fixture.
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
    // Position 0 on every up-down gives 0.5 %: stIdUp = 10.05 / (2 · 9.95) = 505.03 mA.
    SetTolerances(0, 0, 0);
    ExpectTexts(page, {{"edUoTol", "0,5%"}, {"stIdUp", "505,03"}, {"stU1Dn", "4,95"}});
    // The point is accepted on input, but the fields are written back with the comma.
    page.edR1.text = "4.7"; // a point reads too
    page.edR2.text = "2,2";
    solver.SrcKeyPress(page, Quantity::R2);
    ExpectTexts(page, {{"edR1", "4,7"}, {"edR2", "2,2"}});
}

// Position 5 is 20 %: stIdUp = 12 / (8 + 8) = 750 mA and stU1Up = 12 · 12 / 20 = 7.2 V; the values
// themselves stay at 500 mA and 5 V.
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
    // Only R1's tolerance moves, yet the current limits change because they depend on R1's
    // tolerance too.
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
    // Tag 2 is ohms: the unit chosen in the label was replaced along with the text.
    EXPECT_EQ(page.lblR1u.tag, 2);
}

// before prepares the page (and may click through the solver), enter names the field whose Enter
// is pressed, and expected lists only the texts worth checking.
struct EntryCase {
    const char* name;
    std::function<void(DividerSolver&, CalcPage&)> before;
    Enter enter;
    Texts expected;
};

// The case's name, so that test listings show it rather than the bytes of the case.
void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

class EntryTest : public CalcPageTest, public ::testing::WithParamInterface<EntryCase> {};

// Every case must be accepted and leave every field unmarked, not only the one pressed.
TEST_P(EntryTest, SolvesAndShowsEveryValue) {
    GetParam().before(solver, page);
    EXPECT_TRUE(PressEnter(solver, page, GetParam().enter));
    ExpectTexts(page, GetParam().expected);
    for (int i = 0; i < kQuantityCount; ++i) {
        EXPECT_FALSE(Edit(page, static_cast<Quantity>(i)).red) << i;
    }
}

// Uo at position 3 (5 %), R1 = 4.7 kΩ and R2 = 1000 Ω confirmed from R2: Id = 12 / 5700 = 2.11 mA
// and U1 = 12 · 4700 / 5700 = 9.89 V.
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

// Worked numbers from the 10 V start: Id = 250 mA means 40 Ω in the same 1:1 ratio, so 20 Ω each;
// U1 = 7.5 V with R2 = 10 Ω gives Id = 0.25 A and R1 = 30 Ω; U2 = 2.5 V keeps R1, so Id = 0.75 A
// and R2 = 2.5 / 0.75 = 3.33 Ω, shown in А because 0.75 is above 0.5.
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
         // Index 2 of a voltage label is millivolts; the result is re-ranged and shown as 5.0 В.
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
         // 5000 Ω ranges to 5.0 кОм, while 1000 V stays in volts.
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
         // Id = 1e200 / 2e190 = 5e9 A, shown as 5000000.0 кА; the voltage and resistors go to
         // kilovolts and megohms and, past the plain range, to exponent form.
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

// The suffix generator uses each case's name, which gtest requires to be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Entries, EntryTest, ::testing::ValuesIn(kEntries),
                         [](const auto& info) { return std::string(info.param.name); });

// The label's tag follows the ranged unit, 1 for кОм, not the index it had when the text was
// typed.
TEST_F(CalcPageTest, UnitChoiceIsKeptInTheLabelAfterRanging) {
    page.edR1.text = "5000";
    solver.SrcKeyPress(page, Quantity::R1);
    EXPECT_EQ(page.lblR1u, (UnitLabel{"кОм", 1}));
}

} // namespace
} // namespace karvel
