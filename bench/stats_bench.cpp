// SPDX-License-Identifier: MIT
// Speed of the share of good boards: the yields of the 20 rows a table shows, 100 000 boards
// each, run together (the draws made once) and one row at a time, and the draws alone.
#include "calc/stats/monte_carlo_yield.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace karvel {
namespace {

constexpr int kRows = 20;
constexpr std::int64_t kBoards = 100000;

// 20 dividers near 12 V -> 3.3 V (R2 = 10 kOhm, R1 from 26.1 to 27.9 kOhm), supply and parts
// of 1 %, 100 ppm/K over +/-60 K: a board is good when U2 stays within 3.3 V +/- 2 % at both
// temperature corners, the test the designer will run.
std::vector<YieldRow> Rows() {
    std::vector<YieldRow> rows;
    for (int r = 0; r < kRows; ++r) {
        const double r1 = 26.1e3 + 90.0 * r;
        rows.push_back({{0.01, 0.01, 0.01}, [r1](std::span<const double> e) {
                            constexpr double kDrift = 100e-6 * 60;
                            const double uo = 12 * (1 + e[0]);
                            const double a = r1 * (1 + e[1]);
                            const double b = 10e3 * (1 + e[2]);
                            const double low =
                                uo * b * (1 - kDrift) / (a * (1 + kDrift) + b * (1 - kDrift));
                            const double high =
                                uo * b * (1 + kDrift) / (a * (1 - kDrift) + b * (1 + kDrift));
                            return low >= 3.3 * 0.98 && high <= 3.3 * 1.02;
                        }});
    }
    return rows;
}

YieldPlan Plan(ErrorDistribution d) {
    return {kBoards, 1, {d, d, d}};
}

void BM_YieldTwentyRowsTogether(benchmark::State& state) {
    const auto d = static_cast<ErrorDistribution>(state.range(0));
    const std::vector<YieldRow> rows = Rows();
    for (auto _ : state) {
        const std::vector<YieldEstimate> e = EstimateYields(Plan(d), rows);
        benchmark::DoNotOptimize(e.data());
    }
    state.counters["yield_row0"] = EstimateYields(Plan(d), rows).front().yield;
}
BENCHMARK(BM_YieldTwentyRowsTogether)
    ->Arg(static_cast<int>(ErrorDistribution::Uniform))
    ->Arg(static_cast<int>(ErrorDistribution::Normal))
    ->Unit(benchmark::kMillisecond);

// What a caller pays that draws afresh for every row.
void BM_YieldTwentyRowsOneAtATime(benchmark::State& state) {
    const auto d = static_cast<ErrorDistribution>(state.range(0));
    const std::vector<YieldRow> rows = Rows();
    for (auto _ : state) {
        for (const YieldRow& row : rows) {
            benchmark::DoNotOptimize(EstimateYield(Plan(d), row).good);
        }
    }
}
BENCHMARK(BM_YieldTwentyRowsOneAtATime)
    ->Arg(static_cast<int>(ErrorDistribution::Uniform))
    ->Arg(static_cast<int>(ErrorDistribution::Normal))
    ->Unit(benchmark::kMillisecond);

// One draw of a part's error; items per second is draws per second.
void BM_DrawUnitError(benchmark::State& state) {
    const auto d = static_cast<ErrorDistribution>(state.range(0));
    RandomStream random(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawUnitError(random, d));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawUnitError)
    ->Arg(static_cast<int>(ErrorDistribution::Uniform))
    ->Arg(static_cast<int>(ErrorDistribution::Normal));

} // namespace
} // namespace karvel
