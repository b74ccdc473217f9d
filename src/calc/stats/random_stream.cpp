// SPDX-License-Identifier: MIT
#include "random_stream.h"

namespace karvel {
namespace {

constexpr std::uint64_t kGoldenGamma = 0x9e3779b97f4a7c15;

} // namespace

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += kGoldenGamma);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

// Skipping 4 * stream outputs of splitmix64 is adding 4 * stream increments to its counter
// (modulo 2^64, as the counter itself wraps).
RandomStream::RandomStream(std::uint64_t seed, std::uint64_t stream) {
    std::uint64_t counter = seed + stream * 4 * kGoldenGamma;
    for (std::uint64_t& word : s_) {
        word = SplitMix64(counter);
    }
}

} // namespace karvel
