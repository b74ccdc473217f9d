// SPDX-License-Identifier: MIT
#pragma once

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

// The six quantities in the order the page and the state list them.
enum class Quantity { Uo, R1, R2, Id, U1, U2 };
inline constexpr int kQuantityCount = 6;

inline constexpr std::array<EditBox CalcPage::*, kQuantityCount> kValueEdits{
    &CalcPage::edUo, &CalcPage::edR1, &CalcPage::edR2,
    &CalcPage::edId, &CalcPage::edU1, &CalcPage::edU2};
inline constexpr std::array<UnitLabel CalcPage::*, kQuantityCount> kUnitLabels{
    &CalcPage::lblUou,  &CalcPage::lblR1u,  &CalcPage::lblR2u,
    &CalcPage::lblIdcu, &CalcPage::lblU1cu, &CalcPage::lblU2cu};
// stIdUp, stIdDn, stU1Up, stU1Dn, stU2Up, stU2Dn
inline constexpr std::array<std::string CalcPage::*, 6> kLimitTexts{
    &CalcPage::stIdUp, &CalcPage::stIdDn, &CalcPage::stU1Up,
    &CalcPage::stU1Dn, &CalcPage::stU2Up, &CalcPage::stU2Dn};

// The three tolerance up-downs, numbered as their tags: 1 Uo, 2 R1, 3 R2.
enum class TolUpDown { Uo = 1, R1 = 2, R2 = 3 };
inline constexpr std::array<int CalcPage::*, 3> kTolPositions{
    &CalcPage::updUoTol, &CalcPage::updR1Tol, &CalcPage::updR2Tol};
inline constexpr std::array<std::string CalcPage::*, 3> kTolTexts{
    &CalcPage::edUoTol, &CalcPage::edR1Tol, &CalcPage::edR2Tol};

constexpr EditBox& Edit(CalcPage& page, Quantity q) {
    return page.*kValueEdits[static_cast<int>(q)];
}
constexpr UnitLabel& Unit(CalcPage& page, Quantity q) {
    return page.*kUnitLabels[static_cast<int>(q)];
}
constexpr const UnitLabel& Unit(const CalcPage& page, Quantity q) {
    return page.*kUnitLabels[static_cast<int>(q)];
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
