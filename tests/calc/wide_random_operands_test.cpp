// SPDX-License-Identifier: MIT
// SoftWide against the x87 format's arithmetic on millions of random operands. On x86-64 the
// hardware is the oracle for every result; elsewhere digests of the results, taken from that
// hardware, stand in for it.
#include "wide_test_support.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <utility>

namespace karvel {
namespace {

using Bits = SoftWide::X87Bits;
using test::Digest;
using test::Op;

constexpr std::uint64_t kIntegerBit = 0x8000000000000000;

// Random operands, each pair of one kind that stresses one part of the rounding. Only the raw
// output of mt19937_64 is used, which the standard fixes bit for bit, so that every machine
// draws the same operands.
class Operands {
public:
    std::pair<Bits, Bits> Next() {
        switch (Below(8)) {
        case 0: // anywhere, specials included
            return {Anywhere(), Anywhere()};
        case 1: // near one
            return {Value(kBias + Below(129) - 64), Value(kBias + Below(129) - 64)};
        case 2: // apart by 0..199 orders, often by the few where the sticky bits decide
            return Apart();
        case 3: // nearly equal, so that a difference cancels
            return Close();
        case 4: // products and quotients at the underflow threshold
            return AroundExponent(-16382 + Below(140) - 100);
        case 5: // and at the overflow threshold
            return AroundExponent(16383 + Below(4) - 2);
        case 6: // doubles, as the calculation's operands are
            return {Double(), Double()};
        default: // results next to double's subnormal and overflow thresholds
            return {Value(kBias + (Below(2) == 0 ? -1022 - Below(70) : 1023 - Below(2))),
                    Value(kBias + Below(5) - 2)};
        }
    }

private:
    static constexpr int kBias = 16383;

    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    bool Coin() { return (random_() & 1) != 0; }

    // A random value whose leading bit has the given biased exponent; at 0 and below, a
    // subnormal. One mantissa in four is short, so that exact results and ties are common.
    Bits Value(int biased) {
        std::uint64_t m = random_() | kIntegerBit;
        if (Below(4) == 0) {
            m &= ~((std::uint64_t{1} << Below(64)) - 1);
        }
        std::uint16_t exponent = static_cast<std::uint16_t>(std::min(biased, 0x7FFE));
        if (biased < 1) {
            m >>= std::min(1 - biased, 63);
            exponent = 0;
        }
        return {static_cast<std::uint16_t>(exponent | (Coin() ? 0x8000 : 0)), m};
    }
    Bits Anywhere() {
        switch (Below(64)) {
        case 0:
            return {static_cast<std::uint16_t>(Coin() ? 0x8000 : 0), 0};
        case 1:
            return {static_cast<std::uint16_t>(Coin() ? 0xFFFF : 0x7FFF), kIntegerBit};
        case 2:
            return {0x7FFF, kIntegerBit | (random_() >> 1)}; // a NaN
        default:
            return Value(Below(0x7FFF) - 64);
        }
    }
    std::pair<Bits, Bits> Apart() {
        const int a = kBias + Below(2001) - 1000;
        const std::array<int, 4> gaps{Below(200), 60 + Below(10), 124 + Below(8), Below(64)};
        return {Value(a), Value(a - gaps[Below(4)])};
    }
    std::pair<Bits, Bits> Close() {
        const Bits a = Value(Below(0x7FFE) + 1);
        Bits b = a;
        b.mantissa += static_cast<std::uint64_t>(Below(9)) - 4;
        b.signExponent ^= Coin() ? 0x8000 : 0;
        return {a, b.mantissa >= kIntegerBit ? b : a};
    }
    // a and b whose product's exponent or quotient's exponent is near `target` (unbiased)
    std::pair<Bits, Bits> AroundExponent(int target) {
        const int a = Below(32000) - 16000;
        const int b = Coin() ? target - a : a - target;
        return {Value(kBias + a), Value(kBias + b)};
    }
    Bits Double() {
        const int e = Below(2098) - 1074; // a double's exponents, its subnormals' included
        Bits b = Value(kBias + e);
        const int dropped = 11 + std::max(0, -1022 - e); // the bits a double does not hold
        b.mantissa &= ~((std::uint64_t{1} << dropped) - 1);
        return b;
    }

    std::mt19937_64 random_{20260101};
};

// Digests of the results (every operation's result and its conversion to double, each
// operand's conversion to double and back, and the comparisons of the operands) after the
// first `pairs` pairs, as x87 hardware gives them.
struct Checkpoint {
    int pairs;
    std::uint64_t digest;
};
constexpr std::array<Checkpoint, 2> kCheckpoints{
    {{100000, 0x5A7B877DAF6F7365}, {2000000, 0x08898080D73E0020}}};

// Everything the digest takes from one pair, in the order it takes it, from either arithmetic.
template <class Number, class ToBits>
void AddPair(Digest& digest, const Number& a, const Number& b, ToBits toBits) {
    digest.Add(std::uint64_t{a < b} | std::uint64_t{a == b} << 1 | std::uint64_t{a > b} << 2);
    const double narrowed = static_cast<double>(a);
    digest.Add(narrowed);
    digest.Add(toBits(Number(narrowed)));
    for (const Op op : {Op::Add, Op::Sub, Op::Mul, Op::Div}) {
        const Number r = test::Apply(op, a, b);
        digest.Add(toBits(r));
        digest.Add(static_cast<double>(r));
    }
}

TEST(SoftWideArithmetic, RandomOperandsRoundAsX87) {
    Operands operands;
    Digest digest;
#ifdef KARVEL_TEST_HAS_X87
    Digest hardware; // the same from long double: it parts from `digest` at the first difference
#endif
    int pairs = 0;
    for (const Checkpoint& checkpoint : kCheckpoints) {
        if (&checkpoint - kCheckpoints.data() == test::kCheckpointsToRun) {
            break;
        }
        for (; pairs < checkpoint.pairs; ++pairs) {
            const auto [a, b] = operands.Next();
            AddPair(digest, SoftWide::FromX87(a), SoftWide::FromX87(b),
                    [](const SoftWide& x) { return x.ToX87(); });
#ifdef KARVEL_TEST_HAS_X87
            AddPair(hardware, test::ToLongDouble(a), test::ToLongDouble(b),
                    [](long double x) { return test::ToX87(x); });
            ASSERT_EQ(digest.Value(), hardware.Value())
                << "pair " << pairs << " differs from x87: {" << std::hex << a.signExponent << ", "
                << a.mantissa << "} and {" << b.signExponent << ", " << b.mantissa << "}";
#endif
        }
        EXPECT_EQ(digest.Value(), checkpoint.digest) << "after " << pairs << " pairs";
    }
}

} // namespace
} // namespace karvel
