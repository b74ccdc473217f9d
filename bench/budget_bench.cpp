// SPDX-License-Identifier: MIT
// Speed of the error budget: the search with a yield asked, as karvel-find runs it, and the
// page's way, the worst case first and then the yields of the rows it shows.
#include "calc/design/design_search.h"

#include <benchmark/benchmark.h>
#include <span>

namespace karvel {
namespace {

// 12 V to 3.3 V within +/-1 % from E96 at 1 %, two parts, 20 rows, a share of 95 % over
// 100,000 boards, with temperature, heating and drift: the case karvel-find must answer in
// under a second.
DesignRequest YieldRequest() {
    DesignRequest q;
    q.uo = 12;
    q.wanted = 3.3;
    q.windowPercent = 1;
    q.series = Series::E96;
    q.tcrPpm = 100;
    q.tempMin = -40;
    q.tempMax = 85;
    q.rth = 300;
    q.driftPercent = 0.2;
    q.criterion = Criterion::Yield;
    q.yieldPercent = 95;
    return q;
}

// Everything karvel-find does for the request: the pool of the worst case, the yields of all
// of it, the order by them.
void BM_FindWithYield(benchmark::State& state) {
    const DesignRequest q = YieldRequest();
    for (auto _ : state) {
        const DesignResult r = FindDividers(q);
        benchmark::DoNotOptimize(r.candidates.data());
    }
    state.counters["pool"] = YieldPoolSize(q.count);
}
BENCHMARK(BM_FindWithYield)->Unit(benchmark::kMillisecond);

// The page's first step: the worst-case search of the pool with every row's budget.
void BM_PageWorstCase(benchmark::State& state) {
    const DesignRequest q = YieldRequest();
    for (auto _ : state) {
        const DesignResult r = FindWorstCase(q);
        benchmark::DoNotOptimize(r.candidates.data());
    }
}
BENCHMARK(BM_PageWorstCase)->Unit(benchmark::kMillisecond);

// The page's second step for the rows it shows: the yields of 20 rows at 100,000 boards.
void BM_YieldsOfTwentyRows(benchmark::State& state) {
    const DesignRequest q = YieldRequest();
    const DesignResult r = FindWorstCase(q);
    const std::span<const DesignCandidate> shown(r.candidates.data(), 20);
    for (auto _ : state) {
        const std::vector<RowYield> yields = EstimateRowYields(q, shown);
        benchmark::DoNotOptimize(yields.data());
    }
    state.counters["boards"] = static_cast<double>(q.samples);
}
BENCHMARK(BM_YieldsOfTwentyRows)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace karvel
