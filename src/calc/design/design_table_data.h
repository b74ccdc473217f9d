// SPDX-License-Identifier: MIT
#pragma once

#include "calc/number_separators.h"
#include "design_search.h"

#include <string>

namespace karvel {

// The designer's table as data, for "Копировать": what a spreadsheet can sort and calculate
// with, where the page shows texts for the eye. One quantity per column, its unit in its
// caption; cells are plain numbers (DataNumber: every digit the double needs, the caller's
// decimal separator, no group separator, no exponent) separated by tabs, each line ended by
// "\n"; the first line is the captions.
//
// Units: volts and ohms, but milliamperes and milliwatts, whose numbers stay between about
// 0.001 and 1000 for the dividers one builds (a plain number in base units would be 0,00048 А
// and 0,0000065 Вт), and the error in per cent, as the window is given. A leg of two parts is
// its resistance, a column saying how its parts are joined and a column per part, so that R1
// and R2 still sort and calculate as numbers whatever the leg is made of; the power has a
// column per part too. A leg of one part leaves its join and second part empty, and a
// divider of two parts leaves both legs' second parts empty.
//
// The columns, for a wanted voltage across R2 (U1 for R1):
//   В окне | R1, Ом | R2, Ом | U2, В | Ошибка, % | U2 мин, В | U2 макс, В | Ток, мА | Rвых, Ом |
//   R1 соединение | R1.1, Ом | R1.2, Ом | R2 соединение | R2.1, Ом | R2.2, Ом |
//   P R1.1, мВт | P R1.2, мВт | P R2.1, мВт | P R2.2, мВт
// "В окне" is "да" or "нет"; a join is "последовательно" or "параллельно". Example, 10 V to
// 9 V across R1 from E24 at 0.1 %, comma separator, the first row (cells apart by tabs):
//   да 18000 2000 9 0 8,998198558847077 9,001798561151078 0,5 1800 (empty) 18000 (empty)
//   (empty) 2000 (empty) 4,5045045045045045 (empty) 0,5013017619860499 (empty)
// While something of the error budget is in force (DesignBudgetInForce) the columns go on with
//   σ, % | Вклад: допуск, % | Вклад: питание, % | … | Вклад: уход, % | Главный вклад
// (every source, in the order of BudgetSource, named as on the page: BudgetSourceName; the
// largest one's name in the last), and with a yield
// asked "Годных, доля | Годных от, доля | Годных до, доля": the share and its 95 % interval as
// numbers from 0 to 1, empty while the yields are not yet estimated.
// Nothing found: the captions alone.
std::string DesignTableData(const DesignRequest& request, const DesignResult& result,
                            const NumberSeparators& seps);

} // namespace karvel
