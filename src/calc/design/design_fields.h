// SPDX-License-Identifier: MIT
#pragma once

#include "calc/number_separators.h"
#include "design_page.h"
#include "design_request.h"

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace karvel {

// The designer's fields, described once. A row names a field for the request, its refusals, the
// page's control and the command line's options, with the field's kind, default, limits and
// help texts. Reading the page into a request, marking a refused field, checking a request,
// parsing the command line, its --help and the manual page's option list all walk this table,
// so that a new field is one row here, a member of the request and of the page, and its control
// at its place on the page.

// What a field holds. A choice is an enum with a list of items; a flag is on or off; a count is
// a whole number; a file is a list of values read from a file named on the command line; the
// others are numbers in their base unit (a percentage in per cent, a temperature coefficient in
// ppm/K, a temperature in °C, a thermal resistance in K/W). Whether a number may be negative is
// a matter of its limits: a pin current is a current of either sign.
enum class FieldKind {
    Voltage,
    Resistance,
    Current,
    Power,
    Percent,
    Choice,
    Flag,
    Count,
    File,
    TempCoefficient,
    Temperature,
    ThermalResistance
};

// How the page shows a field: a text field (with a unit label and its menu, unless it is a
// percentage), a drop-down list, a check box, a counter, or not at all.
enum class FieldControl { None, Edit, List, Check, Counter };

// A choice at one of its values: what an option implies, or when a field is in use.
struct ChoiceIs {
    DesignField choice;
    int value;
};

// One command-line option of a field. Giving it also sets the choice it names, if any: --u1
// gives the wanted voltage and sets the wanted side to U1. Where a field has several options,
// each adds its own words to the field's help ("на R1") and manual text ("across R1"). A choice
// is in use only where its own row is (the wanted side only for a divider), so an option
// implies the choices that its choice's row depends on as well: --u1 implies a divider, --vout
// a regulator's feedback.
struct FieldOption {
    std::string_view name; // "--u1"; empty where the field has no further option
    FieldKind kind;        // of the value it takes (a limit is a resistance or a current)
    std::optional<ChoiceIs> sets{};
    std::string_view help{};
    std::string_view manual{};
};

// What a number may be: between two ends, each included or not (an infinite end is no end), or
// one of a list of values. Non-finite numbers are never accepted.
struct FieldLimits {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    bool minIncluded = true;
    bool maxIncluded = true;
    std::span<const double> oneOf{};
};

// A field's value in a request, as a double whatever its type: a choice as its enum's value, a
// flag as 0 or 1, a count as itself (whole numbers up to 2^53 are exact). Nothing for an
// optional value that is not given. A file's list has no such value (both null); it is the
// row's `list`.
struct RequestValue {
    std::optional<double> (*fetch)(const DesignRequest&);
    void (*store)(DesignRequest&, double);
};

// The value a list, a check box or a counter of the page holds: a choice as its enum's value, a
// list of numbers as its index, a check box as 0 or 1, a counter as its number.
struct PageValue {
    int (*get)(const DesignPage&) = nullptr;
    void (*set)(DesignPage&, int) = nullptr;
};

struct DesignFieldRow {
    DesignField field;
    FieldKind kind;

    // The page. Names are those of the controls (their objectName); texts are UTF-8 literals.
    FieldControl control = FieldControl::None;
    std::string_view name{};    // "edUoDesign"
    std::string_view caption{}; // the label in front of the control, if any: "lblUoDesign"
    std::string_view spoken{};  // what a screen reader calls the control
    std::string_view hint{};    // what it adds to the control's description
    std::string DesignPage::*text = nullptr; // an Edit's text
    int DesignPage::*unit = nullptr;         // an Edit's unit, a range index of units.h
    std::string_view unitLabel{};            // the label that shows that unit
    PageValue page{};                        // a List's, Check's or Counter's value
    std::span<const ChoiceItem> items{};     // a choice's items, in the list's order

    // The request. The field is in use only when `when` holds, and when its options set a
    // choice, only while the choice is at one of theirs (the limit fields while there is a
    // limit); a choice holds only while its own row is in use. An optional field may stay
    // empty; `fallback` is the command line's default. A field given `replaces` another: the
    // command line takes only one of the two.
    RequestValue value{};
    std::optional<std::vector<double>> DesignRequest::*list = nullptr; // a File's values
    std::optional<ChoiceIs> when{};
    std::optional<DesignField> replaces{};
    bool optional = false;
    std::optional<double> fallback{};
    FieldLimits limits{};
    std::string_view refusal{}; // the reason's opening: "Допуск питания должен быть"
    std::optional<DesignField> rangeMax{}; // for a minimum, its maximum, which it may not pass

    // The command line: the options and a line of help in Russian for --help and one in English
    // for the manual page, each without the limits and the default, which are added to them.
    std::array<FieldOption, 3> options{};
    std::string_view help{};
    std::string_view manual{};
};

// Every field, in the order of DesignField.
std::span<const DesignFieldRow> DesignFields();
const DesignFieldRow& FieldRow(DesignField field);

// The value of a choice or a list: on the page (a choice the page does not show is at the
// request's default), or in a request.
int PageChoice(const DesignPage& page, DesignField choice);
double RequestChoice(const DesignRequest& request, DesignField choice);

// Whether a field is in use on the page or in a request (see DesignFieldRow::when): the window's
// percentage only while the window is given as a percentage.
bool FieldInUse(const DesignFieldRow& row, const DesignPage& page);
bool FieldInUse(const DesignFieldRow& row, const DesignRequest& request);

// The choices giving an option implies: the one it sets, the one its field is in use under,
// and in turn those their own rows are in use under. Example: --u1 -> {Side U1, Mode Divider};
// --ipin -> {PinMode Magnitude, Mode Feedback}.
std::vector<ChoiceIs> ImpliedChoices(const DesignFieldRow& row, const FieldOption& option);
// Whether a field's unit changes with a choice: the limits are a resistance or a current, as
// the kind of limit is.
bool UnitFollowsChoice(const DesignFieldRow& row);

// The option a field of a request was given with: "--u1" for the wanted voltage across R1,
// "--current-min" for the lower end of a current range.
std::string_view OptionOf(DesignField field, const DesignRequest& request);

// The unit symbol of a kind: "В", "Ом", "А", "Вт", "%", "ppm/К", "°C", "К/Вт"; empty for the
// others.
std::string_view KindUnit(FieldKind kind);
// Whether a kind's numbers take a decimal prefix (and a text field of it a unit menu): the
// electrical quantities do, per cent, counts and the thermal quantities do not.
bool KindTakesPrefix(FieldKind kind);

// What a field accepts, in Russian, with the caller's separators, for a refusal or a help line:
// "от 0 до 20 %", "от 1 мкВ до 1 МВ" (a prefix chosen for each end, the unit then written with
// each), "больше 0 и меньше 100 %", "больше нуля", "от 1 до 1000"; a list of values joined by
// `separator`, the last by `last` when it is not empty: "0,1; 0,25; 20 %", "0.1, 0.25 или 20 %".
// Empty for a field without limits.
std::string LimitsText(const DesignFieldRow& row, const NumberSeparators& seps,
                       std::string_view separator = "; ", std::string_view last = "");

} // namespace karvel
