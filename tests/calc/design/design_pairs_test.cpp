// SPDX-License-Identifier: MIT
// The pairs within windows against every pair checked one by one.
#include "calc/design/design_pairs.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace karvel {
namespace {

using PairSet = std::set<std::pair<int, int>>;

PairSet AsSet(const std::vector<LegEntry>& pairs) {
    PairSet set;
    for (const LegEntry& e : pairs) {
        EXPECT_TRUE(set.insert({e.a, e.b}).second) << "twice: " << e.a << " " << e.b;
    }
    return set;
}

TEST(PairsWithin, ShowsTheDocumentedExample) {
    const std::vector<double> e3{10, 22, 47};
    EXPECT_EQ(AsSet(PairsWithin(e3, LegKind::Series, {{40, 60}}, {})),
              (PairSet{{1, 1}, {0, 2}})); // 22 + 22 = 44, 10 + 47 = 57
}

// Windows of every width at random over E12 from 10 Ohm to 100 kOhm, some overlapping: every
// pair within a window is listed, and nothing listed lies farther out than the slack.
TEST(PairsWithin, ListsEveryPairInAWindowAndNoneFarOutside) {
    const std::vector<double> parts = SeriesValuesIn(Series::E12, 10, 1e5);
    std::mt19937 random(61);
    auto unit = [&random] { return static_cast<double>(random()) / 4294967296.0; };
    for (const LegKind kind : {LegKind::Series, LegKind::Parallel}) {
        for (int n = 0; n < 40; ++n) {
            std::vector<Interval> windows;
            for (int w = 0; w < 1 + n % 7; ++w) {
                const double low = 5 * std::pow(4e4, unit());
                windows.push_back({low, low * (1 + std::pow(10, -1 - 8 * unit()))});
            }
            const PairSet found = AsSet(PairsWithin(parts, kind, windows, {}));
            for (std::size_t a = 0; a < parts.size(); ++a) {
                for (std::size_t b = a; b < parts.size(); ++b) {
                    const double v = LegValue(kind, parts[a], parts[b]);
                    bool inside = false, near = false;
                    for (const Interval& w : windows) {
                        inside = inside || (v >= w.low && v <= w.high);
                        near = near || (v >= w.low * (1 - 2 * kPairWindowSlack) &&
                                        v <= w.high * (1 + 2 * kPairWindowSlack));
                    }
                    const bool listed = found.count({static_cast<int>(a), static_cast<int>(b)});
                    if (inside) {
                        EXPECT_TRUE(listed) << n << ": " << parts[a] << ", " << parts[b];
                    }
                    if (listed) {
                        EXPECT_TRUE(near) << n << ": " << parts[a] << ", " << parts[b];
                    }
                }
            }
        }
    }
}

// A window right at a pair's value, its ends the value itself: the pair is still listed.
TEST(PairsWithin, AWindowOfOneValueHoldsItsPair) {
    const std::vector<double> parts = SeriesValuesIn(Series::E96, 10, 1e4);
    for (const LegKind kind : {LegKind::Series, LegKind::Parallel}) {
        for (std::size_t a = 0; a < parts.size(); a += 7) {
            for (std::size_t b = a; b < parts.size(); b += 11) {
                const double v = LegValue(kind, parts[a], parts[b]);
                const PairSet found = AsSet(PairsWithin(parts, kind, {{v, v}}, {}));
                EXPECT_TRUE(found.count({static_cast<int>(a), static_cast<int>(b)}))
                    << parts[a] << ", " << parts[b];
            }
        }
    }
}

// Sorted, the pairs of a whole list come in the order the full build gives them, equal values
// by their parts.
TEST(SortedPairList, OrdersAsTheFullBuild) {
    const std::vector<double> parts = SeriesValuesIn(Series::E24, 10, 1e4);
    for (const LegKind kind : {LegKind::Series, LegKind::Parallel}) {
        LegList full, sorted;
        BuildPairList(parts, kind, full, {});
        // Every pair, listed row by row of the larger (sums) or smaller (parallel) part.
        const std::vector<LegEntry> all = PairsWithin(parts, kind, {{0, 1e9}}, {});
        SortedPairList(parts, kind, all, sorted);
        ASSERT_EQ(sorted.legs.size(), full.legs.size());
        for (std::size_t i = 0; i < full.legs.size(); ++i) {
            EXPECT_EQ(sorted.legs[i].a, full.legs[i].a) << i;
            EXPECT_EQ(sorted.legs[i].b, full.legs[i].b) << i;
        }
    }
}

} // namespace
} // namespace karvel
