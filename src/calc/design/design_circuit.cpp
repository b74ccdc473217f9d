// SPDX-License-Identifier: MIT
#include "design_circuit.h"

#include "design_budget.h"
#include "design_feedback.h"

#include <algorithm>
#include <cmath>

namespace karvel {
namespace {

constexpr double kDefaultTotal = 10e3; // ohms, preferred when no range is given

double Clamp(double x, const ValueRange& range) {
    if (range.min && x < *range.min) {
        x = *range.min;
    }
    if (range.max && x > *range.max) {
        x = *range.max;
    }
    return x;
}

double PreferredSize(const DesignRequest& q) {
    const bool both = q.limit.min && q.limit.max;
    switch (q.limitMode) {
    case LimitMode::Total:
        return both ? std::sqrt(*q.limit.min * *q.limit.max) : Clamp(kDefaultTotal, q.limit);
    case LimitMode::Current: {
        const double drive = q.mode == DesignMode::Feedback ? q.wanted : q.uo;
        return both ? std::sqrt(*q.limit.min * *q.limit.max)
                    : Clamp(drive / kDefaultTotal, q.limit);
    }
    case LimitMode::None:
        break;
    }
    return kDefaultTotal;
}

// The feedback divider: no supply, its tolerance, load or side; the reference, its tolerance,
// where it sits and the pin current as J, drawn away from the resistor that does not hold it.
void MakeFeedback(const DesignRequest& q, DesignCircuit& c) {
    c.feedback = true;
    c.uoTol = 0;
    c.load = 0;
    c.wantU1 = false;
    c.vref = q.vref;
    c.vrefTol = q.vrefTolPercent / 100;
    c.refAcrossR1 = q.refAcross == ReferenceSide::R1;
    const CurrentRange pin = PinCurrent(q);
    c.jMin = c.refAcrossR1 ? -pin.max : pin.min;
    c.jMax = c.refAcrossR1 ? -pin.min : pin.max;
}

} // namespace

double Parallel(double a, double b) {
    return 1 / (1 / a + 1 / b);
}

double LegValue(LegKind kind, double a, double b) {
    switch (kind) {
    case LegKind::Series:
        return a + b;
    case LegKind::Parallel:
        return Parallel(a, b);
    case LegKind::Single:
        break;
    }
    return a;
}

DesignCircuit MakeCircuit(const DesignRequest& q) {
    DesignCircuit c;
    c.uo = q.uo;
    c.uoTol = q.uoTolPercent / 100;
    c.tol = q.tolPercent / 100;
    c.load = q.load.value_or(0);
    c.wantU1 = q.side == WantedSide::U1;
    c.wanted = q.wanted;
    c.window = WantedWindow(q);
    c.limitMode = q.limitMode;
    c.limit = q.limit;
    c.rout = q.rout;
    c.preferred = PreferredSize(q);
    c.tcr = q.tcrPpm * 1e-6;
    c.tempMin = q.tempMin;
    c.tempMax = q.tempMax;
    c.rth = q.rth;
    c.drift = q.driftPercent / 100;
    if (q.mode == DesignMode::Feedback) {
        MakeFeedback(q, c);
    }
    return c;
}

// The supply's band; in feedback mode the reference's.
Interval SourceBand(const DesignCircuit& c) {
    if (c.feedback) {
        return {c.vref * (1 - c.vrefTol), c.vref * (1 + c.vrefTol)};
    }
    return {c.uo * (1 - c.uoTol), c.uo * (1 + c.uoTol)};
}

LegBands ToleranceBands(const DesignCircuit& c, double r1, double r2) {
    const Interval f = PartExtremes(c, 0);
    return {{r1 * f.low, r1 * f.high}, {r2 * f.low, r2 * f.high}};
}

LegBands PartBands(const Leg& r1, const Leg& r2, const std::array<Interval, 3>& factors) {
    const auto leg = [&factors](const Leg& l, std::size_t first) {
        const Interval& a = factors[first];
        const Interval& b = factors[std::min<std::size_t>(first + 1, 2)];
        return Interval{LegValue(l.kind, l.parts[0] * a.low, l.parts[1] * b.low),
                        LegValue(l.kind, l.parts[0] * a.high, l.parts[1] * b.high)};
    };
    return {leg(r1, 0), leg(r2, static_cast<std::size_t>(r1.PartCount()))};
}

double EffectiveLower(const DesignCircuit& c, double r2) {
    return c.load > 0 ? Parallel(r2, c.load) : r2;
}

double OutputVoltage(const DesignCircuit& c, double uo, double r1, double r2eff) {
    return uo * (c.wantU1 ? r1 : r2eff) / (r1 + r2eff);
}

// The band. U2 = Uo / (1 + R1 / R2eff) grows with Uo and with R2eff and falls with R1; U1 =
// Uo - U2 does the opposite in R1 and R2eff. R1 grows with each of its parts (a + b, and
// 1 / (1/a + 1/b)), and so do R2 and R2eff = 1 / (1/R2 + 1/load). The output is therefore
// monotonic in every part and in Uo, and its extremes lie at the two corners where Uo and all
// parts of one leg sit at one end and all parts of the other leg at the opposite end, that is
// at the ends of the legs' bands (ToleranceBands); the tests compare with all corners part by
// part. Feedback mode: design_feedback.h.
Interval OutputBand(const DesignCircuit& c, Interval source, const LegBands& legs) {
    if (c.feedback) {
        return FeedbackBand(c, source, legs);
    }
    // U2 is highest with R1 low and R2 high; U1 with R1 high and R2 low.
    const double r1High = c.wantU1 ? legs.r1.high : legs.r1.low;
    const double r2High = c.wantU1 ? legs.r2.low : legs.r2.high;
    const double r1Low = c.wantU1 ? legs.r1.low : legs.r1.high;
    const double r2Low = c.wantU1 ? legs.r2.high : legs.r2.low;
    return {OutputVoltage(c, source.low, r1Low, EffectiveLower(c, r2Low)),
            OutputVoltage(c, source.high, r1High, EffectiveLower(c, r2High))};
}

DesignCandidate EvaluateDesign(const DesignCircuit& c, const Leg& r1, const Leg& r2) {
    DesignCandidate d;
    d.r1 = r1;
    d.r2 = r2;
    const double t1 = LegValue(r1);
    const double t2 = LegValue(r2);
    const double eff = EffectiveLower(c, t2);
    d.uNom = c.feedback ? FeedbackNominal(c, t1, t2) : OutputVoltage(c, c.uo, t1, eff);
    SetBand(c, d, OutputBand(c, SourceBand(c), ToleranceBands(c, t1, t2)));
    d.error = (d.uNom - c.wanted) / c.wanted;
    d.total = TotalOf(t1, t2);
    d.current = CurrentOf(c, t1, eff);
    d.rout = RoutOf(t1, eff);
    d.rankError = std::nearbyint(std::fabs(d.error) / kRankUnit);
    const double size = c.limitMode == LimitMode::Current ? d.current : d.total;
    d.rankSize = std::fabs(std::log(size / c.preferred));
    return d;
}

void SetBand(const DesignCircuit& c, DesignCandidate& d, Interval band) {
    d.uMin = band.low;
    d.uMax = band.high;
    d.excess = std::max({0.0, d.uMax - c.window.max, c.window.min - d.uMin});
    d.fits = d.excess == 0;
    d.rankExcess = std::nearbyint(d.excess / c.wanted / kRankUnit);
}

namespace {

// The rest of the circuit as a part sees it: an open-circuit voltage behind a resistance.
struct Thevenin {
    double v = 0;
    double r = 0;
};

// The legs' parts at one corner of the tolerance box, and the place of the part of interest.
struct Corner {
    Leg upper, lower;
    bool inUpper = true;
    int index = 0; // of the part of interest within its leg
};

// The Thevenin source seen by one part, at the high supply. First the source seen by its
// whole leg: the upper leg sees Uo behind R2eff; the lower leg sees Uo * load / (R1 + load)
// behind R1 || load (Uo behind R1 without a load). Then the part's partner in a pair: in
// series it adds its resistance; in parallel it divides the voltage and lies across the
// resistance.
Thevenin SeenByPart(const DesignCircuit& c, const Corner& k, double uo) {
    Thevenin s;
    if (k.inUpper) {
        s = {uo, EffectiveLower(c, LegValue(k.lower))};
    } else {
        const double r1 = LegValue(k.upper);
        s = c.load > 0 ? Thevenin{uo * c.load / (r1 + c.load), Parallel(r1, c.load)}
                       : Thevenin{uo, r1};
    }
    const Leg& leg = k.inUpper ? k.upper : k.lower;
    const double partner = leg.parts[1 - k.index];
    switch (leg.kind) {
    case LegKind::Series:
        return {s.v, s.r + partner};
    case LegKind::Parallel:
        return {s.v * partner / (partner + s.r), Parallel(partner, s.r)};
    case LegKind::Single:
        break;
    }
    return s;
}

// The power into a part is P(R) = V^2 R / (R + Rth)^2 with (V, Rth) the source it sees. As a
// function of its own resistance it rises up to R = Rth and falls beyond, so over the part's
// band its maximum lies at Rth when Rth is inside the band and at the nearer end otherwise.
//
// For a fixed R, P is monotonic in every other variable, so its maximum over them lies at a
// corner of their box: P grows with Uo^2. A single upper part or one in series carries
// Uo / (R1 + R2eff), which falls as any other part grows; one of a parallel upper pair has
// Uo * R1 / (R1 + R2eff) across it, which grows with its partner and falls as R2eff grows. A
// single lower part or one of a parallel lower pair has U2 = Uo / (1 + R1 / R2eff) across it,
// which falls as R1 grows and grows with the partner; one of a series lower pair sees
// V = Uo * load / (R1 + load) behind R1 || load + partner, and both the smaller V and the
// larger resistance lower P as R1 or the partner grows. Hence: the high supply, every corner
// of the other parts, and for each the best point of the part's own band.
double PartWorstPower(const DesignCircuit& c, const Leg& r1, const Leg& r2, bool inUpper,
                      int index) {
    const double uo = c.uo * (1 + c.uoTol);
    const int others = r1.PartCount() + r2.PartCount() - 1;
    double worst = 0;
    for (int mask = 0; mask < (1 << others); ++mask) {
        Corner k{r1, r2, inUpper, index};
        int bit = 0;
        for (int leg = 0; leg < 2; ++leg) {
            Leg& l = leg == 0 ? k.upper : k.lower;
            for (int i = 0; i < l.PartCount(); ++i) {
                if ((leg == 0) == inUpper && i == index) {
                    continue;
                }
                l.parts[i] *= ((mask >> bit++) & 1) != 0 ? 1 + c.tol : 1 - c.tol;
            }
        }
        const Thevenin s = SeenByPart(c, k, uo);
        const double own = (inUpper ? r1 : r2).parts[index];
        const double r = std::clamp(s.r, own * (1 - c.tol), own * (1 + c.tol));
        worst = std::max(worst, s.v * s.v * r / ((r + s.r) * (r + s.r)));
    }
    return worst;
}

} // namespace

std::array<double, 3> WorstCasePowers(const DesignCircuit& c, const Leg& r1, const Leg& r2) {
    if (c.feedback) {
        return FeedbackPowers(c, r1, r2);
    }
    std::array<double, 3> powers{};
    int place = 0;
    for (int i = 0; i < r1.PartCount(); ++i) {
        powers[place++] = PartWorstPower(c, r1, r2, true, i);
    }
    for (int i = 0; i < r2.PartCount(); ++i) {
        powers[place++] = PartWorstPower(c, r1, r2, false, i);
    }
    return powers;
}

} // namespace karvel
