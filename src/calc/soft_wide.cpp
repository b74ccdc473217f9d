// SPDX-License-Identifier: MIT
#include "soft_wide.h"

#include <algorithm>
#include <bit>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>
#include <limits>

namespace karvel {
namespace {

namespace mp = boost::multiprecision;
using Bits = SoftWide::X87Bits;

// 192 bits hold the exact product of two 64-bit mantissas and the exact sum of two values up
// to 127 binary orders apart; the exponent range holds every result of two x87 values (whose
// leading bits lie within 2^-16445..2^16383). No expression templates: one call, one rounding.
using Exact =
    mp::number<mp::cpp_bin_float<192, mp::digit_base_2, void, std::int32_t, -65536, 65536>,
               mp::et_off>;
using Backend = Exact::backend_type;
constexpr int kExactBits = Backend::bit_count;

// The x87 extended format: a normal value's leading bit lies at 2^e, e in -16382..16383;
// below that the last bit stays at 2^-16445 and fewer bits remain (gradual underflow).
constexpr int kMantissaBits = 64;
constexpr int kMinExponent = -16382;
constexpr int kMaxExponent = 16383;
constexpr int kBias = 16383;
constexpr int kMinDoubleExponent = -1022; // a double's smallest normal exponent
constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint16_t kSpecialExponent = 0x7FFF; // infinities and NaNs
constexpr std::uint64_t kIntegerBit = 0x8000000000000000;
constexpr Bits kDefaultNaN{0xFFFF, 0xC000000000000000};

constexpr Bits Infinity(std::uint16_t sign) {
    return {static_cast<std::uint16_t>(sign | kSpecialExponent), kIntegerBit};
}

bool IsNaN(Bits x) {
    return (x.signExponent & kSpecialExponent) == kSpecialExponent &&
           (x.mantissa & ~kIntegerBit) != 0;
}

Exact ToExact(Bits x) {
    const int biased = x.signExponent & kSpecialExponent;
    Exact v; // +0
    if (biased == kSpecialExponent) {
        v = IsNaN(x) ? std::numeric_limits<Exact>::quiet_NaN()
                     : std::numeric_limits<Exact>::infinity();
    } else if (x.mantissa != 0) {
        // The mantissa is an integer whose last bit is worth 2^(E - 16383 - 63), where the
        // exponent field E of a subnormal (0) counts as 1; Boost keeps it with the leading bit
        // first and that bit's exponent.
        const int shift = std::countl_zero(x.mantissa);
        auto& b = v.backend();
        b.bits() = static_cast<unsigned long long>(x.mantissa << shift);
        mp::backends::eval_left_shift(b.bits(), kExactBits - kMantissaBits);
        b.exponent() = std::max(biased, 1) - kBias - shift;
    }
    if ((x.signExponent & kSignBit) != 0) {
        v.backend().negate(); // a zero's sign too
    }
    return v;
}

// The encoding of a finite, non-zero value already on the x87 grid.
Bits Encode(const Backend& b) {
    auto top = b.bits();
    mp::backends::eval_right_shift(top, kExactBits - kMantissaBits);
    unsigned long long mantissa = 0;
    mp::backends::eval_convert_to(&mantissa, top);
    const std::uint16_t sign = b.sign() ? kSignBit : 0;
    const int e = b.exponent();
    if (e >= kMinExponent) {
        return {static_cast<std::uint16_t>(sign | (e + kBias)), mantissa};
    }
    return {sign, mantissa >> (kMinExponent - e)}; // a subnormal: the bits shifted out are 0
}

// Rounds a result of two x87 values to the x87 format. Why a 192-bit result is good enough to
// round once more: where it is inexact, it lies on the same side of every boundary of the
// 64-bit grid (a point halfway between two neighbours of that grid) as the exact result.
//   + and -: exact up to 127 orders apart. Further apart, the larger operand is itself on the
//     grid and the smaller is below 2^-127 of it, while the nearest boundary lies 2^-65 of it
//     away (no closer in the subnormal range, where the operands cannot lie that far apart).
//   *: the product of two 64-bit mantissas has at most 128 bits: exact.
//   /: a/b with 64-bit mantissas differs from any 65-bit boundary m by |a - m*b| / b, which,
//     when not zero, is at least 2^-129 of the quotient; the 192-bit rounding moves it by at
//     most 2^-192 of it.
// (At 128 bits the sum of the largest value and just under half its last unit already ties
// there and then overflows.)
Bits Round(Exact v) {
    auto& b = v.backend();
    const std::uint16_t sign = b.sign() ? kSignBit : 0;
    switch (b.exponent()) {
    case Backend::exponent_nan:
        return kDefaultNaN;
    case Backend::exponent_infinity:
        return Infinity(sign);
    case Backend::exponent_zero:
        return {sign, 0};
    default:
        break;
    }
    const int e = b.exponent();
    const int keep = e >= kMinExponent ? kMantissaBits : kMantissaBits - (kMinExponent - e);
    if (keep < 0) {
        return {sign, 0}; // below half the smallest subnormal: a zero of the same sign
    }
    // Boost's own rounding step, the one each of its operations ends with: it keeps the
    // leading `keep` bits (none at all for a value just above half the smallest subnormal),
    // rounds to nearest-even with every lower bit as sticky information and renormalises.
    auto bits = b.bits();
    mp::backends::copy_and_round(b, bits, keep);
    if (b.exponent() == Backend::exponent_zero) {
        return {sign, 0};
    }
    if (b.exponent() > kMaxExponent) {
        return Infinity(sign);
    }
    return Encode(b);
}

} // namespace

SoftWide::SoftWide(double v)
    : bits_{static_cast<std::uint16_t>(std::signbit(v) ? kSignBit : 0), 0} {
    if (std::isnan(v)) {
        bits_ = kDefaultNaN;
    } else if (std::isinf(v)) {
        bits_ = Infinity(bits_.signExponent);
    } else if (v != 0) {
        // v = fraction * 2^e with fraction in [0.5, 1), whose 53 bits lead the 64.
        int e = 0;
        const double fraction = std::frexp(std::fabs(v), &e);
        bits_.signExponent |= static_cast<std::uint16_t>(e - 1 + kBias);
        bits_.mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, kMantissaBits));
    }
}

SoftWide::SoftWide(int v) : SoftWide(static_cast<double>(v)) {}

SoftWide::operator double() const {
    if (IsNaN(bits_)) {
        // x87's default NaN stored as a double.
        return std::copysign(std::numeric_limits<double>::quiet_NaN(), -1.0);
    }
    const int biased = bits_.signExponent & kSpecialExponent;
    const int e = biased - kBias;
    if (biased != 0 && biased != kSpecialExponent && e >= kMinDoubleExponent) {
        // A normal double or an overflow: the conversion of the 64-bit mantissa, an integer,
        // to double is the one rounding (IEEE's, to nearest-even), and the scaling that
        // follows is exact or overflows to the infinity of the sign.
        const double magnitude =
            std::ldexp(static_cast<double>(bits_.mantissa), e - (kMantissaBits - 1));
        return (bits_.signExponent & kSignBit) != 0 ? -magnitude : magnitude;
    }
    // Zeros, infinities, and what becomes a subnormal double or zero: Boost rounds the bits
    // straight to those the double keeps at this exponent, to nearest-even.
    return static_cast<double>(ToExact(bits_));
}

SoftWide SoftWide::FromX87(X87Bits bits) {
    return SoftWide(Round(ToExact(bits))); // exact: only NaNs change, to the default one
}

SoftWide operator+(const SoftWide& a, const SoftWide& b) {
    return SoftWide(Round(ToExact(a.bits_) + ToExact(b.bits_)));
}

SoftWide operator-(const SoftWide& a, const SoftWide& b) {
    return SoftWide(Round(ToExact(a.bits_) - ToExact(b.bits_)));
}

SoftWide operator*(const SoftWide& a, const SoftWide& b) {
    return SoftWide(Round(ToExact(a.bits_) * ToExact(b.bits_)));
}

SoftWide operator/(const SoftWide& a, const SoftWide& b) {
    return SoftWide(Round(ToExact(a.bits_) / ToExact(b.bits_)));
}

SoftWide operator-(const SoftWide& a) {
    if (IsNaN(a.bits_)) {
        return a;
    }
    return SoftWide(
        Bits{static_cast<std::uint16_t>(a.bits_.signExponent ^ kSignBit), a.bits_.mantissa});
}

bool operator==(const SoftWide& a, const SoftWide& b) {
    return ToExact(a.bits_) == ToExact(b.bits_);
}

bool operator<(const SoftWide& a, const SoftWide& b) {
    return ToExact(a.bits_) < ToExact(b.bits_);
}

} // namespace karvel
