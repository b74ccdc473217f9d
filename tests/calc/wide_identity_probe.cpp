// SPDX-License-Identifier: MIT
#include "wide_identity_probe.h"

#include "calc/divider.h"
#include "calc/divider_solver.h"
#include "calc/karvel_report.h"
#include "calc/units.h"
#include "calc/wide.h"

#include <bit>

namespace karvel {
namespace {

using wide_identity::Outcome;

// Each double is stored as its bit pattern. Outcomes therefore differ on -0 against +0, on any ulp
// and on NaN payloads.
void AddDoubles(Outcome& o, std::initializer_list<double> values) {
    for (const double v : values) {
        o.numbers.push_back(std::bit_cast<std::uint64_t>(v));
    }
}

// The three figures come first and the range index after them. The order matters, because Outcomes
// compare element by element.
void AddPower(Outcome& o, const PowerFigures& p) {
    AddDoubles(o, {p.nominal, p.lower, p.upper});
    o.numbers.push_back(static_cast<std::uint64_t>(p.range));
}

// The append order fixes the layout of numbers, and both builds must append identically. It runs:
// the six quantities, the nine limits, each quantity's range and two shown values, the CanShow
// flag, the report figures, the three powers, and then both range indexes of each probe.
Outcome EvaluateDivider(const wide_identity::DividerCase& c) {
    Outcome o;
    const DividerSolution s = SolveDivider(c.uo, c.r1, c.r2, c.tolerances);
    const Quantities& q = s.q;
    const TKarvelReport& r = s.limits;
    AddDoubles(o, {q.Uo, q.R1, q.R2, q.Id, q.U1, q.U2});
    AddDoubles(o,
               {r.UoTol, r.R1Tol, r.R2Tol, r.IdMax, r.IdMin, r.U1Max, r.U1Min, r.U2Max, r.U2Min});
    for (int i = 0; i < kQuantityCount; ++i) {
        o.numbers.push_back(static_cast<std::uint64_t>(s.range[i]));
        AddDoubles(o, {s.shown[i], s.limitsShown[i]});
    }
    o.numbers.push_back(CanShow(s) ? 1 : 0);
    const ReportFigures f = ComputeReportFigures(r, q);
    AddDoubles(o, {f.uo[0], f.uo[1], f.r1[0], f.r1[1], f.r2[0], f.r2[1]});
    AddPower(o, f.pd);
    AddPower(o, f.p1);
    AddPower(o, f.p2);
    for (const double x : c.rangeProbes) {
        o.numbers.push_back(static_cast<std::uint64_t>(GetRangeIndex(x)));
        o.numbers.push_back(static_cast<std::uint64_t>(GetResRangeIndex(x)));
    }
    return o;
}

// Every field's text and unit tag is overwritten, but any other state of the page and solver
// carries over from earlier calls. Enter in Id, U1 or U2 goes to that field's own handler; Uo, R1
// and R2 share SrcKeyPress, which takes the field.
Outcome Enter(DividerSolver& solver, CalcPage& page, const wide_identity::EntryCase& c) {
    for (int i = 0; i < kQuantityCount; ++i) {
        const auto q = static_cast<Quantity>(i);
        Edit(page, q) = EditBox{c.texts[i]};
        Unit(page, q).tag = c.unitTags[i];
    }
    page.updUoTol = c.tolerances[0];
    page.updR1Tol = c.tolerances[1];
    page.updR2Tol = c.tolerances[2];
    const auto field = static_cast<Quantity>(c.field);
    switch (field) {
    case Quantity::Id:
        solver.edIdKeyPress(page);
        break;
    case Quantity::U1:
        solver.edU1KeyPress(page);
        break;
    case Quantity::U2:
        solver.edU2KeyPress(page);
        break;
    default:
        solver.SrcKeyPress(page, field);
        break;
    }
    // For each field the outcome records its text, unit caption, red flag and tag, in that order.
    // Then come the limit texts, read through member pointers, the solver's six values and the
    // report's text.
    Outcome o;
    for (int i = 0; i < kQuantityCount; ++i) {
        const auto q = static_cast<Quantity>(i);
        o.texts.push_back(Edit(page, q).text);
        o.texts.push_back(Unit(page, q).caption);
        o.numbers.push_back(Edit(page, q).red ? 1 : 0);
        o.numbers.push_back(static_cast<std::uint64_t>(Unit(page, q).tag));
    }
    for (const auto text : kLimitTexts) {
        o.texts.push_back(page.*text);
    }
    const Quantities& v = solver.Values();
    AddDoubles(o, {v.Uo, v.R1, v.R2, v.Id, v.U1, v.U2});
    o.texts.push_back(ReportText(solver.stTolClick(page), v, solver.Separators()));
    return o;
}

} // namespace

std::vector<Outcome> EvaluateDividers(std::span<const wide_identity::DividerCase> cases) {
    std::vector<Outcome> outcomes;
    outcomes.reserve(cases.size());
    for (const auto& c : cases) {
        outcomes.push_back(EvaluateDivider(c));
    }
    return outcomes;
}

// One solver and one page, started up once with the separators "." and ",", serve every case in
// turn. Each outcome can therefore depend on the cases before it, and the order of the cases is
// part of the test.
std::vector<Outcome> EvaluateEntries(std::span<const wide_identity::EntryCase> cases) {
    DividerSolver solver(NumberSeparators{".", ","});
    CalcPage page;
    solver.StartUp(page);
    std::vector<Outcome> outcomes;
    outcomes.reserve(cases.size());
    for (const auto& c : cases) {
        outcomes.push_back(Enter(solver, page, c));
    }
    return outcomes;
}

// This reports the build's compile-time choice of arithmetic, so the two builds of the core can be
// told apart.
bool ComputesInSoftware() {
    return kSoftWide;
}

} // namespace karvel
