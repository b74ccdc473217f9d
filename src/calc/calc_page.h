// SPDX-License-Identifier: MIT
#pragma once

#include "quantities.h"
#include "units.h"

#include <array>
#include <string>

namespace karvel {

// A value field of the calculation page: its text and whether it is marked red.
struct EditBox {
    std::string text;
    bool red = false;
    bool operator==(const EditBox&) const = default;
};

// A unit label: its caption and, in its tag, the range index the caption stands for.
struct UnitLabel {
    std::string caption;
    int tag = 0;
    bool operator==(const UnitLabel&) const = default;
};

// The calculation page as plain strings, named after the controls that show them, with the
// texts the form starts with. The window copies these to and from its widgets; everything the
// page does can therefore run and be tested without one.
struct CalcPage {
    EditBox edUo{"10"};
    EditBox edR1{"10"};
    EditBox edR2{"10"};
    EditBox edId;
    EditBox edU1;
    EditBox edU2;
    UnitLabel lblUou;
    UnitLabel lblR1u;
    UnitLabel lblR2u;
    UnitLabel lblIdcu;
    UnitLabel lblU1cu;
    UnitLabel lblU2cu;
    std::string edUoTol{"0"};
    std::string edR1Tol{"0"};
    std::string edR2Tol{"0"};
    int updUoTol = 4; // up-down positions 0..5
    int updR1Tol = 4;
    int updR2Tol = 4;
    std::string stIdUp;
    std::string stIdDn;
    std::string stU1Up;
    std::string stU1Dn;
    std::string stU2Up;
    std::string stU2Dn;
    bool operator==(const CalcPage&) const = default;
};

// One quantity of the page: the field that shows its number, the label that shows its unit,
// and the unit the label starts with before the first calculation ranges it.
struct QuantityField {
    Quantity quantity;
    EditBox CalcPage::*edit;
    UnitLabel CalcPage::*unit;
    int startUnit;
};

// The page's six quantities in the order of Quantity: Uo in volts, R1 and R2 in ohms, Id in
// amperes, U1 and U2 in volts. Every loop over the page's values walks this table.
inline constexpr std::array<QuantityField, kQuantityCount> kQuantityFields{{
    {Quantity::Uo, &CalcPage::edUo, &CalcPage::lblUou, kRangeBase},
    {Quantity::R1, &CalcPage::edR1, &CalcPage::lblR1u, kResRangeOhm},
    {Quantity::R2, &CalcPage::edR2, &CalcPage::lblR2u, kResRangeOhm},
    {Quantity::Id, &CalcPage::edId, &CalcPage::lblIdcu, kRangeBase},
    {Quantity::U1, &CalcPage::edU1, &CalcPage::lblU1cu, kRangeBase},
    {Quantity::U2, &CalcPage::edU2, &CalcPage::lblU2cu, kRangeBase},
}};
static_assert(InQuantityOrder(kQuantityFields), "kQuantityFields is indexed by quantity");

// stIdUp, stIdDn, stU1Up, stU1Dn, stU2Up, stU2Dn
inline constexpr std::array<std::string CalcPage::*, 6> kLimitTexts{
    &CalcPage::stIdUp, &CalcPage::stIdDn, &CalcPage::stU1Up,
    &CalcPage::stU1Dn, &CalcPage::stU2Up, &CalcPage::stU2Dn};

// The three tolerance up-downs, numbered as their tags: 1 Uo, 2 R1, 3 R2.
enum class TolUpDown { Uo = 1, R1 = 2, R2 = 3 };
inline constexpr int kTolUpDownCount = 3;
// An up-down's place in the arrays below: TolIndex(TolUpDown::Uo) -> 0.
constexpr int TolIndex(TolUpDown upDown) {
    return static_cast<int>(upDown) - 1;
}
inline constexpr std::array<int CalcPage::*, kTolUpDownCount> kTolPositions{
    &CalcPage::updUoTol, &CalcPage::updR1Tol, &CalcPage::updR2Tol};
inline constexpr std::array<std::string CalcPage::*, kTolUpDownCount> kTolTexts{
    &CalcPage::edUoTol, &CalcPage::edR1Tol, &CalcPage::edR2Tol};

constexpr EditBox& Edit(CalcPage& page, Quantity q) {
    return page.*kQuantityFields[Index(q)].edit;
}
constexpr const EditBox& Edit(const CalcPage& page, Quantity q) {
    return page.*kQuantityFields[Index(q)].edit;
}
constexpr UnitLabel& Unit(CalcPage& page, Quantity q) {
    return page.*kQuantityFields[Index(q)].unit;
}
constexpr const UnitLabel& Unit(const CalcPage& page, Quantity q) {
    return page.*kQuantityFields[Index(q)].unit;
}

// What choosing a unit from a label's menu does to the page: the label names the unit and
// keeps its range index in its tag; the field's number stays as typed, to be read in that unit
// by the next calculation. ChooseUnit(page, Quantity::R1, kResRangeKilo) -> lblR1u "кОм", tag 1.
inline void ChooseUnit(CalcPage& page, Quantity q, int range) {
    Unit(page, q) = {std::string(UnitText(q, range)), range};
}

// Writes a text into a field the way a program write into an edit box behaves: a different
// text is a change and clears the red mark; the same text is no change at all.
inline void WriteEdit(EditBox& box, std::string text) {
    if (box.text != text) {
        box.text = std::move(text);
        box.red = false;
    }
}

} // namespace karvel
