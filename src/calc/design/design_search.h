// SPDX-License-Identifier: MIT
#pragma once

#include "design_circuit.h"
#include "design_yield.h"

#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

namespace karvel {

// How many dividers each constraint removed, checked in this order: the total-resistance or
// current range, then the output-resistance range, then the power rating. Each divider is
// counted once, by the first constraint it fails. The first two are counted for every divider
// the search meets; the rating only for dividers that would have ranked among those kept so
// far, the only ones whose powers are worked out. When nothing is listed every divider was met
// and checked, so the counts are then complete.
struct DesignRemovals {
    std::uint64_t limit = 0;
    std::uint64_t rout = 0;
    std::uint64_t power = 0;
    bool operator==(const DesignRemovals&) const = default;
};

// What a row adds to its divider: its budget and root-sum-square spread, and with a yield
// asked its share of good boards and their histogram.
struct DesignRowStatistics {
    DesignBudget budget;
    std::optional<RowYield> yield;
};

struct DesignResult {
    std::vector<DesignCandidate> candidates; // the best request.count, in rank order, powers set
    std::vector<DesignRowStatistics> statistics; // one per candidate, in the same order
    DesignRemovals removed;
    std::uint64_t examined = 0; // dividers evaluated
    bool cancelled = false;     // stopped on request; the list is then empty
};

// Finds the best `request.count` dividers (design_rank.h) among all pairs of legs the request
// allows: every part a value of the series (or of the list of values on hand) within the part
// range; with `three`, one of the two legs may be two such parts in series or in parallel. A
// given resistor is that leg, one part, in every divider, and the other leg is searched as
// before. Only dividers within every constraint are listed. In feedback mode the output is the
// regulator's Vout (design_feedback.h). The request must be one ValidateDesign accepts; throws
// std::invalid_argument otherwise.
//
// The result is the same as ranking every allowed divider, which the tests check; the search
// merely skips those that provably cannot reach the list. `stop` is polled between legs; a
// requested stop ends the search early with `cancelled` set. The search keeps no state of its
// own, so several may run at once on different threads.
//
// Example: Uo 10 V, U2 1 V, E24, 10 Ohm..1 MOhm, 0.1 % parts, window +/-1 %: the first rows
// are 18k/2k, 27k/3k, 2.7k/300 and 1.8k/200, all with error 0. Feedback, Vref 0.8 V +/- 1 %
// across R2, pin current within +/-100 nA, Vout 3.3 V +/- 3 %, E96 at 1 %: 3.57k/1.15k,
// 3.28 V, its band 3.2016..3.3673 V inside the window.
//
// With a yield asked (Criterion::Yield) a divider fits when the lower end of its yield's 95 %
// interval reaches the share, and the order is otherwise today's: fitting rows by their parts,
// error, size and band, the others by how far their worst-case band leaves the window. A higher
// yield never outranks a smaller error. The yields are worked out for the candidates alone:
// the worst-case search lists YieldPoolSize(count) dividers, the yields of all of them are
// estimated, and the best `count` by the order above are kept. A divider that fits by its yield
// but not in the worst case has a band that leaves the window, so in the worst-case order it
// comes after every divider that fits there and among those that leave the window by little:
// the pool, several times the rows asked, takes those nearest misses along, and a row that
// fits by yield among them is listed in its place, not lost behind the worst-case fits.
DesignResult FindDividers(const DesignRequest& request, std::stop_token stop = {});

// The rows the worst-case search lists for a request with a yield asked.
int YieldPoolSize(int count);

// The two steps of FindDividers, for a page that shows the worst case at once and the yields
// after: the worst-case search, with each row's budget (a yield asked: YieldPoolSize rows, in
// the worst-case order, the first `count` of them the ones to show meanwhile); then, with a
// yield asked, the yields of those rows, the order by them and the best `count` kept. Without
// a yield asked AddYields leaves the result as it is. A stop leaves the result cancelled and
// empty.
DesignResult FindWorstCase(const DesignRequest& request, std::stop_token stop = {});
void AddYields(const DesignRequest& request, DesignResult& result, std::stop_token stop = {});

// Why a finished search listed nothing, for the status line: the constraint that removed the
// last dividers, "Нет делителей: все отброшены ограничением мощности" when it removed them
// all, "Нет делителей: последние отброшены ограничением мощности" when others removed some
// before it. Empty when something was listed or the search was cancelled.
std::string DesignEmptyReason(const DesignRequest& request, const DesignResult& result);

} // namespace karvel
