// SPDX-License-Identifier: MIT
// Speed of the calculation layer. FormatValue is measured side by side with the bare digit
// generation it builds on (std::to_chars with 17 digits after the first) on the same inputs.
// An Enter and a report, in both arithmetics, are in arithmetic_bench.cpp.
#include "calc/divider_solver.h"
#include "calc/e24_fit.h"
#include "calc/format_value.h"
#include "calc/karvel_report.h"
#include "calc/read_value.h"

#include <array>
#include <benchmark/benchmark.h>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace karvel {
namespace {

const NumberSeparators kSeps{".", ","};

// Values as the page shows them: a few units to a few hundred, and some small ones.
std::vector<double> DisplayValues() {
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> decade(-4, 3);
    std::vector<double> values(1024);
    for (double& v : values) {
        v = std::pow(10.0, decade(random));
    }
    return values;
}

void BM_ToChars17(benchmark::State& state) {
    const auto values = DisplayValues();
    std::array<char, 40> buffer{};
    std::size_t i = 0;
    for (auto _ : state) {
        const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                     values[i++ & 1023], std::chars_format::scientific, 17);
        benchmark::DoNotOptimize(r.ptr);
    }
}
BENCHMARK(BM_ToChars17);

void BM_FormatValue(benchmark::State& state) {
    const auto values = DisplayValues();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatValue(values[i++ & 1023], kSeps));
    }
}
BENCHMARK(BM_FormatValue);

void BM_ReadEditValue(benchmark::State& state) {
    const std::array<std::string, 4> texts{"10", "4,7", " 2.5E-3 ", "611.11"};
    std::size_t i = 0;
    double value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadEditValue(texts[i++ & 3], ".", value));
    }
}
BENCHMARK(BM_ReadEditValue);

void BM_CalcFit(benchmark::State& state) {
    FitSelection s{7, 3, 10, 4, 4, 4, 2};
    for (auto _ : state) {
        s.R1Pos = (s.R1Pos + 1) % kE24Count;
        benchmark::DoNotOptimize(CalcFit(s, kSeps));
    }
}
BENCHMARK(BM_CalcFit);

} // namespace
} // namespace karvel
