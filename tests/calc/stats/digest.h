// SPDX-License-Identifier: MIT
// A digest of many 64-bit numbers, to record a long sequence of draws in one constant.
#pragma once

#include <bit>
#include <cstdint>

namespace karvel {

// FNV-1a over the eight bytes of each number, least significant first, so the same numbers give
// the same digest whatever the machine's byte order.
class Digest {
public:
    void Add(std::uint64_t x) {
        for (int i = 0; i < 8; ++i) {
            hash_ = (hash_ ^ ((x >> (8 * i)) & 0xff)) * 0x100000001b3;
        }
    }
    void Add(double x) { Add(std::bit_cast<std::uint64_t>(x)); }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325;
};

} // namespace karvel
