// SPDX-License-Identifier: MIT
#include "design_search.h"

#include "calc/number_separators.h"
#include "design_budget.h"
#include "design_legs.h"
#include "design_pairs.h"
#include "design_rank.h"
#include "design_runs.h"
#include "design_search_bounds.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace karvel {
namespace {

// How the search avoids evaluating every divider.
//
// For one held leg, the dividers that could still rank among those kept lie in one run of the
// searched list, which the mode's bounds find by binary searches (design_search_bounds.h: by
// the ratio of the legs in divider mode, by the outputs along the list in feedback mode). The
// passes scan growing rings around the wanted output. The good dividers come first and shrink
// the admissible runs; a held leg is done once a pass's ring holds its admissible run, and the
// search ends after the first pass in which every held leg is done (each has then been scanned
// over all of its run), or after the last. Each held leg remembers the run it has scanned and
// only extends it.
//
// The dividers of two parts are searched first, then those of three kind by kind, sums and then
// parallel pairs. By then the list is usually full, and a pair can only enter it within a
// narrow window around what some held part needs (SearchBounds::Window): only those pairs are
// listed (design_pairs.h): some ten thousand of the 900,000 pairs of E192 over five decades,
// about a hundred thousand of the 100 million of 10,000 values on hand. The windows only narrow
// as the list improves, so every later run lies within them. When the list is not full, the
// pair list is built whole.
//
// The constraints also keep or remove whole runs of the searched list (design_runs.h), so the
// dividers they remove are counted without being evaluated; this is what keeps a search fast
// when the constraints leave fewer dividers than were asked for, and the list never fills.

// What the search knows about one held leg of a class.
struct HeldScan {
    bool started = false;
    IndexRange scanned; // positions of the searched list evaluated or counted so far
    HeldRuns runs;      // what the constraints keep and remove of it
};

class DividerSearch {
public:
    DividerSearch(const DesignRequest& request, std::stop_token stop);
    DesignResult Run();

private:
    RankTarget Target(int parts) const {
        return TargetFor(kept_, static_cast<std::size_t>(request_.count), parts, c_.wanted);
    }
    std::vector<DividerClass> Classes(const LegList& searched, int parts) const;
    void ScanPasses(const std::vector<DividerClass>& classes);
    bool ScanClass(const DividerClass& k, std::vector<HeldScan>& held, int pass);
    void SearchPairs(LegKind kind);
    void NarrowedPairs(LegKind kind, const std::vector<DividerClass>& classes);
    void Count(const DividerClass& k, std::size_t heldAt, HeldScan& f, IndexRange run);
    void Examine(const DividerClass& k, std::size_t heldAt, std::size_t at);

    const DesignRequest& request_;
    DesignCircuit c_;
    std::stop_token stop_;
    std::unique_ptr<SearchBounds> bounds_;
    std::vector<double> parts_; // the values within the part range
    std::vector<double> given_; // the given resistor, when there is one
    LegList singles_;
    LegList givenLeg_;
    LegList pairs_;                     // the pairs of the kind being searched
    std::vector<DesignCandidate> kept_; // a heap, the worst first
    DesignResult result_;
};

DividerSearch::DividerSearch(const DesignRequest& request, std::stop_token stop)
    : request_(request), c_(MakeCircuit(request)), stop_(std::move(stop)),
      bounds_(MakeSearchBounds(c_)), parts_(PartValuesIn(request)) {
    singles_.parts = parts_;
    if (request.r1Fixed || request.r2Fixed) {
        given_.push_back(request.r1Fixed ? *request.r1Fixed : *request.r2Fixed);
    }
    givenLeg_.parts = given_;
}

// The classes whose searched leg comes from `searched`: with a resistor given, it is held and
// the other leg searched; else single parts are held on the other side, and a list of pairs is
// searched on either side.
std::vector<DividerClass> DividerSearch::Classes(const LegList& searched, int parts) const {
    if (request_.r2Fixed) {
        return {{&searched, &givenLeg_, true, parts}};
    }
    if (request_.r1Fixed) {
        return {{&givenLeg_, &searched, false, parts}};
    }
    if (searched.kind == LegKind::Single) {
        return {{&singles_, &singles_, true, parts}};
    }
    return {{&searched, &singles_, true, parts}, {&singles_, &searched, false, parts}};
}

DesignResult DividerSearch::Run() {
    ScanPasses(Classes(singles_, 2));
    for (const LegKind kind : {LegKind::Series, LegKind::Parallel}) {
        if (request_.three && !result_.cancelled) {
            SearchPairs(kind);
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

void DividerSearch::SearchPairs(LegKind kind) {
    pairs_.kind = kind;
    const std::vector<DividerClass> classes = Classes(pairs_, 3);
    const RankTarget target = Target(3);
    if (target.none) {
        return;
    }
    if (target.all) {
        BuildPairList(parts_, kind, pairs_, stop_);
    } else {
        NarrowedPairs(kind, classes);
    }
    ScanPasses(classes);
    pairs_ = LegList{};
}

// The pairs within the windows the held legs of both sides admit now.
void DividerSearch::NarrowedPairs(LegKind kind, const std::vector<DividerClass>& classes) {
    const RankTarget target = Target(3);
    const Interval extremes{LegValue(kind, parts_.front(), parts_.front()),
                            LegValue(kind, parts_.back(), parts_.back())};
    std::vector<Interval> windows;
    for (const DividerClass& k : classes) {
        const LegList& held = k.Held();
        for (std::size_t j = 0; j < held.Size(); ++j) {
            if (j % 256 == 0 && stop_.stop_requested()) {
                return; // the search sees the stop and lists nothing
            }
            if (const auto w = bounds_->Window(k, held.Value(j), target, extremes)) {
                windows.push_back(*w);
            }
        }
    }
    SortedPairList(parts_, kind, PairsWithin(parts_, kind, std::move(windows), stop_), pairs_);
}

void DividerSearch::ScanPasses(const std::vector<DividerClass>& classes) {
    std::vector<std::vector<HeldScan>> held(classes.size());
    for (std::size_t i = 0; i < classes.size(); ++i) {
        held[i].resize(classes[i].Held().Size());
    }
    for (int pass = 0; pass <= kRingPasses && !result_.cancelled; ++pass) {
        bool done = true;
        for (std::size_t i = 0; i < classes.size() && !result_.cancelled; ++i) {
            done = ScanClass(classes[i], held[i], pass) && done;
        }
        if (done) {
            break;
        }
    }
}

// Scans one pass of a class; returns whether every held leg is done.
bool DividerSearch::ScanClass(const DividerClass& k, std::vector<HeldScan>& held, int pass) {
    const LegList& heldList = k.Held();
    bool done = true;
    for (std::size_t j = 0; j < heldList.Size(); ++j) {
        if (stop_.stop_requested()) {
            result_.cancelled = true;
            return false;
        }
        const double value = heldList.Value(j);
        const auto [want, covers] = bounds_->Where(k, value, Target(k.parts), pass);
        done = done && covers;
        HeldScan& f = held[j];
        if (want.size() > 0) {
            if (!f.started) {
                f.started = true;
                f.runs = FindHeldRuns(c_, request_.rating, {&k.Searched(), k.searchUpper, value});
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
    return done;
}

// Counts a run of the searched list against the constraints in their order and evaluates what
// they leave: the dividers within both size ranges, less the two runs surely over the rating.
void DividerSearch::Count(const DividerClass& k, std::size_t heldAt, HeldScan& f, IndexRange run) {
    const HeldRuns& r = f.runs;
    const std::size_t inLimit = Intersect(run, r.limit).size();
    const IndexRange sized = Intersect(run, r.sizes);
    const IndexRange rest{std::max(sized.begin, r.heldOverRating.end), sized.end};
    const IndexRange below{rest.begin, std::min(rest.end, r.ownOverRating.begin)};
    const IndexRange above{std::max(rest.begin, r.ownOverRating.end), rest.end};
    result_.removed.limit += run.size() - inLimit;
    result_.removed.rout += inLimit - sized.size();
    result_.removed.power += sized.size() - below.size() - above.size();
    for (const IndexRange part : {below, above}) {
        for (std::size_t i = part.begin; i < part.end; ++i) {
            Examine(k, heldAt, i);
        }
    }
}

void DividerSearch::Examine(const DividerClass& k, std::size_t heldAt, std::size_t at) {
    const Leg searched = k.Searched().MakeLeg(at);
    const Leg held = k.Held().MakeLeg(heldAt);
    const Leg& r1 = k.searchUpper ? searched : held;
    const Leg& r2 = k.searchUpper ? held : searched;
    DesignCandidate d = EvaluateDesign(c_, r1, r2);
    ++result_.examined;
    const bool full = kept_.size() >= static_cast<std::size_t>(request_.count);
    if (full && !RanksBefore(d, kept_.front())) {
        return;
    }
    // Each part's own heating only widens the band, so a divider that did not rank before the
    // worst kept one without it cannot with it; with it, it is judged again.
    if (request_.rating || c_.rth > 0) {
        d.power = WorstCasePowers(c_, r1, r2);
    }
    if (c_.rth > 0) {
        SetBand(c_, d, SelfHeatedBand(c_, d));
        if (full && !RanksBefore(d, kept_.front())) {
            return;
        }
    }
    if (request_.rating && *std::max_element(d.power.begin(), d.power.end()) > *request_.rating) {
        ++result_.removed.power;
        return;
    }
    if (full) {
        std::pop_heap(kept_.begin(), kept_.end(), RanksBefore);
        kept_.pop_back();
    }
    kept_.push_back(d);
    std::push_heap(kept_.begin(), kept_.end(), RanksBefore);
}

} // namespace

int YieldPoolSize(int count) {
    constexpr int kPoolFactor = 4;
    constexpr int kPoolExtra = 20;
    return std::min(std::max(count * kPoolFactor, count + kPoolExtra),
                    std::max(count, kMaxDesignCount));
}

DesignResult FindWorstCase(const DesignRequest& request, std::stop_token stop) {
    if (!ValidateDesign(request, NumberSeparators{}).empty()) {
        throw std::invalid_argument("FindDividers: the request has refused fields");
    }
    DesignRequest pool = request;
    if (request.criterion == Criterion::Yield) {
        pool.count = YieldPoolSize(request.count);
    }
    DividerSearch search(pool, std::move(stop));
    DesignResult result = search.Run();
    const DesignCircuit c = MakeCircuit(request);
    for (const DesignCandidate& d : result.candidates) {
        result.statistics.push_back({BudgetOf(c, request.distribution, d), std::nullopt});
    }
    return result;
}

void AddYields(const DesignRequest& request, DesignResult& result, std::stop_token stop) {
    if (request.criterion != Criterion::Yield || result.cancelled) {
        return;
    }
    std::vector<RowYield> yields = EstimateRowYields(request, result.candidates, stop);
    if (yields.size() != result.candidates.size()) {
        result = DesignResult{};
        result.cancelled = true;
        return;
    }
    // The yield decides what fits; a row that fits ranks among the fitting ones by its parts,
    // error, size and band, whatever its worst-case band leaves of the window.
    std::vector<std::size_t> order(yields.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        DesignCandidate& d = result.candidates[i];
        d.fits = FitsByYield(request, yields[i].estimate);
        d.rankExcess = d.fits ? 0 : d.rankExcess;
        result.statistics[i].yield = std::move(yields[i]);
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&result](std::size_t a, std::size_t b) {
        return RanksBefore(result.candidates[a], result.candidates[b]);
    });
    order.resize(std::min(order.size(), static_cast<std::size_t>(request.count)));
    DesignResult sorted;
    sorted.removed = result.removed;
    sorted.examined = result.examined;
    for (const std::size_t i : order) {
        sorted.candidates.push_back(result.candidates[i]);
        sorted.statistics.push_back(std::move(result.statistics[i]));
    }
    result = std::move(sorted);
}

DesignResult FindDividers(const DesignRequest& request, std::stop_token stop) {
    DesignResult result = FindWorstCase(request, stop);
    AddYields(request, result, std::move(stop));
    return result;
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
