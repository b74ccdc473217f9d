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

bool Within(double x, const FieldLimits& l) {
    if (!std::isfinite(x)) {
        return false;
    }
    if (!l.oneOf.empty()) {
        return std::find(l.oneOf.begin(), l.oneOf.end(), x) != l.oneOf.end();
    }
    return (l.minIncluded ? x >= l.min : x > l.min) && (l.maxIncluded ? x <= l.max : x < l.max);
}

class Refusals {
public:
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
            out.Add(row.field, kMinAboveMax);
        }
    }
}

// What holds between fields: the wanted voltage below the supply, within its window, and a
// value of the series between the part limits.
void CheckTogether(const DesignRequest& q, Refusals& out) {
    const bool wantedOk = !out.Refused(DesignField::Wanted);
    if (wantedOk && !out.Refused(DesignField::Uo) && q.wanted >= q.uo) {
        out.Add(DesignField::Wanted, "Напряжение должно быть меньше напряжения питания");
    }
    const bool windowOk = !out.Refused(DesignField::WindowMin) &&
                          !out.Refused(DesignField::WindowMax) && Positive(q.wanted);
    if (q.windowMode == WindowMode::Limits && windowOk) {
        if (q.windowMin > q.wanted) {
            out.Add(DesignField::WindowMin, "Минимум окна выше нужного напряжения");
        }
        if (q.windowMax < q.wanted) {
            out.Add(DesignField::WindowMax, "Максимум окна ниже нужного напряжения");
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
                                          const NumberSeparators& seps) {
    Refusals out;
    CheckFields(request, seps, out);
    CheckTogether(request, out);
    return std::move(out).Sorted();
}

} // namespace karvel
