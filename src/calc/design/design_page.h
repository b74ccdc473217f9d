// SPDX-License-Identifier: MIT
#pragma once

#include "calc/number_separators.h"
#include "calc/units.h"
#include "design_search.h"
#include "design_text.h"
#include "stock_list.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace karvel {

// The designer page as plain strings and values, named after the controls that show them, so
// that everything the page does runs and is tested without a window. The window copies the
// texts and values to and from its widgets (walking the field table of design_fields.h), calls
// ReadDesignPage on every change, and, when it gets a request, runs FindDividers (on a worker,
// dropping a stale search through its stop token) and shows DesignRows and DesignStatusText;
// "Копировать" puts DesignTableData (design_table_data.h) on the clipboard.
//
// Each unit label holds a range index of units.h (DesignUnitText gives its caption): voltages
// 0 кВ, 1 В, 2 мВ, 3 мкВ; resistances 0 МОм, 1 кОм, 2 Ом, 3 мОм; the limit fields follow
// cbLimitModeDesign: resistances for R1 + R2, currents (0 кА, 1 А, 2 мА, 3 мкА) for the current.
// The lists hold the request's own values: a choice its enum, the tolerance an index into
// kToleranceClasses, the rating 0 for none or k for kPowerRatings[k - 1].
struct DesignPage {
    DesignMode cbModeDesign = DesignMode::Divider;
    std::string edUoDesign;
    int lblUoUnitDesign = kRangeBase;
    std::string edUoTolDesign; // per cent
    std::string edVrefDesign;
    int lblVrefUnitDesign = kRangeBase;
    std::string edVrefTolDesign; // per cent
    ReferenceSide cbRefAcrossDesign = ReferenceSide::R2;
    WantedSide cbSideDesign = WantedSide::U2;
    std::string edWantedDesign;
    int lblWantedUnitDesign = kRangeBase;
    // The pin current, as a magnitude or as its signed ends, in microamperes at start.
    PinMode cbPinModeDesign = PinMode::Range;
    std::string edPinDesign;
    int lblPinUnitDesign = kRangeMicro;
    std::string edPinMinDesign;
    int lblPinMinUnitDesign = kRangeMicro;
    std::string edPinMaxDesign;
    int lblPinMaxUnitDesign = kRangeMicro;
    WindowMode cbWindowModeDesign = WindowMode::Percent;
    std::string edWindowDesign; // per cent
    std::string edWindowMinDesign;
    int lblWindowMinUnitDesign = kRangeBase;
    std::string edWindowMaxDesign;
    int lblWindowMaxUnitDesign = kRangeBase;
    Series cbSeriesDesign = kDefaultSeries;
    // The series list at its last item, «Из файла…»: the parts come from the values on hand, as
    // read from the file chosen (ReadStockFile); nothing read before a file is chosen. The
    // series stays as it was, for when the list goes back to one.
    bool stockDesign = false;
    std::optional<StockList> stockListDesign;
    int cbTolDesign = IndexOfValue(kToleranceClasses, kDefaultTolPercent);
    std::string edPartMinDesign;
    int lblPartMinUnitDesign = kResRangeOhm;
    std::string edPartMaxDesign;
    int lblPartMaxUnitDesign = kResRangeMega;
    std::string edR1Design; // empty: the search chooses R1
    int lblR1UnitDesign = kResRangeKilo;
    std::string edR2Design;
    int lblR2UnitDesign = kResRangeKilo;
    LimitMode cbLimitModeDesign = LimitMode::Total; // both fields empty: no limit
    std::string edLimitMinDesign;
    int lblLimitMinUnitDesign = kResRangeKilo;
    std::string edLimitMaxDesign;
    int lblLimitMaxUnitDesign = kResRangeKilo;
    std::string edRoutMinDesign; // empty: no limit
    int lblRoutMinUnitDesign = kResRangeKilo;
    std::string edRoutMaxDesign;
    int lblRoutMaxUnitDesign = kResRangeKilo;
    std::string edLoadDesign; // empty: no load
    int lblLoadUnitDesign = kResRangeKilo;
    int cbRatingDesign = 0; // 0: no rating, k: kPowerRatings[k - 1]
    bool chkThreeDesign = false;
    int spnCountDesign = kDefaultDesignCount;
    // The error budget: numbers in their own units (ppm/K, °C, K/W, per cent, boards, a seed),
    // none with a unit menu. The yield's share is read only with cbCriterionDesign at
    // Criterion::Yield.
    std::string edTcrDesign;
    std::string edTempMinDesign;
    std::string edTempMaxDesign;
    std::string edRthDesign;
    std::string edDriftDesign;
    Criterion cbCriterionDesign = Criterion::WorstCase;
    std::string edYieldDesign;
    ErrorDistribution cbDistDesign = ErrorDistribution::Uniform;
    std::string edSamplesDesign;
    std::string edSeedDesign;
    bool operator==(const DesignPage&) const = default;
};

// The unit kind of a text field with a unit on a page: the limit fields follow the page's limit
// mode.
DesignUnitKind EditUnitKind(const DesignPage& page, DesignField field);

// The caption of the rating list's first item, no rating.
inline constexpr std::string_view kDesignNoRating = "не задана";
// The caption of the series list's last item, the values on hand from a file, and why the page
// cannot search while it is chosen and no file is read.
inline constexpr std::string_view kDesignFromFile = "Из файла…";
inline constexpr std::string_view kDesignNoFile = "Выберите файл номиналов";

// The captions of a list, in its order: a choice's items, or a list of numbers in its unit
// with the caller's separator ("0,25 %", "0,063 Вт"), after kDesignNoRating where the field may
// stay empty. The series end with kDesignFromFile.
std::vector<std::string> DesignListCaptions(DesignField field, const NumberSeparators& seps);

// What a list, a check box or a counter shows: a list the index of its item, a check box 0 or 1,
// a counter its number. Setting it stores the item's value in the page; the series list's last
// item sets stockDesign and keeps the series.
int DesignControlValue(const DesignPage& page, DesignField field);
void SetDesignControlValue(DesignPage& page, DesignField field, int value);

// The number of limits in force: the range of R1 + R2 or of the current, the range of the
// output resistance, the load and the rating, each counted once when any of its fields is not
// blank (the load only for a divider). Example: the start page -> 0.
int DesignLimitsInUse(const DesignPage& page);

// The caption of the limits tab, which counts the limits in force: 0 -> "Ограничения",
// 2 -> "Ограничения (2)".
std::string DesignLimitsCaption(int limitsInUse);

// Switches the limit fields between R1 + R2 and the current. Their numbers stay as typed and
// their units start over at the usual unit of the new kind, кОм for a resistance and мА for a
// current: the same index would turn 10 кОм into 10 А.
void ChooseLimitMode(DesignPage& page, LimitMode mode);

// The page's start state: Uo 12 V exact, U2 3.3 V within +/-2 % (or 3.234 V to 3.366 V), E24 at
// 1 %, parts from 10 Ohm to 1 MOhm, no other limit, two parts, 20 rows: the request's defaults,
// which the command line starts from too.
DesignPage DefaultDesignPage(const NumberSeparators& seps);

// A refused field and why, for its red mark and tooltip.
struct DesignPageRefusal {
    DesignField field;
    std::string reason;
    bool operator==(const DesignPageRefusal&) const = default;
};

struct DesignEntry {
    DesignRequest request;                   // usable when `refusals` is empty
    std::vector<DesignPageRefusal> refusals; // in the order of DesignField
};

// Reads the page. Each text field in use is read with ReadNumber in its unit (either separator
// is accepted); the window fields not chosen by cbWindowModeDesign are not read. A required
// field that is empty ("Введите значение") or any text that is not a number ("Не число"), or a
// value that leaves the range of a double in its unit, is refused; empty limit, output-resistance
// and load fields mean no limit and no load. With the series list at «Из файла…», the values
// read from the file go into the request; no file read, or a file refused, refuses the series
// list with kDesignNoFile or the reader's reason. What reads is then checked by ValidateDesign,
// whose refusals land on the text fields and the counter they name; `typed`, the field the user
// changed last, takes the mark of a check between it and another field (ValidateDesign).
// Examples: edWantedDesign "15" with edUoDesign "12" -> {Wanted, "Напряжение должно быть
// меньше напряжения питания"}; spnCountDesign 1001 -> {Count, "Число строк должно быть от 1 до
// 1000"}.
DesignEntry ReadDesignPage(const DesignPage& page, const NumberSeparators& seps,
                           std::optional<DesignField> typed = std::nullopt);

// What the status line says while fields are refused: the field `typed` names if it is among
// them, else the first, by the name a screen reader gives it, with its reason, and how many
// more there are. Example: {Wanted, "Напряжение должно быть меньше напряжения питания"} ->
// "«Нужное напряжение»: Напряжение должно быть меньше напряжения питания"; with one more
// refusal, " (еще ошибок: 1)" after it. Empty when nothing is refused.
std::string DesignRefusalText(const std::vector<DesignPageRefusal>& refusals,
                              std::optional<DesignField> typed = std::nullopt);

// The texts of one table row, named after the columns.
struct DesignRowTexts {
    std::string fits;    // "да" or "нет": the whole worst-case band lies within the window
    std::string r1, r2;  // LegText
    std::string output;  // nominal wanted voltage, four significant digits: "3,300 В"
    std::string error;   // ErrorText: "+0,112 %"
    std::string band;    // worst case, in the output's unit and decimals: "3,252…3,348 В"
    std::string current; // three significant digits: "1,06 мА"
    std::string rout;    // "2,39 кОм"
    std::string powerR1; // worst case per part, "4,21 мВт" or "1,20 мВт; 3,36 мВт"
    std::string powerR2;
    bool operator==(const DesignRowTexts&) const = default;
};

inline constexpr int kDesignColumnCount = 10;
inline constexpr std::array<std::string DesignRowTexts::*, kDesignColumnCount> kDesignColumns{
    &DesignRowTexts::fits,    &DesignRowTexts::r1,    &DesignRowTexts::r2,
    &DesignRowTexts::output,  &DesignRowTexts::error, &DesignRowTexts::band,
    &DesignRowTexts::current, &DesignRowTexts::rout,  &DesignRowTexts::powerR1,
    &DesignRowTexts::powerR2};

// The column captions; the output's follow the wanted side ("U2", "U2 мин…макс"), or name the
// regulator's output in feedback mode ("Vout", "Vout мин…макс").
std::array<std::string, kDesignColumnCount> DesignHeader(WantedSide side);
std::array<std::string, kDesignColumnCount> DesignHeader(const DesignRequest& request);

// One row of texts per divider found, in the table's order.
std::vector<DesignRowTexts> DesignRows(const DesignRequest& request, const DesignResult& result,
                                       const NumberSeparators& seps);

// The status line under the table, as far as the search knows: a list shorter than the
// request's count holds every divider there is ("Найдены все делители: 7, в окне: 5"); a full
// one holds the best, and the search, which stops once nothing better can come, does not know
// how many others there are ("Показаны лучшие 20 (предел «Строк»), в окне: 12"). Else the
// reason nothing was found (DesignEmptyReason).
std::string DesignStatusText(const DesignRequest& request, const DesignResult& result);

} // namespace karvel
