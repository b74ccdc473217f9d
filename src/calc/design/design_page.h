// SPDX-License-Identifier: MIT
#pragma once

#include "calc/number_separators.h"
#include "design_search.h"
#include "design_text.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace karvel {

// The designer page as plain strings and indexes, named after the controls that show them, so
// that everything the page does runs and is tested without a window. The window copies the
// texts and indexes to and from its widgets, calls ReadDesignPage on every change, and, when
// it gets a request, runs FindDividers (on a worker, dropping a stale search through its stop
// token) and shows DesignRows, DesignStatusText and, for "Копировать", DesignTableText.
//
// Unit combos hold range indexes of units.h (DesignUnitText gives their captions): voltages
// 0 кВ, 1 В, 2 мВ, 3 мкВ; resistances 0 МОм, 1 кОм, 2 Ом, 3 мОм; the limit fields follow
// cbLimitModeDesign: resistances for R1 + R2, currents (0 кА, 1 А, 2 мА, 3 мкА) for the current.
struct DesignPage {
    std::string edUoDesign;
    int cbUoUnitDesign = 1;
    std::string edUoTolDesign; // per cent
    int cbSideDesign = 0;      // 0: the voltage across R2 (U2) is wanted, 1: across R1 (U1)
    std::string edWantedDesign;
    int cbWantedUnitDesign = 1;
    int cbWindowModeDesign = 0; // 0: +/- per cent, 1: minimum and maximum
    std::string edWindowDesign; // per cent
    std::string edWindowMinDesign;
    int cbWindowMinUnitDesign = 1;
    std::string edWindowMaxDesign;
    int cbWindowMaxUnitDesign = 1;
    int cbSeriesDesign = static_cast<int>(Series::E24); // Series
    int cbTolDesign = 3;                                // kToleranceClasses: 1 %
    std::string edPartMinDesign;
    int cbPartMinUnitDesign = 2;
    std::string edPartMaxDesign;
    int cbPartMaxUnitDesign = 0;
    int cbLimitModeDesign = 0; // 0: R1 + R2, 1: current; both fields empty: no limit
    std::string edLimitMinDesign;
    int cbLimitMinUnitDesign = 1;
    std::string edLimitMaxDesign;
    int cbLimitMaxUnitDesign = 1;
    std::string edRoutMinDesign; // empty: no limit
    int cbRoutMinUnitDesign = 1;
    std::string edRoutMaxDesign;
    int cbRoutMaxUnitDesign = 1;
    std::string edLoadDesign; // empty: no load
    int cbLoadUnitDesign = 1;
    int cbRatingDesign = 0; // 0: no rating, k: kPowerRatings[k - 1]
    bool chkThreeDesign = false;
    int spnCountDesign = 20;
    bool operator==(const DesignPage&) const = default;
};

// The page's text fields, in the order the refusals are listed.
enum class DesignEdit {
    Uo,
    UoTol,
    Wanted,
    Window,
    WindowMin,
    WindowMax,
    PartMin,
    PartMax,
    LimitMin,
    LimitMax,
    RoutMin,
    RoutMax,
    Load
};
inline constexpr int kDesignEditCount = 13;

// What an edit holds: a voltage, a resistance, a limit (a resistance or a current as
// cbLimitModeDesign says) or a percentage (no unit).
enum class DesignEditKind { Voltage, Resistance, Limit, Percent };

// One row per text field: its control name, its text and unit members, and its kind. Every
// loop over the page's fields walks this table.
struct DesignEditField {
    std::string_view name;
    std::string DesignPage::*text;
    int DesignPage::*unit; // nullptr for a percentage
    DesignEditKind kind;
};

inline constexpr std::array<DesignEditField, kDesignEditCount> kDesignEdits{{
    {"edUoDesign", &DesignPage::edUoDesign, &DesignPage::cbUoUnitDesign, DesignEditKind::Voltage},
    {"edUoTolDesign", &DesignPage::edUoTolDesign, nullptr, DesignEditKind::Percent},
    {"edWantedDesign", &DesignPage::edWantedDesign, &DesignPage::cbWantedUnitDesign,
     DesignEditKind::Voltage},
    {"edWindowDesign", &DesignPage::edWindowDesign, nullptr, DesignEditKind::Percent},
    {"edWindowMinDesign", &DesignPage::edWindowMinDesign, &DesignPage::cbWindowMinUnitDesign,
     DesignEditKind::Voltage},
    {"edWindowMaxDesign", &DesignPage::edWindowMaxDesign, &DesignPage::cbWindowMaxUnitDesign,
     DesignEditKind::Voltage},
    {"edPartMinDesign", &DesignPage::edPartMinDesign, &DesignPage::cbPartMinUnitDesign,
     DesignEditKind::Resistance},
    {"edPartMaxDesign", &DesignPage::edPartMaxDesign, &DesignPage::cbPartMaxUnitDesign,
     DesignEditKind::Resistance},
    {"edLimitMinDesign", &DesignPage::edLimitMinDesign, &DesignPage::cbLimitMinUnitDesign,
     DesignEditKind::Limit},
    {"edLimitMaxDesign", &DesignPage::edLimitMaxDesign, &DesignPage::cbLimitMaxUnitDesign,
     DesignEditKind::Limit},
    {"edRoutMinDesign", &DesignPage::edRoutMinDesign, &DesignPage::cbRoutMinUnitDesign,
     DesignEditKind::Resistance},
    {"edRoutMaxDesign", &DesignPage::edRoutMaxDesign, &DesignPage::cbRoutMaxUnitDesign,
     DesignEditKind::Resistance},
    {"edLoadDesign", &DesignPage::edLoadDesign, &DesignPage::cbLoadUnitDesign,
     DesignEditKind::Resistance},
}};

// The unit kind of an edit on a page (the limit fields follow the page's limit mode); only for
// edits with a unit.
DesignUnitKind EditUnitKind(const DesignPage& page, DesignEdit edit);

// The captions of the page's choice lists, by index.
inline constexpr std::array<std::string_view, 2> kDesignSideNames{"U2 (на R2)", "U1 (на R1)"};
inline constexpr std::array<std::string_view, 2> kDesignWindowModeNames{"± %", "мин…макс"};
inline constexpr std::array<std::string_view, 2> kDesignLimitModeNames{"R1 + R2", "ток"};
inline constexpr std::string_view kDesignNoRating = "не задана";

// The caption of a resistor tolerance class, by cbTolDesign's index into kToleranceClasses, in
// per cent with the caller's separator: DesignTolText(1, comma) -> "0,25 %".
std::string DesignTolText(int index, const NumberSeparators& seps);

// The caption of a power rating, by cbRatingDesign's index: 0 -> kDesignNoRating,
// k -> kPowerRatings[k - 1] in watts, DesignRatingText(1, comma) -> "0,063 Вт".
std::string DesignRatingText(int index, const NumberSeparators& seps);

// How many of the optional limits a page sets: the size range (R1 + R2 or the current), the
// output-resistance range, the load and the power rating, each counted once when one of its
// fields holds more than spaces, or the rating is chosen. For the caption that shows them while
// their fields are out of sight. DesignLimitsInUse(DefaultDesignPage(seps)) -> 0.
int DesignLimitsInUse(const DesignPage& page);

// Switches the limit fields between R1 + R2 (mode 0) and the current (1). Their numbers stay as
// typed and their units start over at the usual unit of the new kind, кОм for a resistance and
// мА for a current: the same index would turn 10 кОм into 10 А.
void ChooseLimitMode(DesignPage& page, int mode);

// The page's start state: Uo 12 V exact, U2 3.3 V within +/-2 % (or 3.234 V to 3.366 V), E24 at
// 1 %, parts from 10 Ohm to 1 MOhm, no other limit, two parts, 20 rows. The window is wider
// than the command line's default 1 %, so that the first table already holds fitting dividers.
DesignPage DefaultDesignPage(const NumberSeparators& seps);

// A refused field and why, for its red mark and tooltip.
struct DesignPageRefusal {
    DesignEdit edit;
    std::string reason;
    bool operator==(const DesignPageRefusal&) const = default;
};

struct DesignEntry {
    DesignRequest request;                   // usable when `refusals` is empty
    std::vector<DesignPageRefusal> refusals; // in the order of DesignEdit
};

// Reads the page. Each edit in use is read with ReadNumber in its unit (either separator is
// accepted); the window fields not chosen by cbWindowModeDesign are not read. A required field
// that is empty ("Введите значение") or any text that is not a number ("Не число"), or a value
// that leaves the range of a double in its unit, is refused; empty limit, output-resistance
// and load fields mean no limit and no load. What reads is then checked by ValidateDesign,
// whose refusals land on their fields. Example: edWantedDesign "15" with edUoDesign "12" ->
// {Wanted, "Напряжение должно быть меньше напряжения питания"}.
DesignEntry ReadDesignPage(const DesignPage& page, const NumberSeparators& seps);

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

// The column captions; the output's follow the wanted side ("U2", "U2 худш.").
std::array<std::string, kDesignColumnCount> DesignHeader(WantedSide side);

std::vector<DesignRowTexts> DesignRows(const DesignRequest& request, const DesignResult& result,
                                       const NumberSeparators& seps);

// The status line under the table: "Найдено делителей: 20, в окне: 12", or the reason nothing
// was found (DesignEmptyReason).
std::string DesignStatusText(const DesignRequest& request, const DesignResult& result);

// The whole table for the clipboard: the header and one line per row, cells separated by tabs,
// each line ended by "\n".
std::string DesignTableText(const DesignRequest& request, const DesignResult& result,
                            const NumberSeparators& seps);

} // namespace karvel
