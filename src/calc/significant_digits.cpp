// SPDX-License-Identifier: MIT
#include "significant_digits.h"

#include <charconv>
#include <cmath>

namespace karvel {

// std::to_chars in scientific form with kSignificantDigits - 1 digits after the point gives the 18
// significant digits correctly rounded from the exact binary value.
SignificantDigits TakeDigits(double x) {
    SignificantDigits result;
    result.negative = std::signbit(x);
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), std::fabs(x),
                                    std::chars_format::scientific, kSignificantDigits - 1)
                          .ptr;
    // text reads "d.ddddddddddddddddde+XX" (two or three exponent digits)
    result.d[0] = text[0];
    for (int i = 1; i < kSignificantDigits; ++i) {
        // text[1] holds the point, so significant digit i (i >= 1) sits one place further on, at
        // text[i + 1].
        result.d[i] = text[i + 1];
    }
    // Eighteen digits, the point and "e" come first, so the exponent's sign sits at index 20:
    // "1.50000000000000000e+00" has '+' there.
    const char* e = text.data() + kSignificantDigits + 2;
    const bool negativeExponent = *e++ == '-';
    int exponent = 0;
    for (; e != end; ++e) {
        exponent = exponent * 10 + (*e - '0');
    }
    result.exp10 = negativeExponent ? -exponent : exponent;
    return result;
}

} // namespace karvel
