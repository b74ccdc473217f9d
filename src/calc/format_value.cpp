// SPDX-License-Identifier: MIT
#include "format_value.h"

#include "number_pattern.h"
#include "significant_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace karvel {
namespace {

// Exactly whether x <= 10^-(k - 0.5) for 0 < x < 1 and k >= 1, that is whether
// x^2 * 10^(2k-1) <= 1. With x = m * 2^e (m a 53-bit integer), that is m^2 * 10^(2k-1) <= 2^-2e.
// The left side is odd in its factor 5^(2k-1), so it is never a power of two and the test
// reduces to comparing bit lengths. Big-integer work of a few thousand bits; it only runs for
// the rare doubles whose logarithm lies next to a boundary.
bool AtMostHalfDecade(double x, int k) {
    int e = 0;
    const double fraction = std::frexp(x, &e); // x = fraction * 2^e, fraction in [0.5, 1)
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int twiceNegExp = -2 * (e - 53); // the power of two on the right side

    // Little-endian 32-bit limbs of m^2, then times ten, 2k-1 times (in steps of 10^9).
    const std::array<std::uint32_t, 2> half{static_cast<std::uint32_t>(m),
                                            static_cast<std::uint32_t>(m >> 32)};
    std::vector<std::uint32_t> limbs(4, 0);
    for (std::size_t i = 0; i < 2; ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < 2; ++j) {
            const std::uint64_t cur =
                limbs[i + j] + static_cast<std::uint64_t>(half[i]) * half[j] + carry;
            limbs[i + j] = static_cast<std::uint32_t>(cur);
            carry = cur >> 32;
        }
        limbs[i + 2] = static_cast<std::uint32_t>(carry);
    }
    auto multiply = [&limbs](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs) {
            const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            limbs.push_back(static_cast<std::uint32_t>(carry));
        }
    };
    for (int tens = 2 * k - 1; tens > 0; tens -= 9) {
        std::uint32_t factor = 1;
        for (int i = 0; i < std::min(tens, 9); ++i) {
            factor *= 10;
        }
        multiply(factor);
    }
    while (limbs.size() > 1 && limbs.back() == 0) {
        limbs.pop_back();
    }
    const int bitLength = static_cast<int>(limbs.size() - 1) * 32 + std::bit_width(limbs.back());
    return bitLength <= twiceNegExp;
}

// The first 18 digits of sqrt(10) = 3.16227766016837933199...; 10^-(k-0.5) lies 0.2 units of
// the last of them above this grid point, times 10^-k.
constexpr std::string_view kSqrt10Digits = "316227766016837933";

// n for x < 0.5 from its digits: with x = m * 10^E (1 <= m < 10), |log10 x| + 0.5 lies in
// (-E, -E + 0.5] when m < sqrt(10) and in (-E - 0.5, -E) above it, so n = -E, or -E - 1 for a
// mantissa above sqrt(10). Rounded to 18 digits the mantissa still compares right, except when
// it lands on the grid point next to sqrt(10): then the exact test settles it.
int HashDecimals(double x, const SignificantDigits& s) {
    const std::string_view mantissa(s.d.data(), s.d.size());
    const int n = -s.exp10;
    if (mantissa == kSqrt10Digits) {
        return AtMostHalfDecade(x, n) ? n : n - 1;
    }
    return mantissa < kSqrt10Digits ? n : n - 1;
}

// Two decimals round a mantissa from 1.795 up to 1.8, and "1.8E+308" lies past the largest
// double: the text would no longer read back. Such values are written with 17 significant
// digits, which always name a double exactly.
bool TwoDecimalsOverflow(const SignificantDigits& s) {
    return s.exp10 == 308 && std::string_view(s.d.data(), 4) >= "1795";
}
constexpr NumberPattern kPatternExactDouble = ParseNumberPattern("0.0###############");

} // namespace

int ValueHashDecimals(double x) {
    return HashDecimals(x, TakeDigits(x));
}

std::string FormatValue(double x, const NumberSeparators& seps) {
    if (!std::isfinite(x)) {
        return FormatNumber(x, kPatternValue, seps);
    }
    const SignificantDigits digits = TakeDigits(x);
    if (TwoDecimalsOverflow(digits)) {
        return FormatDigitsExponent(digits, kPatternExactDouble, seps);
    }
    if (x >= 0.5 || !(x > 0)) {
        return std::fabs(x) >= kExponentFormFrom ? FormatDigitsExponent(digits, kPatternValue, seps)
                                                 : FormatDigitsFixed(digits, kPatternValue, seps);
    }
    const int n = HashDecimals(x, digits);
    if (n > kMaxHashDecimals) {
        return FormatDigitsExponent(digits, kPatternValue, seps);
    }
    NumberPattern pattern;
    pattern.minIntegerDigits = 1;
    pattern.minDecimals = 1;
    pattern.maxDecimals = n + 1;
    return FormatDigitsFixed(digits, pattern, seps);
}

} // namespace karvel
