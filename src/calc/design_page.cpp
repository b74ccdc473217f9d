// SPDX-License-Identifier: MIT
#include "design_page.h"

#include "number_pattern.h"
#include "read_value.h"
#include "units.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace karvel {
namespace {

// kNaN marks a refused value, so later checks can tell it apart from an empty optional field. The
// two start constants seed the default window limits around the default wanted voltage.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kStartWindowPercent = 2;
constexpr double kStartWanted = 3.3;

// The edit a request field is typed in; the tolerance and rating lists and the row count offer
// only values the request accepts, so their fields have none.
std::optional<DesignEdit> EditOf(DesignField field) {
    switch (field) {
    case DesignField::Uo:
        return DesignEdit::Uo;
    case DesignField::UoTol:
        return DesignEdit::UoTol;
    case DesignField::Wanted:
        return DesignEdit::Wanted;
    case DesignField::Window:
        return DesignEdit::Window;
    case DesignField::WindowMin:
        return DesignEdit::WindowMin;
    case DesignField::WindowMax:
        return DesignEdit::WindowMax;
    case DesignField::PartMin:
        return DesignEdit::PartMin;
    case DesignField::PartMax:
        return DesignEdit::PartMax;
    case DesignField::LimitMin:
        return DesignEdit::LimitMin;
    case DesignField::LimitMax:
        return DesignEdit::LimitMax;
    case DesignField::RoutMin:
        return DesignEdit::RoutMin;
    case DesignField::RoutMax:
        return DesignEdit::RoutMax;
    case DesignField::Load:
        return DesignEdit::Load;
    // These fields have no typed edit on this page. ReadDesignPage therefore drops any
    // ValidateDesign refusal aimed at them.
    case DesignField::Tol:
    case DesignField::Rating:
    case DesignField::Count:
    case DesignField::Vref:
    case DesignField::VrefTol:
    case DesignField::PinMin:
    case DesignField::PinMax:
    case DesignField::R1:
    case DesignField::R2:
    case DesignField::Values:
        break;
    }
    return std::nullopt;
}

// Reads the page's edits through the member pointers in kDesignEdits. Each refused edit is
// appended to refusals in the order the reads happen.
class PageReader {
public:
    PageReader(const DesignPage& page, const NumberSeparators& seps) : page_(page), seps_(seps) {}

    // The value of an edit in base units; NaN when it is refused, nothing when it is empty.
    std::optional<double> Read(DesignEdit edit, bool required) {
        // kDesignEdits is indexed by the enum's value, so its entries must follow DesignEdit's
        // order.
        const DesignEditField& f = kDesignEdits[static_cast<int>(edit)];
        const std::string& text = page_.*f.text;
        // A text of spaces only counts as empty; a tab does not.
        if (text.find_first_not_of(' ') == std::string::npos) {
            if (!required) {
                return std::nullopt;
            }
            // A required edit left empty is refused and yields NaN rather than nothing.
            return Refuse(edit, "Введите значение");
        }
        double value = 0;
        if (!ReadNumber(text, seps_.decimal, value)) {
            return Refuse(edit, "Не число");
        }
        if (f.unit != nullptr) {
            // The unit combo index is clamped so that a stored index beyond the table still
            // selects a valid unit.
            const int unit = std::clamp(page_.*f.unit, 0, kRangeCount - 1);
            // Scales the typed number to base units. For example, 4.7 with a unit whose size is
            // 1000 becomes 4700.
            value *= DesignUnitSize(EditUnitKind(page_, edit), unit);
        }
        // This check comes after scaling because a finite typed number can overflow once it is
        // multiplied by a large unit.
        if (!std::isfinite(value)) {
            return Refuse(edit, "Число слишком велико для этой единицы");
        }
        return value;
    }
    // Read with required set to true never returns an empty optional: an empty text goes through
    // Refuse and comes back as NaN, so the dereference always has a value.
    double Required(DesignEdit edit) { return *Read(edit, true); }

    std::vector<DesignPageRefusal> refusals;

private:
    double Refuse(DesignEdit edit, std::string_view reason) {
        refusals.push_back({edit, std::string(reason)});
        return kNaN;
    }

    const DesignPage& page_;
    const NumberSeparators& seps_;
};

// Reads only the window fields of the active window mode, so edits of the inactive mode are never
// refused.
void ReadRequest(const DesignPage& page, PageReader& in, DesignRequest& q) {
    q.uo = in.Required(DesignEdit::Uo);
    q.uoTolPercent = in.Required(DesignEdit::UoTol);
    // Combo index 1 selects U1; any other index selects U2.
    q.side = page.cbSideDesign == 1 ? WantedSide::U1 : WantedSide::U2;
    q.wanted = in.Required(DesignEdit::Wanted);
    q.windowMode = page.cbWindowModeDesign == 1 ? WindowMode::Limits : WindowMode::Percent;
    if (q.windowMode == WindowMode::Percent) {
        q.windowPercent = in.Required(DesignEdit::Window);
    } else {
        q.windowMin = in.Required(DesignEdit::WindowMin);
        q.windowMax = in.Required(DesignEdit::WindowMax);
    }
    // Out-of-range combo indices are clamped before they index the series enum or the tolerance
    // table.
    q.series = static_cast<Series>(std::clamp(page.cbSeriesDesign, 0, kSeriesCount - 1));
    constexpr int kLastTol = static_cast<int>(kToleranceClasses.size()) - 1;
    q.tolPercent = kToleranceClasses[std::clamp(page.cbTolDesign, 0, kLastTol)];
    q.partMin = in.Required(DesignEdit::PartMin);
    q.partMax = in.Required(DesignEdit::PartMax);
    // An optional end left empty reads as nothing, while a refused one reads as NaN.
    q.limit = {in.Read(DesignEdit::LimitMin, false), in.Read(DesignEdit::LimitMax, false)};
    q.limitMode = !q.limit.Given()              ? LimitMode::None
                  : page.cbLimitModeDesign == 1 ? LimitMode::Current
                                                : LimitMode::Total;
    q.rout = {in.Read(DesignEdit::RoutMin, false), in.Read(DesignEdit::RoutMax, false)};
    q.load = in.Read(DesignEdit::Load, false);
    // Rating index 0 means no rating, and index k means kPowerRatings[k - 1]. A negative index
    // counts as 0. An index past the table leaves q.rating as it was.
    const auto rating = static_cast<std::size_t>(std::max(page.cbRatingDesign, 0));
    if (rating > 0 && rating <= kPowerRatings.size()) {
        q.rating = kPowerRatings[rating - 1];
    }
    q.three = page.chkThreeDesign;
    q.count = page.spnCountDesign;
}

// Puts the separator only between parts; an empty vector gives an empty string.
std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& p : parts) {
        if (!text.empty()) {
            text += separator;
        }
        text += p;
    }
    return text;
}

// d.power holds R1's parts first, then R2's. For example, with a two-part R1 and a one-part R2, R1
// uses indices 0 and 1 and R2 uses index 2.
std::string PowerText(const DesignCandidate& d, bool upper, const NumberSeparators& seps) {
    const int first = upper ? 0 : d.r1.PartCount();
    const int count = upper ? d.r1.PartCount() : d.r2.PartCount();
    std::vector<std::string> parts;
    for (int i = first; i < first + count; ++i) {
        parts.push_back(QuantityText(d.power[i], DesignUnitKind::Power, 3, seps));
    }
    return Join(parts, "; ");
}

DesignRowTexts Row(const DesignRequest& q, const DesignCandidate& d, const NumberSeparators& seps) {
    DesignRowTexts row;
    row.fits = d.fits ? "да" : "нет";
    row.r1 = LegText(d.r1, q.series, seps);
    row.r2 = LegText(d.r2, q.series, seps);
    // The band below reuses this unit and number of decimals, so the nominal, minimum and maximum
    // outputs read in one unit.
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

// Limit edits are in current when limit mode 1 is chosen, otherwise in resistance. Resistance and
// percent edits both fall through to resistance.
DesignUnitKind EditUnitKind(const DesignPage& page, DesignEdit edit) {
    switch (kDesignEdits[static_cast<int>(edit)].kind) {
    case DesignEditKind::Voltage:
        return DesignUnitKind::Voltage;
    case DesignEditKind::Limit:
        return page.cbLimitModeDesign == 1 ? DesignUnitKind::Current : DesignUnitKind::Resistance;
    case DesignEditKind::Resistance:
    case DesignEditKind::Percent:
        break;
    }
    return DesignUnitKind::Resistance;
}

// index is not clamped here; it must be a valid index into kToleranceClasses.
std::string DesignTolText(int index, const NumberSeparators& seps) {
    constexpr NumberPattern kPlain = ParseNumberPattern("0.###");
    return FormatNumber(kToleranceClasses[static_cast<std::size_t>(index)], kPlain, seps) + " %";
}

// Index 0 is the no-rating entry, which keeps the same mapping ReadRequest uses.
std::string DesignRatingText(int index, const NumberSeparators& seps) {
    if (index == 0) {
        return std::string(kDesignNoRating);
    }
    constexpr NumberPattern kPlain = ParseNumberPattern("0.###");
    return FormatNumber(kPowerRatings[static_cast<std::size_t>(index - 1)], kPlain, seps) + " Вт";
}

// Counts groups, not fields, giving 0 to 4. Either end of the limit range counts once, either end
// of the output resistance range counts once, and the load and the rating count once each.
int DesignLimitsInUse(const DesignPage& page) {
    const auto given = [](const std::string& text) {
        return text.find_first_not_of(' ') != std::string::npos;
    };
    return int(given(page.edLimitMinDesign) || given(page.edLimitMaxDesign)) +
           int(given(page.edRoutMinDesign) || given(page.edRoutMaxDesign)) +
           int(given(page.edLoadDesign)) + int(page.cbRatingDesign > 0);
}

// Changing the mode also resets both limit unit combos, to milli for current or kilo for
// resistance, so the typed numbers are read in a unit that fits the new kind.
void ChooseLimitMode(DesignPage& page, int mode) {
    page.cbLimitModeDesign = mode;
    page.cbLimitMinUnitDesign = page.cbLimitMaxUnitDesign = mode == 1 ? kRangeMilli : kResRangeKilo;
}

// The window limits are 3.3 V ± 2 %, that is 3.234 and 3.366, written with unit index 1 and three
// decimals.
DesignPage DefaultDesignPage(const NumberSeparators& seps) {
    DesignPage page;
    page.edUoDesign = "12";
    page.edUoTolDesign = "0";
    // The wanted voltage is built with the caller's decimal separator so that ReadNumber accepts
    // it with the same separators.
    page.edWantedDesign = "3" + seps.decimal + "3";
    page.edWindowDesign = "2";
    const double half = kStartWindowPercent / 100;
    page.edWindowMinDesign =
        NumberInUnit(kStartWanted * (1 - half), DesignUnitKind::Voltage, 1, 3, seps);
    page.edWindowMaxDesign =
        NumberInUnit(kStartWanted * (1 + half), DesignUnitKind::Voltage, 1, 3, seps);
    page.edPartMinDesign = "10";
    page.edPartMaxDesign = "1";
    return page;
}

// First reads every edit, collecting its refusals, then validates the request as read.
DesignEntry ReadDesignPage(const DesignPage& page, const NumberSeparators& seps) {
    PageReader in(page, seps);
    DesignEntry entry;
    ReadRequest(page, in, entry.request);
    entry.refusals = std::move(in.refusals);
    // A field that did not read keeps that reason; NaN in its place keeps ValidateDesign from
    // judging the other fields against it.
    for (const DesignRefusal& r : ValidateDesign(entry.request, seps)) {
        // A validation refusal is added only for a field that has an edit and whose edit has no
        // read refusal yet.
        const std::optional<DesignEdit> edit = EditOf(r.field);
        const bool known = std::any_of(entry.refusals.begin(), entry.refusals.end(),
                                       [&](const auto& x) { return edit && x.edit == *edit; });
        if (edit && !known) {
            entry.refusals.push_back({*edit, r.reason});
        }
    }
    // A stable sort by edit keeps the read refusal ahead of anything added later for the same
    // edit.
    std::stable_sort(entry.refusals.begin(), entry.refusals.end(),
                     [](const auto& a, const auto& b) { return a.edit < b.edit; });
    return entry;
}

std::array<std::string, kDesignColumnCount> DesignHeader(WantedSide side) {
    const std::string u = side == WantedSide::U1 ? "U1" : "U2";
    return {"В окне", "R1", "R2", u, "Ошибка", u + " мин…макс", "Ток", "Rвых", "P R1", "P R2"};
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

std::string DesignStatusText(const DesignRequest& request, const DesignResult& result) {
    if (result.candidates.empty()) {
        return DesignEmptyReason(request, result);
    }
    const auto fitting = std::count_if(result.candidates.begin(), result.candidates.end(),
                                       [](const DesignCandidate& d) { return d.fits; });
    return "Найдено делителей: " + std::to_string(result.candidates.size()) +
           ", в окне: " + std::to_string(fitting);
}

// Produces tab-separated text: the header line, then one line per row. The cells follow
// kDesignColumns, whose order has to match the header's.
std::string DesignTableText(const DesignRequest& request, const DesignResult& result,
                            const NumberSeparators& seps) {
    const auto header = DesignHeader(request.side);
    std::string text = Join({header.begin(), header.end()}, "\t") + "\n";
    for (const DesignRowTexts& row : DesignRows(request, result, seps)) {
        std::vector<std::string> cells;
        for (const auto column : kDesignColumns) {
            cells.push_back(row.*column);
        }
        text += Join(cells, "\t") + "\n";
    }
    return text;
}

} // namespace karvel
