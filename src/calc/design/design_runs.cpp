// SPDX-License-Identifier: MIT
#include "design_runs.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace karvel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMargin = 1e-9;

// The legs of the divider at position i of the searched list.
struct Divider {
    const DesignCircuit& c;
    const HeldLeg& leg;
    double heldEff;

    double R1(std::size_t i) const { return leg.searchUpper ? leg.searched->Value(i) : leg.held; }
    double R2(std::size_t i) const { return leg.searchUpper ? leg.held : leg.searched->Value(i); }
    double R2eff(std::size_t i) const {
        return leg.searchUpper ? heldEff : EffectiveLower(c, leg.searched->Value(i));
    }
    double Size(std::size_t i) const {
        return c.limitMode == LimitMode::Current ? CurrentOf(c, R1(i), R2eff(i))
                                                 : TotalOf(R1(i), R2(i));
    }
    // Nominal powers of the upper and the lower leg.
    double UpperPower(std::size_t i) const {
        const double u1 = c.uo * R1(i) / (R1(i) + R2eff(i));
        return u1 * u1 / R1(i);
    }
    double LowerPower(std::size_t i) const {
        const double u2 = c.uo * R2eff(i) / (R1(i) + R2eff(i));
        return u2 * u2 / R2(i);
    }
    // Whether the searched leg's own power already falls at position i (past its peak).
    bool PastPeak(std::size_t i) const {
        if (leg.searchUpper) {
            return R1(i) > heldEff;
        }
        return c.load > 0 ? 2 * R1(i) * c.load < (R1(i) + R2eff(i)) * (R2(i) + c.load)
                          : R2(i) > R1(i);
    }
};

IndexRange LimitRun(const Divider& d, std::size_t n) {
    const DesignCircuit& c = d.c;
    if (c.limitMode == LimitMode::None) {
        return {0, n};
    }
    // The total grows along the list, the current falls.
    const bool falling = c.limitMode == LimitMode::Current;
    const double first = falling ? c.limit.max.value_or(kInf) : c.limit.min.value_or(0);
    const double last = falling ? c.limit.min.value_or(0) : c.limit.max.value_or(kInf);
    return {
        FirstNotBefore(n, [&](auto i) { return falling ? d.Size(i) > first : d.Size(i) < first; }),
        FirstNotBefore(n, [&](auto i) { return falling ? d.Size(i) >= last : d.Size(i) <= last; })};
}

void RatingRuns(const Divider& d, std::size_t n, double rating, HeldRuns& runs) {
    const double over = rating * (1 + kMargin);
    const bool upper = d.leg.searchUpper;
    const double ownParts = d.leg.searched->kind == LegKind::Single ? 1 : 2;
    auto held = [&](std::size_t i) { return upper ? d.LowerPower(i) : d.UpperPower(i); };
    auto own = [&](std::size_t i) {
        return (upper ? d.UpperPower(i) : d.LowerPower(i)) / ownParts;
    };
    runs.heldOverRating = {0, FirstNotBefore(n, [&](auto i) { return held(i) > over; })};
    const std::size_t peak = FirstNotBefore(n, [&](auto i) { return !d.PastPeak(i); });
    const std::size_t from = FirstNotBefore(peak, [&](auto i) { return own(i) <= over; });
    const std::size_t to =
        peak + FirstNotBefore(n - peak, [&](auto i) { return own(peak + i) > over; });
    runs.ownOverRating = {from, to};
}

// Feedback mode. The leg across the reference takes Pa = Vref^2 / Ra; the other carries
// Ib = Vref / Ra + J (J at its middle) and takes Pb = Ib^2 Rb. Searching Rb, Pa is fixed and
// Pb / parts grows with Rb: the held part is over everywhere or nowhere, the searched leg over
// on a suffix. Searching Ra, Pa / parts falls as Ra grows (a prefix), and Ib falls through
// zero when J < 0: the held part is over where Ib > sqrt(over / Rb) (a prefix) and where
// Ib < -sqrt(over / Rb) (a suffix). Ib is taken smaller in magnitude by far more than its
// rounding, which matters only where it cancels to almost nothing.
void FeedbackRatingRuns(const Divider& d, std::size_t n, double rating, HeldRuns& runs) {
    const DesignCircuit& c = d.c;
    const double over = rating * (1 + kMargin);
    const double parts = d.leg.searched->kind == LegKind::Single ? 1 : 2;
    const double j = NominalDrawn(c);
    const bool searchRa = d.leg.searchUpper == c.refAcrossR1;
    auto ra = [&](std::size_t i) { return c.refAcrossR1 ? d.R1(i) : d.R2(i); };
    auto rb = [&](std::size_t i) { return c.refAcrossR1 ? d.R2(i) : d.R1(i); };
    // Ib's bounds, above zero and below it, within which its magnitude surely lies.
    auto ibAbove = [&](std::size_t i) {
        return c.vref / ra(i) * (1 - kMargin) + j - kMargin * std::fabs(j);
    };
    auto ibBelow = [&](std::size_t i) {
        return c.vref / ra(i) * (1 + kMargin) + j + kMargin * std::fabs(j);
    };
    auto pb = [&](std::size_t i) {
        const double ib = std::max({0.0, ibAbove(i), -ibBelow(i)});
        return ib * ib * rb(i);
    };
    if (!searchRa) {
        const bool heldOver = c.vref * c.vref / ra(0) > over;
        runs.heldOverRating = {0, heldOver ? n : 0};
        runs.ownOverRating = {FirstNotBefore(n, [&](auto i) { return pb(i) / parts <= over; }), n};
        return;
    }
    const std::size_t ownEnd =
        FirstNotBefore(n, [&](auto i) { return c.vref * c.vref / ra(i) / parts > over; });
    const std::size_t heldEnd =
        FirstNotBefore(n, [&](auto i) { return ibAbove(i) > 0 && pb(i) > over; });
    runs.heldOverRating = {0, std::max(ownEnd, heldEnd)};
    runs.ownOverRating = {
        FirstNotBefore(n, [&](auto i) { return !(ibBelow(i) < 0 && pb(i) > over); }), n};
}

} // namespace

HeldRuns FindHeldRuns(const DesignCircuit& c, std::optional<double> rating, const HeldLeg& leg) {
    const Divider d{c, leg, EffectiveLower(c, leg.held)};
    const std::size_t n = leg.searched->Size();
    HeldRuns runs;
    runs.limit = LimitRun(d, n);
    const double routMin = c.rout.min.value_or(0), routMax = c.rout.max.value_or(kInf);
    const IndexRange rout{
        FirstNotBefore(n, [&](auto i) { return RoutOf(d.R1(i), d.R2eff(i)) < routMin; }),
        FirstNotBefore(n, [&](auto i) { return RoutOf(d.R1(i), d.R2eff(i)) <= routMax; })};
    runs.sizes = Intersect(runs.limit, rout);
    if (rating && c.feedback) {
        FeedbackRatingRuns(d, n, *rating, runs);
    } else if (rating) {
        RatingRuns(d, n, *rating, runs);
    }
    return runs;
}

} // namespace karvel
