// SPDX-License-Identifier: MIT
#pragma once

#include "calc/number_separators.h"
#include "design_request.h"

#include <string>

namespace karvel {

// The numbers on the axis of the picture of the bands: the window's ends and the wanted voltage,
// without their unit, and the unit once for all three.
struct DesignAxisTexts {
    std::string min, wanted, max;
    std::string unit;
    bool operator==(const DesignAxisTexts&) const = default;
};

// All three in the unit and with the decimals in which the table writes the wanted voltage (four
// significant digits of it), so that they line up with the table's voltages and with each other;
// the ends are rounded half away from zero. Examples with a comma separator:
//   12 V to 3.3 V within 2 %           -> {"3,234", "3,300", "3,366", "В"}
//   0.5 V within 0.45 V to 0.6 V       -> {"450,0", "500,0", "600,0", "мВ"}
DesignAxisTexts DesignAxis(const DesignRequest& request, const NumberSeparators& seps);

} // namespace karvel
