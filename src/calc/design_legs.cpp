// SPDX-License-Identifier: MIT
#include "design_legs.h"

#include <algorithm>

namespace karvel {
namespace {

// Orders one pair list by value. Each (a, b) pair with a ≤ b is added to a list once, so no two
// entries compare equal, and std::sort's unstable handling of equal elements cannot change the
// result.
void SortList(LegList& list) {
    // Ties (1.0k + 2.2k and 1.2k + 2.0k) are ordered by their parts, so that the lists, and
    // with them the order in which the search meets dividers, never depend on the sort.
    std::sort(list.legs.begin(), list.legs.end(), [](const LegEntry& x, const LegEntry& y) {
        return x.value != y.value ? x.value < y.value : (x.a != y.a ? x.a < y.a : x.b < y.b);
    });
}

} // namespace

// Fills the singles list every time, with a and b both set to the part's index. The series and
// parallel lists stay empty unless request.three is set. A stop request returns the tables built
// so far, with the pair lists partial and not yet sorted.
LegTables BuildLegTables(const DesignRequest& request, const DesignCircuit& circuit,
                         std::stop_token stop) {
    LegTables t;
    t.parts = SeriesValuesIn(request.series, request.partMin, request.partMax);
    const auto n = static_cast<std::uint16_t>(t.parts.size());
    t.singles.kind = LegKind::Single;
    for (std::uint16_t i = 0; i < n; ++i) {
        t.singles.legs.push_back({t.parts[i], EffectiveLower(circuit, t.parts[i]), i, i});
    }
    t.series.kind = LegKind::Series;
    t.parallel.kind = LegKind::Parallel;
    if (!request.three) {
        return t;
    }
    // Counts unordered pairs, each part also paired with itself: n(n+1)/2. For n = 3 that is six:
    // (0,0) (0,1) (0,2) (1,1) (1,2) (2,2). The count is computed in size_t so that n * (n + 1)
    // cannot overflow int for a large n.
    const std::size_t pairs = static_cast<std::size_t>(n) * (n + 1) / 2;
    t.series.legs.reserve(pairs);
    t.parallel.legs.reserve(pairs);
    for (std::uint16_t a = 0; a < n; ++a) {
        if (stop.stop_requested()) {
            return t;
        }
        // Starting b at a gives each unordered pair once and includes two equal parts.
        for (std::uint16_t b = a; b < n; ++b) {
            const double s = LegValue(LegKind::Series, t.parts[a], t.parts[b]);
            const double p = LegValue(LegKind::Parallel, t.parts[a], t.parts[b]);
            t.series.legs.push_back({s, EffectiveLower(circuit, s), a, b});
            t.parallel.legs.push_back({p, EffectiveLower(circuit, p), a, b});
        }
    }
    SortList(t.series);
    SortList(t.parallel);
    return t;
}

// entry.a and entry.b index tables.parts. A single leg sets only parts[0] and leaves parts[1] as
// default-initialised.
Leg MakeLeg(const LegTables& tables, LegKind kind, const LegEntry& entry) {
    Leg leg;
    leg.kind = kind;
    leg.parts[0] = tables.parts[entry.a];
    if (kind != LegKind::Single) {
        leg.parts[1] = tables.parts[entry.b];
    }
    return leg;
}

// Returns the entries whose key lies in the closed interval lo..hi, as the half-open index range
// begin..end. It relies on the list being ascending by the chosen key. For example, keys 1, 2, 2,
// 3 with lo = hi = 2 give {1, 3}.
IndexRange PositionsWithin(const LegList& list, bool byEff, double lo, double hi) {
    const auto key = [byEff](const LegEntry& e) { return byEff ? e.eff : e.value; };
    const auto& legs = list.legs;
    const std::size_t begin =
        FirstNotBefore(legs.size(), [&](std::size_t i) { return key(legs[i]) < lo; });
    const std::size_t end =
        FirstNotBefore(legs.size(), [&](std::size_t i) { return key(legs[i]) <= hi; });
    return {begin, end};
}

} // namespace karvel
