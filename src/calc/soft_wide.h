// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace karvel {

// The x87 extended format's arithmetic in software, for the machines whose long double is
// something else (arm64: a 113-bit mantissa; MSVC: a plain double). A value is a binary
// floating-point number with a 64-bit mantissa and the exponent range of that format; every
// result of + - * / is the exact result rounded to nearest, ties to even, with gradual
// underflow (subnormals down to 2^-16445) and overflow to infinity past about 1.19e4932. The
// conversion to double rounds the stored 64-bit value once more, to nearest-even and with
// double's own subnormals, exactly as an x87 store to a double does; the conversions from a
// double and from an int are exact. Comparisons are exact; a NaN compares unordered.
//
//   double(SoftWide(1) / 3)                -> 0x1.5555555555555p-2
//   SoftWide(1) + 0x1p-64                  -> 1: a tie, to the even neighbour
//   double(SoftWide(1 + 0x1p-53) + 0x1p-70) -> 1.0: the sum keeps 1 + 2^-53, which is a tie for
//                                             the double (one rounding of the exact sum would
//                                             give 1 + 2^-52)
//   double(SoftWide(0x1p-1074) * 1.5)      -> 0x1p-1073: 1.5 * 2^-1074 is held exactly, then
//                                             ties to the even subnormal double
//   FromX87({0x0000, 1}) * 0.5             -> +0: half the smallest subnormal ties to zero
//   FromX87({0x7FFE, ~0ull}) * 2           -> inf
//
// Failure cases, as on x87 with its exceptions masked, none of them signalled: a division by
// zero gives an infinity, 0/0, inf - inf and 0 * inf give a NaN. Every NaN is x87's default
// NaN, the negative quiet one its invalid operations give (0xFFF8000000000000 as a double);
// unlike x87, an operation on a NaN does not pass that NaN's own sign and payload on. The
// calculation never meets such a NaN: its inputs are finite and its NaNs come from invalid
// operations.
//
// Boost.Multiprecision does the arithmetic, though not with its own 64-bit type, which has no
// subnormals (an underflowing result becomes zero) and, in Boost 1.74, rounds a difference
// wrong when the operands' exponents lie exactly 65 apart and the larger mantissa is odd.
// Each operation runs at 192 bits instead, where its result is exact or too close to the exact
// one to lie across a boundary of the 64-bit grid, and Boost's own rounding step then rounds
// that once to the bits the x87 format keeps at its exponent (soft_wide.cpp).
class SoftWide {
public:
    // The x87 80-bit encoding: sign and biased exponent in 16 bits, the mantissa with its
    // explicit integer bit in 64. FromX87 reads every encoding an x87 operation can produce
    // (zeros, subnormals, normals, infinities, NaNs); ToX87 gives the one x87 gives for the
    // same value, every NaN as the default NaN {0xFFFF, 0xC000000000000000}.
    //   FromX87({0x3FFF, 0x8000000000000000}) == SoftWide(1)
    //   SoftWide(-2).ToX87()                  -> {0xC000, 0x8000000000000000}
    struct X87Bits {
        std::uint16_t signExponent = 0;
        std::uint64_t mantissa = 0;
        friend bool operator==(const X87Bits&, const X87Bits&) = default;
    };

    SoftWide() = default; // +0
    SoftWide(double v);   // NOLINT(google-explicit-constructor): mixes with doubles, as
    SoftWide(int v);      // NOLINT(google-explicit-constructor)  long double does

    explicit operator double() const;

    static SoftWide FromX87(X87Bits bits);
    X87Bits ToX87() const { return bits_; }

    friend SoftWide operator+(const SoftWide& a, const SoftWide& b);
    friend SoftWide operator-(const SoftWide& a, const SoftWide& b);
    friend SoftWide operator*(const SoftWide& a, const SoftWide& b);
    friend SoftWide operator/(const SoftWide& a, const SoftWide& b);
    friend SoftWide operator-(const SoftWide& a);

    friend bool operator==(const SoftWide& a, const SoftWide& b);
    friend bool operator<(const SoftWide& a, const SoftWide& b);
    friend bool operator!=(const SoftWide& a, const SoftWide& b) { return !(a == b); }
    friend bool operator>(const SoftWide& a, const SoftWide& b) { return b < a; }
    friend bool operator<=(const SoftWide& a, const SoftWide& b) { return a < b || a == b; }
    friend bool operator>=(const SoftWide& a, const SoftWide& b) { return b < a || a == b; }

private:
    explicit SoftWide(X87Bits bits) : bits_(bits) {}

    X87Bits bits_; // always the encoding x87 would hold; NaNs as the default one
};

} // namespace karvel
