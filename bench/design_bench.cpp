// SPDX-License-Identifier: MIT
// Speed of the divider designer: one whole search, from the request to the ranked list with
// powers, as the designer page runs it on each change (the leg tables are built every time).
#include "calc/design/design_search.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <random>
#include <set>
#include <vector>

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

// A regulator's feedback divider: Vref 0.8 V +/- 1 % across R2 to Vout 3.3 V within +/-3 %,
// the pin taking up to 100 nA either way, 1 % parts from 10 Ohm to 1 MOhm, 20 rows.
DesignRequest Feedback(Series series, bool three) {
    DesignRequest q = Request(series, three);
    q.mode = DesignMode::Feedback;
    q.vref = 0.8;
    q.vrefTolPercent = 1;
    q.pinMin = -100e-9;
    q.pinMax = 100e-9;
    q.windowPercent = 3;
    return q;
}

void BM_FeedbackE24Two(benchmark::State& state) {
    Search(state, Feedback(Series::E24, false));
}
BENCHMARK(BM_FeedbackE24Two)->Unit(benchmark::kMicrosecond);

void BM_FeedbackE192Three(benchmark::State& state) {
    Search(state, Feedback(Series::E192, true));
}
BENCHMARK(BM_FeedbackE192Three)->Unit(benchmark::kMillisecond);

// An adjustable regulator with R1 given: 1.25 V across 240 Ohm, 50 to 100 uA out of the
// adjust pin, Vout 5 V; the other leg of three parts from E192.
void BM_FeedbackGivenR1E192Three(benchmark::State& state) {
    DesignRequest q = Feedback(Series::E192, true);
    q.vref = 1.25;
    q.refAcross = ReferenceSide::R1;
    q.pinMin = -100e-6;
    q.pinMax = -50e-6;
    q.wanted = 5;
    q.r1Fixed = 240;
    Search(state, q);
}
BENCHMARK(BM_FeedbackGivenR1E192Three)->Unit(benchmark::kMillisecond);

// Values on hand: `count` distinct values spread at random on a log scale over the default
// part range, each rounded to four digits, as a stock list of many makers' values might be.
// mt19937's sequence is fixed by the standard, and its integers are turned into exponents here
// rather than by a distribution, whose results differ between libraries.
std::vector<double> ValuesOnHand(std::size_t count) {
    std::mt19937 random(18);
    std::set<double> values;
    while (values.size() < count) {
        const double x = 10 * std::pow(1e5, static_cast<double>(random()) / 4294967296.0);
        const double step = std::pow(10, std::floor(std::log10(x)) - 3);
        values.insert(std::round(x / step) * step);
    }
    return {values.begin(), values.end()};
}

void BM_ListE192LikeThree(benchmark::State& state) {
    DesignRequest q = Request(Series::E24, true);
    q.values = ValuesOnHand(961); // as many as E192 holds over the range
    Search(state, q);
}
BENCHMARK(BM_ListE192LikeThree)->Unit(benchmark::kMillisecond);

void BM_List10kThree(benchmark::State& state) {
    DesignRequest q = Request(Series::E24, true);
    q.values = ValuesOnHand(10000);
    Search(state, q);
}
BENCHMARK(BM_List10kThree)->Unit(benchmark::kMillisecond);

// The window narrowed to +/-1 %, which no two parts fit at 1 %: the three-part dividers decide.
void BM_FeedbackList10kThree(benchmark::State& state) {
    DesignRequest q = Feedback(Series::E24, true);
    q.values = ValuesOnHand(10000);
    q.windowPercent = 1;
    Search(state, q);
}
BENCHMARK(BM_FeedbackList10kThree)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace karvel
