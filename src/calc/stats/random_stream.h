// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace karvel {

// One step of splitmix64 (Steele, Lea and Flood; Vigna's reference code): adds the golden-ratio
// increment 0x9e3779b97f4a7c15 to `state` and returns a mix of the new state. The mix is a
// bijection, so distinct counters give distinct outputs.
//
// Example: from the state 0 the first outputs are 0xe220a8397b1dcdaf, 0x6e789e6aa1b965f4 and
// 0x06c45d188009454f.
std::uint64_t SplitMix64(std::uint64_t& state);

// A stream of pseudo-random 64-bit integers: xoshiro256** (Blackman and Vigna, 2018), period
// 2^256 - 1. Its sequence is fixed by its definition, shifts, rotations, xors and wrapping
// multiplications of 64-bit unsigned integers, all exact, so a seed gives the same numbers on
// every machine, compiler and standard library; no std engine or distribution is involved.
// Chosen over std::mt19937_64, whose sequence the standard fixes as well, for its state of
// 32 bytes instead of 2.5 KB, which makes a stream per random source cheap to start, and for
// its speed (about a nanosecond a number).
//
// Seeding: stream `stream` of `seed` starts from the outputs 4 * stream .. 4 * stream + 3 of
// splitmix64 from the state `seed`, the seeding the generator's authors recommend. Those four are
// never all zero (they come from distinct counters), which is the one state xoshiro must not
// have. The streams of a seed start at unrelated points of the period: the chance that two of
// ten streams of 10^8 numbers each overlap is of the order of 10^2 * 10^8 / 2^256, below 10^-66.
//
// Example: from the state {1, 2, 3, 4} the first outputs are 11520, 0, 1509978240 and
// 1215971899390074240.
class RandomStream {
public:
    using State = std::array<std::uint64_t, 4>;

    explicit RandomStream(std::uint64_t seed, std::uint64_t stream = 0);
    explicit RandomStream(const State& state) : s_(state) {}

    std::uint64_t Next() {
        const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return result;
    }

    // A double in [0, 1): the top 53 bits of the next integer times 2^-53, so every multiple of
    // 2^-53 below 1 is equally likely and the conversion is exact.
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

    // A double in (-1, 1): with k the top 53 bits of the next integer, (2k + 1 - 2^53) * 2^-53,
    // one of the odd multiples of 2^-53 between -1 and 1, each equally likely. k and 2^53 - 1 - k
    // give opposite values, so the distribution is exactly symmetric about 0 (its mean is 0, not
    // the -2^-53 of 2 * Unit() - 1), and it never gives 0 or +/-1. Every step is exact.
    double Symmetric() {
        const auto k = static_cast<std::int64_t>(Next() >> 11);
        return static_cast<double>(2 * k + 1 - (std::int64_t{1} << 53)) * 0x1p-53;
    }

private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    State s_;
};

} // namespace karvel
