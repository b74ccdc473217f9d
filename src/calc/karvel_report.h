// SPDX-License-Identifier: MIT
#pragma once

#include "number_separators.h"
#include "quantities.h"

#include <array>
#include <string>

namespace karvel {

// What the calculation page hands to the report: the tolerances as fractions (10 % is 0.1) and
// the worst-case limits in amperes and volts, refreshed by every calculation, and the value
// texts of the page as they stood when the report was opened.
struct TKarvelReport {
    double UoTol = 0;
    double R1Tol = 0;
    double R2Tol = 0;
    double IdMax = 0;
    double IdMin = 0;
    double U1Max = 0;
    double U1Min = 0;
    double U2Max = 0;
    double U2Min = 0;
    std::string UoText;
    std::string R1Text;
    std::string R2Text;
    std::string IdText;
    std::string U1Text;
    std::string U2Text;
    bool operator==(const TKarvelReport&) const = default;
};

// One power line: nominal and limits in the unit of the nominal power (index `range`).
struct PowerFigures {
    double nominal = 0;
    double lower = 0;
    double upper = 0;
    int range = 0;
};

// Every number of the report that is not copied from the page, already scaled to the unit it
// is shown in and rounded to a double.
struct ReportFigures {
    std::array<double, 2> uo{}; // Uo bracket, lower then upper
    std::array<double, 2> r1{}; // R1 bracket
    std::array<double, 2> r2{}; // R2 bracket
    PowerFigures pd;            // the whole divider
    PowerFigures p1;            // R1
    PowerFigures p2;            // R2
};

// Brackets: Uo(1 -/+ t) in the unit that ranging picks for Uo, R(1 -/+ t) likewise for each
// resistor. Powers: Pd = Uo*Id within [Uo(1-tUo)*IdMin, Uo(1+tUo)*IdMax]. P1 = U1*Id within
// its true worst case over the tolerance box (Uo, R1 and R2 each anywhere in its band, with
// X+ = X + X*t and X- = X - X*t as the solver forms them):
//   P1max = (Uo+ * Uo+) * R1* / ((R1* + R2-) * (R1* + R2-)), R1* = R2- clamped into [R1-, R1+]
//   P1min = the smaller of (Uo- * Uo-) * R1 / ((R1 + R2+) * (R1 + R2+)) at R1 = R1- and R1+
// and P2 likewise with R1 and R2 swapped. The bracket thus holds every power the resistor can
// take within the tolerances; the powers at the corners of the extreme voltages alone can
// understate the maximum. Each figure is evaluated with a 64-bit mantissa, left to right, scaled
// to its unit and rounded to a double, like every number text of the program.
// Example: Uo = R1 = R2 = 10 at 10 % each gives P1 = 2.5 W within [1.8225, 3.3611...] W.
ReportFigures ComputeReportFigures(const TKarvelReport& report, const Quantities& q);

// Whether every figure is a finite double, that is whether the report can be written.
bool IsFinite(const ReportFigures& figures);

inline constexpr int kReportLineCount = 13;

// The thirteen lines of the tolerance report, a pure function of the record and the quantities.
std::array<std::string, kReportLineCount>
ReportLines(const TKarvelReport& report, const Quantities& q, const NumberSeparators& seps);

// The lines joined with line feeds, as the report window shows them.
std::string ReportText(const TKarvelReport& report, const Quantities& q,
                       const NumberSeparators& seps);

} // namespace karvel
