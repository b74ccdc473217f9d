// SPDX-License-Identifier: MIT
// Everything the core computes with its 64-bit arithmetic for one divider or one Enter, as
// plain bits and texts, so that two builds of the core can be compared. The probe is compiled
// once with each build (see wide_identity_test.cpp); its case and outcome types live outside
// the core's namespace, so both builds share them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wide_identity {

// A divider as SolveDivider takes it: supply and resistors in volts and ohms, up-down
// positions, and a few more values for the range functions alone.
struct DividerCase {
    double uo = 0;
    double r1 = 0;
    double r2 = 0;
    std::array<int, 3> tolerances{};
    std::array<double, 2> rangeProbes{};
};

// An Enter on the calculation page: the six fields' texts and unit tags, the tolerance
// positions, and the field Enter is pressed in (the Quantity order: Uo R1 R2 Id U1 U2).
struct EntryCase {
    std::array<std::string, 6> texts;
    std::array<int, 6> unitTags{};
    std::array<int, 3> tolerances{};
    int field = 0;
};

// Every number as its bits (doubles) or value (indexes, flags), and every text.
struct Outcome {
    std::vector<std::uint64_t> numbers;
    std::vector<std::string> texts;
    bool operator==(const Outcome&) const = default;
};

} // namespace wide_identity

namespace karvel {

// SolveDivider, CanShow, ComputeReportFigures and the range functions on each case.
std::vector<wide_identity::Outcome> EvaluateDividers(std::span<const wide_identity::DividerCase>);

// The cases in turn on one page and solver, each followed by its report: every text of the
// page, the solver's values and the report's text.
std::vector<wide_identity::Outcome> EvaluateEntries(std::span<const wide_identity::EntryCase>);

// Whether this build of the core computes in software.
bool ComputesInSoftware();

} // namespace karvel
