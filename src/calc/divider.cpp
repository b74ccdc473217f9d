// SPDX-License-Identifier: MIT
#include "divider.h"

#include "units.h"
#include "wide.h"

namespace karvel {
namespace {

// Forms X + X*t with the product taken at 64-bit mantissa precision, so the result is rounded to a
// double only once.
double Plus(double x, double t) {
    return Narrow(x + Wide(x) * t);
}
double Minus(double x, double t) {
    return Narrow(x - Wide(x) * t);
}

// Turns the per-cent tolerance at an up-down position into a fraction, so 10 % becomes 0.1, the t
// in Plus and Minus.
double ToleranceFraction(int position) {
    return Narrow(Wide(UpDownTolerance(position)) / 100);
}

} // namespace

DividerSolution SolveDivider(double Uo, double R1, double R2,
                             const std::array<int, 3>& tolPositions) {
    DividerSolution s;
    Quantities& q = s.q;
    q.Uo = Uo;
    q.R1 = R1;
    q.R2 = R2;
    // Example: Uo 10 V across R1 = R2 = 10 Ohm gives Id = 10 / 20 = 0.5 A and U1 = U2 = 10 * 10 /
    // 20 = 5 V.
    q.Id = Narrow(Uo / (Wide(R1) + R2));
    q.U1 = Narrow(Wide(Uo) * R1 / (Wide(R1) + R2));
    q.U2 = Narrow(Wide(Uo) * R2 / (Wide(R1) + R2));

    s.range = {GetRangeIndex(q.Uo), GetResRangeIndex(q.R1), GetResRangeIndex(q.R2),
               GetRangeIndex(q.Id), GetRangeIndex(q.U1),    GetRangeIndex(q.U2)};
    // The loop casts i to Quantity, so this order and that of s.range must follow the Quantity
    // enumeration.
    const std::array<double, kQuantityCount> values{q.Uo, q.R1, q.R2, q.Id, q.U1, q.U2};
    for (int i = 0; i < kQuantityCount; ++i) {
        const double divisor = Divisor(static_cast<Quantity>(i), s.range[i]);
        s.shown[i] = Narrow(values[i] / Wide(divisor));
    }

    TKarvelReport& r = s.limits;
    r.UoTol = ToleranceFraction(tolPositions[0]);
    r.R1Tol = ToleranceFraction(tolPositions[1]);
    r.R2Tol = ToleranceFraction(tolPositions[2]);
    // Each extreme is stored as a double before the limits use it. At 10 % on all three, IdMax =
    // 11 / (9 + 9) ≈ 0.611 A.
    const double uoPlus = Plus(Uo, r.UoTol);
    const double uoMinus = Minus(Uo, r.UoTol);
    const double r1Plus = Plus(R1, r.R1Tol);
    const double r1Minus = Minus(R1, r.R1Tol);
    const double r2Plus = Plus(R2, r.R2Tol);
    const double r2Minus = Minus(R2, r.R2Tol);
    r.IdMax = Narrow(uoPlus / (Wide(r1Minus) + r2Minus));
    r.IdMin = Narrow(uoMinus / (Wide(r1Plus) + r2Plus));
    r.U1Max = Narrow(Wide(uoPlus) * r1Plus / (Wide(r1Plus) + r2Minus));
    r.U1Min = Narrow(Wide(uoMinus) * r1Minus / (Wide(r1Minus) + r2Plus));
    r.U2Max = Narrow(Wide(uoPlus) * r2Plus / (Wide(r1Minus) + r2Plus));
    r.U2Min = Narrow(Wide(uoMinus) * r2Minus / (Wide(r1Plus) + r2Minus));

    const Wide idDivisor = UnitDivisor[s.range[Index(Quantity::Id)]];
    const Wide u1Divisor = UnitDivisor[s.range[Index(Quantity::U1)]];
    const Wide u2Divisor = UnitDivisor[s.range[Index(Quantity::U2)]];
    s.limitsShown = {Narrow(r.IdMax / idDivisor), Narrow(r.IdMin / idDivisor),
                     Narrow(r.U1Max / u1Divisor), Narrow(r.U1Min / u1Divisor),
                     Narrow(r.U2Max / u2Divisor), Narrow(r.U2Min / u2Divisor)};
    return s;
}

// Stops at the first value that is not positive.
bool CanShow(const DividerSolution& s) {
    const Quantities& q = s.q;
    for (const double v : {q.Uo, q.R1, q.R2, q.Id, q.U1, q.U2}) {
        if (!Positive(v)) {
            return false;
        }
    }
    for (const double v : s.shown) {
        if (!Positive(v)) {
            return false;
        }
    }
    for (const double v : s.limitsShown) {
        if (!Positive(v)) {
            return false;
        }
    }
    // Computes the report figures only after every value above has passed, since they derive from
    // the same limits and quantities.
    return IsFinite(ComputeReportFigures(s.limits, s.q));
}

} // namespace karvel
