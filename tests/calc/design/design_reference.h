// SPDX-License-Identifier: MIT
#pragma once
// A plain reference for the designer's search, every allowed divider evaluated and ranked, and
// the requests the tests ask it for.

#include "calc/design/design_search.h"

#include <string>
#include <vector>

namespace karvel {

struct Reference {
    std::vector<DesignCandidate> list;
    DesignRemovals removed;
};

// Every divider the request allows (the given resistor on its side, every value of the list or
// the series within the part range elsewhere, pairs with `three`), each checked against the
// constraints in the documented order, ranked, the first request.count kept.
Reference RankEverything(const DesignRequest& q);

// `base` turned into a regulator's request: Vref across `side`, the pin current anywhere in
// [iMin, iMax] (amperes, positive into the pin), Vout wanted.
DesignRequest Regulator(double vref, ReferenceSide side, double iMin, double iMax, double vout,
                        DesignRequest base = {});

// "18000.000000 / 2000.000000", pairs joined by "+" or "||", for failure messages.
std::string Describe(const DesignCandidate& d);

// The found list matches the reference's divider for divider, and so do the counts of removed
// dividers when the list is not full (every divider was then met).
void ExpectSameList(const DesignRequest& q, const DesignResult& found, const Reference& ref,
                    const std::string& label);

} // namespace karvel
