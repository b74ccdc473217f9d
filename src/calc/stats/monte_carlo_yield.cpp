// SPDX-License-Identifier: MIT
#include "monte_carlo_yield.h"

#include <algorithm>
#include <stdexcept>

namespace karvel {
namespace {

// Boards drawn at a time: the unit errors of a block, a few sources times this, stay in the
// first-level cache while every row's test reads them.
constexpr std::int64_t kBlock = 1024;

// Rejects every bad row before any board is drawn. A row may use fewer sources than the plan, its
// first halfWidths.size() ones, but never more, and it must hold a test.
void CheckRows(const YieldPlan& plan, std::span<const YieldRow> rows) {
    for (const YieldRow& row : rows) {
        if (row.halfWidths.size() > plan.sources.size()) {
            throw std::invalid_argument("EstimateYields: a row has more sources than the plan");
        }
        if (!row.good) {
            throw std::invalid_argument("EstimateYields: a row has no test of a board");
        }
    }
}

// Block `units` holds source i's unit error of board b at units[i * kBlock + b].
void DrawBlock(const YieldPlan& plan, std::vector<RandomStream>& streams, std::int64_t count,
               std::vector<double>& units) {
    // Each source's stream fills its own column and yields its values board by board, in order
    // from block to block.
    for (std::size_t i = 0; i < streams.size(); ++i) {
        double* column = units.data() + i * kBlock;
        for (std::int64_t b = 0; b < count; ++b) {
            column[b] = DrawUnitError(streams[i], plan.sources[i]);
        }
    }
}

std::int64_t CountGood(const YieldRow& row, const std::vector<double>& units, std::int64_t count,
                       std::vector<double>& errors) {
    // CheckRows keeps n within the size of `errors`. The span views only the first n entries of
    // that reused buffer, which is refilled for each board.
    const std::size_t n = row.halfWidths.size();
    const std::span<const double> boardErrors(errors.data(), n);
    std::int64_t good = 0;
    for (std::int64_t b = 0; b < count; ++b) {
        for (std::size_t i = 0; i < n; ++i) {
            // The row's half width of each source scales that source's unit error of this board.
            errors[i] = row.halfWidths[i] * units[i * kBlock + b];
        }
        good += row.good(boardErrors) ? 1 : 0;
    }
    return good;
}

} // namespace

std::vector<YieldEstimate> EstimateYields(const YieldPlan& plan, std::span<const YieldRow> rows,
                                          std::stop_token stop) {
    CheckRows(plan, rows);
    const std::size_t sources = plan.sources.size();
    std::vector<RandomStream> streams;
    streams.reserve(sources);
    for (std::size_t i = 0; i < sources; ++i) {
        // Each source gets its own stream, built from the plan's seed and the source's index.
        streams.emplace_back(plan.seed, i);
    }
    std::vector<double> units(sources * kBlock);
    std::vector<double> errors(sources);
    std::vector<std::int64_t> good(rows.size(), 0);
    // All rows are tested on the same drawn boards. 2500 boards are drawn in blocks of 1024, 1024
    // and 452.
    for (std::int64_t first = 0; first < plan.boards; first += kBlock) {
        // A stop is noticed only between blocks, and it returns an empty vector rather than
        // partial counts.
        if (stop.stop_requested()) {
            return {};
        }
        const std::int64_t count = std::min(kBlock, plan.boards - first);
        DrawBlock(plan, streams, count, units);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            good[r] += CountGood(rows[r], units, count, errors);
        }
    }
    // A negative board count runs no block and reads as 0 here, giving a yield of 0.
    const std::int64_t boards = std::max<std::int64_t>(plan.boards, 0);
    std::vector<YieldEstimate> estimates(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        YieldEstimate& e = estimates[r];
        e.good = good[r];
        e.boards = boards;
        e.yield = boards > 0 ? static_cast<double>(e.good) / static_cast<double>(boards) : 0;
        e.interval = WilsonInterval(e.good, boards);
    }
    return estimates;
}

YieldEstimate EstimateYield(const YieldPlan& plan, const YieldRow& row) {
    // Wraps the single row in a one-element span and takes the one estimate made for it.
    return EstimateYields(plan, std::span<const YieldRow>(&row, 1)).front();
}

} // namespace karvel
