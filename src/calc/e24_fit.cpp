// SPDX-License-Identifier: MIT
#include "e24_fit.h"

#include "number_pattern.h"
#include "units.h"

namespace karvel {
namespace {

// A nominal value in the unit its range picks, with that range.
struct Ranged {
    double shown = 0;
    int range = 0;
};

Ranged Range(double base) {
    const int k = GetRangeIndex(base);
    return {base * UnitScale[k], k};
}

// A nominal value's number and unit caption, in the unit ranging picks for it.
Ranged Nominal(double base, const std::array<std::string_view, kRangeCount>& units,
               std::string& number, std::string& caption, const NumberSeparators& seps) {
    const Ranged nominal = Range(base);
    number = FormatNumber(nominal.shown, kPatternValue, seps);
    caption = units[nominal.range];
    return nominal;
}

// A limit shown in the unit of its nominal value.
std::string Limit(double base, const Ranged& nominal, const NumberSeparators& seps) {
    return FormatNumber(base * UnitScale[nominal.range], kPatternFitLimit, seps);
}

// The nominal U1, U2 and Id of the chosen values, each with the unit ranging picks for it.
struct Nominals {
    double u1 = 0;
    double u2 = 0;
    double id = 0;
    Ranged u1n;
    Ranged u2n;
    Ranged idn;
};

Nominals NominalTexts(double uo, double r1, double r2, FitTexts& t, const NumberSeparators& seps) {
    const double u1 = uo * r1 / (r1 + r2);
    const double u2 = uo * r2 / (r1 + r2);
    const double id = uo / (r1 + r2);
    const Ranged u1n = Nominal(u1, VoltUnits, t.edU1Fit, t.lblU1FitUnits, seps);
    const Ranged u2n = Nominal(u2, VoltUnits, t.edU2Fit, t.lblU2FitUnits, seps);
    const Ranged idn = Nominal(id, CurrUnits, t.edIFit, t.lblIFitUnits, seps);
    return {u1, u2, id, u1n, u2n, idn};
}

// The limits at the two corners of the resistor tolerances, in the units of the nominals.
void LimitTexts(double uo, double r1, double r2, double tol, const Nominals& n, FitTexts& t,
                const NumberSeparators& seps) {
    const double r1Min = (1 - tol) * r1;
    const double r1Max = (1 + tol) * r1;
    const double r2Min = (1 - tol) * r2;
    const double r2Max = (1 + tol) * r2;
    const double u1Min = uo * r1Min / (r1Min + r2Max);
    const double u1Max = uo * r1Max / (r1Max + r2Min);
    const double u2Min = uo * r2Min / (r1Max + r2Min);
    const double u2Max = uo * r2Max / (r1Min + r2Max);
    t.edU1MinValue = Limit(u1Min, n.u1n, seps);
    t.edU2MinValue = Limit(u2Min, n.u2n, seps);
    t.edU1MaxValue = Limit(u1Max, n.u1n, seps);
    t.edU2MaxValue = Limit(u2Max, n.u2n, seps);
    const double idMax = uo / (r1Min + r2Min);
    const double idMin = uo / (r1Max + r2Max);
    t.edIMaxValue = Limit(idMax, n.idn, seps);
    t.edIMinValue = Limit(idMin, n.idn, seps);
    t.lblU1FitLimUnits = t.lblU1FitUnits;
    t.lblU2FitLimUnits = t.lblU2FitUnits;
    t.lblIFitLimUnits = t.lblIFitUnits;
}

// The powers of the divider and of each resistor at the nominal values.
void PowerTexts(double uo, double u1, double u2, double id, FitTexts& t,
                const NumberSeparators& seps) {
    Nominal(uo * id, PowerUnits, t.edlPdValue, t.lblPUnits, seps);
    Nominal(u1 * id, PowerUnits, t.edlP1Value, t.lblP1Units, seps);
    Nominal(u2 * id, PowerUnits, t.edlP2Value, t.lblP2Units, seps);
}

} // namespace

// The supply's decades 0..2 lie in millivolts, 3..5 in volts and 6 in kilovolts; a resistor's
// 0..3 in ohms, 4..6 in kiloohms and 7 in megaohms.
std::string_view UoRangeUnits(int range) {
    return VoltUnits[range <= 2 ? kRangeMilli : range <= 5 ? kRangeBase : kRangeKilo];
}

std::string_view ResRangeUnits(int range) {
    return ResUnits[range == 7 ? kResRangeMega : range <= 3 ? kResRangeOhm : kResRangeKilo];
}

std::string UoFitText(int position, int range, const NumberSeparators& seps) {
    return FormatNumber(E24Values[position] * UoRangeToDisplay[range], kPatternValue, seps);
}

std::string ResFitText(int position, int range, const NumberSeparators& seps) {
    return FormatNumber(E24Values[position] * ResRangeToDisplay[range], kPatternValue, seps);
}

std::string TolFitText(int position, const NumberSeparators& seps) {
    return FormatNumber(TolValues[position], kPatternFitTol, seps);
}

FitTexts CalcFit(const FitSelection& sel, const NumberSeparators& seps) {
    FitTexts t;
    t.edUoFit = UoFitText(sel.UoPos, sel.UoRange, seps);
    t.edR1Fit = ResFitText(sel.R1Pos, sel.R1Range, seps);
    t.edR2Fit = ResFitText(sel.R2Pos, sel.R2Range, seps);

    const double uo = E24Values[sel.UoPos] * UoRangeToVolts[sel.UoRange];
    const double r1 = E24Values[sel.R1Pos] * ResRangeToOhms[sel.R1Range];
    const double r2 = E24Values[sel.R2Pos] * ResRangeToOhms[sel.R2Range];
    const double tol = TolValues[sel.TolPos] / 100;

    const Nominals n = NominalTexts(uo, r1, r2, t, seps);
    LimitTexts(uo, r1, r2, tol, n, t, seps);
    PowerTexts(uo, n.u1, n.u2, n.id, t, seps);
    return t;
}

} // namespace karvel
