// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace karvel {

// A range index picks the decimal prefix of a shown value. For voltages, currents and powers
// 0 is kilo, 1 the base unit, 2 milli and 3 micro; for resistances 0 is mega, 1 kilo, 2 the
// ohm itself and 3 milli.
inline constexpr int kRangeCount = 4;
inline constexpr int kRangeKilo = 0;
inline constexpr int kRangeBase = 1;
inline constexpr int kRangeMilli = 2;
inline constexpr int kRangeMicro = 3;
inline constexpr int kResRangeMega = 0;
inline constexpr int kResRangeKilo = 1;
inline constexpr int kResRangeOhm = 2;
inline constexpr int kResRangeMilli = 3;

// Multiplier from base units to the display unit of a range (the selection page and the report
// multiply by it). Kept apart from UnitDivisor on purpose: x * 1000 and x / 0.001 can differ in
// the last bit, and each user performs its own operation.
inline constexpr std::array<double, kRangeCount> UnitScale{0.001, 1, 1000, 1000000};
// Size of one display unit in base units, for voltages and currents (the calculation page
// divides by it to show a value and multiplies a typed number by it).
inline constexpr std::array<double, kRangeCount> UnitDivisor{1000, 1, 0.001, 0.000001};
// The same for resistances.
inline constexpr std::array<double, kRangeCount> ResDivisor{1000000, 1000, 1, 0.001};

inline constexpr std::array<std::string_view, kRangeCount> VoltUnits{"кВ", "В", "мВ", "мкВ"};
inline constexpr std::array<std::string_view, kRangeCount> CurrUnits{"кА", "А", "мА", "мкА"};
inline constexpr std::array<std::string_view, kRangeCount> PowerUnits{"кВт", "Вт", "мВт", "мкВт"};
inline constexpr std::array<std::string_view, kRangeCount> ResUnits{"МОм", "кОм", "Ом", "мОм"};

// Tolerances in per cent. The up-downs of the calculation page index it as [5 - position], so
// that stepping up raises the tolerance; the selection page's track bar indexes it directly.
inline constexpr int kTolCount = 6;
inline constexpr std::array<double, kTolCount> TolValues{20, 10, 5, 2, 1, 0.5};

// The tolerance in per cent of a calculation-page up-down position 0..5.
constexpr double UpDownTolerance(int position) {
    return TolValues[kTolCount - 1 - position];
}

// Range index of a voltage, current or power in base units. Every comparison is strict, so a
// value at a threshold takes the smaller unit (1000 V in volts, 0.5 V in millivolts).
int GetRangeIndex(double x);

// Range index of a resistance in ohms, likewise strict.
int GetResRangeIndex(double x);

} // namespace karvel
