// SPDX-License-Identifier: MIT
#include "karvel_report.h"

#include "number_pattern.h"
#include "units.h"
#include "wide.h"

#include <cmath>

namespace karvel {
namespace {

std::array<double, 2> VoltBracket(double uo, double t) {
    const Wide s = UnitScale[GetRangeIndex(uo)];
    return {Narrow(s * uo * (1 - Wide(t))), Narrow(s * uo * (1 + Wide(t)))};
}

std::array<double, 2> ResBracket(double r, double t) {
    const Wide d = ResDivisor[GetResRangeIndex(r)];
    return {Narrow(r * (1 - Wide(t)) / d), Narrow(r * (1 + Wide(t)) / d)};
}

// The extremes of a source as the calculation uses them: X+ = X + X*t and X- = X - X*t, each
// evaluated with a 64-bit mantissa and stored as a double.
double Plus(double x, double t) {
    return Narrow(x + Wide(x) * t);
}
double Minus(double x, double t) {
    return Narrow(x - Wide(x) * t);
}

// The power in a resistor R across which the rest of the divider puts R_other in series with
// the supply: U^2 * R / ((R + R_other) * (R + R_other)), left to right with a 64-bit mantissa.
Wide LegPower(double u, double r, double rOther) {
    return Wide(u) * u * r / ((Wide(r) + rOther) * (Wide(r) + rOther));
}

// The true worst case of the power in one resistor (band [rMinus, rPlus]) over the whole
// tolerance box. The power grows with the supply and falls as the other resistor grows, so
// the largest power has the supply high and the other resistor low, the smallest the reverse.
// In its own resistance it rises up to R = R_other and falls after it: the maximum lies at
// R_other clamped into the band, and the minimum at one of the band's two ends.
std::array<Wide, 2> PowerLimits(double uoMinus, double uoPlus, double rMinus, double rPlus,
                                double otherMinus, double otherPlus) {
    const double peak = otherMinus < rMinus ? rMinus : otherMinus > rPlus ? rPlus : otherMinus;
    const Wide atLow = LegPower(uoMinus, rMinus, otherPlus);
    const Wide atHigh = LegPower(uoMinus, rPlus, otherPlus);
    return {atLow < atHigh ? atLow : atHigh, LegPower(uoPlus, peak, otherMinus)};
}

PowerFigures Power(double nominal, Wide lower, Wide upper) {
    PowerFigures p;
    p.range = GetRangeIndex(nominal);
    const Wide s = UnitScale[p.range];
    p.nominal = Narrow(nominal * s);
    p.lower = Narrow(lower * s);
    p.upper = Narrow(upper * s);
    return p;
}

std::string Bracket(double lower, double upper, const NumberSeparators& seps) {
    return " [" + FormatNumber(lower, kPatternValue, seps) + "..." +
           FormatNumber(upper, kPatternValue, seps) + "]";
}

std::string Percent(double fraction, const NumberSeparators& seps) {
    return FormatNumber(Narrow(Wide(fraction) * 100), kPatternPercent, seps);
}

std::string SourceLine(std::string_view name, const std::string& text, double tol,
                       const std::array<double, 2>& bracket, const NumberSeparators& seps) {
    return std::string(name) + " = " + text + " ±" + Percent(tol, seps) +
           Bracket(bracket[0], bracket[1], seps);
}

std::string PowerLine(std::string_view name, const PowerFigures& p, const NumberSeparators& seps) {
    return std::string(name) + " = " + FormatNumber(p.nominal, kPatternValue, seps) + " " +
           std::string(PowerUnits[p.range]) + Bracket(p.lower, p.upper, seps);
}

} // namespace

ReportFigures ComputeReportFigures(const TKarvelReport& r, const Quantities& q) {
    ReportFigures f;
    f.uo = VoltBracket(q.Uo, r.UoTol);
    f.r1 = ResBracket(q.R1, r.R1Tol);
    f.r2 = ResBracket(q.R2, r.R2Tol);
    f.pd = Power(Narrow(Wide(q.Uo) * q.Id), Wide(q.Uo) * (1 - Wide(r.UoTol)) * r.IdMin,
                 Wide(q.Uo) * (1 + Wide(r.UoTol)) * r.IdMax);
    const double uoMinus = Minus(q.Uo, r.UoTol);
    const double uoPlus = Plus(q.Uo, r.UoTol);
    const double r1Minus = Minus(q.R1, r.R1Tol);
    const double r1Plus = Plus(q.R1, r.R1Tol);
    const double r2Minus = Minus(q.R2, r.R2Tol);
    const double r2Plus = Plus(q.R2, r.R2Tol);
    const auto p1 = PowerLimits(uoMinus, uoPlus, r1Minus, r1Plus, r2Minus, r2Plus);
    const auto p2 = PowerLimits(uoMinus, uoPlus, r2Minus, r2Plus, r1Minus, r1Plus);
    f.p1 = Power(Narrow(Wide(q.U1) * q.Id), p1[0], p1[1]);
    f.p2 = Power(Narrow(Wide(q.U2) * q.Id), p2[0], p2[1]);
    return f;
}

bool IsFinite(const ReportFigures& f) {
    for (const double v :
         {f.uo[0], f.uo[1], f.r1[0], f.r1[1], f.r2[0], f.r2[1], f.pd.nominal, f.pd.lower,
          f.pd.upper, f.p1.nominal, f.p1.lower, f.p1.upper, f.p2.nominal, f.p2.lower, f.p2.upper}) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

std::array<std::string, kReportLineCount> ReportLines(const TKarvelReport& r, const Quantities& q,
                                                      const NumberSeparators& seps) {
    const ReportFigures f = ComputeReportFigures(r, q);
    return {
        "Исходные данные:",
        SourceLine("Uo", r.UoText, r.UoTol, f.uo, seps),
        SourceLine("R1", r.R1Text, r.R1Tol, f.r1, seps),
        SourceLine("R2", r.R2Text, r.R2Tol, f.r2, seps),
        std::string(30, '-'),
        "Расчет:",
        "Iд = " + r.IdText,
        "U1 = " + r.U1Text,
        "U2 = " + r.U2Text,
        "",
        PowerLine("Pд", f.pd, seps),
        PowerLine("P1", f.p1, seps),
        PowerLine("P2", f.p2, seps),
    };
}

std::string ReportText(const TKarvelReport& r, const Quantities& q, const NumberSeparators& seps) {
    const auto lines = ReportLines(r, q, seps);
    std::string text = lines[0];
    for (std::size_t i = 1; i < lines.size(); ++i) {
        text += '\n';
        text += lines[i];
    }
    return text;
}

} // namespace karvel
