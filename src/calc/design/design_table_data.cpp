// SPDX-License-Identifier: MIT
#include "design_table_data.h"

#include "calc/join_texts.h"
#include "design_budget_page.h"
#include "design_text.h"

#include <array>
#include <string_view>
#include <vector>

namespace karvel {
namespace {

// The decimal shift of each column's unit: base units, per cent, milli.
constexpr int kBase = 0;
constexpr int kPercent = -2;
constexpr int kMilli = -3;

using Cell = std::string (*)(const DesignCandidate&, const NumberSeparators&);

// A column: its caption, after the name of the wanted voltage where `wanted` is set ("U2" +
// " мин, В"), and how a divider fills it.
struct DataColumn {
    bool wanted;
    std::string_view caption;
    Cell cell;
};

template <double DesignCandidate::*value, int shift>
std::string Number(const DesignCandidate& d, const NumberSeparators& seps) {
    return DataNumber(d.*value, shift, seps);
}

template <Leg DesignCandidate::*leg>
std::string LegOhms(const DesignCandidate& d, const NumberSeparators& seps) {
    return DataNumber(LegValue(d.*leg), kBase, seps);
}

template <Leg DesignCandidate::*leg>
std::string Join(const DesignCandidate& d, const NumberSeparators& /*seps*/) {
    constexpr std::array<std::string_view, 3> kJoins{"", "последовательно", "параллельно"};
    return std::string(kJoins[static_cast<std::size_t>((d.*leg).kind)]);
}

// A part of a leg, empty where the leg has no such part.
template <Leg DesignCandidate::*leg, int part>
std::string PartOhms(const DesignCandidate& d, const NumberSeparators& seps) {
    const Leg& l = d.*leg;
    return part < l.PartCount() ? DataNumber(l.parts[part], kBase, seps) : std::string();
}

// The power of a part of a leg; the powers list R1's parts first.
template <Leg DesignCandidate::*leg, int part>
std::string PartPower(const DesignCandidate& d, const NumberSeparators& seps) {
    const int first = leg == &DesignCandidate::r1 ? 0 : d.r1.PartCount();
    return part < (d.*leg).PartCount() ? DataNumber(d.power[first + part], kMilli, seps)
                                       : std::string();
}

std::string Fits(const DesignCandidate& d, const NumberSeparators& /*seps*/) {
    return d.fits ? "да" : "нет";
}

using C = DesignCandidate;
constexpr std::array<DataColumn, 19> kDataColumns{{
    {false, "В окне", Fits},
    {false, "R1, Ом", LegOhms<&C::r1>},
    {false, "R2, Ом", LegOhms<&C::r2>},
    {true, ", В", Number<&C::uNom, kBase>},
    {false, "Ошибка, %", Number<&C::error, kPercent>},
    {true, " мин, В", Number<&C::uMin, kBase>},
    {true, " макс, В", Number<&C::uMax, kBase>},
    {false, "Ток, мА", Number<&C::current, kMilli>},
    {false, "Rвых, Ом", Number<&C::rout, kBase>},
    {false, "R1 соединение", Join<&C::r1>},
    {false, "R1.1, Ом", PartOhms<&C::r1, 0>},
    {false, "R1.2, Ом", PartOhms<&C::r1, 1>},
    {false, "R2 соединение", Join<&C::r2>},
    {false, "R2.1, Ом", PartOhms<&C::r2, 0>},
    {false, "R2.2, Ом", PartOhms<&C::r2, 1>},
    {false, "P R1.1, мВт", PartPower<&C::r1, 0>},
    {false, "P R1.2, мВт", PartPower<&C::r1, 1>},
    {false, "P R2.1, мВт", PartPower<&C::r2, 0>},
    {false, "P R2.2, мВт", PartPower<&C::r2, 1>},
}};

// The budget's columns, only while something of it is in force, as the page's table has them:
// the spread, each source's share in per cent and the largest source's name,
// and with a yield asked the share of good boards and its interval, as shares from 0 to 1.
void AddBudgetCaptions(const DesignRequest& request, std::vector<std::string>& cells) {
    if (DesignBudgetInForce(request).empty()) {
        return;
    }
    cells.emplace_back("σ, %");
    for (int i = 0; i < kBudgetSourceCount; ++i) {
        const auto source = static_cast<BudgetSource>(i);
        cells.push_back("Вклад: " + std::string(BudgetSourceName(request, source)) + ", %");
    }
    cells.emplace_back("Главный вклад");
    if (request.criterion == Criterion::Yield) {
        cells.insert(cells.end(), {"Годных, доля", "Годных от, доля", "Годных до, доля"});
    }
}

void AddBudgetCells(const DesignRequest& request, const DesignRowStatistics& s,
                    const NumberSeparators& seps, std::vector<std::string>& cells) {
    if (DesignBudgetInForce(request).empty()) {
        return;
    }
    cells.push_back(DataNumber(s.budget.sigmaPercent, kBase, seps));
    for (const double percent : s.budget.percent) {
        cells.push_back(DataNumber(percent, kBase, seps));
    }
    cells.emplace_back(BudgetSourceName(request, s.budget.largest));
    if (request.criterion == Criterion::Yield) {
        if (s.yield) {
            const YieldEstimate& e = s.yield->estimate;
            for (const double share : {e.yield, e.interval.low, e.interval.high}) {
                cells.push_back(DataNumber(share, kBase, seps));
            }
        } else {
            cells.insert(cells.end(), 3, std::string());
        }
    }
}

} // namespace

std::string DesignTableData(const DesignRequest& request, const DesignResult& result,
                            const NumberSeparators& seps) {
    // The regulator's output in feedback mode, as the page's table names it.
    const std::string wanted = request.mode == DesignMode::Feedback ? "Vout"
                               : request.side == WantedSide::U1     ? "U1"
                                                                    : "U2";
    std::vector<std::string> cells;
    for (const DataColumn& column : kDataColumns) {
        cells.push_back((column.wanted ? wanted : "") + std::string(column.caption));
    }
    AddBudgetCaptions(request, cells);
    std::string text = JoinTexts(cells, "\t") + "\n";
    for (std::size_t i = 0; i < result.candidates.size(); ++i) {
        cells.clear();
        for (const DataColumn& column : kDataColumns) {
            cells.push_back(column.cell(result.candidates[i], seps));
        }
        if (i < result.statistics.size()) {
            AddBudgetCells(request, result.statistics[i], seps, cells);
        }
        text += JoinTexts(cells, "\t") + "\n";
    }
    return text;
}

} // namespace karvel
