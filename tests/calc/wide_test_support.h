// SPDX-License-Identifier: MIT
// What the tests of the 64-bit arithmetic share: the x87 hardware as the oracle where it
// exists, a digest of results for where it does not, and how many cases a build can afford.
#pragma once

#include "calc/soft_wide.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>

namespace karvel {

// How GoogleTest shows an x87 encoding: {0x3fff, 0x8000000000000000} for 1.
inline void PrintTo(const SoftWide::X87Bits& bits, std::ostream* os) {
    *os << std::hex << "{0x" << bits.signExponent << ", 0x" << bits.mantissa << "}" << std::dec;
}

} // namespace karvel

namespace karvel::test {

// x86-64's long double is the x87 format itself: there the hardware checks every result.
#if defined(__x86_64__) && defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
#define KARVEL_TEST_HAS_X87 1
inline long double ToLongDouble(SoftWide::X87Bits bits) {
    long double x = 0;
    std::memcpy(&x, &bits.mantissa, sizeof bits.mantissa);
    std::memcpy(reinterpret_cast<char*>(&x) + sizeof bits.mantissa, &bits.signExponent,
                sizeof bits.signExponent);
    return x;
}
inline SoftWide::X87Bits ToX87(long double x) {
    SoftWide::X87Bits bits;
    if (std::isnan(x)) {
        return SoftWide(std::numeric_limits<double>::quiet_NaN()).ToX87(); // see CanonicalDouble
    }
    std::memcpy(&bits.mantissa, &x, sizeof bits.mantissa);
    std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&x) + sizeof bits.mantissa,
                sizeof bits.signExponent);
    return bits;
}
#endif

// A double's bits, every NaN as one: a NaN's sign and payload follow its operands on x87 and
// mean nothing to the calculation, which refuses any value that is not finite.
inline std::uint64_t CanonicalDouble(double x) {
    return std::isnan(x) ? 0x7FF8000000000000 : std::bit_cast<std::uint64_t>(x);
}

// The four operations by name, for tables and loops; None leaves the first operand as it is.
enum class Op { Add, Sub, Mul, Div, None };

// One operation in either arithmetic, SoftWide or the x87 long double.
template <class Number> Number Apply(Op op, const Number& a, const Number& b) {
    switch (op) {
    case Op::Add:
        return a + b;
    case Op::Sub:
        return a - b;
    case Op::Mul:
        return a * b;
    case Op::Div:
        return a / b;
    case Op::None:
        break;
    }
    return a;
}

// FNV-1a over the results in order: two runs that agree on every bit agree on it.
class Digest {
public:
    void Add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            value_ = (value_ ^ ((v >> (8 * i)) & 0xFF)) * 0x100000001B3;
        }
    }
    void Add(SoftWide::X87Bits bits) {
        Add(bits.mantissa);
        Add(std::uint64_t{bits.signExponent});
    }
    void Add(double x) { Add(CanonicalDouble(x)); }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0xCBF29CE484222325;
};

// How many of a long test's checkpoints a build runs. An unoptimised build (the sanitizer
// preset's) runs Boost some fifty times slower; it looks for memory errors and undefined
// behaviour, which the first few per cent of the cases reach as well as all of them, and stops
// at the first checkpoint. A build run under emulation (the arm64 preset's, some fifteen times
// slower than native) stops at the second. The native optimised builds run every case.
#if !defined(__OPTIMIZE__)
inline constexpr int kCheckpointsToRun = 1;
#elif defined(KARVEL_TEST_EMULATED)
inline constexpr int kCheckpointsToRun = 2;
#else
inline constexpr int kCheckpointsToRun = 3;
#endif

} // namespace karvel::test
