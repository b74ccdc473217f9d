// SPDX-License-Identifier: MIT
#pragma once

#include "calc/number_separators.h"
#include "design_circuit.h"

#include <array>
#include <optional>
#include <string>

namespace karvel {

// What "В расчет" of the designer page hands to the calculation page for one divider, to be
// entered there as a user would enter it: the supply and both resistors, each as a number in
// the unit the calculation page itself shows such a value in (GetRangeIndex,
// GetResRangeIndex: "4,7" under кОм, not "4700" under Ом), with the value's shortest digits
// (ShortestText); and the three tolerance up-downs (positions 0..5 for 0.5, 1, 2, 5, 10 and
// 20 %) at the nearest position whose tolerance is not below the request's. The page reads the
// number back to the value within its last bit: it multiplies by the unit's size, 0.001 for
// instance, in its own arithmetic, as it does for a number a user types.

struct CarriedValue {
    std::string text; // the number in its unit, with the caller's decimal separator
    int unit = 0;     // range index of units.h, also the item of the field's unit menu
    bool operator==(const CarriedValue&) const = default;
};

struct DesignCarry {
    CarriedValue uo, r1, r2;
    std::array<int, 3> tolPositions{}; // of updUoTol, updR1Tol and updR2Tol
    // What the calculation page then shows otherwise than the row and why (CarryNote); empty
    // when it shows the row's numbers.
    std::string note;
    bool operator==(const DesignCarry&) const = default;
};

// The up-down position of the smallest tolerance not below `percent`: 0 and 0.25 -> 0
// (0.5 %), 1 -> 1, 3 -> 3 (5 %), 20 -> 5. Above 20 %, which no request holds, also 5.
int TolPositionAtLeast(double percent);

// The carry of a divider whose legs are single parts, its note included; nothing for a leg of
// two parts, which the calculation page cannot hold, nor for a regulator's feedback divider,
// which it cannot solve (it has a supply, not a reference held across one resistor). Example,
// comma separator: Uo 12 V exact, R1 4.7 kOhm, R2 2 kOhm, 1 % parts -> Uo {"12", 1 (В)}, R1
// {"4,7", 1 (кОм)}, R2 {"2", 1 (кОм)}, positions {0, 1, 1}; 1000 Ohm is {"1000", 2 (Ом)}, as
// the calculation page shows it.
std::optional<DesignCarry> CarryToCalc(const DesignRequest& request, const DesignCandidate& divider,
                                       const NumberSeparators& seps);

// The note the calculation page shows after the carry `carry` of the row `divider` (a row of
// the designer's table for `request`, its band evaluated) when its numbers differ from the
// row's: the calculation page has no load, and its tolerance up-downs have no step below
// 0.5 % nor between their steps, so a load is left out and a tolerance is raised to the
// carried position. One line per cause, then what follows for the wanted voltage, quoting the
// page as its own solver shows the carried values and the row as the table does: its nominal
// and limits beside the row's when the load or the error budget is left out (the page knows no
// temperature, drift or yield: a line names what of them is in force, DesignBudgetInForce),
// else its limits, which are wider than the row's band; and whether those limits leave the window
// the row fits. Empty when nothing differs: the page's worst-case limits are then the row's band. A
// number and its unit are joined by a no-break space (written as a space here). Example, comma
// separator: 12 V exact -> 3.3 V +/- 2 %, E24, 1 %, load 10 kOhm, row 2.2 kOhm / 910 Ohm ->
//   "Нагрузка 10 кОм не перенесена: на этой странице нагрузки нет.\n"
//   "Допуск питания 0 % перенесен как 0,5 %: меньшего здесь нет.\n"
//   "Поэтому U2 здесь 3,51 В в пределах 3,44…3,58 В, а в строке 3,299 В в пределах "
//   "3,253…3,345 В. Пределы выходят за окно 3,234…3,366 В."
std::string CarryNote(const DesignRequest& request, const DesignCandidate& divider,
                      const DesignCarry& carry, const NumberSeparators& seps);

} // namespace karvel
