// SPDX-License-Identifier: MIT
#pragma once

#include <limits>

namespace karvel {

// Every formula of the divider is evaluated with a 64-bit mantissa and rounded to a double when
// it is stored, so that the last bit of a stored value, which can decide a unit next to a
// threshold or a rounding tie in a shown number, is the same on every build. On x86-64,
// long double is the x87 extended format with exactly that mantissa.
using Wide = long double;
static_assert(std::numeric_limits<Wide>::digits == 64,
              "the divider formulas need a 64-bit mantissa (x86-64 long double)");

constexpr double Narrow(Wide v) {
    return static_cast<double>(v);
}

} // namespace karvel
