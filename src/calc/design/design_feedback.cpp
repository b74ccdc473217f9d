// SPDX-License-Identifier: MIT
#include "design_feedback.h"

#include <algorithm>
#include <cmath>

namespace karvel {
namespace {

// The leg across the reference and the other, as the formulas name them.
struct FeedbackLegs {
    // These bind to the caller's legs, so a FeedbackLegs stays valid only while the r1 and r2
    // passed to Legs live.
    const Leg& ra;
    const Leg& rb;
    bool raIsR1;
};

FeedbackLegs Legs(const DesignCircuit& c, const Leg& r1, const Leg& r2) {
    return c.refAcrossR1 ? FeedbackLegs{r1, r2, true} : FeedbackLegs{r2, r1, false};
}

// The worst-case powers of the leg across the reference, which has v across it.
void AcrossReferencePowers(const Leg& leg, double v, double down, double up, double* out) {
    for (int i = 0; i < leg.PartCount(); ++i) {
        const double own = leg.parts[i];
        // A single part or one of a parallel pair has the whole v across it, so its power v^2 / R
        // is highest with the part at its low end.
        if (leg.kind != LegKind::Series) {
            out[i] = v * v / (own * down);
            continue;
        }
        // The partner sits at its low end, and the part's own value is clamped toward it, since
        // a^2-shaped power peaks at a = b. Example: both 1 kOhm, tol 1%: partner 990, r 990, P =
        // v^2 / 3960.
        const double partner = leg.parts[1 - i] * down;
        const double r = std::clamp(partner, own * down, own * up);
        out[i] = v * v * r / ((r + partner) * (r + partner));
    }
}

// The worst-case powers of the other leg, which carries a current of magnitude up to `ib`.
void CarryingPowers(const Leg& leg, double ib, double down, double up, double* out) {
    for (int i = 0; i < leg.PartCount(); ++i) {
        const double own = leg.parts[i];
        // The full current flows through a single or series part, so Ib^2 R is highest with the
        // part high.
        if (leg.kind != LegKind::Parallel) {
            out[i] = ib * ib * own * up;
            continue;
        }
        // The partner sits high; `share` is the current divider's fraction of Ib through this
        // part.
        const double partner = leg.parts[1 - i] * up;
        const double r = std::clamp(partner, own * down, own * up);
        const double share = ib * partner / (r + partner);
        out[i] = share * share * r;
    }
}

} // namespace

double FeedbackOutput(double v, double j, double ra, double rb) {
    return v * (1 + rb / ra) + j * rb;
}

double FeedbackNominal(const DesignCircuit& c, double r1, double r2) {
    const double ra = c.refAcrossR1 ? r1 : r2;
    const double rb = c.refAcrossR1 ? r2 : r1;
    return FeedbackOutput(c.vref, NominalDrawn(c), ra, rb);
}

Interval FeedbackBand(const DesignCircuit& c, Interval vref, const LegBands& legs) {
    const Interval& ra = c.refAcrossR1 ? legs.r1 : legs.r2;
    const Interval& rb = c.refAcrossR1 ? legs.r2 : legs.r1;
    // Both ends of Rb are tried because Rb's coefficient, V / Ra + J, may have either sign.
    return {std::min(FeedbackOutput(vref.low, c.jMin, ra.high, rb.low),
                     FeedbackOutput(vref.low, c.jMin, ra.high, rb.high)),
            std::max(FeedbackOutput(vref.high, c.jMax, ra.low, rb.low),
                     FeedbackOutput(vref.high, c.jMax, ra.low, rb.high))};
}

std::array<double, 3> FeedbackPowers(const DesignCircuit& c, const Leg& r1, const Leg& r2) {
    const FeedbackLegs legs = Legs(c, r1, r2);
    const double down = 1 - c.tol;
    const double up = 1 + c.tol;
    const Interval v = SourceBand(c);
    const double ra = LegValue(legs.ra);
    // Ib may change sign across the box, so both ends are taken and the larger magnitude kept.
    const double ibHigh = v.high / (ra * down) + c.jMax;
    const double ibLow = v.low / (ra * up) + c.jMin;
    const double ib = std::max(std::fabs(ibHigh), std::fabs(ibLow));
    std::array<double, 3> powers{};
    // R1's parts come first, so R2's slots start at r1.PartCount(). Example: an R1 pair places
    // R2's single part at index 2.
    double* raOut = powers.data() + (legs.raIsR1 ? 0 : r1.PartCount());
    double* rbOut = powers.data() + (legs.raIsR1 ? r1.PartCount() : 0);
    AcrossReferencePowers(legs.ra, v.high, down, up, raOut);
    CarryingPowers(legs.rb, ib, down, up, rbOut);
    return powers;
}

} // namespace karvel
