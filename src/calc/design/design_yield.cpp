// SPDX-License-Identifier: MIT
#include "design_yield.h"

#include <algorithm>
#include <memory>
#include <thread>

namespace karvel {
namespace {

// What one row's test of a board needs, kept alive while the estimate runs.
struct BoardModel {
    const DesignCircuit* c = nullptr;
    DesignCandidate d;
    std::array<Interval, 3> heat{}; // each part's temperature and drift factors, without tolerance
    RowYield* out = nullptr;
};

bool TestBoard(BoardModel& m, std::span<const double> errors) {
    const DesignCircuit& c = *m.c;
    const int parts = m.d.PartCount();
    std::array<Interval, 3> factors{};
    std::array<double, 3> nominal{1, 1, 1};
    for (int i = 0; i < parts; ++i) {
        const auto k = static_cast<std::size_t>(i);
        nominal[k] = 1 + errors[k + 1];
        factors[k] = {nominal[k] * m.heat[k].low, nominal[k] * m.heat[k].high};
    }
    const double source = (c.feedback ? c.vref : c.uo) * (1 + errors[0]);
    const Interval band = OutputBand(c, {source, source}, PartBands(m.d.r1, m.d.r2, factors));
    // The histogram of the output the tolerances alone give, over the worst-case band.
    const double u = OutputAt(c, m.d, nominal, 1 + errors[0], NominalDrawn(c));
    const double width = m.d.uMax - m.d.uMin;
    const double at = width > 0 ? (u - m.d.uMin) / width * kHistogramBins : 0;
    const int bin = std::clamp(static_cast<int>(at), 0, kHistogramBins - 1);
    ++m.out->histogram[static_cast<std::size_t>(bin)];
    return band.low >= c.window.min && band.high <= c.window.max;
}

// The rows' estimates on up to as many threads as the machine runs at once, each taking a run of
// rows. A row's yield does not depend on the rows estimated with it (each source draws from a
// stream of its own, the same for every row), so the split changes no bit of any result: it
// only shares the work. False when stopped.
bool EstimateInParallel(const YieldPlan& plan, std::span<const YieldRow> tests,
                        std::vector<RowYield>& yields, const std::stop_token& stop) {
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1,
                                                        std::max<std::size_t>(tests.size(), 1));
    const std::size_t run = (tests.size() + threads - 1) / std::max<std::size_t>(threads, 1);
    std::vector<std::vector<YieldEstimate>> parts(threads);
    {
        std::vector<std::jthread> workers;
        for (std::size_t t = 1; t < threads; ++t) {
            const std::size_t first = std::min(t * run, tests.size());
            const std::size_t count = std::min(run, tests.size() - first);
            workers.emplace_back([&plan, &parts, &stop, t, sub = tests.subspan(first, count)] {
                parts[t] = EstimateYields(plan, sub, stop);
            });
        }
        parts[0] = EstimateYields(plan, tests.subspan(0, std::min(run, tests.size())), stop);
    }
    std::size_t r = 0;
    for (const std::vector<YieldEstimate>& part : parts) {
        for (const YieldEstimate& estimate : part) {
            yields[r++].estimate = estimate;
        }
    }
    return r == tests.size() && !stop.stop_requested();
}

} // namespace

bool FitsByYield(const DesignRequest& request, const YieldEstimate& estimate) {
    return estimate.interval.low >= request.yieldPercent / 100;
}

std::vector<RowYield> EstimateRowYields(const DesignRequest& request,
                                        std::span<const DesignCandidate> rows,
                                        std::stop_token stop) {
    const DesignCircuit c = MakeCircuit(request);
    const double sourceTol = c.feedback ? c.vrefTol : c.uoTol;
    YieldPlan plan;
    plan.boards = request.samples;
    plan.seed = request.seed;
    int mostParts = 0;
    for (const DesignCandidate& d : rows) {
        mostParts = std::max(mostParts, d.PartCount());
    }
    plan.sources.assign(static_cast<std::size_t>(1 + mostParts), request.distribution);
    std::vector<RowYield> yields(rows.size());
    std::vector<std::unique_ptr<BoardModel>> models;
    std::vector<YieldRow> tests;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const DesignCandidate& d = rows[r];
        auto m = std::make_unique<BoardModel>(BoardModel{&c, d, {}, &yields[r]});
        for (int i = 0; i < d.PartCount(); ++i) {
            const auto k = static_cast<std::size_t>(i);
            m->heat[k] = PartFactors(c, 0, d.power[k]);
        }
        YieldRow row;
        row.halfWidths.assign(static_cast<std::size_t>(1 + d.PartCount()), c.tol);
        row.halfWidths[0] = sourceTol;
        BoardModel* model = m.get();
        row.good = [model](std::span<const double> errors) { return TestBoard(*model, errors); };
        tests.push_back(std::move(row));
        models.push_back(std::move(m));
    }
    if (!EstimateInParallel(plan, tests, yields, stop)) {
        return {};
    }
    return yields;
}

} // namespace karvel
