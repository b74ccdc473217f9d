// SPDX-License-Identifier: MIT
#pragma once

#include "calc/design/design_fields.h"
#include "calc/design/design_search.h"

#include <span>
#include <string>
#include <string_view>

namespace karvel {

// The columns of karvel-find's tab-separated output, described once: the header line, the
// cells of each divider, the column list of --help and that of the manual page all walk this
// table. Numbers are in base units (V, ohm, A, W) and the error in per cent, in the C locale,
// each with the fewest digits that read back to the same double.
struct FindColumn {
    std::string_view name;   // in the header line: "error_percent"
    FieldKind unit;          // what the unit is named after; a Flag has none
    std::string_view help;   // for --help, in Russian; a "\n" starts a further line
    std::string_view manual; // for the manual page, one sentence
    std::string (*cell)(const DesignCandidate&, const DesignRowStatistics&);
};

// Every column, in the order of the output:
//   fits r1 r2 u_nom u_min u_max error_percent current rout p1 p2 p3 sigma_percent yield
//   yield_low yield_high budget_tolerance budget_source budget_pin budget_temperature
//   budget_self_heating budget_drift budget_largest
// The yield's three are empty unless a yield is asked (--yield).
// Example, 10 V to 9 V across R1 from E24 at 0.1 %:
//   true 18000 2000 9 8.998198558847077 9.001798561151078 0 5e-04 1800
//   0.0045045045045045045 0.0005013017619860499 (p3 empty)
std::span<const FindColumn> FindColumns();

// The relative error in per cent, as the TSV and the JSON write it: its shortest digits with
// the point moved two places, so that the unit adds no rounding: -6.250794913285601e-05 ->
// "-0.006250794913285601".
std::string ErrorPercentText(const DesignCandidate& d);

} // namespace karvel
