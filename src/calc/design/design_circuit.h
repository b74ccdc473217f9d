// SPDX-License-Identifier: MIT
#pragma once

#include "design_request.h"

#include <array>

namespace karvel {

// The divider the designer evaluates: a supply Uo across the upper leg R1 in series with the
// lower leg R2, an optional fixed load across R2. A leg is one part, or two parts in series or
// in parallel. Every part may lie anywhere within its tolerance, the supply within its own;
// the load is exact. Plain double arithmetic throughout (the core builds with
// -ffp-contract=off, so every result is the same on every CPU).

enum class LegKind { Single, Series, Parallel };

struct Leg {
    LegKind kind = LegKind::Single;
    std::array<double, 2> parts{}; // ohms; parts[1] only for a pair, parts[0] <= parts[1]
    int PartCount() const { return kind == LegKind::Single ? 1 : 2; }
    bool operator==(const Leg&) const = default;
};

// a || b as 1 / (1/a + 1/b): this form never decreases when a or b grows, also in rounded
// arithmetic, which the search's binary searches rely on.
double Parallel(double a, double b);

// The resistance of a leg from its parts: a, a + b or a || b.
double LegValue(LegKind kind, double a, double b);
inline double LegValue(const Leg& leg) {
    return LegValue(leg.kind, leg.parts[0], leg.parts[1]);
}

// A closed range of values, low <= high.
struct Interval {
    double low = 0;
    double high = 0;
    bool operator==(const Interval&) const = default;
};

// The least and the greatest resistance of each leg over its parts' bands.
struct LegBands {
    Interval r1, r2;
};

// The request reduced to what one evaluation needs: fractions instead of per cent, the window
// in volts and the point the ranking prefers for the divider's size.
struct DesignCircuit {
    double uo = 0;
    double uoTol = 0; // fraction
    double tol = 0;   // fraction, every part
    double load = 0;  // ohms; 0: none
    bool wantU1 = false;
    double wanted = 0;
    VoltageWindow window;
    LimitMode limitMode = LimitMode::None;
    ValueRange limit;
    ValueRange rout;
    // Total mode or no limit: the preferred R1 + R2 in ohms, the geometric middle of a range
    // with both ends, else 10 kOhm moved into the range. Current mode: the preferred current,
    // the middle of its range, else the current 10 kOhm would draw moved into the range (in
    // feedback mode the wanted output over 10 kOhm, what such a divider draws without a pin
    // current).
    double preferred = 0;

    // Feedback mode (design_feedback.h): the output is Vout = Vref (1 + Rb / Ra) + J Rb, Ra the
    // leg across the reference and Rb the other; J is the pin's current taken as drawn away
    // from Rb's side, I across R2 and -I across R1, so that one formula serves both. `wanted`
    // and `window` are Vout's; uo, uoTol, load and wantU1 are not used.
    bool feedback = false;
    double vref = 0;
    double vrefTol = 0; // fraction
    bool refAcrossR1 = false;
    double jMin = 0, jMax = 0; // amperes

    // What moves each part beyond its tolerance (design_budget.h): its temperature coefficient
    // up to `tcr` per kelvin either way, its temperature anywhere from `tempMin` to `tempMax`
    // plus `rth` times its worst-case power (°C, K/W), and its drift up to `drift` either way.
    double tcr = 0; // fraction per kelvin
    double tempMin = kReferenceTemperature, tempMax = kReferenceTemperature;
    double rth = 0;
    double drift = 0; // fraction
};

// From a request that ValidateDesign accepts.
DesignCircuit MakeCircuit(const DesignRequest& request);

// J at the middle of its range, the value the nominal output takes.
inline double NominalDrawn(const DesignCircuit& c) {
    return (c.jMin + c.jMax) / 2;
}

// The lower leg with the load across it: r2 || load, or r2 without a load.
double EffectiveLower(const DesignCircuit& c, double r2);

// The wanted partial voltage at supply `uo`, upper leg r1 and effective lower leg r2eff:
// U2 = uo * r2eff / (r1 + r2eff) or U1 = uo * r1 / (r1 + r2eff).
double OutputVoltage(const DesignCircuit& c, double uo, double r1, double r2eff);

// The source's band: the supply within its tolerance, or in feedback mode the reference within
// its own.
Interval SourceBand(const DesignCircuit& c);

// Each leg's band with every part anywhere within its extremes without self-heating,
// PartExtremes(c, 0) of design_budget.h ((1 -/+ tol) when nothing else moves it): the leg's
// nominal resistance (r1, r2) times those factors, since a single part, a sum and a parallel
// pair all move by exactly the factor by which all their parts move. Parts with bands of their
// own (each heated by its own power) give a leg the band {LegValue of its parts' lows, LegValue
// of their highs}, a leg growing with each of its parts: PartBands.
LegBands ToleranceBands(const DesignCircuit& c, double r1, double r2);

// Each leg's band from its parts' own bands, each part's nominal value times its factors
// {low, high}, R1's parts first.
LegBands PartBands(const Leg& r1, const Leg& r2, const std::array<Interval, 3>& factors);

// The least and the greatest wanted output over the source's band, the legs' bands and, in
// feedback mode, the pin current's range (design_feedback.h). The output is monotonic in each
// leg and in the source (design_circuit.cpp) or at least linear in each (feedback), so these
// lie at corners of that box, whatever the bands are: a single board with exact parts is the
// box of zero-width bands.
Interval OutputBand(const DesignCircuit& c, Interval source, const LegBands& legs);

// The sizes the limits apply to, all nominal: R1 + R2 without the load; the current drawn
// from the supply (through R1), Uo / (R1 + R2 || load); the output resistance R1 || R2 || load.
// In feedback mode the current is the divider's nominal current, Vref over the leg across the
// reference: it sets how much the divider loads the regulator's output, and it is the one the
// table shows (the current through the other leg differs from it by the pin's). The search
// filters with these same functions so that its counts match the evaluation.
inline double TotalOf(double r1, double r2) {
    return r1 + r2;
}
inline double CurrentOf(const DesignCircuit& c, double r1, double r2eff) {
    if (c.feedback) {
        return c.vref / (c.refAcrossR1 ? r1 : r2eff);
    }
    return c.uo / (r1 + r2eff);
}
inline double RoutOf(double r1, double r2eff) {
    return Parallel(r1, r2eff);
}

// The unit in which the ranking compares relative errors and excesses (design_rank.h).
inline constexpr double kRankUnit = 1e-12;

// One divider and everything the designer shows and ranks it by.
struct DesignCandidate {
    Leg r1, r2;
    double uNom = 0;    // the wanted partial voltage (feedback: Vout), nominal (V)
    double uMin = 0;    // its worst-case band with every part and the supply at any point of
    double uMax = 0;    // their tolerances (feedback: the reference and the pin current)
    double error = 0;   // (uNom - wanted) / wanted, signed
    double excess = 0;  // volts by which the band passes the window; 0 when it fits
    bool fits = false;  // the whole band lies within the window (ends included)
    double total = 0;   // R1 + R2, ohms
    double current = 0; // CurrentOf: from the supply, or Vref over the leg across it (A)
    double rout = 0;    // RoutOf: what the load (feedback: the pin) sees, ohms
    std::array<double, 3> power{}; // worst-case watts per part, R1's parts first; see below
    // Ranking keys (design_rank.h): excess / wanted and |error| in whole units of 1e-12, and
    // the distance of the divider's size from the preferred one on a natural-log scale.
    double rankExcess = 0;
    double rankError = 0;
    double rankSize = 0;
    int PartCount() const { return r1.PartCount() + r2.PartCount(); }
};

// Evaluates a divider, everything but the powers (zero here), with the band of every part at
// its extremes without self-heating. With a thermal resistance, SelfHeatedBand then widens the
// band by each part's own heating, which needs its powers.
// Example: Uo 10 V, wanted U2 1 V, R1 18 kOhm, R2 2 kOhm, no tolerances: uNom 1, error 0,
// band 1..1, total 20 kOhm, current 0.5 mA, rout 1.8 kOhm.
DesignCandidate EvaluateDesign(const DesignCircuit& c, const Leg& r1, const Leg& r2);

// Sets the band and what follows from it: the excess over the window, whether it fits and
// its ranking key.
void SetBand(const DesignCircuit& c, DesignCandidate& d, Interval band);

// The largest power each part can take over the whole tolerance box (every part and the
// supply anywhere within their tolerances, the load fixed; in feedback mode the reference
// within its tolerance and the pin current anywhere in its range instead of the supply), in
// watts, R1's parts first; the unused places are zero.
std::array<double, 3> WorstCasePowers(const DesignCircuit& c, const Leg& r1, const Leg& r2);

} // namespace karvel
