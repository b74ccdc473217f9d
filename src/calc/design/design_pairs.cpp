// SPDX-License-Identifier: MIT
#include "design_pairs.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

namespace karvel {
namespace {

constexpr std::size_t kStopPoll = 256; // rows between two looks at the stop token

// The windows widened by the slack, sorted, and merged where they overlap, so that both their
// lower and their upper ends ascend.
std::vector<Interval> Merged(std::vector<Interval> windows) {
    for (Interval& w : windows) {
        w.low *= 1 - kPairWindowSlack;
        w.high *= 1 + kPairWindowSlack;
    }
    std::sort(windows.begin(), windows.end(),
              [](const Interval& x, const Interval& y) { return x.low < y.low; });
    std::vector<Interval> merged;
    for (const Interval& w : windows) {
        if (!merged.empty() && w.low <= merged.back().high) {
            merged.back().high = std::max(merged.back().high, w.high);
        } else if (w.low <= w.high) {
            merged.push_back(w);
        }
    }
    return merged;
}

// The position of the first part >= x, in a step or two: the parts are counted into buckets by
// the bits of their values (a positive double's bits order like its value), about four buckets
// per part, and each bucket knows the first part at or above it. A part table spaced evenly on
// a log scale puts at most twice the average into one bucket, since a binade's buckets are
// spread evenly over its values.
class PartIndex {
public:
    explicit PartIndex(std::span<const double> parts) : parts_(parts) {
        low_ = Bits(parts.front());
        const std::uint64_t span = Bits(parts.back()) - low_;
        while ((span >> shift_) >= 4 * parts.size()) {
            ++shift_;
        }
        first_.resize(static_cast<std::size_t>(span >> shift_) + 2);
        std::size_t i = 0;
        for (std::size_t k = 0; k < first_.size(); ++k) {
            while (i < parts.size() && Bucket(parts[i]) < k) {
                ++i;
            }
            first_[k] = static_cast<std::uint32_t>(i);
        }
    }

    std::size_t FirstAtLeast(double x) const {
        if (!(x > parts_.front())) {
            return 0;
        }
        if (x > parts_.back()) {
            return parts_.size();
        }
        std::size_t i = first_[Bucket(x)];
        while (parts_[i] < x) {
            ++i;
        }
        return i;
    }

private:
    static std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }
    std::size_t Bucket(double x) const {
        return static_cast<std::size_t>((Bits(x) - low_) >> shift_);
    }

    std::span<const double> parts_;
    std::uint64_t low_ = 0;
    int shift_ = 0;
    std::vector<std::uint32_t> first_;
};

// Emits (a, b) for b = `other` and every a from position `from` on while parts[a] <= hi and
// a <= `last` (the pair's order).
void EmitRun(std::span<const double> parts, std::size_t from, std::size_t last, double hi,
             std::size_t other, bool otherIsB, std::vector<LegEntry>& out) {
    for (std::size_t i = from; i <= last && i < parts.size() && parts[i] <= hi; ++i) {
        const auto x = static_cast<std::uint16_t>(i), y = static_cast<std::uint16_t>(other);
        out.push_back(otherIsB ? LegEntry{x, y} : LegEntry{y, x});
    }
}

// Sums: each part b as the larger, a <= b, a + b within [parts[0] + b, 2 b].
void SeriesPairs(std::span<const double> parts, const std::vector<Interval>& windows,
                 std::vector<LegEntry>& out, const std::stop_token& stop) {
    const PartIndex index(parts);
    std::size_t first = 0; // the first window not wholly below the row
    for (std::size_t j = 0; j < parts.size(); ++j) {
        if (j % kStopPoll == 0 && stop.stop_requested()) {
            return;
        }
        const double b = parts[j];
        while (first < windows.size() && windows[first].high < parts[0] + b) {
            ++first;
        }
        for (std::size_t w = first; w < windows.size() && windows[w].low <= 2 * b; ++w) {
            const std::size_t from = index.FirstAtLeast(windows[w].low - b);
            EmitRun(parts, from, j, windows[w].high - b, j, true, out);
        }
    }
}

// Parallel pairs: each part a as the smaller, b >= a, a || b within [a / 2, a).
void ParallelPairs(std::span<const double> parts, const std::vector<Interval>& windows,
                   std::vector<LegEntry>& out, const std::stop_token& stop) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const PartIndex index(parts);
    std::size_t first = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i % kStopPoll == 0 && stop.stop_requested()) {
            return;
        }
        const double a = parts[i];
        while (first < windows.size() && windows[first].high < a / 2) {
            ++first;
        }
        for (std::size_t w = first; w < windows.size() && windows[w].low < a; ++w) {
            const double lo = windows[w].low, hi = windows[w].high;
            const std::size_t from = std::max(i, index.FirstAtLeast(lo * a / (a - lo)));
            EmitRun(parts, from, parts.size(), hi < a ? hi * a / (a - hi) : kInf, i, false, out);
        }
    }
}

} // namespace

std::vector<LegEntry> PairsWithin(std::span<const double> parts, LegKind kind,
                                  std::vector<Interval> windows, const std::stop_token& stop) {
    const std::vector<Interval> merged = Merged(std::move(windows));
    std::vector<LegEntry> pairs;
    if (kind == LegKind::Series) {
        SeriesPairs(parts, merged, pairs, stop);
    } else if (kind == LegKind::Parallel) {
        ParallelPairs(parts, merged, pairs, stop);
    }
    return pairs;
}

} // namespace karvel
