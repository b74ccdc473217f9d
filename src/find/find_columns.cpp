// SPDX-License-Identifier: MIT
#include "find/find_columns.h"

#include "calc/design/design_text.h"
#include "calc/join_texts.h"
#include "find/json_writer.h"

#include <array>
#include <vector>

namespace karvel {
namespace {

using K = FieldKind;
using C = DesignCandidate;

// A leg: "4700", "2000+5600" or "10000||47000". Its parts are never in exponent form: in
// "1e+06+1e+06" the series' plus would be lost among the exponents' signs.
using S = DesignRowStatistics;

// One template serves both legs: the pointer to member picks r1 or r2, and the table instantiates
// it once for each. Only the first PartCount() entries of the leg's parts are written, each with
// its shortest fixed-notation digits.
template <Leg DesignCandidate::*leg> std::string LegCell(const DesignCandidate& d, const S&) {
    const Leg& l = d.*leg;
    std::vector<std::string> parts;
    for (int i = 0; i < l.PartCount(); ++i) {
        parts.push_back(ShortestNumber(l.parts[i], std::chars_format::fixed));
    }
    // Every leg kind other than Series is joined with "||", so a parallel pair reads
    // "10000||47000" and a series pair "2000+5600".
    return JoinTexts(parts, l.kind == LegKind::Series ? "+" : "||");
}

// One instantiation per double member of the candidate (uNom, uMin, uMax, current, rout). Each
// writes the value in the fewest digits that read back to the same double.
template <double DesignCandidate::*value>
std::string NumberCell(const DesignCandidate& d, const S&) {
    return ShortestNumber(d.*value);
}

// The power of the divider's i-th part, R1's parts first; empty after its last part.
template <int i> std::string PowerCell(const DesignCandidate& d, const S&) {
    // p1..p3 are PowerCell<0..2>. The index is checked against the candidate's part count before
    // power is read, so a two-part divider leaves p3 empty rather than reading past its parts. For
    // example, with R1 of one part and R2 of two, p1 is R1's part and p3 is R2's second part.
    return i < d.PartCount() ? ShortestNumber(d.power[i]) : std::string();
}

// The spread depends on the row's statistics, not on the candidate, so the candidate argument goes
// unused.
std::string SigmaCell(const DesignCandidate&, const S& s) {
    return ShortestNumber(s.budget.sigmaPercent);
}

// The share of good boards, or an end of its interval; empty without a yield asked.
template <int which> std::string YieldCell(const DesignCandidate&, const S& s) {
    // The yield is optional in the row statistics. An empty cell keeps the column in place, so
    // every line has the same number of tab-separated fields with or without --yield.
    if (!s.yield) {
        return {};
    }
    const YieldEstimate& e = s.yield->estimate;
    // The template argument's sign picks the value. YieldCell<0> gives the share, YieldCell<-1>
    // the interval's low end and YieldCell<1> its high end; these are the three instantiations the
    // table uses.
    return ShortestNumber(which == 0 ? e.yield : which < 0 ? e.interval.low : e.interval.high);
}

template <BudgetSource source> std::string BudgetCell(const DesignCandidate&, const S& s) {
    // The enum value is used as an index into percent. This relies on percent being laid out in
    // BudgetSource's order, the same order as the budget_* columns.
    return ShortestNumber(s.budget.percent[static_cast<std::size_t>(source)]);
}

std::string LargestCell(const DesignCandidate&, const S& s) {
    // The enum value is written as its name from kBudgetSourceNames, such as "tolerance" or
    // "self_heating", rather than as a number.
    return std::string(kBudgetSourceNames[static_cast<std::size_t>(s.budget.largest)]);
}

using B = BudgetSource;

// The entries' order is the output's column order. The header line, each divider's cells, --help
// and the manual page all iterate this table. Adding a column therefore takes one entry here, a
// matching rise of the count 23, and nothing else. Each entry holds, in order: the name, the unit
// kind, the Russian help text, the English manual sentence and the cell function.
constexpr std::array<FindColumn, 23> kFindColumns{{
    {"fits", K::Flag,
     "true, если вся полоса худшего случая в окне (с --yield: если нижняя\n"
     "граница 95 % интервала доли годных не меньше заданной), иначе false",
     "true when the whole worst-case band lies within the window (with --yield: when the lower "
     "end of the yield's 95 % interval reaches the share asked), else false.",
     [](const DesignCandidate& d, const S&) { return std::string(d.fits ? "true" : "false"); }},
    {"r1", K::Resistance, "верхнее плечо: 4700, 2000+5600 или 10000||47000",
     "The upper leg: one part (4700), two in series (2000+5600) or two in parallel "
     "(10000||47000).",
     LegCell<&C::r1>},
    {"r2", K::Resistance, "нижнее плечо, так же", "The lower leg, written alike.", LegCell<&C::r2>},
    {"u_nom", K::Voltage, "нужное напряжение при номиналах",
     "The wanted output with every part at its value.", NumberCell<&C::uNom>},
    {"u_min", K::Voltage, "наименьшее нужное напряжение в худшем случае",
     "The lowest wanted output with every part and the supply anywhere within their "
     "tolerances, temperatures and drift.",
     NumberCell<&C::uMin>},
    {"u_max", K::Voltage, "наибольшее нужное напряжение в худшем случае",
     "The highest wanted output, likewise.", NumberCell<&C::uMax>},
    {"error_percent", K::Percent, "отклонение u_nom от нужного, со знаком",
     "How far u_nom lies from the wanted voltage, signed, in per cent of it.",
     [](const DesignCandidate& d, const S&) { return ErrorPercentText(d); }},
    {"current", K::Current,
     "ток делителя при номиналах (в режиме обратной связи Vref на резисторе с опорным)",
     "The divider's current with every part at its value (in feedback mode, Vref over the resistor "
     "across it).",
     NumberCell<&C::current>},
    {"rout", K::Resistance,
     "выходное сопротивление R1 ∥ R2 ∥ нагрузка (--load):\n"
     "2200 ∥ 910 ∥ 10000 = 604.8",
     "The output resistance R1 ∥ R2 ∥ load, with the load of --load if one is given: "
     "2200 ∥ 910 ∥ 10000 is 604.8.",
     NumberCell<&C::rout>},
    {"p1", K::Power,
     "наибольшая мощность первой детали в худшем случае:\n"
     "сначала детали R1, затем R2",
     "The most power the first part can take, with every part and the supply anywhere within "
     "their tolerances; the parts are counted R1's first, then R2's.",
     PowerCell<0>},
    {"p2", K::Power, "то же для второй детали", "The same for the second part.", PowerCell<1>},
    {"p3", K::Power, "то же для третьей; пусто, если деталей две",
     "The same for the third part; empty when there are two.", PowerCell<2>},
    {"sigma_percent", K::Percent, "разброс выхода σ/U (корень суммы квадратов)",
     "The root-sum-square spread of the output, sigma over the nominal output, in per cent.",
     SigmaCell},
    {"yield", K::Flag, "доля годных плат, от 0 до 1; пусто без --yield",
     "The share of good boards, from 0 to 1; empty without --yield.", YieldCell<0>},
    {"yield_low", K::Flag, "нижняя граница её 95 % интервала Уилсона",
     "The lower end of its 95 % Wilson interval.", YieldCell<-1>},
    {"yield_high", K::Flag, "верхняя граница", "Its upper end.", YieldCell<1>},
    {"budget_tolerance", K::Percent, "отклонение выхода от допусков деталей одних",
     "The output's worst-case deviation from the parts' tolerances alone, in per cent.",
     BudgetCell<B::Tolerance>},
    {"budget_source", K::Percent, "то же от допуска питания (опорного)",
     "The same from the supply's (the reference's) tolerance.", BudgetCell<B::Source>},
    {"budget_pin", K::Percent, "то же от тока вывода", "The same from the pin current.",
     BudgetCell<B::Pin>},
    {"budget_temperature", K::Percent, "то же от ТКС в диапазоне температур среды",
     "The same from the temperature coefficients over the ambient range.",
     BudgetCell<B::Temperature>},
    {"budget_self_heating", K::Percent, "то же от собственного нагрева деталей",
     "The same from the parts' own heating.", BudgetCell<B::SelfHeating>},
    {"budget_drift", K::Percent, "то же от ухода за срок службы", "The same from the drift.",
     BudgetCell<B::Drift>},
    {"budget_largest", K::Flag,
     "наибольший источник: tolerance, source, pin,\n"
     "temperature, self_heating или drift",
     "The largest source: tolerance, source, pin, temperature, self_heating or drift.",
     LargestCell},
}};

} // namespace

// Returns a view of a constant table with static storage, so the span stays valid for the whole
// run of the program.
std::span<const FindColumn> FindColumns() {
    return kFindColumns;
}

// The error_percent column's cell calls this function, so the TSV output writes exactly the same
// text as the JSON writer.
std::string ErrorPercentText(const DesignCandidate& d) {
    return DataNumber(d.error, -2, NumberSeparators{".", ""});
}

} // namespace karvel
