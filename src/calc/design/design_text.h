// SPDX-License-Identifier: MIT
#pragma once

#include "calc/number_separators.h"
#include "design_circuit.h"

#include <span>
#include <string>
#include <string_view>

namespace karvel {

// The texts of the designer's numbers: each value in the unit with a decimal prefix that puts
// its mantissa between 1 and 999, to a set number of significant digits, with the caller's
// decimal separator. The units are those of units.h, by range index: for voltages, currents
// and powers 0 is kilo, 1 the base unit, 2 milli, 3 micro; for resistances 0 is mega, 1 kilo,
// 2 the ohm, 3 milli. Every number reads back through ReadNumber to the value it shows.

enum class DesignUnitKind { Voltage, Current, Power, Resistance };

// The captions of a kind's units by range index, and one of them: DesignUnitText(Resistance,
// 1) = "кОм".
std::span<const std::string_view> DesignUnitTexts(DesignUnitKind kind);
std::string_view DesignUnitText(DesignUnitKind kind, int unit);
// The size of one display unit in base units: DesignUnitSize(Voltage, 2) = 0.001.
double DesignUnitSize(DesignUnitKind kind, int unit);
// Its power of ten: DesignUnitExponent(Voltage, 2) = -3, DesignUnitExponent(Resistance, 0) = 6.
int DesignUnitExponent(DesignUnitKind kind, int unit);

struct ScaledNumber {
    std::string number; // without the unit
    int unit = 0;
    int decimals = 0;
};

// x > 0 (base units) to `digits` significant digits, rounded half away from zero, in the unit
// that puts the rounded mantissa in [1, 1000) where the kind has such a unit (else the nearest
// one: 0.5 uV is "0,5000" uV at four digits). Examples with a comma separator:
//   ScaleNumber(4700, Resistance, 2) -> {"4,7", 1 (кОм), 1}
//   ScaleNumber(470, Resistance, 2) -> {"470", 2 (Ом), 0}
//   ScaleNumber(0.999996, Voltage, 4) -> {"1,000", 1 (В), 3}
//   ScaleNumber(0.0123, Current, 3) -> {"12,3", 2 (мА), 1}
ScaledNumber ScaleNumber(double x, DesignUnitKind kind, int digits, const NumberSeparators& seps);

// x (base units) in a given unit with exactly `decimals` decimals: NumberInUnit(3.2515, Voltage,
// 1, 3) -> "3,252" (comma separator).
std::string NumberInUnit(double x, DesignUnitKind kind, int unit, int decimals,
                         const NumberSeparators& seps);

// A value with its unit, "3,300 В": ScaleNumber's number, a space and the unit's caption.
std::string QuantityText(double x, DesignUnitKind kind, int digits, const NumberSeparators& seps);

// A leg as its parts, each to the series' significant digits: "4,7 кОм", "2,0 кОм + 5,6 кОм",
// "10 кОм ∥ 47 кОм", "4,99 кОм" (E48 and finer).
std::string LegText(const Leg& leg, Series series, const NumberSeparators& seps);

// The shortest number text that reads back to x (x > 0, finite), written without an exponent and
// divided by 10^shift by moving its decimal separator, so that no digit is rounded. For typing a
// value into a field whose unit is 10^shift base units: ShortestText(4700, 3, comma) -> "4,7",
// ShortestText(0.47, -3, comma) -> "470", ShortestText(12.5, 0, comma) -> "12,5",
// ShortestText(0.1, 3, comma) -> "0,0001".
std::string ShortestText(double x, int shift, const NumberSeparators& seps);

// A number as data for a spreadsheet or a script: ShortestText with a minus for a negative x
// and "0" for zero; never an exponent or a group separator, so that every spreadsheet reads it
// in the locale whose decimal separator it carries. A unit is a shift, never a multiplication,
// so no rounding is added: DataNumber(0.00048334474563982763, -3, comma) -> "0,48334474563982763"
// (mA), DataNumber(-6.250794913285601e-5, -2, point) -> "-0.006250794913285601" (per cent).
// x must be finite.
std::string DataNumber(double x, int shift, const NumberSeparators& seps);

// A relative error in per cent with three decimals and its sign: 0.00111607 -> "+0,112 %",
// -0.0005 -> "-0,050 %"; an error that rounds to zero has no sign: "0,000 %".
std::string ErrorText(double error, const NumberSeparators& seps);

} // namespace karvel
