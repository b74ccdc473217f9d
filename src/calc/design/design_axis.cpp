// SPDX-License-Identifier: MIT
#include "design_axis.h"

#include "design_text.h"

namespace karvel {

DesignAxisTexts DesignAxis(const DesignRequest& request, const NumberSeparators& seps) {
    constexpr auto kVoltage = DesignUnitKind::Voltage;
    // The wanted voltage alone sets the unit and the decimals (four significant digits), and the
    // window's ends below reuse them instead of scaling themselves.
    const ScaledNumber wanted = ScaleNumber(request.wanted, kVoltage, 4, seps);
    const VoltageWindow window = WantedWindow(request);
    // The braces fill the fields in their declared order (min, wanted, max, unit), so the order of
    // these four values must match DesignAxisTexts.
    return {NumberInUnit(window.min, kVoltage, wanted.unit, wanted.decimals, seps), wanted.number,
            NumberInUnit(window.max, kVoltage, wanted.unit, wanted.decimals, seps),
            std::string(DesignUnitText(kVoltage, wanted.unit))};
}

} // namespace karvel
