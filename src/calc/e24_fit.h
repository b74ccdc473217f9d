// SPDX-License-Identifier: MIT
#pragma once

#include "number_separators.h"

#include <array>
#include <string>
#include <string_view>

namespace karvel {

// The E24 series of preferred numbers (IEC 60063), one decade, ascending.
inline constexpr int kE24Count = 24;
inline constexpr std::array<double, kE24Count> E24Values{1.0, 1.1, 1.2, 1.3, 1.5, 1.6, 1.8, 2.0,
                                                         2.2, 2.4, 2.7, 3.0, 3.3, 3.6, 3.9, 4.3,
                                                         4.7, 5.1, 5.6, 6.2, 6.8, 7.5, 8.2, 9.1};

// Decades of the supply on the selection page, by range index 0..6: the menu caption, the
// multiplier from the E24 mantissa to volts and the one to the number shown.
inline constexpr int kUoRangeCount = 7;
inline constexpr std::array<std::string_view, kUoRangeCount> UoRangeNames{
    "[1.0-9.1] мВ", "[10-91] мВ",  "[100-910] мВ", "[1.0-9.1] В",
    "[10-91] В",    "[100-910] В", "[1.0-9.1] кВ"};
inline constexpr std::array<double, kUoRangeCount> UoRangeToVolts{0.001, 0.01, 0.1, 1,
                                                                  10,    100,  1000};
inline constexpr std::array<double, kUoRangeCount> UoRangeToDisplay{1, 10, 100, 1, 10, 100, 1};

// Decades of a resistor, by range index 0..7.
inline constexpr int kResRangeCount = 8;
inline constexpr std::array<std::string_view, kResRangeCount> ResRangeNames{
    "[0.10-0.91] Ом", "[1.0-9.1] Ом", "[10-91] Ом",    "[100-910] Ом",
    "[1.0-9.1] кОм",  "[10-91] кОм",  "[100-910] кОм", "[1.0-9.1] МОм"};
inline constexpr std::array<double, kResRangeCount> ResRangeToOhms{0.1,  1,     10,     100,
                                                                   1000, 10000, 100000, 1000000};
inline constexpr std::array<double, kResRangeCount> ResRangeToDisplay{0.1, 1,  10,  100,
                                                                      1,   10, 100, 1};

// The unit caption beside the chosen supply and resistors; it follows the range alone.
std::string_view UoRangeUnits(int range);
std::string_view ResRangeUnits(int range);

// A selection: E24 positions 0..23, range indexes and the tolerance track bar's position 0..5
// (position 0 is 20 %).
struct FitSelection {
    int UoPos = 0;
    int UoRange = 0;
    int R1Pos = 0;
    int R1Range = 0;
    int R2Pos = 0;
    int R2Range = 0;
    int TolPos = 0;
};

// The 24 texts of the selection page, named after the controls that show them.
struct FitTexts {
    std::string edUoFit, edR1Fit, edR2Fit;
    std::string edU1Fit, edU2Fit, edIFit;
    std::string lblU1FitUnits, lblU2FitUnits, lblIFitUnits;
    std::string edU1MinValue, edU2MinValue, edU1MaxValue, edU2MaxValue;
    std::string edIMaxValue, edIMinValue;
    std::string lblU1FitLimUnits, lblU2FitLimUnits, lblIFitLimUnits;
    std::string edlPdValue, edlP1Value, edlP2Value;
    std::string lblPUnits, lblP1Units, lblP2Units;
    bool operator==(const FitTexts&) const = default;
};

// The number shown for a chosen value: the mantissa times the display multiplier, "0.0#".
std::string UoFitText(int position, int range, const NumberSeparators& seps);
std::string ResFitText(int position, int range, const NumberSeparators& seps);
// The tolerance of the selection in per cent, "0.#" (20, 10, 5, 2, 1, 0.5).
std::string TolFitText(int position, const NumberSeparators& seps);

// Computes the selection page. Nominals Id = Uo / (R1 + R2), U1 = Uo*R1 / (R1 + R2),
// U2 = Uo*R2 / (R1 + R2) with units picked by ranging; limits from the resistors at
// R(1 -/+ T) with Uo fixed, each in the unit of its nominal: U1max and U2min share the corner
// R1 high, R2 low, and U1min and U2max the opposite one; Id is largest with both resistors low.
// Powers Pd = Uo*Id, P1 = U1*Id, P2 = U2*Id. Unlike the divider solver, every product, sum,
// quotient and scaled number here is a plain double, formed in the order the formulas are
// written (each product before its division by the sum): the page's rules are stated in doubles,
// and a 64-bit mantissa would move the last bit of some 54,000 selections' texts.
FitTexts CalcFit(const FitSelection& selection, const NumberSeparators& seps);

} // namespace karvel
