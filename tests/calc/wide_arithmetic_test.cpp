// SPDX-License-Identifier: MIT
// SoftWide against the x87 format's arithmetic at the edges where rounding is decided: ties,
// subnormals, overflow and the second rounding to double. Each case was read off x87 hardware;
// on x86-64 the test reads it off again.
#include "wide_test_support.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>

namespace karvel {
namespace {

using Bits = SoftWide::X87Bits;
using test::Op;

// A value is a 16-bit word holding the sign and the exponent biased by 16383, plus a 64-bit
// mantissa whose top bit is the explicit integer bit. So 1.0 is exponent 0x3FFF with only the top
// bit set.
constexpr Bits kOne{0x3FFF, 0x8000000000000000};
// 3 is 1.5 * 2^1: biased exponent 0x4000 and the mantissa bits 11 at the top.
constexpr Bits kThree{0x4000, 0xC000000000000000};
constexpr Bits kHalf{0x3FFE, 0x8000000000000000};
// An exponent field of 0 with mantissa 0 is +0. With a nonzero mantissa it is a subnormal on the
// scale of 2^-16382, so mantissa 1 is 2^-16382 * 2^-63 = 2^-16445.
constexpr Bits kZero{0x0000, 0};
constexpr Bits kMinSubnormal{0x0000, 1};               // 2^-16445
constexpr Bits kMinNormal{0x0001, 0x8000000000000000}; // 2^-16382
constexpr Bits kMax{0x7FFE, 0xFFFFFFFFFFFFFFFF};       // (2 - 2^-63) * 2^16383
// An all-ones exponent with only the integer bit set is infinity. Any further mantissa bit makes
// it a NaN.
constexpr Bits kInf{0x7FFF, 0x8000000000000000};
constexpr Bits kNaN{0xFFFF, 0xC000000000000000};           // x87's default NaN
// Bit 10 lies 53 places below the integer bit at 63, so it is worth 2^-53. That is exactly half of
// a double's last place at 1.0, which makes its conversion to double a tie.
constexpr Bits kOnePlus53{0x3FFF, 0x8000000000000400};     // 1 + 2^-53
constexpr Bits kOnePlus63{0x3FFF, 0x8000000000000001};     // 1 + 2^-63, an odd mantissa
// DBL_MAX has exponent 1023, biased 16383 + 1023 = 0x43FE, and its 53 significant bits fill the
// top of the mantissa, leaving the low 11 bits clear.
constexpr Bits kDoubleMaxBits{0x43FE, 0xFFFFFFFFFFFFF800}; // DBL_MAX

// One row gives a op b, the exact extended result and the bits of that result narrowed to double.
// Rows with Op::None take a alone, so their result equals a and only the narrowing is under test.
struct KnownAnswer {
    const char* what;
    Bits a;
    Op op;
    Bits b;
    Bits result;
    std::uint64_t asDouble; // the result's bits after the conversion to double
};

// Sample trace: 2^-64, with exponent 0x3FBF = 0x3FFF - 64, is half of 1's last mantissa place,
// 2^-63. So 1 + 2^-64 is a tie and keeps 1's even mantissa, while the odd 1 + 2^-63 rounds up to
// mantissa ...02.
constexpr std::array<KnownAnswer, 33> kKnownAnswers{{
    {"1/3", kOne, Op::Div, kThree, {0x3FFD, 0xAAAAAAAAAAAAAAAB}, 0x3FD5555555555555},
    // Boost 1.74's own 64-bit type rounds these two to 1 (its exponents lie 65 apart)
    {"(1 + 2^-63) - 1.5*2^-65",
     kOnePlus63,
     Op::Sub,
     {0x3FBE, 0xC000000000000000},
     kOnePlus63,
     0x3FF0000000000000},
    {"(1 + 2^-63) + -1.5*2^-65",
     kOnePlus63,
     Op::Add,
     {0xBFBE, 0xC000000000000000},
     kOnePlus63,
     0x3FF0000000000000},
    {"1 + 2^-64 ties down to even",
     kOne,
     Op::Add,
     {0x3FBF, 0x8000000000000000},
     kOne,
     0x3FF0000000000000},
    {"(1 + 2^-63) + 2^-64 ties up to even",
     kOnePlus63,
     Op::Add,
     {0x3FBF, 0x8000000000000000},
     {0x3FFF, 0x8000000000000002},
     0x3FF0000000000000},
    {"1 - 1 is +0", kOne, Op::Sub, kOne, kZero, 0},
    {"-0 + -0 is -0", {0x8000, 0}, Op::Add, {0x8000, 0}, {0x8000, 0}, 0x8000000000000000},
    // gradual underflow, which Boost's own 64-bit type flushes to zero
    {"2^-16000 * 2^-400 is subnormal",
     {0x017F, 0x8000000000000000},
     Op::Mul,
     {0x3E6F, 0x8000000000000000},
     {0x0000, 0x0000200000000000},
     0},
    {"half the smallest subnormal ties to 0", kMinSubnormal, Op::Mul, kHalf, kZero, 0},
    {"3/4 of it rounds up to it",
     kMinSubnormal,
     Op::Mul,
     {0x3FFE, 0xC000000000000000},
     kMinSubnormal,
     0},
    {"3/2 of it ties to 2 units",
     kMinSubnormal,
     Op::Mul,
     {0x3FFF, 0xC000000000000000},
     {0x0000, 2},
     0},
    {"a negative underflow is -0", {0x8000, 1}, Op::Mul, kHalf, {0x8000, 0}, 0x8000000000000000},
    {"(2 - 2^-63) * 2^-16384 ties to 2^-16383",
     {0x3FFF, 0xFFFFFFFFFFFFFFFF},
     Op::Mul,
     {0x0000, 0x2000000000000000},
     {0x0000, 0x4000000000000000},
     0},
    {"largest + smallest subnormal is the smallest normal",
     {0x0000, 0x7FFFFFFFFFFFFFFF},
     Op::Add,
     kMinSubnormal,
     kMinNormal,
     0},
    {"2^-16382 / 3 is subnormal", kMinNormal, Op::Div, kThree, {0x0000, 0x2AAAAAAAAAAAAAAB}, 0},
    // overflow, decided after the rounding
    {"largest + half its unit ties up to inf",
     kMax,
     Op::Add,
     {0x7FBE, 0x8000000000000000},
     kInf,
     0x7FF0000000000000},
    {"largest + just under that stays",
     kMax,
     Op::Add,
     {0x7FBD, 0xFFFFFFFFFFFFFFFF},
     kMax,
     0x7FF0000000000000},
    {"largest * -2 is -inf",
     kMax,
     Op::Mul,
     {0xC000, 0x8000000000000000},
     {0xFFFF, kInf.mantissa},
     0xFFF0000000000000},
    {"1/0 is inf", kOne, Op::Div, kZero, kInf, 0x7FF0000000000000},
    {"0/0 is NaN", kZero, Op::Div, kZero, kNaN, 0x7FF8000000000000},
    {"inf - inf is NaN", kInf, Op::Sub, kInf, kNaN, 0x7FF8000000000000},
    {"0 * inf is NaN", kZero, Op::Mul, kInf, kNaN, 0x7FF8000000000000},
    // the second rounding, to double
    {"1 + 2^-53 ties to 1.0", kOnePlus53, Op::None, {}, kOnePlus53, 0x3FF0000000000000},
    {"1 + 3*2^-53 ties to 1 + 2^-51",
     {0x3FFF, 0x8000000000000C00},
     Op::None,
     {},
     {0x3FFF, 0x8000000000000C00},
     0x3FF0000000000002},
    {"(1 + 2^-53) + 2^-70 is 1.0 after two roundings",
     kOnePlus53,
     Op::Add,
     {0x3FB9, 0x8000000000000000},
     kOnePlus53,
     0x3FF0000000000000},
    {"1.5 * 2^-1074 ties to 2^-1073",
     {0x3BCD, 0xC000000000000000},
     Op::None,
     {},
     {0x3BCD, 0xC000000000000000},
     2},
    {"2^-1075 ties to 0",
     {0x3BCC, 0x8000000000000000},
     Op::None,
     {},
     {0x3BCC, 0x8000000000000000},
     0},
    {"-2^-1075 ties to -0",
     {0xBBCC, 0x8000000000000000},
     Op::None,
     {},
     {0xBBCC, 0x8000000000000000},
     0x8000000000000000},
    {"just above 2^-1075 rounds up to 2^-1074",
     {0x3BCC, 0x8000000000000001},
     Op::None,
     {},
     {0x3BCC, 0x8000000000000001},
     1},
    {"2^-1022 - 2^-1075 ties up to 2^-1022",
     {0x3C00, 0xFFFFFFFFFFFFF800},
     Op::None,
     {},
     {0x3C00, 0xFFFFFFFFFFFFF800},
     0x0010000000000000},
    {"halfway from DBL_MAX to 2^1024 is inf",
     {0x43FE, 0xFFFFFFFFFFFFFC00},
     Op::None,
     {},
     {0x43FE, 0xFFFFFFFFFFFFFC00},
     0x7FF0000000000000},
    {"just below that is DBL_MAX",
     {0x43FE, 0xFFFFFFFFFFFFFBFF},
     Op::None,
     {},
     {0x43FE, 0xFFFFFFFFFFFFFBFF},
     0x7FEFFFFFFFFFFFFF},
    {"DBL_MAX * 2 is 2^1024, inf as a double",
     kDoubleMaxBits,
     Op::Mul,
     {0x4000, kOne.mantissa},
     {0x43FF, 0xFFFFFFFFFFFFF800},
     0x7FF0000000000000},
}};

// Each row is checked twice: SoftWide must match both the extended bits and the double bits. Where
// x87 hardware is present, long double recomputes the same row, so an error in the table fails
// apart from an error in SoftWide.
TEST(SoftWideArithmetic, EdgeCasesRoundAsX87) {
    for (const KnownAnswer& c : kKnownAnswers) {
        SCOPED_TRACE(c.what);
        const SoftWide r = test::Apply(c.op, SoftWide::FromX87(c.a), SoftWide::FromX87(c.b));
        EXPECT_EQ(r.ToX87(), c.result);
        EXPECT_EQ(test::CanonicalDouble(static_cast<double>(r)), c.asDouble);
#ifdef KARVEL_TEST_HAS_X87
        const long double x = test::Apply(c.op, test::ToLongDouble(c.a), test::ToLongDouble(c.b));
        EXPECT_EQ(test::ToX87(x), c.result) << "the table disagrees with the hardware";
        EXPECT_EQ(test::CanonicalDouble(static_cast<double>(x)), c.asDouble);
#endif
    }
}

// The encoding round-trips every kind of value, and the conversions from double and int are
// exact.
TEST(SoftWideArithmetic, EncodingAndExactConversions) {
    // The round trip covers both zeros, both infinities, a subnormal, the largest finite value,
    // the default NaN and an odd last mantissa bit.
    for (const Bits b : {kOne, kZero, Bits{0x8000, 0}, kMinSubnormal, kMinNormal, kMax, kInf,
                         Bits{0xFFFF, kInf.mantissa}, kNaN, kOnePlus63}) {
        EXPECT_EQ(SoftWide::FromX87(b).ToX87(), b);
    }
    EXPECT_EQ(SoftWide(0x1.fffffffffffffp+1023).ToX87(), kDoubleMaxBits);
    // 2^-1074, the smallest subnormal double, is normal in the extended format: 16383 - 1074 =
    // 15309 = 0x3BCD.
    EXPECT_EQ(SoftWide(0x1p-1074).ToX87(), (Bits{0x3BCD, kOne.mantissa}));
    EXPECT_EQ(SoftWide(-0.0).ToX87(), (Bits{0x8000, 0}));
    // A negative value only sets the sign bit over kThree's exponent: 0x4000 | 0x8000.
    EXPECT_EQ(SoftWide(-3).ToX87(), (Bits{0xC000, kThree.mantissa}));
    // 2^31 - 1 has 31 one bits with its leading bit at 2^30. That gives exponent 16383 + 30 =
    // 0x401D and 31 ones at the top of the mantissa.
    EXPECT_EQ(SoftWide(2147483647).ToX87(), (Bits{0x401D, 0xFFFFFFFE00000000}));
}

// 1 and 1 + 2^-63 differ only in the last extended bit, which a double would drop, so these
// comparisons show the full precision is compared.
TEST(SoftWideArithmetic, ComparisonsAreExactAndNaNIsUnordered) {
    const SoftWide one = SoftWide::FromX87(kOne);
    const SoftWide above = SoftWide::FromX87(kOnePlus63);
    const SoftWide nan = SoftWide::FromX87(kNaN);
    EXPECT_TRUE(one < above && above > one && one <= above && one != above);
    EXPECT_TRUE(SoftWide(0.0) == SoftWide(-0.0));
    EXPECT_FALSE(nan == nan || nan < one || nan > one || nan <= one || nan >= one);
    EXPECT_TRUE(nan != nan);
}

} // namespace
} // namespace karvel
