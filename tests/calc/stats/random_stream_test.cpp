// SPDX-License-Identifier: MIT
// The generator against the published reference outputs of its two algorithms, its seeding, its
// conversions to doubles, and a recorded digest of its first numbers: the same on every machine
// (these tests run on arm64 under an emulator too).
#include "calc/stats/random_stream.h"
#include "digest.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>

namespace karvel {
namespace {

TEST(RandomStreamTest, SplitMix64GivesTheReferenceOutputs) {
    std::uint64_t state = 0;
    EXPECT_EQ(SplitMix64(state), 0xe220a8397b1dcdafu);
    EXPECT_EQ(SplitMix64(state), 0x6e789e6aa1b965f4u);
    EXPECT_EQ(SplitMix64(state), 0x06c45d188009454fu);
}

// The outputs of the authors' reference code from the state {1, 2, 3, 4}; the first two follow
// by hand: rotl(2 * 5, 7) * 9 = 1280 * 9 = 11520, and the step leaves s[1] = 2 ^ 2 = 0.
TEST(RandomStreamTest, XoshiroGivesTheReferenceOutputs) {
    RandomStream random(RandomStream::State{1, 2, 3, 4});
    constexpr std::array<std::uint64_t, 10> kReference = {
        11520u,
        0u,
        1509978240u,
        1215971899390074240u,
        1216172134540287360u,
        607988272756665600u,
        16172922978634559625u,
        8476171486693032832u,
        10595114339597558777u,
        2904607092377533576u,
    };
    for (std::uint64_t expected : kReference) {
        EXPECT_EQ(random.Next(), expected);
    }
}

// Stream s of a seed starts from splitmix64's outputs 4s .. 4s + 3 of that seed: the constructor
// skips them by adding to the counter, which must agree with drawing them one by one, also where
// the counter wraps.
TEST(RandomStreamTest, StreamsStartFromConsecutiveSplitMixOutputs) {
    for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{1}, ~std::uint64_t{0}}) {
        std::uint64_t counter = seed;
        for (std::uint64_t stream = 0; stream < 4; ++stream) {
            RandomStream::State state{};
            for (std::uint64_t& word : state) {
                word = SplitMix64(counter);
            }
            RandomStream expected(state);
            RandomStream seeded(seed, stream);
            for (int i = 0; i < 8; ++i) {
                ASSERT_EQ(seeded.Next(), expected.Next())
                    << "seed " << seed << " stream " << stream;
            }
        }
    }
}

// From {1, 2, 3, 4}: 11520 >> 11 = 5, then 0, the lowest integer, which maps to the lowest
// double of each range.
TEST(RandomStreamTest, DoublesComeFromTheTop53Bits) {
    RandomStream unit(RandomStream::State{1, 2, 3, 4});
    EXPECT_EQ(unit.Unit(), 5 * 0x1p-53);
    EXPECT_EQ(unit.Unit(), 0.0);
    RandomStream symmetric(RandomStream::State{1, 2, 3, 4});
    EXPECT_EQ(symmetric.Symmetric(), -1 + 11 * 0x1p-53);
    EXPECT_EQ(symmetric.Symmetric(), -1 + 0x1p-53);
}

// The first 100 000 numbers of seed 1's first two streams, recorded once. A change of any bit
// of the generator, its seeding or the machine's arithmetic changes the digest.
TEST(RandomStreamTest, SeedOneGivesTheRecordedNumbers) {
    RandomStream first(1, 0);
    EXPECT_EQ(first.Next(), 12966619160104079557u);
    Digest digest;
    RandomStream second(1, 1);
    for (int i = 0; i < 100000; ++i) {
        digest.Add(first.Next());
        digest.Add(second.Next());
    }
    EXPECT_EQ(digest.Value(), 7537866344128605476u);
}

} // namespace
} // namespace karvel
