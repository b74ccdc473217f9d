// SPDX-License-Identifier: MIT
#pragma once

#include "design_circuit.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stop_token>
#include <vector>

namespace karvel {

// The legs the designer combines, sorted by resistance so that the search can find, for one
// fixed leg, the other legs that give an output in a range with two binary searches.

// A pair of a list: its parts as indices into LegTables::parts. Four bytes, its resistance
// worked out again wherever it is needed, always by LegValue: the pair lists hold up to half a
// million legs each for a series, and a larger entry costs more in fresh memory pages than the
// recomputation does. A pair list is only built for up to kMaxThreePartValues parts.
struct LegEntry {
    std::uint16_t a = 0;
    std::uint16_t b = 0;
};

// Ascending by value, ties by parts; with a load across it a lower leg's resistance
// EffectiveLower(value) never falls as the value grows, so the order holds for it too. A list
// of single parts is its parts themselves, position i the part i (a list of values on hand
// may hold more of them than a LegEntry can count); a list of pairs holds its entries.
struct LegList {
    LegKind kind = LegKind::Single;
    std::span<const double> parts; // LegTables::parts, or the one given resistor
    std::vector<LegEntry> legs;    // pairs only

    std::size_t Size() const { return kind == LegKind::Single ? parts.size() : legs.size(); }
    double Value(const LegEntry& e) const { return LegValue(kind, parts[e.a], parts[e.b]); }
    double Value(std::size_t i) const {
        return kind == LegKind::Single ? parts[i] : Value(legs[i]);
    }
    // The leg at position i, with its parts in ohms.
    Leg MakeLeg(std::size_t i) const;
};

// The lists refer to `parts`, which a move keeps in place; a copy would not, so there is none.
struct LegTables {
    LegTables() = default;
    LegTables(const LegTables&) = delete;
    LegTables& operator=(const LegTables&) = delete;
    LegTables(LegTables&&) = default;
    LegTables& operator=(LegTables&&) = default;

    std::vector<double> parts; // the values within the part range, ascending (PartValuesIn)
    LegList singles;
    LegList series;   // every pair a <= b, a + b; empty unless pairs were asked for
    LegList parallel; // every pair a <= b, a || b
};

// The tables for the request's values and part range; the pair lists only for three
// resistors. Returns early, with the pair lists incomplete, when `stop` is requested.
// Example: E3 over 10..47 ohm -> parts {10, 22, 47}; series pairs 20, 32, 44, 57, 69, 94.
LegTables BuildLegTables(const DesignRequest& request, std::stop_token stop);

// Every pair a <= b of `parts` combined by `kind` into `list`, ascending by value, ties in the
// order of their parts. The pairs are bucket-sorted by the bits of their values (a positive
// double's bits order like its value), which takes a fraction of the time a comparison sort
// needs. Returns early, with the list incomplete, when `stop` is requested.
void BuildPairList(const std::vector<double>& parts, LegKind kind, LegList& list,
                   const std::stop_token& stop);

// The list of the given pairs of `parts`, in the order BuildPairList gives them.
void SortedPairList(const std::vector<double>& parts, LegKind kind, std::vector<LegEntry> pairs,
                    LegList& list);

// A half-open range of list positions.
struct IndexRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t size() const { return end > begin ? end - begin : 0; }
};

inline IndexRange Intersect(IndexRange a, IndexRange b) {
    return {a.begin > b.begin ? a.begin : b.begin, a.end < b.end ? a.end : b.end};
}

// The first position in [0, n) for which `before` is false, when `before` holds for a prefix.
template <typename Before> std::size_t FirstNotBefore(std::size_t n, Before before) {
    std::size_t lo = 0;
    std::size_t hi = n;
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (before(mid)) {
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    return lo;
}

// The positions whose key(value) lies within [lo, hi], for a key that never falls as the
// value grows.
template <typename Key>
IndexRange PositionsWithin(const LegList& list, Key key, double lo, double hi) {
    const std::size_t n = list.Size();
    return {FirstNotBefore(n, [&](std::size_t i) { return key(list.Value(i)) < lo; }),
            FirstNotBefore(n, [&](std::size_t i) { return key(list.Value(i)) <= hi; })};
}

} // namespace karvel
