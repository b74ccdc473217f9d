// SPDX-License-Identifier: MIT
#pragma once

#include "calc/stats/monte_carlo_yield.h"
#include "design_budget.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stop_token>

namespace karvel {

// The share of good boards of the designer's rows, by seeded Monte Carlo (EstimateYields).
//
// A board draws the tolerance error of its supply (feedback: its reference) and of each part,
// each independent, uniform over +/- t or normal with sigma t/3 cut at +/- t, in the order
// source, R1's parts, R2's parts. The temperature, the self-heating, the drift and the pin
// current stay worst case: the board is good when its output stays within the window (ends
// included) at every temperature, drift and pin current allowed. Since the output is monotonic
// in each part (design_budget.h), its least and greatest value over those lie where each part's
// factor (1 + a (T - 25)) (1 + d) sits at the end of [(1 - TCR dT)(1 - D), (1 + TCR dT)(1 + D)]
// that pushes the output down, or up: the board's own band, the worst-case band of a box of
// zero tolerance around its drawn values.

// The bins of a row's histogram.
inline constexpr int kHistogramBins = 32;

struct RowYield {
    YieldEstimate estimate;
    // The boards by their output at 25 °C without drift, at the pin current's middle (the
    // distribution the tolerances alone make), in kHistogramBins equal bins over the row's
    // worst-case band [uMin, uMax]; all in the first bin when the band has no width.
    std::array<std::int64_t, kHistogramBins> histogram{};
};

// The yields of rows of one request (their powers set), the same to the bit for a seed on every
// machine; nothing when `stop` is requested.
std::vector<RowYield> EstimateRowYields(const DesignRequest& request,
                                        std::span<const DesignCandidate> rows,
                                        std::stop_token stop = {});

// Whether a row fits by its yield: the lower end of the 95 % interval reaches the share asked.
bool FitsByYield(const DesignRequest& request, const YieldEstimate& estimate);

} // namespace karvel
