// SPDX-License-Identifier: MIT
#include "design_reference.h"

#include "calc/design/design_budget.h"
#include "calc/design/design_rank.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace karvel {
namespace {

// Every part becomes a one-part leg. When pairs are allowed, every unordered pair with a ≤ b (a
// part with itself included) is added both in series and in parallel. So n parts give n + n(n + 1)
// legs: 3 parts give 15.
std::vector<Leg> AllLegs(const std::vector<double>& parts, bool pairs) {
    std::vector<Leg> legs;
    for (const double p : parts) {
        legs.push_back({LegKind::Single, {p, 0}});
    }
    for (std::size_t a = 0; pairs && a < parts.size(); ++a) {
        for (std::size_t b = a; b < parts.size(); ++b) {
            legs.push_back({LegKind::Series, {parts[a], parts[b]}});
            legs.push_back({LegKind::Parallel, {parts[a], parts[b]}});
        }
    }
    return legs;
}

// The values within the part range, from the list when there is one.
std::vector<double> Values(const DesignRequest& q) {
    // With no list the series values in the part range are used. With a list, only entries within
    // [partMin, partMax] are kept, both ends included, in list order.
    if (!q.values) {
        return SeriesValuesIn(q.series, q.partMin, q.partMax);
    }
    std::vector<double> in;
    for (const double v : *q.values) {
        if (v >= q.partMin && v <= q.partMax) {
            in.push_back(v);
        }
    }
    return in;
}

// A fixed value on a side replaces all free legs there with that single resistor.
std::vector<Leg> SideLegs(const std::optional<double>& given, const std::vector<Leg>& free) {
    return given ? std::vector<Leg>{{LegKind::Single, {*given, 0}}} : free;
}

} // namespace

Reference RankEverything(const DesignRequest& q) {
    const DesignCircuit c = MakeCircuit(q);
    const std::vector<Leg> legs = AllLegs(Values(q), q.three);
    Reference ref;
    for (const Leg& r1 : SideLegs(q.r1Fixed, legs)) {
        for (const Leg& r2 : SideLegs(q.r2Fixed, legs)) {
            // More than three parts in all is skipped, so two pairs never combine. A pair with a
            // single part is still allowed.
            if (r1.PartCount() + r2.PartCount() > 3) {
                continue;
            }
            DesignCandidate d = EvaluateDesign(c, r1, r2);
            // The limit is checked against the current or the total resistance, as the mode
            // chooses. With mode None the limit is not looked at at all.
            const double size = q.limitMode == LimitMode::Current ? d.current : d.total;
            // The checks run limit, then output resistance, then power. Each removed divider is
            // counted only under the first check it fails, which is the count ExpectSameList
            // compares.
            if (q.limitMode != LimitMode::None && !q.limit.Contains(size)) {
                ++ref.removed.limit;
                continue;
            }
            if (!q.rout.Contains(d.rout)) {
                ++ref.removed.rout;
                continue;
            }
            // Worst-case powers and the self-heated band are set before the rating check, so kept
            // candidates carry them for the power comparison in ExpectSameList.
            d.power = WorstCasePowers(c, r1, r2);
            SetBand(c, d, SelfHeatedBand(c, d));
            if (q.rating && *std::max_element(d.power.begin(), d.power.end()) > *q.rating) {
                ++ref.removed.power;
                continue;
            }
            ref.list.push_back(d);
        }
    }
    // The ranking sorts every survivor and then truncates to count, so the reference is the top
    // count of all allowed dividers.
    std::sort(ref.list.begin(), ref.list.end(), RanksBefore);
    if (ref.list.size() > static_cast<std::size_t>(q.count)) {
        ref.list.resize(static_cast<std::size_t>(q.count));
    }
    return ref;
}

DesignRequest Regulator(double vref, ReferenceSide side, double iMin, double iMax, double vout,
                        DesignRequest base) {
    base.mode = DesignMode::Feedback;
    base.vref = vref;
    base.refAcross = side;
    base.pinMin = iMin;
    base.pinMax = iMax;
    base.wanted = vout;
    return base;
}

std::string Describe(const DesignCandidate& d) {
    auto leg = [](const Leg& l) {
        const char* join = l.kind == LegKind::Series ? "+" : "||";
        return l.kind == LegKind::Single
                   ? std::to_string(l.parts[0])
                   : std::to_string(l.parts[0]) + join + std::to_string(l.parts[1]);
    };
    return leg(d.r1) + " / " + leg(d.r2);
}

void ExpectSameList(const DesignRequest& q, const DesignResult& found, const Reference& ref,
                    const std::string& label) {
    ASSERT_FALSE(found.cancelled) << label;
    ASSERT_EQ(found.candidates.size(), ref.list.size()) << label;
    for (std::size_t i = 0; i < ref.list.size(); ++i) {
        const DesignCandidate& a = found.candidates[i];
        const DesignCandidate& b = ref.list[i];
        ASSERT_TRUE(a.r1 == b.r1 && a.r2 == b.r2)
            << label << " row " << i << ": " << Describe(a) << " instead of " << Describe(b);
        EXPECT_EQ(a.power, b.power) << label << " row " << i;
    }
    // Removal counts are compared only when fewer rows than count were found. The search may stop
    // early once the list is full, so its counts need not match then.
    if (ref.list.size() < static_cast<std::size_t>(q.count)) {
        EXPECT_EQ(found.removed, ref.removed) << label;
    }
}

} // namespace karvel
