// SPDX-License-Identifier: MIT
#include "design_search.h"

#include "calc/number_separators.h"
#include "design_legs.h"
#include "design_rank.h"
#include "design_runs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace karvel {
namespace {

// How the search avoids evaluating every divider.
//
// Write v = (Uo - u) / u for a nominal output u: v = R1 / R2eff when U2 is wanted and
// v = R2eff / R1 for U1. For one fixed leg, v is monotonic in the other leg's resistance, so
// the dividers with v in an interval are one run of positions in the other leg's sorted list,
// found by two binary searches.
//
// The key of a divider that could still enter the list is bounded through v alone. At a
// corner where all its parts move by (1 +/- t) the upper leg moves by exactly that factor, and
// so does the lower leg without a load; with a load across it the lower leg moves by less,
// but never against its parts. Hence, with aHi and aLo set in the constructor,
//   uMax >= Uo (1 + tUo) / (1 + aHi v)   and   uMin <= Uo (1 - tUo) / (1 + aLo v),
// so a band leaves the window by at least max(0, that bound on uMax - max, min - that bound on
// uMin), which grows as v leaves one interval: ExcessRegion gives the v with bound <= E. An
// error within e means v within ErrorRegion(e). With the worst divider W kept so far:
//   W fits:    a divider with more parts cannot beat it; one with fewer must fit (v in
//              ExcessRegion(0)); one with as many must also have an error no larger.
//   W doesn't: a divider must leave the window by no more than W (v in ExcessRegion(E_W)).
// Every bound is exact mathematics, and each interval is widened by 1e-9 of v (or of 1 when
// v < 1) before it becomes positions. That moves u by at least 5e-10 of itself, far beyond
// the few units of 1e-16 by which the rounded evaluation differs from the exact values, so no
// divider that could rank before W is skipped.
//
// The passes scan growing rings of v around the wanted value, ln v within ±D for
// D = 0.001, 0.004, ... and at last everything. The good dividers come first and shrink the
// admissible intervals; the search ends after the first pass whose ring holds every
// admissible interval (each leg has then been scanned over all of it), or after the last.
// Each fixed leg remembers the run it has scanned and only extends it.
//
// The constraints also keep or remove whole runs of the searched list (design_runs.h), so the
// dividers they remove are counted without being evaluated; this is what keeps a search fast
// when the constraints leave fewer dividers than were asked for, and the list never fills.

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kWiden = 1e-9;
constexpr double kFirstRing = 1e-3;
constexpr double kRingGrowth = 4;
constexpr int kRingPasses = 9; // then one pass over everything

struct VRange {
    double lo = 0;
    double hi = kInf;
    bool Empty() const { return !(lo <= hi); }
};

VRange Intersect(VRange a, VRange b) {
    return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)};
}

bool Inside(VRange inner, VRange outer) {
    return inner.Empty() || (inner.lo >= outer.lo && inner.hi <= outer.hi);
}

VRange Widen(VRange r) {
    return {std::max(0.0, r.lo - kWiden * std::max(r.lo, 1.0)),
            r.hi + kWiden * std::max(r.hi, 1.0)};
}

// One kind of divider: which lists the legs come from, and which of them is searched while
// the other (always the single parts) is held fixed.
struct DividerClass {
    const LegList* upper;
    const LegList* lower;
    bool searchUpper;
    int parts;
};

// What the search knows about one fixed leg of a class.
struct FixedLeg {
    bool started = false;
    IndexRange scanned; // positions of the searched list evaluated or counted so far
    HeldRuns runs;      // what the constraints keep and remove of it
};

class DividerSearch {
public:
    DividerSearch(const DesignRequest& request, std::stop_token stop);
    DesignResult Run();

private:
    VRange ExcessRegion(double excess) const;
    VRange ErrorRegion(double error) const;
    VRange Admissible(int parts) const;
    VRange Ring(int pass) const;
    bool Finished(VRange ring) const;
    void ScanClass(const DividerClass& k, std::vector<FixedLeg>& fixed, VRange ring);
    IndexRange Locate(const DividerClass& k, double held, VRange v) const;
    void Count(const DividerClass& k, std::size_t heldAt, FixedLeg& f, IndexRange run);
    void Examine(const DividerClass& k, const LegEntry& held, std::size_t at);

    const DesignRequest& request_;
    DesignCircuit c_;
    std::stop_token stop_;
    LegTables tables_;
    std::vector<DividerClass> classes_;
    double aHi_ = 1, aLo_ = 1;
    std::vector<DesignCandidate> kept_; // a heap, the worst first
    DesignResult result_;
};

DividerSearch::DividerSearch(const DesignRequest& request, std::stop_token stop)
    : request_(request), c_(MakeCircuit(request)), stop_(std::move(stop)),
      tables_(BuildLegTables(request, stop_)) {
    // The guaranteed relative moves of the legs at the corners (see above): the upper leg
    // moves by (1 +/- t); the lower leg by as much without a load, at least not backwards
    // with one. aHi = (other leg down) / (output leg up), aLo = (other up) / (output down).
    const double up = 1 + c_.tol, down = 1 - c_.tol;
    const double lowerUp = c_.load > 0 ? 1 : up, lowerDown = c_.load > 0 ? 1 : down;
    aHi_ = c_.wantU1 ? lowerDown / up : down / lowerUp;
    aLo_ = c_.wantU1 ? lowerUp / down : up / lowerDown;
    classes_.push_back({&tables_.singles, &tables_.singles, true, 2});
    if (request.three) {
        classes_.push_back({&tables_.series, &tables_.singles, true, 3});
        classes_.push_back({&tables_.parallel, &tables_.singles, true, 3});
        classes_.push_back({&tables_.singles, &tables_.series, false, 3});
        classes_.push_back({&tables_.singles, &tables_.parallel, false, 3});
    }
}

VRange DividerSearch::ExcessRegion(double excess) const {
    const double uoUp = c_.uo * (1 + c_.uoTol), uoDown = c_.uo * (1 - c_.uoTol);
    VRange r;
    r.lo = std::max(0.0, (uoUp / (c_.window.max + excess) - 1) / aHi_);
    const double floor = c_.window.min - excess;
    r.hi = floor <= 0 ? kInf : (uoDown / floor - 1) / aLo_;
    return r;
}

VRange DividerSearch::ErrorRegion(double error) const {
    VRange r;
    r.lo = std::max(0.0, c_.uo / (c_.wanted * (1 + error)) - 1);
    r.hi = error >= 1 ? kInf : c_.uo / (c_.wanted * (1 - error)) - 1;
    return r;
}

VRange DividerSearch::Admissible(int parts) const {
    if (kept_.size() < static_cast<std::size_t>(request_.count)) {
        return {};
    }
    const DesignCandidate& w = kept_.front();
    if (!w.fits) {
        return ExcessRegion((w.rankExcess + 1) * kRankUnit * c_.wanted);
    }
    if (parts > w.PartCount()) {
        return {1, 0};
    }
    VRange r = ExcessRegion(0);
    if (parts == w.PartCount()) {
        r = Intersect(r, ErrorRegion((w.rankError + 1) * kRankUnit));
    }
    return r;
}

VRange DividerSearch::Ring(int pass) const {
    if (pass >= kRingPasses) {
        return {};
    }
    const double center = (c_.uo - c_.wanted) / c_.wanted;
    const double spread = std::exp(kFirstRing * std::pow(kRingGrowth, pass));
    return {center / spread, center * spread};
}

bool DividerSearch::Finished(VRange ring) const {
    if (kept_.size() < static_cast<std::size_t>(request_.count)) {
        return false;
    }
    return std::all_of(classes_.begin(), classes_.end(),
                       [&](const DividerClass& k) { return Inside(Admissible(k.parts), ring); });
}

DesignResult DividerSearch::Run() {
    std::vector<std::vector<FixedLeg>> fixed(classes_.size());
    for (std::size_t i = 0; i < classes_.size(); ++i) {
        fixed[i].resize(
            (classes_[i].searchUpper ? classes_[i].lower : classes_[i].upper)->legs.size());
    }
    for (int pass = 0; pass <= kRingPasses && !result_.cancelled; ++pass) {
        const VRange ring = Ring(pass);
        for (std::size_t i = 0; i < classes_.size() && !result_.cancelled; ++i) {
            ScanClass(classes_[i], fixed[i], ring);
        }
        if (Finished(ring)) {
            break;
        }
    }
    if (result_.cancelled || stop_.stop_requested()) {
        result_ = DesignResult{};
        result_.cancelled = true;
        return result_;
    }
    std::sort_heap(kept_.begin(), kept_.end(), RanksBefore);
    for (DesignCandidate& d : kept_) {
        if (!request_.rating) {
            d.power = WorstCasePowers(c_, d.r1, d.r2);
        }
    }
    result_.candidates = std::move(kept_);
    return result_;
}

void DividerSearch::ScanClass(const DividerClass& k, std::vector<FixedLeg>& fixed, VRange ring) {
    const LegList& heldList = k.searchUpper ? *k.lower : *k.upper;
    for (std::size_t j = 0; j < heldList.legs.size(); ++j) {
        if (stop_.stop_requested()) {
            result_.cancelled = true;
            return;
        }
        const VRange v = Intersect(ring, Admissible(k.parts));
        if (v.Empty()) {
            continue;
        }
        const IndexRange want = Locate(k, heldList.Value(j), Widen(v));
        if (want.size() == 0) {
            continue;
        }
        FixedLeg& f = fixed[j];
        if (!f.started) {
            f.started = true;
            const LegList* searched = k.searchUpper ? k.upper : k.lower;
            f.runs =
                FindHeldRuns(c_, request_.rating, {searched, k.searchUpper, heldList.Value(j)});
            f.scanned = {want.begin, want.begin};
        }
        // Extends the scanned run to cover `want`; a gap between them is scanned as well.
        const IndexRange grown{std::min(f.scanned.begin, want.begin),
                               std::max(f.scanned.end, want.end)};
        Count(k, j, f, {grown.begin, f.scanned.begin});
        Count(k, j, f, {f.scanned.end, grown.end});
        f.scanned = grown;
    }
}

// The positions of the searched list whose v lies in `v`: with the lower leg held,
// R1 = v * R2eff (U2) or R2eff / v (U1); with R1 held, R2eff = R1 / v (U2) or v * R1 (U1).
IndexRange DividerSearch::Locate(const DividerClass& k, double held, VRange v) const {
    if (k.searchUpper) {
        const double r2 = EffectiveLower(c_, held);
        const auto value = [](double r) { return r; };
        return c_.wantU1 ? PositionsWithin(*k.upper, value, r2 / v.hi, r2 / v.lo)
                         : PositionsWithin(*k.upper, value, r2 * v.lo, r2 * v.hi);
    }
    const double r1 = held;
    const auto eff = [this](double r) { return EffectiveLower(c_, r); };
    return c_.wantU1 ? PositionsWithin(*k.lower, eff, r1 * v.lo, r1 * v.hi)
                     : PositionsWithin(*k.lower, eff, r1 / v.hi, r1 / v.lo);
}

// Counts a run of the searched list against the constraints in their order and evaluates what
// they leave: the dividers within both size ranges, less the two runs surely over the rating.
void DividerSearch::Count(const DividerClass& k, std::size_t heldAt, FixedLeg& f, IndexRange run) {
    const HeldRuns& r = f.runs;
    const std::size_t inLimit = Intersect(run, r.limit).size();
    const IndexRange sized = Intersect(run, r.sizes);
    const IndexRange rest{std::max(sized.begin, r.heldOverRating.end), sized.end};
    const IndexRange below{rest.begin, std::min(rest.end, r.ownOverRating.begin)};
    const IndexRange above{std::max(rest.begin, r.ownOverRating.end), rest.end};
    result_.removed.limit += run.size() - inLimit;
    result_.removed.rout += inLimit - sized.size();
    result_.removed.power += sized.size() - below.size() - above.size();
    const LegEntry& held = (k.searchUpper ? *k.lower : *k.upper).legs[heldAt];
    for (const IndexRange part : {below, above}) {
        for (std::size_t i = part.begin; i < part.end; ++i) {
            Examine(k, held, i);
        }
    }
}

void DividerSearch::Examine(const DividerClass& k, const LegEntry& held, std::size_t at) {
    const LegList& searched = k.searchUpper ? *k.upper : *k.lower;
    const Leg r1 = MakeLeg(tables_, k.upper->kind, k.searchUpper ? searched.legs[at] : held);
    const Leg r2 = MakeLeg(tables_, k.lower->kind, k.searchUpper ? held : searched.legs[at]);
    DesignCandidate d = EvaluateDesign(c_, r1, r2);
    ++result_.examined;
    const bool full = kept_.size() >= static_cast<std::size_t>(request_.count);
    if (full && !RanksBefore(d, kept_.front())) {
        return;
    }
    if (request_.rating) {
        d.power = WorstCasePowers(c_, r1, r2);
        if (*std::max_element(d.power.begin(), d.power.end()) > *request_.rating) {
            ++result_.removed.power;
            return;
        }
    }
    if (full) {
        std::pop_heap(kept_.begin(), kept_.end(), RanksBefore);
        kept_.pop_back();
    }
    kept_.push_back(d);
    std::push_heap(kept_.begin(), kept_.end(), RanksBefore);
}

} // namespace

DesignResult FindDividers(const DesignRequest& request, std::stop_token stop) {
    if (!ValidateDesign(request, NumberSeparators{}).empty()) {
        throw std::invalid_argument("FindDividers: the request has refused fields");
    }
    DividerSearch search(request, std::move(stop));
    return search.Run();
}

std::string DesignEmptyReason(const DesignRequest& request, const DesignResult& result) {
    if (!result.candidates.empty() || result.cancelled) {
        return {};
    }
    const DesignRemovals& r = result.removed;
    const char* name = "ограничением мощности";
    if (r.power == 0) {
        name = r.rout != 0 ? "ограничением выходного сопротивления"
               : request.limitMode == LimitMode::Current ? "ограничением тока"
                                                         : "ограничением общего сопротивления";
    }
    const int removers = (r.limit != 0) + (r.rout != 0) + (r.power != 0);
    if (removers == 0) {
        return "Нет делителей";
    }
    return std::string(removers > 1 ? "Нет делителей: последние отброшены "
                                    : "Нет делителей: все отброшены ") +
           name;
}

} // namespace karvel
