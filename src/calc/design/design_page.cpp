// SPDX-License-Identifier: MIT
#include "design_page.h"

#include "calc/join_texts.h"
#include "calc/number_pattern.h"
#include "calc/read_value.h"
#include "calc/units.h"
#include "design_fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace karvel {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The start's window limits are rounded to whole millivolts.
constexpr double kMillivoltsPerVolt = 1000;

bool Blank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

class PageReader {
public:
    PageReader(const DesignPage& page, const NumberSeparators& seps) : page_(page), seps_(seps) {}

    // The value of a text field in base units; NaN when it is refused, nothing when it is empty.
    std::optional<double> Read(const DesignFieldRow& row) {
        const std::string& text = page_.*row.text;
        if (Blank(text)) {
            if (row.optional) {
                return std::nullopt;
            }
            return Refuse(row.field, "Введите значение");
        }
        double value = 0;
        if (!ReadNumber(text, seps_.decimal, value)) {
            return Refuse(row.field, "Не число");
        }
        // A count in a text field (boards, a seed) would lose its fraction in the request.
        if (row.kind == FieldKind::Count && value != std::floor(value)) {
            return Refuse(row.field, "Не целое число");
        }
        if (row.unit != nullptr) {
            const int unit = std::clamp(page_.*row.unit, 0, kRangeCount - 1);
            value *= DesignUnitSize(EditUnitKind(page_, row.field), unit);
        }
        if (!std::isfinite(value)) {
            return Refuse(row.field, "Число слишком велико для этой единицы");
        }
        return value;
    }

    // The value a list, a check box or a counter gives the request: a choice its item's value, a
    // list of numbers the number chosen, or nothing for the list's first item where the field
    // may stay empty.
    std::optional<double> Value(const DesignFieldRow& row) const {
        const int value = row.page.get(page_);
        if (row.limits.oneOf.empty()) {
            return value;
        }
        const int index = value - (row.optional ? 1 : 0);
        const int last = static_cast<int>(row.limits.oneOf.size()) - 1;
        if (row.optional && (index < 0 || index > last)) {
            return std::nullopt;
        }
        return row.limits.oneOf[static_cast<std::size_t>(std::clamp(index, 0, last))];
    }

    std::vector<DesignPageRefusal> refusals;

private:
    double Refuse(DesignField field, std::string_view reason) {
        refusals.push_back({field, std::string(reason)});
        return kNaN;
    }

    const DesignPage& page_;
    const NumberSeparators& seps_;
};

// Every field in use, from its control into the request. With both limit fields empty there is
// no limit, whichever kind the list shows.
DesignRequest ReadRequest(const DesignPage& page, PageReader& in) {
    DesignRequest q;
    for (const DesignFieldRow& row : DesignFields()) {
        if (row.control == FieldControl::None || !FieldInUse(row, page)) {
            continue;
        }
        const std::optional<double> value =
            row.control == FieldControl::Edit ? in.Read(row) : in.Value(row);
        if (value) {
            row.value.store(q, *value);
        }
    }
    if (!q.limit.Given()) {
        q.limitMode = LimitMode::None;
    }
    return q;
}

// The position of a choice's value among its items; the first item for a value not there.
int ItemIndex(std::span<const ChoiceItem> items, int value) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].value == value) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

std::string PowerText(const DesignCandidate& d, bool upper, const NumberSeparators& seps) {
    const int first = upper ? 0 : d.r1.PartCount();
    const int count = upper ? d.r1.PartCount() : d.r2.PartCount();
    std::vector<std::string> parts;
    for (int i = first; i < first + count; ++i) {
        parts.push_back(QuantityText(d.power[i], DesignUnitKind::Power, 3, seps));
    }
    return JoinTexts(parts, "; ");
}

DesignRowTexts Row(const DesignRequest& q, const DesignCandidate& d, const NumberSeparators& seps) {
    DesignRowTexts row;
    row.fits = d.fits ? "да" : "нет";
    row.r1 = LegText(d.r1, q.series, seps);
    row.r2 = LegText(d.r2, q.series, seps);
    const ScaledNumber out = ScaleNumber(d.uNom, DesignUnitKind::Voltage, 4, seps);
    const std::string unit(DesignUnitText(DesignUnitKind::Voltage, out.unit));
    row.output = out.number + " " + unit;
    row.error = ErrorText(d.error, seps);
    row.band = NumberInUnit(d.uMin, DesignUnitKind::Voltage, out.unit, out.decimals, seps) + "…" +
               NumberInUnit(d.uMax, DesignUnitKind::Voltage, out.unit, out.decimals, seps) + " " +
               unit;
    row.current = QuantityText(d.current, DesignUnitKind::Current, 3, seps);
    row.rout = QuantityText(d.rout, DesignUnitKind::Resistance, 3, seps);
    row.powerR1 = PowerText(d, true, seps);
    row.powerR2 = PowerText(d, false, seps);
    return row;
}

} // namespace

DesignUnitKind EditUnitKind(const DesignPage& page, DesignField field) {
    const DesignFieldRow& row = FieldRow(field);
    FieldKind kind = row.kind;
    for (const FieldOption& option : row.options) {
        if (option.sets && PageChoice(page, option.sets->choice) == option.sets->value) {
            kind = option.kind;
        }
    }
    switch (kind) {
    case FieldKind::Voltage:
        return DesignUnitKind::Voltage;
    case FieldKind::Current:
        return DesignUnitKind::Current;
    case FieldKind::Power:
        return DesignUnitKind::Power;
    default:
        return DesignUnitKind::Resistance;
    }
}

std::vector<std::string> DesignListCaptions(DesignField field, const NumberSeparators& seps) {
    const DesignFieldRow& row = FieldRow(field);
    std::vector<std::string> captions;
    for (const ChoiceItem& item : row.items) {
        captions.emplace_back(item.caption);
    }
    if (row.optional) {
        captions.emplace_back(kDesignNoRating);
    }
    constexpr NumberPattern kPlain = ParseNumberPattern("0.###");
    for (const double v : row.limits.oneOf) {
        captions.push_back(FormatNumber(v, kPlain, seps) + " " + std::string(KindUnit(row.kind)));
    }
    if (field == DesignField::Series) {
        captions.emplace_back(kDesignFromFile);
    }
    return captions;
}

int DesignControlValue(const DesignPage& page, DesignField field) {
    if (field == DesignField::Series && page.stockDesign) {
        return kSeriesCount;
    }
    const DesignFieldRow& row = FieldRow(field);
    const int value = row.page.get(page);
    return row.items.empty() ? value : ItemIndex(row.items, value);
}

void SetDesignControlValue(DesignPage& page, DesignField field, int value) {
    if (field == DesignField::Series) {
        page.stockDesign = value >= kSeriesCount;
        if (page.stockDesign) {
            return;
        }
    }
    const DesignFieldRow& row = FieldRow(field);
    if (row.items.empty()) {
        row.page.set(page, value);
        return;
    }
    const int last = static_cast<int>(row.items.size()) - 1;
    row.page.set(page, row.items[static_cast<std::size_t>(std::clamp(value, 0, last))].value);
}

int DesignLimitsInUse(const DesignPage& page) {
    const auto given = [](const std::string& text) { return !Blank(text); };
    // A load typed for a divider stays in its field, but a regulator's feedback has none.
    const bool load = given(page.edLoadDesign) && FieldInUse(FieldRow(DesignField::Load), page);
    return int(given(page.edLimitMinDesign) || given(page.edLimitMaxDesign)) +
           int(given(page.edRoutMinDesign) || given(page.edRoutMaxDesign)) + int(load) +
           int(page.cbRatingDesign > 0);
}

std::string DesignLimitsCaption(int limitsInUse) {
    const std::string caption = "Ограничения";
    return limitsInUse == 0 ? caption : caption + " (" + std::to_string(limitsInUse) + ")";
}

void ChooseLimitMode(DesignPage& page, LimitMode mode) {
    page.cbLimitModeDesign = mode;
    const int unit = mode == LimitMode::Current ? kRangeMilli : kResRangeKilo;
    page.lblLimitMinUnitDesign = page.lblLimitMaxUnitDesign = unit;
}

// The request's own defaults, written into the fields in their start units, with window limits
// for the "мин…макс" mode rounded to millivolts, so that they read back as the numbers shown.
DesignPage DefaultDesignPage(const NumberSeparators& seps) {
    DesignRequest start;
    const double half = start.windowPercent / 100;
    start.windowMin =
        std::round(start.wanted * (1 - half) * kMillivoltsPerVolt) / kMillivoltsPerVolt;
    start.windowMax =
        std::round(start.wanted * (1 + half) * kMillivoltsPerVolt) / kMillivoltsPerVolt;
    DesignPage page;
    for (const DesignFieldRow& row : DesignFields()) {
        const std::optional<double> value =
            row.control == FieldControl::Edit ? row.value.fetch(start) : std::nullopt;
        if (!value) {
            continue;
        }
        const int shift = row.unit == nullptr
                              ? 0
                              : DesignUnitExponent(EditUnitKind(page, row.field), page.*row.unit);
        page.*row.text = *value == 0 ? "0" : ShortestText(*value, shift, seps);
    }
    return page;
}

DesignEntry ReadDesignPage(const DesignPage& page, const NumberSeparators& seps,
                           std::optional<DesignField> typed) {
    PageReader in(page, seps);
    DesignEntry entry;
    entry.request = ReadRequest(page, in);
    entry.refusals = std::move(in.refusals);
    if (page.stockDesign) {
        if (!page.stockListDesign) {
            entry.refusals.push_back({DesignField::Series, std::string(kDesignNoFile)});
        } else if (page.stockListDesign->Refused()) {
            entry.refusals.push_back({DesignField::Series, page.stockListDesign->refusal});
        } else {
            entry.request.values = page.stockListDesign->values;
        }
    }
    // A field that did not read keeps that reason; NaN in its place keeps ValidateDesign from
    // judging the other fields against it. The lists offer only values the request accepts, so
    // a refusal can only land on a text field, on the counter, which takes any number typed, or
    // on the series list for the values of a file.
    // A list of values refused (too many for three parts) lands on the series list, which
    // chose it.
    for (const DesignRefusal& r : ValidateDesign(entry.request, seps, typed)) {
        const DesignField field = r.field == DesignField::Values ? DesignField::Series : r.field;
        const bool known = std::any_of(entry.refusals.begin(), entry.refusals.end(),
                                       [&](const auto& x) { return x.field == field; });
        const FieldControl control = FieldRow(field).control;
        if ((control == FieldControl::Edit || control == FieldControl::Counter ||
             field == DesignField::Series) &&
            !known) {
            entry.refusals.push_back({field, r.reason});
        }
    }
    std::stable_sort(entry.refusals.begin(), entry.refusals.end(),
                     [](const auto& a, const auto& b) { return a.field < b.field; });
    return entry;
}

namespace {

std::array<std::string, kDesignColumnCount> HeaderOf(const std::string& u) {
    return {"В окне", "R1", "R2", u, "Ошибка", u + " мин…макс", "Ток", "Rвых", "P R1", "P R2"};
}

} // namespace

std::array<std::string, kDesignColumnCount> DesignHeader(WantedSide side) {
    return HeaderOf(side == WantedSide::U1 ? "U1" : "U2");
}

std::array<std::string, kDesignColumnCount> DesignHeader(const DesignRequest& request) {
    return request.mode == DesignMode::Feedback ? HeaderOf("Vout") : DesignHeader(request.side);
}

std::vector<DesignRowTexts> DesignRows(const DesignRequest& request, const DesignResult& result,
                                       const NumberSeparators& seps) {
    std::vector<DesignRowTexts> rows;
    rows.reserve(result.candidates.size());
    for (const DesignCandidate& d : result.candidates) {
        rows.push_back(Row(request, d, seps));
    }
    return rows;
}

std::string DesignRefusalText(const std::vector<DesignPageRefusal>& refusals,
                              std::optional<DesignField> typed) {
    if (refusals.empty()) {
        return {};
    }
    const auto named = std::find_if(refusals.begin(), refusals.end(),
                                    [typed](const auto& r) { return r.field == typed; });
    const DesignPageRefusal& shown = named != refusals.end() ? *named : refusals.front();
    std::string text = "«" + std::string(FieldRow(shown.field).spoken) + "»: " + shown.reason;
    if (refusals.size() > 1) {
        text += " (еще ошибок: " + std::to_string(refusals.size() - 1) + ")";
    }
    return text;
}

std::string DesignStatusText(const DesignRequest& request, const DesignResult& result) {
    if (result.candidates.empty()) {
        return DesignEmptyReason(request, result);
    }
    const auto fitting = std::count_if(result.candidates.begin(), result.candidates.end(),
                                       [](const DesignCandidate& d) { return d.fits; });
    const std::string found = std::to_string(result.candidates.size());
    const std::string inWindow = ", в окне: " + std::to_string(fitting);
    // A search stops as soon as nothing better can come, so a full list says nothing of the
    // dividers beyond it; a shorter one is all there are, since the search then met them all.
    if (result.candidates.size() < static_cast<std::size_t>(request.count)) {
        return "Найдены все делители: " + found + inWindow;
    }
    return "Показаны лучшие " + found + " (предел «Строк»)" + inWindow;
}

} // namespace karvel
