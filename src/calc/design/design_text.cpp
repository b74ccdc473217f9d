// SPDX-License-Identifier: MIT
#include "design_text.h"

#include "calc/number_pattern.h"
#include "calc/significant_digits.h"
#include "calc/units.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace karvel {
namespace {

// The power of ten of unit 0 (kilo, or mega for resistances); each further unit is 10^3 less.
int TopExponent(DesignUnitKind kind) {
    return kind == DesignUnitKind::Resistance ? 6 : 3;
}

NumberPattern Fixed(int decimals) {
    NumberPattern p;
    p.minIntegerDigits = 1;
    p.minDecimals = decimals;
    p.maxDecimals = decimals;
    return p;
}

// Whether rounding to `digits` significant digits carries into a new leading digit (9.996 to
// three digits is 10.0).
bool Carries(const SignificantDigits& s, int digits) {
    if (digits >= kSignificantDigits) {
        return false;
    }
    for (int i = 0; i < digits; ++i) {
        if (s.d[i] != '9') {
            return false;
        }
    }
    return s.d[digits] >= '5';
}

// The units of currents and powers shown on the designer's page: the calculation page's, then
// nano, which only the designer shows.
constexpr std::array<std::string_view, kRangeCount + 1> kShownCurrUnits{"кА", "А", "мА", "мкА",
                                                                        "нА"};
constexpr std::array<std::string_view, kRangeCount + 1> kShownPowerUnits{"кВт", "Вт", "мВт", "мкВт",
                                                                         "нВт"};
static_assert(kShownCurrUnits[kRangeCount - 1] == CurrUnits[kRangeCount - 1] &&
              kShownPowerUnits[kRangeCount - 1] == PowerUnits[kRangeCount - 1]);
constexpr double kNano = 1e-9;

int FloorToThree(int e) {
    return (e >= 0 ? e / 3 : (e - 2) / 3) * 3;
}

// The significant digits of the shortest text that reads back to x: 4700 -> 2, 1234.5 -> 5.
int ShortestDigits(double x) {
    std::array<char, 40> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                   std::chars_format::scientific)
                         .ptr;
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::string_view mantissa = text.substr(0, text.find('e'));
    return static_cast<int>(std::count_if(mantissa.begin(), mantissa.end(),
                                          [](char c) { return c >= '0' && c <= '9'; }));
}

} // namespace

std::span<const std::string_view> DesignUnitTexts(DesignUnitKind kind) {
    switch (kind) {
    case DesignUnitKind::Voltage:
        return VoltUnits;
    case DesignUnitKind::Current:
        return CurrUnits;
    case DesignUnitKind::Power:
        return PowerUnits;
    case DesignUnitKind::Resistance:
        break;
    }
    return ResUnits;
}

int DesignShownUnitCount(DesignUnitKind kind) {
    const bool nano = kind == DesignUnitKind::Current || kind == DesignUnitKind::Power;
    return kRangeCount + (nano ? 1 : 0);
}

std::string_view DesignUnitText(DesignUnitKind kind, int unit) {
    const auto at = static_cast<std::size_t>(unit);
    switch (kind) {
    case DesignUnitKind::Current:
        return kShownCurrUnits[at];
    case DesignUnitKind::Power:
        return kShownPowerUnits[at];
    case DesignUnitKind::Voltage:
    case DesignUnitKind::Resistance:
        break;
    }
    return DesignUnitTexts(kind)[at];
}

int DesignUnitExponent(DesignUnitKind kind, int unit) {
    return TopExponent(kind) - 3 * unit;
}

double DesignUnitSize(DesignUnitKind kind, int unit) {
    if (unit >= kRangeCount) {
        return kNano;
    }
    return kind == DesignUnitKind::Resistance ? ResDivisor[unit] : UnitDivisor[unit];
}

std::string NumberInUnit(double x, DesignUnitKind kind, int unit, int decimals,
                         const NumberSeparators& seps) {
    // Shifting the decimal exponent of the exact digits divides by the unit without rounding.
    SignificantDigits s = TakeDigits(x);
    if (s.d[0] != '0') {
        s.exp10 -= DesignUnitExponent(kind, unit);
    }
    return FormatDigitsFixed(s, Fixed(decimals), seps);
}

ScaledNumber ScaleNumber(double x, DesignUnitKind kind, int digits, const NumberSeparators& seps) {
    const SignificantDigits s = TakeDigits(x);
    const int e = s.exp10 + (Carries(s, digits) ? 1 : 0);
    const int top = TopExponent(kind);
    const int group = std::clamp(FloorToThree(e), top - 3 * (DesignShownUnitCount(kind) - 1), top);
    ScaledNumber out;
    out.unit = (top - group) / 3;
    out.decimals = std::max(0, digits - 1 - (e - group));
    out.number = NumberInUnit(x, kind, out.unit, out.decimals, seps);
    return out;
}

std::string QuantityText(double x, DesignUnitKind kind, int digits, const NumberSeparators& seps) {
    const ScaledNumber n = ScaleNumber(x, kind, digits, seps);
    return n.number + " " + std::string(DesignUnitText(kind, n.unit));
}

std::string LegText(const Leg& leg, Series series, const NumberSeparators& seps) {
    // A series value has no more digits than its series; a given or listed value may have more
    // (1234.5 Ohm), and rounding it would show another part than the one chosen.
    const auto part = [&](double r) {
        const int digits = std::max(SeriesDigits(series), ShortestDigits(r));
        return QuantityText(r, DesignUnitKind::Resistance, digits, seps);
    };
    std::string text = part(leg.parts[0]);
    if (leg.kind != LegKind::Single) {
        text += leg.kind == LegKind::Series ? " + " : " ∥ ";
        text += part(leg.parts[1]);
    }
    return text;
}

std::string ShortestText(double x, int shift, const NumberSeparators& seps) {
    // "d.ddde+XX": the shortest digits that read back to x, and the power of ten of the first.
    std::array<char, 40> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                   std::chars_format::scientific)
                         .ptr;
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t e = text.find('e');
    std::string digits;
    for (const char c : text.substr(0, e)) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
    const int point = exponent - shift + 1; // digits before the separator
    if (point <= 0) {
        return "0" + seps.decimal + std::string(static_cast<std::size_t>(-point), '0') + digits;
    }
    const auto whole = static_cast<std::size_t>(point);
    if (whole >= digits.size()) {
        return digits + std::string(whole - digits.size(), '0');
    }
    return digits.substr(0, whole) + seps.decimal + digits.substr(whole);
}

std::string DataNumber(double x, int shift, const NumberSeparators& seps) {
    if (x == 0) {
        return "0"; // also for -0, which no spreadsheet writes
    }
    return (x < 0 ? "-" : "") + ShortestText(std::abs(x), shift, seps);
}

std::string ErrorText(double error, const NumberSeparators& seps) {
    constexpr int kDecimals = 3;
    const std::string number = FormatNumber(error * 100, Fixed(kDecimals), seps);
    const bool zero = number.find_first_not_of("0-" + seps.decimal) == std::string::npos;
    if (zero) {
        return FormatNumber(0.0, Fixed(kDecimals), seps) + " %";
    }
    return (number.front() == '-' ? "" : "+") + number + " %";
}

} // namespace karvel
