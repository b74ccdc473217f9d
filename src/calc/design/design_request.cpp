// SPDX-License-Identifier: MIT
#include "design_request.h"

#include "calc/quantities.h"
#include "design_fields.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace karvel {
namespace {

// The opening of a refusal for a field that names none of its own: "Значение должно быть больше
// нуля".
constexpr std::string_view kValueMustBe = "Значение должно быть";
constexpr std::string_view kMinAboveMax = "Минимум больше максимума";
constexpr std::string_view kMaxBelowMin = "Максимум меньше минимума";

bool Within(double x, const FieldLimits& l) {
    if (!std::isfinite(x)) {
        return false;
    }
    if (!l.oneOf.empty()) {
        return std::find(l.oneOf.begin(), l.oneOf.end(), x) != l.oneOf.end();
    }
    return (l.minIncluded ? x >= l.min : x > l.min) && (l.maxIncluded ? x <= l.max : x < l.max);
}

// One side of a check between two fields: the field and the reason it shows when marked.
struct Side {
    DesignField field;
    std::string_view reason;
};

class Refusals {
public:
    explicit Refusals(std::optional<DesignField> typed) : typed_(typed) {}

    // A check between two fields failed: the typed one is marked if it is one of them, else the
    // first.
    void AddBetween(Side first, Side second) {
        const Side& marked = typed_ == second.field ? second : first;
        Add(marked.field, marked.reason);
    }
    void Add(DesignField field, std::string_view reason) {
        if (!Refused(field)) { // the first reason of a field is the one shown
            list_.push_back({field, std::string(reason)});
        }
    }
    bool Refused(DesignField field) const {
        return std::any_of(list_.begin(), list_.end(),
                           [field](const DesignRefusal& r) { return r.field == field; });
    }
    std::vector<DesignRefusal> Sorted() && {
        std::stable_sort(list_.begin(), list_.end(),
                         [](const auto& a, const auto& b) { return a.field < b.field; });
        return std::move(list_);
    }

private:
    std::optional<DesignField> typed_;
    std::vector<DesignRefusal> list_;
};

// What the table says of each field in use on its own: its limits, and a minimum not above its
// maximum once both are usable.
void CheckFields(const DesignRequest& q, const NumberSeparators& seps, Refusals& out) {
    for (const DesignFieldRow& row : DesignFields()) {
        if (!FieldInUse(row, q)) {
            continue;
        }
        const std::optional<double> x = row.value.fetch(q);
        if (x && !Within(*x, row.limits)) {
            const std::string_view opening = row.refusal.empty() ? kValueMustBe : row.refusal;
            out.Add(row.field, std::string(opening) + " " + LimitsText(row, seps));
        }
    }
    for (const DesignFieldRow& row : DesignFields()) {
        if (!row.rangeMax || !FieldInUse(row, q) || out.Refused(row.field) ||
            out.Refused(*row.rangeMax)) {
            continue;
        }
        const std::optional<double> lo = row.value.fetch(q);
        const std::optional<double> hi = FieldRow(*row.rangeMax).value.fetch(q);
        if (lo && hi && *lo > *hi) {
            out.AddBetween({row.field, kMinAboveMax}, {*row.rangeMax, kMaxBelowMin});
        }
    }
}

// What holds between fields: the wanted voltage below the supply, within its window, and a
// value of the series between the part limits.
void CheckTogether(const DesignRequest& q, Refusals& out) {
    const bool wantedOk = !out.Refused(DesignField::Wanted);
    if (wantedOk && !out.Refused(DesignField::Uo) && q.wanted >= q.uo) {
        out.AddBetween(
            {DesignField::Wanted, "Напряжение должно быть меньше напряжения питания"},
            {DesignField::Uo, "Напряжение питания должно быть больше нужного напряжения"});
    }
    const bool windowOk = !out.Refused(DesignField::WindowMin) &&
                          !out.Refused(DesignField::WindowMax) && Positive(q.wanted);
    if (q.windowMode == WindowMode::Limits && windowOk) {
        if (q.windowMin > q.wanted) {
            out.AddBetween({DesignField::WindowMin, "Минимум окна выше нужного напряжения"},
                           {DesignField::Wanted, "Напряжение ниже минимума окна"});
        }
        if (q.windowMax < q.wanted) {
            out.AddBetween({DesignField::WindowMax, "Максимум окна ниже нужного напряжения"},
                           {DesignField::Wanted, "Напряжение выше максимума окна"});
        }
    }
    const bool partsOk = !out.Refused(DesignField::PartMin) && !out.Refused(DesignField::PartMax);
    if (partsOk && SeriesValuesIn(q.series, q.partMin, q.partMax).empty()) {
        const std::string reason = "В диапазоне нет ни одного значения ряда " +
                                   std::string(kSeriesNames[static_cast<int>(q.series)]);
        out.Add(DesignField::PartMin, reason);
        out.Add(DesignField::PartMax, reason);
    }
}

} // namespace

VoltageWindow WantedWindow(const DesignRequest& request) {
    if (request.windowMode == WindowMode::Limits) {
        return {request.windowMin, request.windowMax};
    }
    const double half = request.windowPercent / 100;
    return {request.wanted * (1 - half), request.wanted * (1 + half)};
}

std::vector<DesignRefusal> ValidateDesign(const DesignRequest& request,
                                          const NumberSeparators& seps,
                                          std::optional<DesignField> typed) {
    Refusals out(typed);
    CheckFields(request, seps, out);
    CheckTogether(request, out);
    return std::move(out).Sorted();
}

} // namespace karvel
