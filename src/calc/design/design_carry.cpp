// SPDX-License-Identifier: MIT
#include "design_carry.h"

#include "calc/units.h"
#include "design_text.h"

namespace karvel {
namespace {

CarriedValue Carried(double x, DesignUnitKind kind, const NumberSeparators& seps) {
    const int unit = kind == DesignUnitKind::Resistance ? GetResRangeIndex(x) : GetRangeIndex(x);
    return {ShortestText(x, DesignUnitExponent(kind, unit), seps), unit};
}

} // namespace

int TolPositionAtLeast(double percent) {
    for (int position = 0; position < kTolCount; ++position) {
        if (UpDownTolerance(position) >= percent) {
            return position;
        }
    }
    return kTolCount - 1;
}

std::optional<DesignCarry> CarryToCalc(const DesignRequest& request, const DesignCandidate& divider,
                                       const NumberSeparators& seps) {
    if (request.mode == DesignMode::Feedback || divider.r1.kind != LegKind::Single ||
        divider.r2.kind != LegKind::Single) {
        return std::nullopt;
    }
    const int parts = TolPositionAtLeast(request.tolPercent);
    return DesignCarry{Carried(request.uo, DesignUnitKind::Voltage, seps),
                       Carried(divider.r1.parts[0], DesignUnitKind::Resistance, seps),
                       Carried(divider.r2.parts[0], DesignUnitKind::Resistance, seps),
                       {TolPositionAtLeast(request.uoTolPercent), parts, parts}};
}

} // namespace karvel
