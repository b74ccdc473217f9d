// SPDX-License-Identifier: MIT
#include "design_budget.h"

#include "design_feedback.h"

#include <algorithm>
#include <cmath>

namespace karvel {
namespace {

// The relative step of the sensitivities' central differences: their error is of the order of
// the step squared, and the rounding of the outputs' difference about 1e-16 / 1e-6 = 1e-10.
constexpr double kStep = 1e-6;

// The circuit with only what one source of the budget moves: every other tolerance, coefficient
// and drift zero, the ambient at 25 °C and the pin current at the middle of its range.
DesignCircuit Alone(const DesignCircuit& c, BudgetSource source) {
    DesignCircuit a = c;
    a.tol = 0;
    a.uoTol = 0;
    a.vrefTol = 0;
    a.jMin = a.jMax = NominalDrawn(c);
    a.tcr = 0;
    a.tempMin = a.tempMax = kReferenceTemperature;
    a.rth = 0;
    a.drift = 0;
    switch (source) {
    case BudgetSource::Tolerance:
        a.tol = c.tol;
        break;
    case BudgetSource::Source:
        a.uoTol = c.uoTol;
        a.vrefTol = c.vrefTol;
        break;
    case BudgetSource::Pin:
        a.jMin = c.jMin;
        a.jMax = c.jMax;
        break;
    case BudgetSource::Temperature:
        a.tcr = c.tcr;
        a.tempMin = c.tempMin;
        a.tempMax = c.tempMax;
        break;
    case BudgetSource::SelfHeating:
        a.tcr = c.tcr;
        a.rth = c.rth;
        break;
    case BudgetSource::Drift:
        a.drift = c.drift;
        break;
    }
    return a;
}

// The worst-case band with each part at its own heated extremes.
Interval HeatedBand(const DesignCircuit& c, const DesignCandidate& d) {
    return OutputBand(c, SourceBand(c), PartBands(d.r1, d.r2, HeatedExtremes(c, d.power, 3)));
}

// The output's relative sensitivity to a factor of the board, dU/U over dx/x, by a central
// difference: `moved(f)` is the output with that factor at f.
template <typename Moved> double Sensitivity(Moved moved, double nominal) {
    return (moved(1 + kStep) - moved(1 - kStep)) / (2 * kStep * nominal);
}

double RssPercent(const DesignCircuit& c, ErrorDistribution distribution,
                  const DesignCandidate& d) {
    const double j = NominalDrawn(c);
    const std::array<double, 3> ones{1, 1, 1};
    const double nominal = OutputAt(c, d, ones, 1, j);
    std::vector<SpreadSource> sources;
    const double sourceTol = c.feedback ? c.vrefTol : c.uoTol;
    sources.push_back({Sensitivity([&](double f) { return OutputAt(c, d, ones, f, j); }, nominal),
                       sourceTol, distribution});
    for (int i = 0; i < d.PartCount(); ++i) {
        const auto moved = [&](double f) {
            std::array<double, 3> parts = ones;
            parts[static_cast<std::size_t>(i)] = f;
            return OutputAt(c, d, parts, 1, j);
        };
        sources.push_back({Sensitivity(moved, nominal), c.tol, distribution});
    }
    return 100 * RssSpread(sources);
}

} // namespace

double TemperatureSpan(const DesignCircuit& c, double power) {
    return std::max(std::fabs(c.tempMin - kReferenceTemperature),
                    std::fabs(c.tempMax + c.rth * power - kReferenceTemperature));
}

Interval PartFactors(const DesignCircuit& c, double tolerance, double power) {
    const double heat = c.tcr * TemperatureSpan(c, power);
    return {(1 - tolerance) * std::max(0.0, 1 - heat) * (1 - c.drift),
            (1 + tolerance) * (1 + heat) * (1 + c.drift)};
}

std::array<Interval, 3> HeatedExtremes(const DesignCircuit& c, const std::array<double, 3>& powers,
                                       int parts) {
    std::array<Interval, 3> factors{};
    for (int i = 0; i < parts; ++i) {
        factors[static_cast<std::size_t>(i)] = PartExtremes(c, powers[static_cast<std::size_t>(i)]);
    }
    return factors;
}

Interval SelfHeatedBand(const DesignCircuit& c, const DesignCandidate& d) {
    if (c.rth == 0) {
        return {d.uMin, d.uMax};
    }
    return HeatedBand(c, d);
}

double OutputAt(const DesignCircuit& c, const DesignCandidate& d,
                const std::array<double, 3>& parts, double source, double j) {
    const std::size_t lower = static_cast<std::size_t>(d.r1.PartCount());
    const double r1 = LegValue(d.r1.kind, d.r1.parts[0] * parts[0], d.r1.parts[1] * parts[1]);
    const double r2 = LegValue(d.r2.kind, d.r2.parts[0] * parts[lower],
                               d.r2.parts[1] * parts[std::min<std::size_t>(lower + 1, 2)]);
    if (c.feedback) {
        const double ra = c.refAcrossR1 ? r1 : r2;
        const double rb = c.refAcrossR1 ? r2 : r1;
        return FeedbackOutput(c.vref * source, j, ra, rb);
    }
    return OutputVoltage(c, c.uo * source, r1, EffectiveLower(c, r2));
}

DesignBudget BudgetOf(const DesignCircuit& c, ErrorDistribution distribution,
                      const DesignCandidate& d) {
    DesignBudget b;
    for (int s = 0; s < kBudgetSourceCount; ++s) {
        const DesignCircuit a = Alone(c, static_cast<BudgetSource>(s));
        const double nominal = OutputAt(a, d, {1, 1, 1}, 1, NominalDrawn(a));
        const Interval band = HeatedBand(a, d);
        const double deviation = std::max(band.high - nominal, nominal - band.low);
        b.percent[static_cast<std::size_t>(s)] = 100 * deviation / nominal;
    }
    b.largest = static_cast<BudgetSource>(std::max_element(b.percent.begin(), b.percent.end()) -
                                          b.percent.begin());
    b.sigmaPercent = RssPercent(c, distribution, d);
    return b;
}

} // namespace karvel
