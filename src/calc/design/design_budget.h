// SPDX-License-Identifier: MIT
#pragma once

#include "design_circuit.h"

#include <array>
#include <string_view>

namespace karvel {

// The error budget of a divider: what moves each part beyond its tolerance, the worst case with
// all of it, and how much of the output's deviation each source brings alone.
//
// A part of nominal value R lies at R (1 + e) (1 + a (T - 25 °C)) (1 + d): e its tolerance error
// (|e| <= t), a its temperature coefficient (|a| <= TCR, each part its own), T its temperature,
// anywhere in [Tmin, Tmax + Rth P] with P its worst-case power over the tolerance box at 25 °C
// (WorstCasePowers, the figure the table shows), d its drift over life (|d| <= D).
//
// Why the corners bound the band: the output is monotonic in each leg and each leg in each of
// its parts (design_circuit.cpp, design_feedback.h), so over the box of every part's value the
// output's extremes lie where every part sits at the low or the high end of its own range. A
// part's value is a product of positive factors, each ranging independently of the others, so
// its range is [R (1 - t) (1 - TCR dT) (1 - D), R (1 + t) (1 + TCR dT) (1 + D)] with dT the
// largest |T - 25 °C| of its temperature range; a (T - 25) covers [-TCR dT, TCR dT] because a
// takes either sign. The tests compare with a brute force over a grid of every factor.
//
// Beyond the model's reach (TCR dT >= 1), a part's low end is taken as zero, not negative.

// The largest |T - 25 °C| over [tempMin, tempMax + rth power]: the ends of the range, since
// |T - 25| is convex. Example: -40..85 °C, 100 K/W, 0.1 W -> max(65, 70) = 70 K.
double TemperatureSpan(const DesignCircuit& c, double power);

// A part's value over its nominal at its two extremes, with `tolerance` (a fraction) and the
// temperature and drift of a part taking `power` watts at worst:
// {(1 - tol) (1 - TCR dT) (1 - D), (1 + tol) (1 + TCR dT) (1 + D)}. With power 0 it is the
// extreme every part reaches without self-heating, the same for all of them.
Interval PartFactors(const DesignCircuit& c, double tolerance, double power);
inline Interval PartExtremes(const DesignCircuit& c, double power) {
    return PartFactors(c, c.tol, power);
}

// Each part's extremes with its own heating, R1's parts first, from its worst-case powers.
std::array<Interval, 3> HeatedExtremes(const DesignCircuit& c, const std::array<double, 3>& powers,
                                       int parts);

// The worst-case band with each part heated by its own power (d.power set): the band of
// EvaluateDesign widened, or the same without a thermal resistance.
Interval SelfHeatedBand(const DesignCircuit& c, const DesignCandidate& d);

// The sources of the budget, in the order of its columns.
enum class BudgetSource { Tolerance, Source, Pin, Temperature, SelfHeating, Drift };
inline constexpr int kBudgetSourceCount = 6;
// Their names in karvel-find's output: budget_tolerance, "budget": {"tolerance": ...}.
inline constexpr std::array<std::string_view, kBudgetSourceCount> kBudgetSourceNames{
    "tolerance", "source", "pin", "temperature", "self_heating", "drift"};

struct DesignBudget {
    // The output's worst-case deviation from its nominal value, in per cent of it, that each
    // source causes alone, every other at its nominal value: the parts' tolerances; the supply's
    // (feedback: the reference's) tolerance; the pin current over its range; the parts'
    // temperature coefficients over the ambient range; their own heating alone, a rise of
    // Rth P over 25 °C; their drift.
    std::array<double, kBudgetSourceCount> percent{};
    BudgetSource largest = BudgetSource::Tolerance; // the first of the largest
    // The root-sum-square spread of the output, sigma / U in per cent, from the parts' and the
    // supply's (reference's) tolerances: sigma_i = t_i / sqrt(3) uniform, t_i / 3 normal.
    double sigmaPercent = 0;
};

// The budget of a divider whose powers are set.
// Example: 10 V -> 5 V over two equal parts of +/-1 %, uniform, nothing else: tolerance
// 1 %, every other source 0, sigma 0.5 * 0.01 * sqrt(2 / 3) = 0.408 %.
DesignBudget BudgetOf(const DesignCircuit& c, ErrorDistribution distribution,
                      const DesignCandidate& d);

// The output of a divider whose parts are moved by the factors `parts` (R1's first) and whose
// source is moved by `source`, at the pin current j (feedback mode; unused otherwise).
double OutputAt(const DesignCircuit& c, const DesignCandidate& d,
                const std::array<double, 3>& parts, double source, double j);

} // namespace karvel
