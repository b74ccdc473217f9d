// SPDX-License-Identifier: MIT
#pragma once

#include "calc_page.h"
#include "divider.h"
#include "karvel_report.h"
#include "number_separators.h"

#include <initializer_list>

namespace karvel {

// The state of the calculation page and its operations. The state is the six quantities in
// base units and the report record; the page's texts, unit tags and up-down positions come in
// and go out as a CalcPage.
//
// An entry reads its fields in a fixed order and stops at the first one it cannot use; that
// field alone is marked red and nothing else changes. An entry whose results would leave the
// range of a double is refused the same way, with the field in which Enter was pressed marked.
class DividerSolver {
public:
    explicit DividerSolver(NumberSeparators separators);

    // The entries return whether the page took them: false when a field was marked red and
    // nothing else changed.
    // Enter in edUo, edR1 or edR2 (`sender`): solves from the three sources as typed.
    bool SrcKeyPress(CalcPage& page, Quantity sender);
    // Enter in edId: scales both resistors by k / Id, k = Uo / (R1 + R2), so that they carry
    // the entered current while their ratio, and with it U1 and U2, stays as entered.
    bool edIdKeyPress(CalcPage& page);
    // Enter in edU1: keeps Uo and R2 and sets R1 = U1 * R2 / (Uo - U1). Needs U1 < Uo.
    bool edU1KeyPress(CalcPage& page);
    // Enter in edU2: keeps Uo and R1 and sets R2 = U2 * R1 / (Uo - U2). Needs U2 < Uo.
    bool edU2KeyPress(CalcPage& page);

    // A tolerance up-down moved to `position`: writes its tolerance text and recomputes the
    // page from the state, discarding unconfirmed typing. Returns false, changing nothing, when
    // the limits at the new tolerance would leave the range of a double; the up-down then goes
    // back to where it was.
    bool updTolClick(CalcPage& page, TolUpDown upDown, int position);

    // Start-up of the page, the one sequence the window and every caller without one run: each
    // unit label takes its start unit (kQuantityFields) as if chosen from its menu, the start
    // values are read from edUo, edR1 and edR2 in those units, then the three up-downs are
    // clicked in turn at their positions. On the form's texts the page then shows Uo = 10 В,
    // R1 = R2 = 10 Ом at 10 % each and Iд = 500.0 мА.
    void StartUp(CalcPage& page);

    // A click on a limit text: copies the page's texts into the report record and returns it.
    const TKarvelReport& stTolClick(const CalcPage& page);

    const Quantities& Values() const { return values_; }
    const TKarvelReport& Report() const { return report_; }
    const NumberSeparators& Separators() const { return separators_; }

private:
    using EntryValues = std::array<double, kQuantityCount>;
    bool ReadEntry(CalcPage& page, std::initializer_list<Quantity> fields, EditBox& enter,
                   EntryValues& v) const;
    bool PartialVoltageEntry(CalcPage& page, Quantity entered);
    // Shows a solution on the page, or marks `refused` red when it cannot be shown.
    bool Commit(CalcPage& page, double Uo, double R1, double R2, EditBox& refused);
    void CalcDivider(CalcPage& page, const DividerSolution& s);

    NumberSeparators separators_;
    Quantities values_{10, 10, 10, 10, 10, 10};
    TKarvelReport report_;
};

// Fills the six texts of the report record from the page (stTolClick's joining).
void FillReportTexts(TKarvelReport& report, const CalcPage& page);

} // namespace karvel
