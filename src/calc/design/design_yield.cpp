// SPDX-License-Identifier: MIT
#include "design_yield.h"

#include <algorithm>
#include <memory>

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
    const std::vector<YieldEstimate> estimates = EstimateYields(plan, tests, stop);
    if (estimates.size() != rows.size()) {
        return {};
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        yields[r].estimate = estimates[r];
    }
    return yields;
}

} // namespace karvel
