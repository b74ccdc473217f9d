// SPDX-License-Identifier: MIT
#pragma once

#include "karvel_report.h"
#include "quantities.h"

#include <array>

namespace karvel {

// Everything one calculation of the divider produces from the supply, the two resistors and
// the three tolerance positions, before any of it is shown.
struct DividerSolution {
    Quantities q;
    TKarvelReport limits;                       // tolerance fractions and limits; no texts
    std::array<int, kQuantityCount> range{};    // unit index of Uo, R1, R2, Id, U1, U2
    std::array<double, kQuantityCount> shown{}; // each value in its display unit
    std::array<double, 6> limitsShown{};        // stIdUp, stIdDn, stU1Up, stU1Dn, stU2Up, stU2Dn
};

// Solves the divider R1 over R2 across Uo (volts and ohms) at the given up-down positions:
//   Id = Uo / (R1 + R2), U1 = Uo*R1 / (R1 + R2), U2 = Uo*R2 / (R1 + R2)
// and the worst-case limits with every source at the extreme that drives the limit furthest:
//   IdMax = Uo+ / (R1- + R2-)          IdMin = Uo- / (R1+ + R2+)
//   U1Max = Uo+ * R1+ / (R1+ + R2-)    U1Min = Uo- * R1- / (R1- + R2+)
//   U2Max = Uo+ * R2+ / (R1- + R2+)    U2Min = Uo- * R2- / (R1+ + R2-)
// where X+ = X + X*t and X- = X - X*t. Each formula is evaluated with a 64-bit mantissa and
// stored as a double, the extremes included, in this order; each limit is shown in the unit of
// its nominal value.
DividerSolution SolveDivider(double Uo, double R1, double R2,
                             const std::array<int, 3>& tolPositions);

// Whether a solution can be shown: every value and limit finite and above zero, also in its
// display unit, and every figure of its report finite. Absurd entries (a supply of 1e200 V
// across 1e-200 ohm) leave the range of a double somewhere; they are refused, not shown.
bool CanShow(const DividerSolution& s);

} // namespace karvel
