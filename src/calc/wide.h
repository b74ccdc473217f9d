// SPDX-License-Identifier: MIT
#pragma once

// Every formula of the divider is evaluated with a 64-bit mantissa and rounded to a double when
// it is stored, so that the last bit of a stored value, which can decide a unit next to a
// threshold or a rounding tie in a shown number, is the same on every build.
//
// On x86-64, long double is the x87 extended format with exactly that mantissa, and its
// hardware does the work. Elsewhere (arm64's long double has a 113-bit mantissa, MSVC's is a
// plain double), and wherever KARVEL_SOFT_WIDE is defined (the CMake option of that name),
// Wide is SoftWide, the same arithmetic in software, bit for bit.
#if !defined(KARVEL_SOFT_WIDE) && defined(__x86_64__) && defined(__LDBL_MANT_DIG__) &&             \
    __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384 && __LDBL_MIN_EXP__ == -16381
#define KARVEL_WIDE_IS_X87 1
#else
#include "soft_wide.h"
#endif

namespace karvel {

#ifdef KARVEL_WIDE_IS_X87
using Wide = long double;
inline constexpr bool kSoftWide = false;
#else
using Wide = SoftWide;
inline constexpr bool kSoftWide = true;
#endif

// The second rounding, from 64 bits to the double's 53, as an x87 store does it.
inline double Narrow(Wide v) {
    return static_cast<double>(v);
}

} // namespace karvel
