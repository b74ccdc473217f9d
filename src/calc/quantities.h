// SPDX-License-Identifier: MIT
#pragma once

#include "units.h"

#include <cmath>
#include <string_view>

namespace karvel {

// The six quantities of the divider in base units: volts, ohms and amperes.
struct Quantities {
    double Uo = 0;
    double R1 = 0;
    double R2 = 0;
    double Id = 0;
    double U1 = 0;
    double U2 = 0;
    bool operator==(const Quantities&) const = default;
};

// The six quantities by name, in the order the page, the solver's arrays and the state list
// them.
enum class Quantity { Uo, R1, R2, Id, U1, U2 };
inline constexpr int kQuantityCount = 6;

// A quantity's place in an array indexed by quantity: Index(Quantity::Id) -> 3.
constexpr int Index(Quantity q) {
    return static_cast<int>(q);
}

// Whether a table of rows that each name a `quantity` lists them in the order of Quantity, so
// that it can be indexed by Index(q). For a static_assert beside such a table.
template <typename Table> constexpr bool InQuantityOrder(const Table& rows) {
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (Index(rows[i].quantity) != i) {
            return false;
        }
    }
    return static_cast<int>(rows.size()) == kQuantityCount;
}

// Whether a quantity is one of the two resistances, whose ranges are those of the ohm:
// IsResistance(Quantity::R2) -> true, IsResistance(Quantity::U2) -> false.
constexpr bool IsResistance(Quantity q) {
    return q == Quantity::R1 || q == Quantity::R2;
}

// Whether a number can stand for a quantity of the divider: finite and above zero.
// Positive(5e-324) -> true; Positive(0), Positive(-1), Positive(INFINITY), Positive(NAN) -> false.
inline bool Positive(double v) {
    return std::isfinite(v) && v > 0;
}

// The size of one display unit of a quantity's range in base units:
// Divisor(Quantity::U1, kRangeMilli) -> 0.001, Divisor(Quantity::R1, kResRangeKilo) -> 1000.
constexpr double Divisor(Quantity q, int range) {
    return IsResistance(q) ? ResDivisor[range] : UnitDivisor[range];
}

// The unit name of a range index for a quantity: UnitText(Quantity::Id, 2) -> "мА",
// UnitText(Quantity::R2, 0) -> "МОм". The range must lie in 0..kRangeCount-1.
constexpr std::string_view UnitText(Quantity q, int range) {
    switch (q) {
    case Quantity::R1:
    case Quantity::R2:
        return ResUnits[range];
    case Quantity::Id:
        return CurrUnits[range];
    default:
        return VoltUnits[range];
    }
}

} // namespace karvel
