// SPDX-License-Identifier: MIT
// What the field table says about a page or a request: which fields are in use, the option a
// field came from, and what a field accepts, in words.
#include "design_fields.h"

#include "calc/join_texts.h"
#include "calc/number_pattern.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace karvel {

// A List, Check or Counter row reads the control itself. A choice with no page getter falls back
// to its value in a default-constructed request. If that value is an empty optional, RequestChoice
// gives -1.
int PageChoice(const DesignPage& page, DesignField choice) {
    const DesignFieldRow& row = FieldRow(choice);
    return row.page.get != nullptr ? row.page.get(page)
                                   : static_cast<int>(RequestChoice({}, choice));
}

// An empty optional reads as -1. For example, a rating that is not given gives -1, which matches
// no enumerator value used in a ChoiceIs, so nothing depending on it holds. The row must have a
// `fetch`.
double RequestChoice(const DesignRequest& request, DesignField choice) {
    return FieldRow(choice).value.fetch(request).value_or(-1);
}

namespace {

// A choice at a value, and its own row in use (its `when` holding in turn).
template <typename ChoiceAt> bool Holds(const ChoiceIs& c, ChoiceAt choiceAt) {
    // The choice's own row may itself depend on another choice, so the check walks the whole
    // `when` chain. For example, a ChoiceIs on WindowMode holds only while WindowMode is at that
    // value and WindowMode's row is in use.
    const std::optional<ChoiceIs>& under = FieldRow(c.choice).when;
    return choiceAt(c.choice) == c.value && (!under || Holds(*under, choiceAt));
}

// `when` is checked first and can veto the field on its own. After that, if any option sets a
// choice, at least one of those choices must hold. For example, with LimitMode at neither Total
// nor Current, neither limit option holds, so LimitMin is not in use. A row whose options set
// nothing stays in use.
template <typename ChoiceAt> bool InUse(const DesignFieldRow& row, ChoiceAt choiceAt) {
    if (row.when && !Holds(*row.when, choiceAt)) {
        return false;
    }
    bool setsAChoice = false;
    for (const FieldOption& option : row.options) {
        if (option.sets) {
            setsAChoice = true;
            if (Holds(*option.sets, choiceAt)) {
                return true;
            }
        }
    }
    return !setsAChoice;
}

// The result is the first option whose choice holds. Otherwise it is the first option's name,
// which is empty for a row that has no options, such as Side. For example, with Side at U1 the
// Wanted field gives "--u1".
template <typename ChoiceAt>
std::string_view OptionIn(const DesignFieldRow& row, ChoiceAt choiceAt) {
    for (const FieldOption& option : row.options) {
        if (option.sets && Holds(*option.sets, choiceAt)) {
            return option.name;
        }
    }
    return row.options[0].name;
}

} // namespace

// The rule is the same as for a request; only the source of the choices differs, here the page's
// controls.
bool FieldInUse(const DesignFieldRow& row, const DesignPage& page) {
    return InUse(row, [&page](DesignField choice) { return PageChoice(page, choice); });
}

bool FieldInUse(const DesignFieldRow& row, const DesignRequest& request) {
    return InUse(row, [&request](DesignField choice) { return RequestChoice(request, choice); });
}

// Options with an empty name are skipped because an unused slot's kind is value-initialized to the
// first enumerator, Voltage. Without the skip, a Resistance row would wrongly count as following a
// choice. LimitMin is true here (Resistance against --current-min's Current); Wanted is false
// (both options are Voltage).
bool UnitFollowsChoice(const DesignFieldRow& row) {
    return std::any_of(row.options.begin(), row.options.end(), [&row](const FieldOption& option) {
        return !option.name.empty() && option.kind != row.kind;
    });
}

std::string_view OptionOf(DesignField field, const DesignRequest& request) {
    return OptionIn(FieldRow(field),
                    [&request](DesignField choice) { return RequestChoice(request, choice); });
}

// The option's own choice comes first, then the row's `when`, and each is followed up its rows'
// `when` chain. Duplicates are kept. For example, --window on the Window row sets nothing, so it
// yields only WindowMode at Percent, plus whatever WindowMode's row depends on.
std::vector<ChoiceIs> ImpliedChoices(const DesignFieldRow& row, const FieldOption& option) {
    std::vector<ChoiceIs> implied;
    for (const std::optional<ChoiceIs>& start : {option.sets, row.when}) {
        for (std::optional<ChoiceIs> c = start; c; c = FieldRow(c->choice).when) {
            implied.push_back(*c);
        }
    }
    return implied;
}

// Kinds without a unit return an empty view, which WithUnit then leaves out entirely, without a
// trailing space.
std::string_view KindUnit(FieldKind kind) {
    switch (kind) {
    case FieldKind::Voltage:
        return "В";
    case FieldKind::Resistance:
        return "Ом";
    case FieldKind::Current:
        return "А";
    case FieldKind::Power:
        return "Вт";
    case FieldKind::Percent:
        return "%";
    case FieldKind::TempCoefficient:
        return "ppm/К";
    case FieldKind::Temperature:
        return "°C";
    case FieldKind::ThermalResistance:
        return "К/Вт";
    case FieldKind::Choice:
    case FieldKind::Flag:
    case FieldKind::Count:
    case FieldKind::File:
        break;
    }
    return {};
}

bool KindTakesPrefix(FieldKind kind) {
    return kind == FieldKind::Voltage || kind == FieldKind::Resistance ||
           kind == FieldKind::Current || kind == FieldKind::Power;
}

namespace {

constexpr NumberPattern kPlain = ParseNumberPattern("0.###");

// One end of a range: its number, and its unit with the decimal prefix that puts the number
// between 1 and 1000 (1e-6 В is "1" "мкВ"). Only the electrical units take a prefix; per cent
// and counts do not.
struct End {
    std::string number;
    std::string unit;
};

End EndOf(double x, FieldKind kind, const NumberSeparators& seps) {
    const std::string_view unit = KindUnit(kind);
    if (!KindTakesPrefix(kind) || x == 0) {
        return {FormatNumber(x, kPlain, seps), std::string(unit)};
    }
    // Each prefix stands beside its power of ten, and the empty prefix is at 1. The two arrays
    // must stay the same length.
    constexpr std::array<double, 8> kSizes{1e-12, 1e-9, 1e-6, 1e-3, 1, 1e3, 1e6, 1e9};
    constexpr std::array<std::string_view, 8> kPrefixes{"п", "н", "мк", "м", "", "к", "М", "Г"};
    std::size_t group = 0;
    // The loop keeps the largest size that is at most |x|. For example, 4700 Ω passes 1e3 but not
    // 1e6, so it is shown as 4.7 with the "к" prefix. Values below 1e-12 stay in the first group,
    // and values beyond 1e9 stay in the last.
    while (group + 1 < kSizes.size() && std::abs(x) >= kSizes[group + 1]) {
        ++group;
    }
    return {FormatNumber(x / kSizes[group], kPlain, seps),
            std::string(kPrefixes[group]) + std::string(unit)};
}

// "12 В", "12": a number and its unit, if any.
std::string WithUnit(const std::string& number, const std::string& unit) {
    return unit.empty() ? number : number + " " + unit;
}

// Both ends: the unit once at the end where both ends share it ("от 0 до 20 %"), else after
// each ("от 1 мкВ до 1 МВ").
std::string BothEnds(const FieldLimits& l, FieldKind kind, const NumberSeparators& seps) {
    const End lo = EndOf(l.min, kind, seps);
    const End hi = EndOf(l.max, kind, seps);
    // If both ends have the same prefixed unit, the unit is written only after the upper end.
    const bool shared = lo.unit == hi.unit;
    const std::string from =
        (l.minIncluded ? "от " : "больше ") + (shared ? lo.number : WithUnit(lo.number, lo.unit));
    // The joining words depend on both flags. For example, the window's {0, max, false, false}
    // reads "больше 0 и меньше max %", while both ends included reads "от a до b".
    const std::string to =
        l.maxIncluded ? (l.minIncluded ? " до " : " и не больше ") : " и меньше ";
    return from + to + WithUnit(hi.number, hi.unit);
}

// This is reached only when exactly one end is finite. It writes "не меньше"/"больше" for a lower
// end and "не больше"/"меньше" for an upper one.
std::string OneEnd(const FieldLimits& l, FieldKind kind, const NumberSeparators& seps) {
    if (std::isfinite(l.min)) {
        if (l.min == 0 && !l.minIncluded) {
            return "больше нуля";
        }
        const End lo = EndOf(l.min, kind, seps);
        return (l.minIncluded ? "не меньше " : "больше ") + WithUnit(lo.number, lo.unit);
    }
    const End hi = EndOf(l.max, kind, seps);
    return (l.maxIncluded ? "не больше " : "меньше ") + WithUnit(hi.number, hi.unit);
}

} // namespace

std::string LimitsText(const DesignFieldRow& row, const NumberSeparators& seps,
                       std::string_view separator, std::string_view last) {
    const FieldLimits& l = row.limits;
    // A list of values takes precedence over min and max. Each value is formatted without a
    // prefix, and the unit is written once after the joined list.
    if (!l.oneOf.empty()) {
        std::vector<std::string> values;
        for (const double v : l.oneOf) {
            values.push_back(FormatNumber(v, kPlain, seps));
        }
        return WithUnit(JoinTexts(values, separator, last), std::string(KindUnit(row.kind)));
    }
    const bool lower = std::isfinite(l.min);
    const bool upper = std::isfinite(l.max);
    if (lower && upper) {
        return BothEnds(l, row.kind, seps);
    }
    // If neither end is finite, as for a row such as Three that keeps the default limits, the
    // result is empty.
    return lower || upper ? OneEnd(l, row.kind, seps) : std::string();
}

} // namespace karvel
