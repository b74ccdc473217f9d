// SPDX-License-Identifier: MIT
#pragma once

#include "tolerance_error.h"
#include "wilson_interval.h"

#include <cstdint>
#include <functional>
#include <span>
#include <stop_token>
#include <vector>

namespace karvel {

// What the rows of one Monte Carlo run share: the number of boards, the seed, and the random
// sources, each with the distribution of its error, in a fixed order (for a divider, say, the
// supply, then R1's parts, then R2's).
struct YieldPlan {
    std::int64_t boards = 100000;
    std::uint64_t seed = 1;
    std::vector<ErrorDistribution> sources;
};

// Whether a board is good, given the relative error of each of the row's sources, e_i = t_i x_i
// in the plan's order. It is called once per board, boards in order, so it may also collect the
// errors or outputs it sees (for a histogram, say).
using BoardTest = std::function<bool(std::span<const double> errors)>;

// One row: the half-width t_i of each source it has, as a fraction (a row may have fewer than
// the plan, then it has the first ones: a divider of two parts among dividers of three), and its
// test of a board.
struct YieldRow {
    std::vector<double> halfWidths;
    BoardTest good;
};

struct YieldEstimate {
    std::int64_t good = 0;   // boards that passed
    std::int64_t boards = 0; // boards drawn
    double yield = 0;        // good / boards
    ShareInterval interval;  // its 95 % Wilson interval
};

// The share of good boards of each row, by seeded Monte Carlo.
//
// The draws: source i has a stream of its own, RandomStream(seed, i), and draws one error per
// board from it with DrawUnitError, board after board. So a row's estimate depends on the seed,
// the number of boards, the distributions of its own sources, its half-widths and its test, and
// on nothing else: not on the other rows, their order or number, nor on sources the row does
// not have. Running the rows together or one at a time gives the same results to the bit; run
// together, the draws are made once for all of them (in blocks of boards, the memory a few
// sources times a block) and only the tests run per row. All rows see the same unit errors x_i,
// so that two rows differ by their own inputs and not by the luck of their draws.
//
// Throws std::invalid_argument when a row has more half-widths than the plan has sources or no
// test. `stop` is polled between blocks; a requested stop returns no estimates at all. With no
// boards each row gets good = 0, yield 0 and the interval [0, 1].
//
// Example: two equal resistors of +/-5 %, uniform, an exact 10 V supply, good when U2 stays
// within 5 V +/- 2.5 %: the output's error is nearly triangular over +/-5 %, and the share tends
// to 1199/1599 = 0.74984; seed 1 with a million boards gives 749 459 good, [0.74861, 0.75031].
std::vector<YieldEstimate> EstimateYields(const YieldPlan& plan, std::span<const YieldRow> rows,
                                          std::stop_token stop = {});

// One row alone: the same as its entry of EstimateYields with any other rows.
YieldEstimate EstimateYield(const YieldPlan& plan, const YieldRow& row);

} // namespace karvel
