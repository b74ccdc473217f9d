// SPDX-License-Identifier: MIT
#include "design_rank.h"

#include <tuple>

namespace karvel {
namespace {

// The tuple compares element by element, so !fits (false before true) puts fitting dividers first,
// and each later key decides only when every earlier key is equal.
auto Keys(const DesignCandidate& d) {
    const double r1 = LegValue(d.r1);
    const double r2 = LegValue(d.r2);
    return std::make_tuple(!d.fits, d.rankExcess, d.PartCount(), d.rankError, d.rankSize,
                           d.uMax - d.uMin, r1, r2, d.r1.kind, d.r2.kind, d.r1.parts[0],
                           d.r1.parts[1], d.r2.parts[0], d.r2.parts[1]);
}

} // namespace

// The tuple's operator< gives a strict weak ordering, which std::sort needs.
bool RanksBefore(const DesignCandidate& a, const DesignCandidate& b) {
    return Keys(a) < Keys(b);
}

} // namespace karvel
