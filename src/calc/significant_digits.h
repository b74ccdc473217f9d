// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

namespace karvel {

// Every number text starts from the value's first 18 significant digits, correctly rounded
// from its exact binary value.
inline constexpr int kSignificantDigits = 18;

// |x| = d[0].d[1]...d[17] x 10^exp10, as characters '0'..'9'. Zero gives eighteen '0' and
// exp10 0.
struct SignificantDigits {
    std::array<char, kSignificantDigits> d{};
    int exp10 = 0;
    bool negative = false;
};

// The digits of a finite x.
SignificantDigits TakeDigits(double x);

struct NumberPattern;
struct NumberSeparators;

// The number writers of number_pattern.h, from digits already taken: the fixed layout, and
// the exponent form used from 1e18 up.
std::string FormatDigitsFixed(const SignificantDigits& digits, const NumberPattern& pattern,
                              const NumberSeparators& seps);
std::string FormatDigitsExponent(const SignificantDigits& digits, const NumberPattern& pattern,
                                 const NumberSeparators& seps);

} // namespace karvel
