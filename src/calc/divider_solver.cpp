// SPDX-License-Identifier: MIT
#include "divider_solver.h"

#include "format_value.h"
#include "number_pattern.h"
#include "read_value.h"
#include "units.h"
#include "wide.h"

#include <utility>

namespace karvel {
namespace {

// Converts a number read in the unit its label stands for to base units. False when the
// product leaves the range of a double ("1e308" under kV, "5e-324" under uV).
bool ValueToBase(double& value, const CalcPage& page, Quantity q) {
    value = Narrow(value * Wide(Divisor(q, Unit(page, q).tag)));
    return Positive(value);
}

} // namespace

DividerSolver::DividerSolver(NumberSeparators separators) : separators_(std::move(separators)) {}

// Reads the entry's fields in order, stopping at the first that cannot be used (it alone
// turns red), then converts the numbers to base units (ValuesToBase). The numbers land in `v`,
// indexed by quantity. False when the entry cannot go on; `enter` is marked red when the
// conversion leaves the range of a double.
bool DividerSolver::ReadEntry(CalcPage& page, std::initializer_list<Quantity> fields,
                              EditBox& enter, EntryValues& v) const {
    for (const Quantity q : fields) {
        EditBox& box = Edit(page, q);
        if (!ReadEditValue(box.text, separators_.decimal, v[Index(q)])) {
            box.red = true;
            return false;
        }
    }
    for (const Quantity q : fields) {
        if (!ValueToBase(v[Index(q)], page, q)) {
            enter.red = true;
            return false;
        }
    }
    return true;
}

bool DividerSolver::SrcKeyPress(CalcPage& page, Quantity sender) {
    EntryValues v{};
    EditBox& enter = Edit(page, sender);
    if (!ReadEntry(page, {Quantity::Uo, Quantity::R1, Quantity::R2}, enter, v)) {
        return false;
    }
    return Commit(page, v[Index(Quantity::Uo)], v[Index(Quantity::R1)], v[Index(Quantity::R2)],
                  enter);
}

bool DividerSolver::edIdKeyPress(CalcPage& page) {
    EntryValues v{};
    EditBox& enter = page.edId;
    if (!ReadEntry(page, {Quantity::Uo, Quantity::Id, Quantity::R1, Quantity::R2}, enter, v)) {
        return false;
    }
    const auto [uo, r1, r2, id, u1, u2] = v;
    // k, the current the entered sources would give, can underflow for absurd entries.
    const double k = Narrow(uo / (Wide(r1) + r2));
    const double newR1 = Narrow(Wide(k) * r1 / id);
    const double newR2 = Narrow(Wide(k) * r2 / id);
    if (!Positive(k) || !Positive(newR1) || !Positive(newR2)) {
        enter.red = true;
        return false;
    }
    return Commit(page, uo, newR1, newR2, enter);
}

bool DividerSolver::edU1KeyPress(CalcPage& page) {
    return PartialVoltageEntry(page, Quantity::U1);
}

bool DividerSolver::edU2KeyPress(CalcPage& page) {
    return PartialVoltageEntry(page, Quantity::U2);
}

// Enter in edU1 or edU2: the entered partial voltage must lie below Uo; the resistor across it
// becomes R1 = U1 * R2 / U2 (or R2 = U2 * R1 / U1), where the other partial voltage is
// Uo - U1 (or Uo - U2), and the other resistor stays.
bool DividerSolver::PartialVoltageEntry(CalcPage& page, Quantity entered) {
    const bool upper = entered == Quantity::U1;
    EntryValues v{};
    EditBox& enter = Edit(page, entered);
    if (!ReadEntry(page, {Quantity::Uo, entered, Quantity::R1, Quantity::R2}, enter, v)) {
        return false;
    }
    const double uo = v[Index(Quantity::Uo)];
    const double r1 = v[Index(Quantity::R1)];
    const double r2 = v[Index(Quantity::R2)];
    const double voltage = v[Index(entered)];
    if (!(voltage < uo)) {
        enter.red = true;
        return false;
    }
    const double rest = Narrow(Wide(uo) - voltage); // the other partial voltage, positive here
    const double resistor = Narrow(Wide(voltage) * (upper ? r2 : r1) / rest);
    if (!Positive(resistor)) {
        enter.red = true;
        return false;
    }
    return Commit(page, uo, upper ? resistor : r1, upper ? r2 : resistor, enter);
}

bool DividerSolver::Commit(CalcPage& page, double Uo, double R1, double R2, EditBox& refused) {
    const DividerSolution s =
        SolveDivider(Uo, R1, R2, {page.updUoTol, page.updR1Tol, page.updR2Tol});
    if (!CanShow(s)) {
        refused.red = true;
        return false;
    }
    CalcDivider(page, s);
    return true;
}

bool DividerSolver::updTolClick(CalcPage& page, TolUpDown upDown, int position) {
    const int index = TolIndex(upDown);
    std::array<int, kTolUpDownCount> positions{page.updUoTol, page.updR1Tol, page.updR2Tol};
    positions[index] = position;
    const DividerSolution s = SolveDivider(values_.Uo, values_.R1, values_.R2, positions);
    if (!CanShow(s)) {
        return false;
    }
    page.*kTolPositions[index] = position;
    page.*kTolTexts[index] = FormatNumber(UpDownTolerance(position), kPatternPercent, separators_);
    CalcDivider(page, s);
    return true;
}

void DividerSolver::CalcDivider(CalcPage& page, const DividerSolution& s) {
    values_ = s.q;
    // The record's texts belong to the last report opened and stay as they are.
    report_.UoTol = s.limits.UoTol;
    report_.R1Tol = s.limits.R1Tol;
    report_.R2Tol = s.limits.R2Tol;
    report_.IdMax = s.limits.IdMax;
    report_.IdMin = s.limits.IdMin;
    report_.U1Max = s.limits.U1Max;
    report_.U1Min = s.limits.U1Min;
    report_.U2Max = s.limits.U2Max;
    report_.U2Min = s.limits.U2Min;
    for (const QuantityField& field : kQuantityFields) {
        const int i = Index(field.quantity);
        ChooseUnit(page, field.quantity, s.range[i]);
        WriteEdit(page.*field.edit, FormatValue(s.shown[i], separators_));
    }
    for (std::size_t i = 0; i < kLimitTexts.size(); ++i) {
        page.*kLimitTexts[i] = FormatValue(s.limitsShown[i], separators_);
    }
}

void DividerSolver::StartUp(CalcPage& page) {
    for (const QuantityField& field : kQuantityFields) {
        ChooseUnit(page, field.quantity, field.startUnit);
    }
    // The form's texts always read; like the rest of start-up, nothing is checked here.
    double uo = values_.Uo;
    double r1 = values_.R1;
    double r2 = values_.R2;
    ReadEditValue(page.edUo.text, separators_.decimal, uo);
    ReadEditValue(page.edR1.text, separators_.decimal, r1);
    ReadEditValue(page.edR2.text, separators_.decimal, r2);
    ValueToBase(uo, page, Quantity::Uo);
    ValueToBase(r1, page, Quantity::R1);
    ValueToBase(r2, page, Quantity::R2);
    values_.Uo = uo;
    values_.R1 = r1;
    values_.R2 = r2;
    updTolClick(page, TolUpDown::Uo, page.updUoTol);
    updTolClick(page, TolUpDown::R1, page.updR1Tol);
    updTolClick(page, TolUpDown::R2, page.updR2Tol);
}

const TKarvelReport& DividerSolver::stTolClick(const CalcPage& page) {
    FillReportTexts(report_, page);
    return report_;
}

void FillReportTexts(TKarvelReport& report, const CalcPage& page) {
    auto value = [](const EditBox& box, const UnitLabel& unit) {
        return box.text + " " + unit.caption;
    };
    auto withLimits = [&value](const EditBox& box, const UnitLabel& unit, const std::string& up,
                               const std::string& down) {
        return value(box, unit) + " [" + up + "..." + down + "]";
    };
    report.UoText = value(page.edUo, page.lblUou);
    report.R1Text = value(page.edR1, page.lblR1u);
    report.R2Text = value(page.edR2, page.lblR2u);
    report.IdText = withLimits(page.edId, page.lblIdcu, page.stIdUp, page.stIdDn);
    report.U1Text = withLimits(page.edU1, page.lblU1cu, page.stU1Up, page.stU1Dn);
    report.U2Text = withLimits(page.edU2, page.lblU2cu, page.stU2Up, page.stU2Dn);
}

} // namespace karvel
