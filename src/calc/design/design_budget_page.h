// SPDX-License-Identifier: MIT
#pragma once

#include "calc/number_separators.h"
#include "design_search.h"

#include <string>
#include <vector>

namespace karvel {

// The error budget on the designer page: what of it is in force, the caption of its tab, and the
// table's columns that show each row's spread, largest source and share of good boards.

// What of the budget a request holds beyond the worst case at 25 °C over the tolerances, in the
// order of the tab: "ТКС", "температура среды" (a range other than 25…25 °C), "нагрев", "уход",
// "доля годных". Empty for the request's defaults.
std::vector<std::string> DesignBudgetInForce(const DesignRequest& request);

// A source's name on the page: "допуск", "питание" (feedback: "опора"), "ток вывода",
// "температура", "нагрев", "уход".
std::string_view BudgetSourceName(const DesignRequest& request, BudgetSource source);

// The caption of the tab of temperature and spread, which counts what of it is in force:
// 0 -> "Температура и разброс", 2 -> "Температура и разброс (2)".
std::string DesignBudgetCaption(int inForce);

// The table's further columns, after kDesignColumns: none while nothing of the budget is in
// force, so that the table of a plain worst case stays as narrow as it was; else the spread and
// the largest source, and with a yield asked the share of good boards and its 95 % interval.
// The spread is the output's root-sum-square sigma over its nominal value; the largest source
// is named with its share, the others are in the row's tip (DesignBudgetRow::tip), since six
// columns of mostly zeros would push the table's own columns out of sight.
std::vector<std::string> DesignBudgetHeader(const DesignRequest& request);

struct DesignBudgetRow {
    std::vector<std::string> cells; // as many as DesignBudgetHeader's captions
    std::string tip;                // every source with its share, for the row's tool tip
    bool operator==(const DesignBudgetRow&) const = default;
};

// One per divider of `result`, in its order. A yield asked but not yet estimated (the page shows
// the worst case first) shows "…" in its two cells; an estimated one its share in per cent to two
// decimals and its 95 % interval widened to them (the low end rounded down, the high end up).
// Example, comma separator: two equal parts of ±1 % from 10 V to 5 V, TCR 50 ppm/K from 25 to 85 °C
// -> σ "0,408 %", largest "допуск 1,000 %", tip "Вклады в отклонение выхода: допуск 1,000 %;
// питание 0,000 %; температура 0,300 %; нагрев 0,000 %; уход 0,000 %" (the pin current only in
// feedback mode, where the source is the reference, "опора").
std::vector<DesignBudgetRow> DesignBudgetRows(const DesignRequest& request,
                                              const DesignResult& result,
                                              const NumberSeparators& seps);

// A share in per cent with `decimals` decimals: 0.99873 -> "99,87".
std::string SharePercentText(double share, int decimals, const NumberSeparators& seps);

} // namespace karvel
