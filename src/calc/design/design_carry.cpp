// SPDX-License-Identifier: MIT
#include "design_carry.h"

#include "calc/calc_page.h"
#include "calc/divider_solver.h"
#include "calc/join_texts.h"
#include "calc/units.h"
#include "design_budget_page.h"
#include "design_text.h"

#include <vector>

namespace karvel {
namespace {

// Between a number and its unit in the note: a no-break space, so that a wrapped line never
// leaves "0,5" at the end of one line and "%" at the start of the next.
constexpr const char* kUnitSpace = "\u00a0";

CarriedValue Carried(double x, DesignUnitKind kind, const NumberSeparators& seps) {
    const int unit = kind == DesignUnitKind::Resistance ? GetResRangeIndex(x) : GetRangeIndex(x);
    return {ShortestText(x, DesignUnitExponent(kind, unit), seps), unit};
}

// "10 кОм": a value with its unit, in the unit and digits the calculation page would take it in.
std::string CarriedText(double x, DesignUnitKind kind, const NumberSeparators& seps) {
    const CarriedValue value = Carried(x, kind, seps);
    return value.text + kUnitSpace + std::string(DesignUnitText(kind, value.unit));
}

// A tolerance in per cent as the designer's fields take it: "0", "0,1", "2".
std::string PercentText(double percent, const NumberSeparators& seps) {
    return (percent > 0 ? ShortestText(percent, 0, seps) : std::string("0")) + kUnitSpace + "%";
}

// The calculation page after the carry, computed by its own solver from the carried texts,
// units and up-down positions, as the page does when the carry presses Enter in edUo.
struct CarriedPage {
    CalcPage page;
    TKarvelReport limits; // in base units
    bool shown = false;   // the solver took the entry
};

CarriedPage ComputeCarriedPage(const DesignCarry& carry, const NumberSeparators& seps) {
    CarriedPage out;
    DividerSolver solver(seps);
    for (std::size_t i = 0; i < kTolPositions.size(); ++i) {
        out.page.*kTolPositions[i] = carry.tolPositions[i];
    }
    const std::array<std::pair<Quantity, const CarriedValue*>, 3> sources{
        {{Quantity::Uo, &carry.uo}, {Quantity::R1, &carry.r1}, {Quantity::R2, &carry.r2}}};
    for (const auto& [quantity, value] : sources) {
        ChooseUnit(out.page, quantity, value->unit);
        Edit(out.page, quantity).text = value->text;
    }
    out.shown = solver.SrcKeyPress(out.page, Quantity::Uo);
    out.limits = solver.Report();
    return out;
}

// One line for the tolerances that the up-downs raise: "Допуск питания 0 % перенесен как
// 0,5 %, резисторов 0,1 % — как 0,5 %: меньших здесь нет." Empty when none is.
std::string RaisedTolerances(const DesignRequest& request, const DesignCarry& carry,
                             const NumberSeparators& seps) {
    const std::array<std::pair<const char*, double>, 2> asked{
        {{"питания", request.uoTolPercent}, {"резисторов", request.tolPercent}}};
    const std::array<int, 2> positions{carry.tolPositions[TolIndex(TolUpDown::Uo)],
                                       carry.tolPositions[TolIndex(TolUpDown::R1)]};
    std::vector<std::string> raised;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        const double given = UpDownTolerance(positions[i]);
        if (given == asked[i].second) {
            continue;
        }
        raised.push_back(std::string(asked[i].first) + " " + PercentText(asked[i].second, seps) +
                         (raised.empty() ? " перенесен как " : " — как ") +
                         PercentText(given, seps));
    }
    if (raised.empty()) {
        return {};
    }
    return "Допуск " + JoinTexts(raised, ", ") + (raised.size() == 1 ? ": меньшего" : ": меньших") +
           " здесь нет.";
}

// What follows for the wanted voltage: the page's figures as it shows them beside the row's as
// the table shows them (nominal to four digits, band and window in its unit and decimals).
std::string Consequence(const DesignRequest& request, const DesignCandidate& divider,
                        const CarriedPage& carried, bool shifted, const NumberSeparators& seps) {
    const bool u1 = request.side == WantedSide::U1;
    const CalcPage& page = carried.page;
    const std::string name = u1 ? "U1" : "U2";
    const std::string unit = kUnitSpace + (u1 ? page.lblU1cu : page.lblU2cu).caption;
    const std::string nominal = (u1 ? page.edU1 : page.edU2).text + unit;
    const std::string limits =
        (u1 ? page.stU1Dn : page.stU2Dn) + "…" + (u1 ? page.stU1Up : page.stU2Up) + unit;

    const ScaledNumber out = ScaleNumber(divider.uNom, DesignUnitKind::Voltage, 4, seps);
    const std::string rowUnit =
        kUnitSpace + std::string(DesignUnitText(DesignUnitKind::Voltage, out.unit));
    const auto inRowUnit = [&](double x) {
        return NumberInUnit(x, DesignUnitKind::Voltage, out.unit, out.decimals, seps);
    };
    const std::string band = inRowUnit(divider.uMin) + "…" + inRowUnit(divider.uMax) + rowUnit;

    std::string text =
        shifted
            ? "Поэтому " + name + " здесь " + nominal + " в пределах " + limits + ", а в строке " +
                  out.number + rowUnit + " в пределах " + band + "."
            : "Поэтому пределы " + name + " здесь " + limits + ", шире, чем " + band + " в строке.";
    const VoltageWindow window = WantedWindow(request);
    const double low = u1 ? carried.limits.U1Min : carried.limits.U2Min;
    const double high = u1 ? carried.limits.U1Max : carried.limits.U2Max;
    if (divider.fits && (low < window.min || high > window.max)) {
        text += " Пределы выходят за окно " + inRowUnit(window.min) + "…" + inRowUnit(window.max) +
                rowUnit + ".";
    }
    return text;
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
    DesignCarry carry{Carried(request.uo, DesignUnitKind::Voltage, seps),
                      Carried(divider.r1.parts[0], DesignUnitKind::Resistance, seps),
                      Carried(divider.r2.parts[0], DesignUnitKind::Resistance, seps),
                      {TolPositionAtLeast(request.uoTolPercent), parts, parts},
                      {}};
    carry.note = CarryNote(request, divider, carry, seps);
    return carry;
}

std::string CarryNote(const DesignRequest& request, const DesignCandidate& divider,
                      const DesignCarry& carry, const NumberSeparators& seps) {
    std::vector<std::string> lines;
    if (request.load) {
        lines.push_back("Нагрузка " + CarriedText(*request.load, DesignUnitKind::Resistance, seps) +
                        " не перенесена: на этой странице нагрузки нет.");
    }
    if (std::string raised = RaisedTolerances(request, carry, seps); !raised.empty()) {
        lines.push_back(std::move(raised));
    }
    // The calculation page knows the tolerances at 25 °C alone: what else the row's band holds,
    // and a share of good boards, stay behind.
    const std::vector<std::string> budget = DesignBudgetInForce(request);
    if (!budget.empty()) {
        lines.push_back("Не перенесены: " + JoinTexts(budget, ", ") +
                        " — на этой странице их нет.");
    }
    if (lines.empty()) {
        return {};
    }
    // The solver takes every divider the designer lists; should it refuse one, the page keeps
    // its previous numbers and there are none of the carry's to quote.
    if (const CarriedPage carried = ComputeCarriedPage(carry, seps); carried.shown) {
        // Without the budget's widening the page's limits may be narrower than the row's band:
        // both are then quoted with their nominal, as for a load left out.
        const bool apart = request.load.has_value() || !budget.empty();
        lines.push_back(Consequence(request, divider, carried, apart, seps));
    }
    return JoinTexts(lines, "\n");
}

} // namespace karvel
