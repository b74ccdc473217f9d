// SPDX-License-Identifier: MIT
#include "number_pattern.h"

#include "significant_digits.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace karvel {
namespace {

// Enough decimals for every fixed layout the program writes; a pattern with more falls back to
// the exponent form.
constexpr int kMaxFixedDecimals = 240;

// Keeps the first `kept` digits, rounding half away from zero on the next one. Returns the kept
// digits as a whole number without leading zeros ("0" for nothing left) and reports whether the
// rounding carried into a new leading digit.
std::string RoundDigits(const SignificantDigits& s, int kept, bool& carried) {
    carried = false;
    if (kept <= 0) {
        return (kept == 0 && s.d[0] >= '5') ? std::string("1") : std::string("0");
    }
    std::string n(s.d.data(), static_cast<std::size_t>(std::min(kept, kSignificantDigits)));
    if (kept < kSignificantDigits && s.d[kept] >= '5') {
        int i = kept - 1;
        for (; i >= 0 && n[i] == '9'; --i) {
            n[i] = '0';
        }
        if (i >= 0) {
            ++n[i];
        } else {
            n.insert(n.begin(), '1');
            carried = true;
        }
    } else if (kept > kSignificantDigits) {
        n.append(static_cast<std::size_t>(kept - kSignificantDigits), '0');
    }
    const std::size_t first = n.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : n.substr(first);
}

void TrimDecimals(std::string& fraction, int minDecimals) {
    while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0') {
        fraction.pop_back();
    }
}

std::string GroupThousands(std::string_view digits, const std::string& separator) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 * separator.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += separator;
        }
        out += digits[i];
    }
    return out;
}

// The text of a number from its parts: the integer digits are padded with zeros to the
// pattern's minimum and grouped where it asks for that. Built without reserving, so that the
// short texts most numbers make stay in the string's own buffer.
std::string Assemble(const NumberPattern& p, const NumberSeparators& seps, bool negative,
                     std::string_view integer, std::string_view fraction,
                     std::string_view exponent) {
    std::string out(p.prefix);
    if (negative) {
        out += '-';
    }
    if (integer.size() < static_cast<std::size_t>(p.minIntegerDigits)) {
        out.append(static_cast<std::size_t>(p.minIntegerDigits) - integer.size(), '0');
    }
    if (p.grouping) {
        out += GroupThousands(integer, seps.thousands);
    } else {
        out += integer;
    }
    if (!fraction.empty()) {
        out += seps.decimal;
        out += fraction;
    }
    out += exponent;
    out += p.suffix;
    return out;
}

std::string NonFinite(double x, const NumberPattern& p) {
    std::string out(p.prefix);
    out += std::isnan(x) ? "NAN" : (x < 0 ? "-INF" : "INF");
    out += p.suffix;
    return out;
}

} // namespace

std::string FormatDigitsExponent(const SignificantDigits& s, const NumberPattern& p,
                                 const NumberSeparators& seps) {
    const bool isZero = s.d[0] == '0';
    bool carried = false;
    std::string mantissa = isZero ? std::string(static_cast<std::size_t>(1 + p.maxDecimals), '0')
                                  : RoundDigits(s, 1 + p.maxDecimals, carried);
    const int exp10 = isZero ? 0 : s.exp10 + (carried ? 1 : 0);
    std::string fraction = mantissa.substr(1, static_cast<std::size_t>(p.maxDecimals));
    TrimDecimals(fraction, p.minDecimals);
    const std::string exponent =
        std::string(exp10 < 0 ? "E-" : "E+") + std::to_string(std::abs(exp10));
    return Assemble(p, seps, s.negative && !isZero, mantissa.substr(0, 1), fraction, exponent);
}

std::string FormatDigitsFixed(const SignificantDigits& s, const NumberPattern& p,
                              const NumberSeparators& seps) {
    if (p.maxDecimals > kMaxFixedDecimals) {
        return FormatDigitsExponent(s, p, seps);
    }
    // The value as a whole number of units of the last allowed decimal: `units` holds its
    // digits, most significant first, with a spare place in front for a carry.
    std::array<char, kSignificantDigits + kMaxFixedDecimals + 2> units; // NOLINT: filled below
    int length = 0;
    const int kept = s.exp10 + 1 + p.maxDecimals;
    if (s.d[0] != '0' && kept >= 0) {
        units[length++] = '0';
        const int take = std::min(kept, kSignificantDigits);
        for (int i = 0; i < take; ++i) {
            units[length++] = s.d[i];
        }
        if (kept < kSignificantDigits && s.d[kept] >= '5') {
            int i = length - 1;
            for (; units[i] == '9'; --i) {
                units[i] = '0';
            }
            ++units[i];
        }
        for (int i = kSignificantDigits; i < kept; ++i) {
            units[length++] = '0';
        }
    }
    int first = 0;
    while (first < length && units[first] == '0') {
        ++first;
    }
    const std::string_view number(units.data() + first, static_cast<std::size_t>(length - first));
    const auto decimals = static_cast<std::size_t>(p.maxDecimals);

    // Split into the integer part and the decimals, the decimals padded with leading zeros.
    const std::string_view integer =
        number.size() > decimals ? number.substr(0, number.size() - decimals) : std::string_view{};
    std::array<char, kMaxFixedDecimals> fraction; // NOLINT: filled below
    const std::size_t inFraction = std::min(number.size(), decimals);
    std::fill_n(fraction.begin(), decimals - inFraction, '0');
    std::copy_n(number.end() - static_cast<std::ptrdiff_t>(inFraction), inFraction,
                fraction.begin() + static_cast<std::ptrdiff_t>(decimals - inFraction));
    std::size_t fractionLength = decimals;
    while (fractionLength > static_cast<std::size_t>(p.minDecimals) &&
           fraction[fractionLength - 1] == '0') {
        --fractionLength;
    }

    return Assemble(p, seps, s.negative && !number.empty(), integer,
                    std::string_view(fraction.data(), fractionLength), {});
}

std::string FormatNumberExponent(double x, const NumberPattern& p, const NumberSeparators& seps) {
    if (!std::isfinite(x)) {
        return NonFinite(x, p);
    }
    return FormatDigitsExponent(TakeDigits(x), p, seps);
}

std::string FormatNumber(double x, const NumberPattern& p, const NumberSeparators& seps) {
    if (!std::isfinite(x)) {
        return NonFinite(x, p);
    }
    const SignificantDigits digits = TakeDigits(x);
    return std::fabs(x) >= kExponentFormFrom ? FormatDigitsExponent(digits, p, seps)
                                             : FormatDigitsFixed(digits, p, seps);
}

} // namespace karvel
