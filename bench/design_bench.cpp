// SPDX-License-Identifier: MIT
// Speed of the divider designer: one whole search, from the request to the ranked list with
// powers, as the designer page runs it on each change (the leg tables are built every time).
#include "calc/design/design_search.h"

#include <benchmark/benchmark.h>

namespace karvel {
namespace {

// 12 V to 3.3 V within +/-1 %, 1 % parts from 10 Ohm to 1 MOhm, 20 rows: the page's defaults
// but for the series and the number of parts.
DesignRequest Request(Series series, bool three) {
    DesignRequest q;
    q.uo = 12;
    q.wanted = 3.3;
    q.series = series;
    q.three = three;
    return q;
}

void Search(benchmark::State& state, const DesignRequest& q) {
    for (auto _ : state) {
        const DesignResult r = FindDividers(q);
        benchmark::DoNotOptimize(r.candidates.data());
    }
    state.counters["examined"] = static_cast<double>(FindDividers(q).examined);
}

void BM_DesignE24Two(benchmark::State& state) {
    Search(state, Request(Series::E24, false));
}
BENCHMARK(BM_DesignE24Two)->Unit(benchmark::kMicrosecond);

void BM_DesignE96Two(benchmark::State& state) {
    Search(state, Request(Series::E96, false));
}
BENCHMARK(BM_DesignE96Two)->Unit(benchmark::kMicrosecond);

void BM_DesignE192Three(benchmark::State& state) {
    Search(state, Request(Series::E192, true));
}
BENCHMARK(BM_DesignE192Three)->Unit(benchmark::kMillisecond);

// The same with a load across R2 (the search's bounds are looser with one) and with a window
// wide enough that hundreds of dividers fit.
void BM_DesignE192ThreeLoaded(benchmark::State& state) {
    DesignRequest q = Request(Series::E192, true);
    q.load = 47e3;
    Search(state, q);
}
BENCHMARK(BM_DesignE192ThreeLoaded)->Unit(benchmark::kMillisecond);

void BM_DesignE192ThreeWideWindow(benchmark::State& state) {
    DesignRequest q = Request(Series::E192, true);
    q.windowPercent = 5;
    Search(state, q);
}
BENCHMARK(BM_DesignE192ThreeWideWindow)->Unit(benchmark::kMillisecond);

// 1 kV with 63 mW parts: no divider passes, so nothing ever fills the list and the search
// must account for all 1.8e9 dividers, by runs (design_runs.h).
void BM_DesignE192ThreeNothingPasses(benchmark::State& state) {
    DesignRequest q = Request(Series::E192, true);
    q.uo = 1000;
    q.wanted = 10;
    q.rating = 0.063;
    Search(state, q);
}
BENCHMARK(BM_DesignE192ThreeNothingPasses)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace karvel
