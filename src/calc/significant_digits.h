// SPDX-License-Identifier: MIT
#pragma once

#include <array>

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

} // namespace karvel
