// SPDX-License-Identifier: MIT
#pragma once

#include "design_legs.h"

#include <array>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace karvel {

// Where the search looks: for one held leg, the runs of the searched list that can hold a
// divider able to rank among those kept. Divider mode bounds a divider through the ratio of its
// legs (design_search_bounds.cpp), feedback mode through its outputs along the list
// (design_feedback_bounds.cpp).

// One kind of divider the search runs through: which lists the legs come from, and which of
// them is searched while the other, always single parts, is held fixed.
struct DividerClass {
    const LegList* upper;
    const LegList* lower;
    bool searchUpper; // the searched list gives R1; the held leg is R2 (else the other way)
    int parts;
    const LegList& Searched() const { return searchUpper ? *upper : *lower; }
    const LegList& Held() const { return searchUpper ? *lower : *upper; }
};

// What a divider must reach to rank before the worst one kept, W (design_rank.h): a band that
// leaves the window by no more than `excess` volts and a nominal error of at most `error`.
struct RankTarget {
    bool all = true;   // the list is not full: every divider may enter
    bool none = false; // no divider with this many parts can
    double excess = 0;
    double error = std::numeric_limits<double>::infinity();
};

// The target for dividers of `parts` parts, from the kept list (a heap, W first) of a search
// asked for `count` rows. W doesn't fit: a divider's excess, compared in whole units of 1e-12 of
// the wanted output, must not exceed W's, so it stays below one unit more. W fits: a divider
// with more parts cannot beat it; one with fewer must fit; one with as many must fit with an
// error no larger, again below one unit more.
RankTarget TargetFor(const std::vector<DesignCandidate>& kept, std::size_t count, int parts,
                     double wanted);

// The passes scan growing rings around the wanted output; after kRingPasses rings the last
// pass takes everything.
inline constexpr int kRingPasses = 9;
inline constexpr double kFirstRing = 1e-3;
inline constexpr double kRingGrowth = 4;
// Each ring's half-width as a factor, exp(kFirstRing * kRingGrowth^pass), by pass.
using RingFactors = std::array<double, kRingPasses>;
RingFactors MakeRingFactors();

// Where to look in one pass for one held leg.
struct Look {
    IndexRange want; // positions of the searched list within both the target and the ring
    bool covers;     // `want` holds every position that can reach the target: the held leg is
                     // done once it is scanned
};

class SearchBounds {
public:
    virtual ~SearchBounds() = default;
    // The positions of the searched list within the pass's ring (every position in the last
    // pass) that hold every divider with this held leg (ohms) that can reach the target, and
    // possibly others.
    virtual Look Where(const DividerClass& k, double held, const RankTarget& t, int pass) const = 0;
    // The resistances of the searched leg (ohms, within [lowest, highest], the extremes its
    // list can hold) that can reach the target with this held leg, and possibly others;
    // nothing when none can. For narrowing a list of pairs before it is built.
    virtual std::optional<Interval> Window(const DividerClass& k, double held, const RankTarget& t,
                                           Interval extremes) const = 0;
};

// The bounds of the circuit's mode.
std::unique_ptr<SearchBounds> MakeSearchBounds(const DesignCircuit& c);
std::unique_ptr<SearchBounds> MakeFeedbackBounds(const DesignCircuit& c);

} // namespace karvel
