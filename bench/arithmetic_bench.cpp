// SPDX-License-Identifier: MIT
// The cost of the 64-bit arithmetic: one Enter to every text of the calculation page, and one
// report. This file is compiled once against each build of the core (see CMakeLists.txt), so
// that one run measures the x87 hardware and the software arithmetic side by side, each
// benchmark's name ending in the arithmetic it used.
#include "calc/divider_solver.h"
#include "calc/karvel_report.h"
#include "calc/wide.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string>

namespace karvel {
namespace {

const NumberSeparators kSeps{".", ","};

std::string WithArithmetic(const char* name) {
    return std::string(name) + (kSoftWide ? "/software" : "/x87");
}

// One Enter in edR2: read the three sources, solve, and write every text of the page.
void BM_EnterInR2(benchmark::State& state) {
    DividerSolver solver(kSeps);
    CalcPage page;
    solver.StartUp(page);
    const std::array<const char*, 2> supplies{"12", "10"};
    std::size_t i = 0;
    for (auto _ : state) {
        page.edUo.text = supplies[i++ & 1];
        solver.SrcKeyPress(page, Quantity::R2);
        benchmark::DoNotOptimize(page.stU2Dn.data());
    }
}
BENCHMARK(BM_EnterInR2)->Name(WithArithmetic("BM_EnterInR2"));

// One click on a limit: the record's texts and the report's text.
void BM_Report(benchmark::State& state) {
    DividerSolver solver(kSeps);
    CalcPage page;
    solver.StartUp(page);
    for (auto _ : state) {
        const TKarvelReport& r = solver.stTolClick(page);
        benchmark::DoNotOptimize(ReportText(r, solver.Values(), kSeps));
    }
}
BENCHMARK(BM_Report)->Name(WithArithmetic("BM_Report"));

} // namespace
} // namespace karvel
