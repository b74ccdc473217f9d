// SPDX-License-Identifier: MIT
// The pruned search against a plain reference that evaluates and ranks every allowed divider.
#include "calc/design/design_search.h"
#include "design_reference.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <stop_token>
#include <string>
#include <vector>

namespace karvel {
namespace {

// A named request for the parameterized suite; the instantiation's name generator turns `name`
// into each test's suffix.
struct SearchCase {
    const char* name;
    DesignRequest request;
};

// Lets gtest print a failing parameter by its name rather than as raw bytes of the struct.
void PrintTo(const SearchCase& k, std::ostream* os) {
    *os << k.name;
}

// Sets only the fields every case shares; all others keep DesignRequest's defaults, so each case
// states just what it changes.
DesignRequest Make(double uo, double wanted, Series series, double rmin, double rmax, bool three) {
    DesignRequest q;
    q.uo = uo;
    q.wanted = wanted;
    q.series = series;
    q.partMin = rmin;
    q.partMax = rmax;
    q.three = three;
    return q;
}

// The cases build on each other: `q` is altered step by step and re-added, so the order of these
// lines decides what each later case asks.
std::vector<SearchCase> Cases() {
    std::vector<SearchCase> cases;
    auto add = [&cases](const char* name, DesignRequest q) { cases.push_back({name, q}); };
    // Nothing fits at 1 % parts in a +/-1 % window: ranked by how far the band leaves it.
    add("NothingFitsTwoParts", Make(12, 3.3, Series::E24, 10, 1e5, false));
    add("NothingFitsThreeParts", Make(12, 3.3, Series::E12, 10, 1e4, true));
    // Same request as the case above, but 0.1 % parts narrow each divider's band enough for some
    // to fit.
    DesignRequest q = Make(12, 3.3, Series::E12, 10, 1e4, true);
    q.tolPercent = 0.1;
    add("FitsThreeParts", q);
    q.windowPercent = 5;
    // Still carries the 0.1 % tolerance set for the case above, now with a 5 % window.
    add("ManyTwoPartFits", q);
    q.count = 1;
    add("CountOne", q);
    // Reassigning from Make drops the window, count and tolerance carried by the earlier cases.
    q = Make(5, 1.2, Series::E24, 100, 3e3, true);
    q.tolPercent = 0.1;
    q.uoTolPercent = 0.5;
    q.count = 60;
    add("SupplyToleranceLongList", q);
    q = Make(10, 7.5, Series::E12, 10, 1e4, true);
    q.side = WantedSide::U1;
    q.tolPercent = 0.5;
    add("WantedAcrossR1", q);
    q.load = 2200;
    add("WantedAcrossR1WithLoad", q);
    q = Make(24, 5, Series::E6, 1, 1e5, true);
    q.load = 4700;
    q.tolPercent = 0.25;
    q.windowMode = WindowMode::Limits;
    q.windowMin = 4.9;
    q.windowMax = 5.3;
    add("LoadAndLimits", q);
    q = Make(12, 3.3, Series::E12, 10, 1e5, true);
    q.limitMode = LimitMode::Total;
    q.limit = {2000.0, 20000.0};
    // Both pairs are optional {lower, upper} bounds; here only the output resistance has an upper
    // bound of 3000.
    q.rout = {std::nullopt, 3000.0};
    add("TotalAndOutputResistance", q);
    q.limitMode = LimitMode::Current;
    q.limit = {1e-3, std::nullopt};
    // Clears the output-resistance bound from the case above so that only the current limit acts.
    q.rout = {};
    add("CurrentFromBelow", q);
    q = Make(48, 5, Series::E6, 10, 1e4, true);
    q.rating = 0.25;
    q.uoTolPercent = 10;
    add("PowerRating", q);
    q = Make(48, 1, Series::E3, 10, 1e6, false);
    add("ExactE3", q);
    // The rating leaves fewer dividers than asked for, so the list never fills and every
    // divider must be counted (some runs of them at once, design_runs.h).
    q = Make(500, 10, Series::E12, 10, 1e6, true);
    q.rating = 0.063;
    q.load = 1e5;
    q.count = 1000;
    add("RatingLeavesAFewWithLoad", q);
    q = Make(200, 150, Series::E6, 10, 1e5, true);
    q.side = WantedSide::U1;
    q.rating = 0.063;
    q.load = 1e4;
    q.count = 1000;
    add("RatingLeavesOneAcrossR1", q);
    q = Make(150, 50, Series::E12, 10, 1e5, true);
    q.rating = 0.063;
    q.count = 1000;
    add("RatingLeavesHundreds", q);
    // Keeps E12, the 0.063 rating and count 1000 from the case above, changing only supply, wanted
    // value and load.
    q.uo = 120;
    q.wanted = 10;
    q.load = 1000; // heavy enough to move the lower leg's power peak well away from R2 = R1
    add("RatingWithHeavyLoad", q);
    return cases;
}

class SearchTest : public ::testing::TestWithParam<SearchCase> {};

// Rows must match in order by both legs, and powers must be equal as doubles, not merely close.
TEST_P(SearchTest, FindsTheSameListAsRankingEverything) {
    const DesignRequest& q = GetParam().request;
    const Reference ref = RankEverything(q);
    const DesignResult found = FindDividers(q);
    ASSERT_FALSE(found.cancelled);
    // Stopping on a size mismatch keeps the loop from indexing past the shorter list.
    ASSERT_EQ(found.candidates.size(), ref.list.size());
    for (std::size_t i = 0; i < ref.list.size(); ++i) {
        const DesignCandidate& a = found.candidates[i];
        const DesignCandidate& b = ref.list[i];
        ASSERT_TRUE(a.r1 == b.r1 && a.r2 == b.r2)
            << "row " << i << ": " << Describe(a) << " instead of " << Describe(b);
        EXPECT_EQ(a.power, b.power) << "row " << i;
    }
    // A list that is not full means every divider was met and checked.
    if (ref.list.size() < static_cast<std::size_t>(q.count)) {
        // A full list lets the search skip dividers it never evaluates, so its removal counts are
        // compared only when fewer than `count` rows came back.
        EXPECT_EQ(found.removed, ref.removed);
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, SearchTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Small requests with every option drawn at random (a fixed seed): the lists and, when they
// are not full, the counts must match the reference's.
TEST(SearchRandom, MatchesRankingEverything) {
    // A fixed seed makes the 60 drawn requests repeat from run to run.
    std::mt19937 random(20261217);
    // Used as an exponent of 10 this gives log-spread values; for example, pick(-1, 3) spans uo
    // from 0.1 to 1000.
    auto pick = [&random](auto first, auto last) {
        return std::uniform_real_distribution<double>(first, last)(random);
    };
    auto chance = [&random](double p) { return std::bernoulli_distribution(p)(random); };
    for (int n = 0; n < 60; ++n) {
        // n % 3 cycles through the first three Series values; partMin lies in 1..100 and partMax
        // in 1000..1e5, so the minimum always stays below the maximum.
        DesignRequest q = Make(std::pow(10, pick(-1, 3)), 1, static_cast<Series>(n % 3),
                               std::pow(10, pick(0, 2)), std::pow(10, pick(3, 5)), chance(0.6));
        // Taking 2 % to 98 % of uo keeps the wanted voltage strictly between zero and the supply.
        q.wanted = q.uo * pick(0.02, 0.98);
        q.side = chance(0.5) ? WantedSide::U1 : WantedSide::U2;
        q.uoTolPercent = chance(0.5) ? pick(0, 10) : 0;
        q.tolPercent = kToleranceClasses[random() % kToleranceClasses.size()];
        q.windowPercent = pick(0.1, 10);
        q.count = 1 + static_cast<int>(random() % 60);
        if (chance(0.3)) {
            q.load = std::pow(10, pick(1, 5));
        }
        if (chance(0.3)) {
            q.limitMode = chance(0.5) ? LimitMode::Total : LimitMode::Current;
            // For Total the middle is a resistance of 100 to 10k; for Current it is uo over such a
            // resistance. Each bound sits a factor of 3 away from it and is kept with chance 0.7,
            // so either side may be open.
            const double mid = q.limitMode == LimitMode::Total ? std::pow(10, pick(2, 4))
                                                               : q.uo / std::pow(10, pick(2, 4));
            q.limit = {chance(0.7) ? std::optional(mid / 3) : std::nullopt,
                       chance(0.7) ? std::optional(mid * 3) : std::nullopt};
        }
        if (chance(0.2)) {
            q.rout = {std::pow(10, pick(0, 2)), std::nullopt};
        }
        if (chance(0.3)) {
            q.rating = kPowerRatings[random() % kPowerRatings.size()];
        }
        // Confirms that the draw is a request FindDividers accepts rather than one it would throw
        // on.
        ASSERT_TRUE(ValidateDesign(q, {}).empty()) << n;
        const Reference ref = RankEverything(q);
        const DesignResult found = FindDividers(q);
        ASSERT_EQ(found.candidates.size(), ref.list.size()) << "request " << n;
        for (std::size_t i = 0; i < ref.list.size(); ++i) {
            ASSERT_TRUE(found.candidates[i].r1 == ref.list[i].r1 &&
                        found.candidates[i].r2 == ref.list[i].r2)
                << "request " << n << " row " << i << ": " << Describe(found.candidates[i])
                << " instead of " << Describe(ref.list[i]);
        }
        if (ref.list.size() < static_cast<std::size_t>(q.count)) {
            EXPECT_EQ(found.removed, ref.removed) << "request " << n;
        }
    }
}

// With nothing listed every divider was met, so the counts match the reference's exactly.
TEST(SearchRemovals, CountEveryDividerWhenNothingIsListed) {
    DesignRequest q = Make(100, 20, Series::E12, 10, 1e4, true);
    q.limitMode = LimitMode::Total;
    q.limit = {500.0, std::nullopt};
    q.rout = {std::nullopt, 2000.0};
    q.rating = 0.063;
    const Reference ref = RankEverything(q);
    // The test relies on the reference listing nothing, so every divider was met and the counts
    // must agree exactly.
    ASSERT_TRUE(ref.list.empty());
    const DesignResult found = FindDividers(q);
    EXPECT_TRUE(found.candidates.empty());
    EXPECT_EQ(found.removed, ref.removed);
    // All three counters are positive, so the limit, output-resistance and power constraints each
    // removed dividers; the reason text checked below is the one for such a mix.
    EXPECT_GT(ref.removed.limit, 0U);
    EXPECT_GT(ref.removed.rout, 0U);
    EXPECT_GT(ref.removed.power, 0U);
    EXPECT_EQ(DesignEmptyReason(q, found), "Нет делителей: последние отброшены ограничением "
                                           "мощности");
}

TEST(SearchRemovals, NamesTheOnlyConstraintThatRemovedAll) {
    DesignRequest q = Make(230, 5, Series::E24, 10, 1e4, false);
    q.rating = 0.063;
    // 230 V across parts of at most 10k, with a 0.063 W rating, leaves no two-part divider.
    const DesignResult power = FindDividers(q);
    EXPECT_TRUE(power.candidates.empty());
    EXPECT_EQ(DesignEmptyReason(q, power), "Нет делителей: все отброшены ограничением мощности");
    q.rating.reset();
    q.limitMode = LimitMode::Current;
    q.limit = {std::nullopt, 1e-6};
    const DesignResult current = FindDividers(q);
    EXPECT_TRUE(current.candidates.empty());
    // An upper current bound of 1e-6 A at 230 V needs more than 230 MΩ in total, which two parts
    // of at most 10k cannot reach, so all 73 × 73 = 5329 pairs are removed by the limit.
    EXPECT_EQ(current.removed.limit, 73U * 73U); // 72 values from 10 to 9.1k, and 10k
    EXPECT_EQ(DesignEmptyReason(q, current), "Нет делителей: все отброшены ограничением тока");
    // A request that does list dividers yields an empty reason.
    EXPECT_EQ(DesignEmptyReason(q, FindDividers(Make(12, 3.3, Series::E24, 10, 1e6, false))), "");
}

TEST(SearchCancel, AStoppedSearchListsNothing) {
    std::stop_source source;
    // The stop is requested before the call, so the result must show cancellation however far the
    // search gets.
    source.request_stop();
    const DesignResult r =
        FindDividers(Make(12, 3.3, Series::E96, 10, 1e6, true), source.get_token());
    EXPECT_TRUE(r.cancelled);
    EXPECT_TRUE(r.candidates.empty());
    // A cancelled result yields an empty reason, even for a default request.
    EXPECT_EQ(DesignEmptyReason(DesignRequest{}, r), "");
}

TEST(SearchContract, RefusesARequestWithRefusedFields) {
    DesignRequest q;
    // Only wanted is set; with every other field at its default, the request is refused by
    // throwing rather than by returning an empty result.
    q.wanted = 20;
    EXPECT_THROW(FindDividers(q), std::invalid_argument);
}

} // namespace
} // namespace karvel
