// SPDX-License-Identifier: MIT
#include "design_legs.h"

#include <algorithm>
#include <bit>

namespace karvel {
namespace {

std::uint64_t Bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

} // namespace

// Every pair a <= b of `parts` combined by `kind`, ascending by value, ties in the order of
// their parts. The values are counted into buckets by their leading bits, about one bucket per
// pair, and placed in the order they are made (a, then b, ascending); one stable insertion
// sort by value then only has to order the few entries within each bucket, since a bucket's
// entries all lie below the next bucket's. The smallest and largest pairs are a part with
// itself at either end of the list, both combinations growing with either part.
void BuildPairList(const std::vector<double>& parts, LegKind kind, LegList& list,
                   const std::stop_token& stop) {
    list.kind = kind;
    list.parts = parts;
    const auto n = static_cast<std::uint16_t>(parts.size());
    const std::size_t count = static_cast<std::size_t>(n) * (n + 1) / 2;
    if (n == 0) {
        return;
    }
    const std::uint64_t lo = Bits(LegValue(kind, parts.front(), parts.front()));
    const std::uint64_t hi = Bits(LegValue(kind, parts.back(), parts.back()));
    int shift = 0;
    while ((hi >> shift) - (lo >> shift) >= count) {
        ++shift;
    }
    const std::size_t buckets = static_cast<std::size_t>((hi >> shift) - (lo >> shift)) + 1;
    auto bucket = [&](double v) {
        const std::uint64_t b = std::clamp(Bits(v), lo, hi);
        return static_cast<std::size_t>((b >> shift) - (lo >> shift));
    };
    std::vector<std::uint32_t> next(buckets + 1, 0);
    for (std::uint16_t a = 0; a < n; ++a) {
        for (std::uint16_t b = a; b < n; ++b) {
            ++next[bucket(LegValue(kind, parts[a], parts[b])) + 1];
        }
    }
    for (std::size_t i = 1; i <= buckets; ++i) {
        next[i] += next[i - 1];
    }
    list.legs.resize(count);
    for (std::uint16_t a = 0; a < n; ++a) {
        if (stop.stop_requested()) {
            return;
        }
        for (std::uint16_t b = a; b < n; ++b) {
            list.legs[next[bucket(LegValue(kind, parts[a], parts[b]))]++] = {a, b};
        }
    }
    auto& legs = list.legs;
    for (std::size_t i = 1; i < legs.size(); ++i) {
        const LegEntry e = legs[i];
        const double v = list.Value(e);
        std::size_t j = i;
        for (; j > 0 && list.Value(legs[j - 1]) > v; --j) {
            legs[j] = legs[j - 1];
        }
        legs[j] = e;
    }
}

// The values are worked out once, beside their entries, rather than in every comparison.
void SortedPairList(const std::vector<double>& parts, LegKind kind, std::vector<LegEntry> pairs,
                    LegList& list) {
    list.kind = kind;
    list.parts = parts;
    struct Keyed {
        double value;
        std::uint32_t order; // a, then b: the order of pairs of equal value
    };
    std::vector<Keyed> keyed;
    keyed.reserve(pairs.size());
    for (const LegEntry& e : pairs) {
        keyed.push_back({list.Value(e), static_cast<std::uint32_t>(e.a) << 16 | e.b});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) {
        return x.value < y.value || (x.value == y.value && x.order < y.order);
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        pairs[i] = {static_cast<std::uint16_t>(keyed[i].order >> 16),
                    static_cast<std::uint16_t>(keyed[i].order & 0xffff)};
    }
    list.legs = std::move(pairs);
}

LegTables BuildLegTables(const DesignRequest& request, std::stop_token stop) {
    LegTables t;
    t.parts = PartValuesIn(request);
    t.singles.kind = LegKind::Single;
    t.singles.parts = t.parts;
    t.series.kind = LegKind::Series;
    t.parallel.kind = LegKind::Parallel;
    if (request.three) {
        BuildPairList(t.parts, LegKind::Series, t.series, stop);
        BuildPairList(t.parts, LegKind::Parallel, t.parallel, stop);
    }
    return t;
}

Leg LegList::MakeLeg(std::size_t i) const {
    Leg leg;
    leg.kind = kind;
    if (kind == LegKind::Single) {
        leg.parts[0] = parts[i];
        return leg;
    }
    leg.parts[0] = parts[legs[i].a];
    leg.parts[1] = parts[legs[i].b];
    return leg;
}

} // namespace karvel
