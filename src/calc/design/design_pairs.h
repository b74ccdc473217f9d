// SPDX-License-Identifier: MIT
#pragma once

#include "design_legs.h"

#include <span>
#include <stop_token>
#include <vector>

namespace karvel {

// The pairs a search with three parts needs once its list is full. A list of n values has
// n (n + 1) / 2 pairs of each kind, 50 million for 10,000 values, too many to sort on every
// keystroke; but once the best two-part dividers are kept, a pair can only enter the list if
// its resistance lies in a narrow window around what each held part needs, and only those
// pairs are listed.
//
// Every pair a <= b of `parts` (ascending, positive) whose resistance by `kind` lies within one
// of `windows` (ohms, closed, in any order, overlapping or not), and possibly a few more: the
// pairs are found with cheaper arithmetic than LegValue's, so each window is first widened by
// kPairWindowSlack of itself at either end. Returns early, with some pairs missing, when `stop`
// is requested.
//
// A pair's resistance lies between its larger part and twice it for a sum, between half its
// smaller part and that part for a parallel pair. So for each part as the larger of a sum (or
// the smaller of a parallel pair) only the windows within a factor of two of it can hold its
// pairs, and for each such window the other part lies in an interval found by two binary
// searches: a + b in [lo, hi] is a in [lo - b, hi - b]; a || b in [lo, hi] is b in
// [lo a / (a - lo), hi a / (a - hi)], the upper end open when hi >= a.
// Example: E3 over 10..47 ohm, Series, windows {[40, 60]} -> the pairs 22 + 22 and 10 + 47.
inline constexpr double kPairWindowSlack = 1e-7;
std::vector<LegEntry> PairsWithin(std::span<const double> parts, LegKind kind,
                                  std::vector<Interval> windows, const std::stop_token& stop);

} // namespace karvel
