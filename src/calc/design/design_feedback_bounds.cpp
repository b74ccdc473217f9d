// SPDX-License-Identifier: MIT
#include "design_budget.h"
#include "design_feedback.h"
#include "design_search_bounds.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace karvel {
namespace {

// How the feedback mode avoids evaluating every divider.
//
// Vout is no function of a ratio of the legs alone: the pin's current adds J Rb, which grows
// with Rb's size. But with the held leg fixed, the nominal output and both ends of the band are
// monotonic in the searched leg's resistance (design_feedback.h: affine in Rb, the maximum of
// two corners that share their slope's sign; falling as Ra grows). So each condition a divider
// must meet to reach the target (design_search_bounds.h) - the top of its band at most the
// window's top plus the allowed excess, the bottom at least the window's bottom less it, the
// nominal output within the allowed error - holds on a run of the sorted list, found by one
// binary search. The conditions are evaluated with the functions EvaluateDesign uses, and each
// limit is moved outwards by 1e-9 of the magnitudes involved (the limit, Vref (1 + Rb/Ra) and
// |J| Rb), a million times the few roundings by which a computed output differs from its
// exact, monotonic counterpart. Then every position before (or after) one whose computed
// output meets the condition also meets the moved one, so the binary search cannot stop short
// of it, however rounding makes the computed outputs wobble. Which way an output runs along
// the list is read off its two ends; where that reading is wrong, the output changes along the
// whole list by less than its rounding, and the moved limit keeps the whole list.
//
// The rings of the passes are rings of the nominal output, ln(Vout / wanted) within +/-D. A
// pair list narrowed before the search (design_pairs.h) takes each held leg's window of the
// same conditions, found by bisecting the doubles between the smallest and largest pair.

constexpr double kMargin = 1e-9;

// The outputs of one divider, and the size of the terms they sum, for the margin.
struct Outputs {
    double nom = 0, low = 0, high = 0, scale = 0;
};

// The divider of one held leg with a searched leg of any resistance.
class Probe {
public:
    Probe(const DesignCircuit& c, const DividerClass& k, double held)
        : c_(c), searchUpper_(k.searchUpper), held_(held), vHigh_(SourceBand(c).high),
          jLargest_(std::max(std::fabs(c.jMin), std::fabs(c.jMax))), extremes_(PartExtremes(c, 0)) {
    }

    Outputs At(double s) const {
        const double r1 = searchUpper_ ? s : held_;
        const double r2 = searchUpper_ ? held_ : s;
        const Interval band = OutputBand(c_, SourceBand(c_), ToleranceBands(c_, r1, r2));
        const double ra = c_.refAcrossR1 ? r1 : r2, rb = c_.refAcrossR1 ? r2 : r1;
        const double rbHigh = rb * extremes_.high;
        return {FeedbackNominal(c_, r1, r2), band.low, band.high,
                vHigh_ * (1 + rbHigh / (ra * extremes_.low)) + jLargest_ * rbHigh};
    }

private:
    const DesignCircuit& c_;
    bool searchUpper_;
    double held_;
    double vHigh_, jLargest_;
    // Every part's extremes without self-heating: the band the probe sees lies within every
    // divider's real band, whose parts may heat beyond, so a condition it fails, the real band
    // fails too.
    Interval extremes_;
};

// One output at most (or at least) a limit.
struct Condition {
    double Outputs::*output;
    double limit;
    bool atMost;
};

bool Holds(const Condition& k, const Outputs& o) {
    const double x = o.*k.output;
    const double margin = kMargin * (std::fabs(k.limit) + o.scale);
    return k.atMost ? x <= k.limit + margin : x >= k.limit - margin;
}

// The conditions of a target that neither takes everything nor excludes everything.
std::vector<Condition> TargetConditions(const DesignCircuit& c, const RankTarget& t) {
    std::vector<Condition> list{{&Outputs::high, c.window.max + t.excess, true},
                                {&Outputs::low, c.window.min - t.excess, false}};
    if (std::isfinite(t.error)) {
        list.push_back({&Outputs::nom, c.wanted * (1 + t.error), true});
        list.push_back({&Outputs::nom, c.wanted * (1 - t.error), false});
    }
    return list;
}

std::vector<Condition> RingConditions(const DesignCircuit& c, double factor) {
    return {{&Outputs::nom, c.wanted * factor, true}, {&Outputs::nom, c.wanted / factor, false}};
}

// The run of [0, n) where the condition holds, with `at(i)` the outputs at position i: a
// prefix when the output rises along the positions and must stay below the limit, or falls
// and must stay above it; else a suffix.
template <typename At> IndexRange RunWhere(std::size_t n, At at, const Condition& k) {
    if (n == 0) {
        return {};
    }
    const bool rising = at(0).*k.output <= at(n - 1).*k.output;
    auto holds = [&](std::size_t i) { return Holds(k, at(i)); };
    if (k.atMost == rising) {
        return {0, FirstNotBefore(n, holds)};
    }
    return {FirstNotBefore(n, [&](std::size_t i) { return !holds(i); }), n};
}

template <typename At>
IndexRange RunOfAll(std::size_t n, At at, const std::vector<Condition>& conditions) {
    IndexRange run{0, n};
    for (const Condition& k : conditions) {
        if (run.size() == 0) {
            break;
        }
        run = Intersect(run, RunWhere(n, at, k));
    }
    return run;
}

class FeedbackBounds final : public SearchBounds {
public:
    explicit FeedbackBounds(const DesignCircuit& c) : c_(c) {}

    Look Where(const DividerClass& k, double held, const RankTarget& t, int pass) const override {
        const std::size_t n = k.Searched().Size();
        if (t.none) {
            return {{}, true};
        }
        const IndexRange admissible =
            t.all ? IndexRange{0, n} : OnList(k, held, TargetConditions(c_, t));
        if (admissible.size() == 0 || pass >= kRingPasses) {
            return {admissible, true};
        }
        const IndexRange ring =
            OnList(k, held, RingConditions(c_, rings_[static_cast<std::size_t>(pass)]));
        const IndexRange want = Intersect(admissible, ring);
        return {want, want.begin == admissible.begin && want.end == admissible.end};
    }

    // The doubles from extremes.low to extremes.high are searched as the list of their bit
    // patterns, which order like the values.
    std::optional<Interval> Window(const DividerClass& k, double held, const RankTarget& t,
                                   Interval extremes) const override {
        if (t.all || t.none) {
            return t.all ? std::optional(extremes) : std::nullopt;
        }
        const Probe probe(c_, k, held);
        const std::uint64_t first = std::bit_cast<std::uint64_t>(extremes.low);
        const std::uint64_t last = std::bit_cast<std::uint64_t>(extremes.high);
        auto value = [&](std::size_t i) { return std::bit_cast<double>(first + i); };
        const IndexRange run = RunOfAll(
            static_cast<std::size_t>(last - first + 1),
            [&](std::size_t i) { return probe.At(value(i)); }, TargetConditions(c_, t));
        if (run.size() == 0) {
            return std::nullopt;
        }
        return Interval{value(run.begin), value(run.end - 1)};
    }

private:
    IndexRange OnList(const DividerClass& k, double held,
                      const std::vector<Condition>& conditions) const {
        const Probe probe(c_, k, held);
        const LegList& list = k.Searched();
        return RunOfAll(
            list.Size(), [&](std::size_t i) { return probe.At(list.Value(i)); }, conditions);
    }

    const DesignCircuit& c_;
    RingFactors rings_ = MakeRingFactors();
};

} // namespace

std::unique_ptr<SearchBounds> MakeFeedbackBounds(const DesignCircuit& c) {
    return std::make_unique<FeedbackBounds>(c);
}

} // namespace karvel
