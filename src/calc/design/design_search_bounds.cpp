// SPDX-License-Identifier: MIT
#include "design_search_bounds.h"

#include "design_budget.h"

#include <algorithm>
#include <cmath>

namespace karvel {
namespace {

// How the divider mode avoids evaluating every divider.
//
// Write v = (Uo - u) / u for a nominal output u: v = R1 / R2eff when U2 is wanted and
// v = R2eff / R1 for U1. For one fixed leg, v is monotonic in the other leg's resistance, so
// the dividers with v in an interval are one run of positions in the other leg's sorted list,
// found by two binary searches.
//
// The key of a divider that could still enter the list is bounded through v alone. At a
// corner where all its parts move by (1 +/- t) (or by their temperature and drift besides, as
// far as every part moves at least, design_budget.h) the upper leg moves by exactly that factor,
// and so does the lower leg without a load; with a load across it the lower leg moves by less, but
// never against its parts. Hence, with aHi and aLo set in the constructor,
//   uMax >= Uo (1 + tUo) / (1 + aHi v)   and   uMin <= Uo (1 - tUo) / (1 + aLo v),
// so a band leaves the window by at least max(0, that bound on uMax - max, min - that bound on
// uMin), which grows as v leaves one interval: ExcessRegion gives the v with bound <= E. An
// error within e means v within ErrorRegion(e); the target (TargetFor) gives E and e. Every
// bound is exact mathematics, and each interval is widened by 1e-9 of v (or of 1 when v < 1)
// before it becomes positions. That moves u by at least 5e-10 of itself, far beyond the few
// units of 1e-16 by which the rounded evaluation differs from the exact values, so no divider
// that could rank before the worst kept one is skipped.
//
// The rings of the passes are rings of v around the wanted value, ln v within +/-D.

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kWiden = 1e-9;

struct VRange {
    double lo = 0;
    double hi = kInf;
    bool Empty() const { return !(lo <= hi); }
};

VRange Intersect(VRange a, VRange b) {
    return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)};
}

VRange Widen(VRange r) {
    return {std::max(0.0, r.lo - kWiden * std::max(r.lo, 1.0)),
            r.hi + kWiden * std::max(r.hi, 1.0)};
}

// The resistance r whose EffectiveLower is `eff`, for a load `load`: 1 / (1/eff - 1/load),
// infinite from the load on.
double LowerWithEffective(double eff, double load) {
    return eff >= load ? kInf : 1 / (1 / eff - 1 / load);
}

class DividerBounds final : public SearchBounds {
public:
    explicit DividerBounds(const DesignCircuit& c) : c_(c) {
        // The guaranteed relative moves of the legs at the corners (see above): the upper leg
        // moves by (1 +/- t); the lower leg by as much without a load, at least not backwards
        // with one. aHi = (other leg down) / (output leg up), aLo = (other up) / (output down).
        // Every part reaches at least its extremes without self-heating (PartExtremes with no
        // power); its own heating only widens them, so the bound holds for every part.
        const Interval f = PartExtremes(c_, 0);
        const double up = f.high, down = f.low;
        const double lowerUp = c_.load > 0 ? 1 : up, lowerDown = c_.load > 0 ? 1 : down;
        aHi_ = c_.wantU1 ? lowerDown / up : down / lowerUp;
        aLo_ = c_.wantU1 ? lowerUp / down : up / lowerDown;
    }

    Look Where(const DividerClass& k, double held, const RankTarget& t, int pass) const override {
        const VRange admissible = Region(t);
        VRange ring;
        if (pass < kRingPasses) {
            const double center = (c_.uo - c_.wanted) / c_.wanted;
            const double factor = rings_[static_cast<std::size_t>(pass)];
            ring = {center / factor, center * factor};
        }
        const VRange v = Intersect(admissible, ring);
        const bool covers =
            admissible.Empty() || (admissible.lo >= ring.lo && admissible.hi <= ring.hi);
        return {v.Empty() ? IndexRange{} : Locate(k, held, Widen(v)), covers};
    }

    std::optional<Interval> Window(const DividerClass& k, double held, const RankTarget& t,
                                   Interval extremes) const override {
        const VRange region = Region(t);
        if (region.Empty()) {
            return std::nullopt;
        }
        const VRange v = Widen(region);
        const KeyRange key = KeyFor(k, held, v);
        Interval w{key.lo, key.hi};
        if (!k.searchUpper && c_.load > 0) {
            w = {LowerWithEffective(key.lo * (1 - kWiden), c_.load),
                 LowerWithEffective(key.hi * (1 + kWiden), c_.load)};
        }
        w = {std::max(w.low, extremes.low), std::min(w.high, extremes.high)};
        return w.low <= w.high ? std::optional(w) : std::nullopt;
    }

private:
    // The searched leg's key, its resistance or (a lower leg) EffectiveLower of it, between lo
    // and hi.
    struct KeyRange {
        double lo, hi;
    };

    VRange ExcessRegion(double excess) const {
        const double uoUp = c_.uo * (1 + c_.uoTol), uoDown = c_.uo * (1 - c_.uoTol);
        VRange r;
        r.lo = std::max(0.0, (uoUp / (c_.window.max + excess) - 1) / aHi_);
        const double floor = c_.window.min - excess;
        r.hi = floor <= 0 ? kInf : (uoDown / floor - 1) / aLo_;
        return r;
    }

    VRange ErrorRegion(double error) const {
        VRange r;
        r.lo = std::max(0.0, c_.uo / (c_.wanted * (1 + error)) - 1);
        r.hi = error >= 1 ? kInf : c_.uo / (c_.wanted * (1 - error)) - 1;
        return r;
    }

    VRange Region(const RankTarget& t) const {
        if (t.all) {
            return {};
        }
        if (t.none) {
            return {1, 0};
        }
        VRange r = ExcessRegion(t.excess);
        if (std::isfinite(t.error)) {
            r = Intersect(r, ErrorRegion(t.error));
        }
        return r;
    }

    // With the lower leg held, R1 = v * R2eff (U2) or R2eff / v (U1); with R1 held,
    // R2eff = R1 / v (U2) or v * R1 (U1).
    KeyRange KeyFor(const DividerClass& k, double held, VRange v) const {
        if (k.searchUpper) {
            const double r2 = EffectiveLower(c_, held);
            return c_.wantU1 ? KeyRange{r2 / v.hi, r2 / v.lo} : KeyRange{r2 * v.lo, r2 * v.hi};
        }
        return c_.wantU1 ? KeyRange{held * v.lo, held * v.hi} : KeyRange{held / v.hi, held / v.lo};
    }

    // The positions of the searched list whose v lies in `v`.
    IndexRange Locate(const DividerClass& k, double held, VRange v) const {
        const KeyRange key = KeyFor(k, held, v);
        if (k.searchUpper) {
            return PositionsWithin(
                k.Searched(), [](double r) { return r; }, key.lo, key.hi);
        }
        const auto eff = [this](double r) { return EffectiveLower(c_, r); };
        return PositionsWithin(k.Searched(), eff, key.lo, key.hi);
    }

    const DesignCircuit& c_;
    double aHi_ = 1, aLo_ = 1;
    RingFactors rings_ = MakeRingFactors();
};

} // namespace

RankTarget TargetFor(const std::vector<DesignCandidate>& kept, std::size_t count, int parts,
                     double wanted) {
    RankTarget t;
    if (kept.size() < count) {
        return t;
    }
    t.all = false;
    const DesignCandidate& w = kept.front();
    if (!w.fits) {
        t.excess = (w.rankExcess + 1) * kRankUnit * wanted;
        return t;
    }
    if (parts > w.PartCount()) {
        t.none = true;
        return t;
    }
    if (parts == w.PartCount()) {
        t.error = (w.rankError + 1) * kRankUnit;
    }
    return t;
}

RingFactors MakeRingFactors() {
    RingFactors factors{};
    for (int pass = 0; pass < kRingPasses; ++pass) {
        factors[static_cast<std::size_t>(pass)] =
            std::exp(kFirstRing * std::pow(kRingGrowth, pass));
    }
    return factors;
}

std::unique_ptr<SearchBounds> MakeSearchBounds(const DesignCircuit& c) {
    if (c.feedback) {
        return MakeFeedbackBounds(c);
    }
    return std::make_unique<DividerBounds>(c);
}

} // namespace karvel
