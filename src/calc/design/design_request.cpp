// SPDX-License-Identifier: MIT
#include "design_request.h"

#include "calc/quantities.h"
#include "design_fields.h"

#include <algorithm>
#include <cmath>
#include <functional>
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
        const std::optional<double> x = row.value.fetch ? row.value.fetch(q) : std::nullopt;
        if (x && !Within(*x, row.limits)) {
            // A field without limits refuses only what is not a number at all.
            const std::string_view opening = row.refusal.empty() ? kValueMustBe : row.refusal;
            const std::string limits = LimitsText(row, seps);
            out.Add(row.field, std::string(opening) + " " + (limits.empty() ? "числом" : limits));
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

// What makes a list of values on hand unusable, if anything: the tables need positive values
// in ascending order without repeats.
std::optional<std::string_view> ListProblem(const std::vector<double>& list) {
    if (list.empty()) {
        return "Список значений пуст";
    }
    if (!std::all_of(list.begin(), list.end(), [](double v) { return Positive(v); })) {
        return "Значения списка должны быть больше нуля";
    }
    if (std::adjacent_find(list.begin(), list.end(), std::greater_equal<>()) != list.end()) {
        return "Значения списка должны идти по возрастанию без повторов";
    }
    return std::nullopt;
}

// The wanted voltage against what drives the divider: below the supply, or in feedback mode
// above the reference.
void CheckWanted(const DesignRequest& q, Refusals& out) {
    if (out.Refused(DesignField::Wanted)) {
        return;
    }
    if (q.mode == DesignMode::Feedback) {
        if (!out.Refused(DesignField::Vref) && q.wanted <= q.vref) {
            out.AddBetween({DesignField::Wanted, "Выходное напряжение должно быть больше опорного"},
                           {DesignField::Vref, "Опорное напряжение должно быть меньше выходного"});
        }
    } else if (!out.Refused(DesignField::Uo) && q.wanted >= q.uo) {
        out.AddBetween(
            {DesignField::Wanted, "Напряжение должно быть меньше напряжения питания"},
            {DesignField::Uo, "Напряжение питания должно быть больше нужного напряжения"});
    }
}

void CheckWindowLimits(const DesignRequest& q, Refusals& out) {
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
}

// The values the parts come from: a value in the part range, and with three parts not so many
// that the pairs would not fit in memory. Returns whether the parts can be used.
bool CheckPartValues(const DesignRequest& q, Refusals& out) {
    if (q.values) {
        if (const std::optional<std::string_view> problem = ListProblem(*q.values)) {
            out.Add(DesignField::Values, *problem);
            return false;
        }
    }
    if (out.Refused(DesignField::PartMin) || out.Refused(DesignField::PartMax)) {
        return false;
    }
    const std::size_t inRange = PartValuesIn(q).size();
    if (inRange == 0) {
        const std::string reason = q.values
                                       ? std::string("В диапазоне нет ни одного значения из списка")
                                       : "В диапазоне нет ни одного значения ряда " +
                                             std::string(kSeriesNames[static_cast<int>(q.series)]);
        out.Add(DesignField::PartMin, reason);
        out.Add(DesignField::PartMax, reason);
        return false;
    }
    if (q.values && q.three && inRange > kMaxThreePartValues) {
        out.Add(DesignField::Values,
                "С тремя резисторами в диапазоне должно быть не больше 10000 значений списка");
    }
    return true;
}

// The given resistor: at most one, within the part range.
void CheckFixed(const DesignRequest& q, bool partsOk, Refusals& out) {
    if (q.r1Fixed && q.r2Fixed) {
        out.Add(DesignField::R1, "Задайте только один из резисторов");
        out.Add(DesignField::R2, "Задайте только один из резисторов");
        return;
    }
    const std::optional<double>& fixed = q.r1Fixed ? q.r1Fixed : q.r2Fixed;
    const DesignField field = q.r1Fixed ? DesignField::R1 : DesignField::R2;
    const bool rangeOk = !out.Refused(DesignField::PartMin) && !out.Refused(DesignField::PartMax);
    if (fixed && !out.Refused(field) && (partsOk || rangeOk) &&
        !(*fixed >= q.partMin && *fixed <= q.partMax)) {
        out.Add(field, "Значение вне диапазона резисторов");
    }
}

// The smallest resistance the leg across the reference can have: the given one, else the
// smallest value in the part range, or half of it as a parallel pair of it with itself when a
// leg may be two parts.
double SmallestAcrossReference(const DesignRequest& q) {
    const std::optional<double>& fixed = q.refAcross == ReferenceSide::R2 ? q.r2Fixed : q.r1Fixed;
    if (fixed) {
        return *fixed;
    }
    const double smallest = PartValuesIn(q).front();
    return q.three ? smallest / 2 : smallest;
}

// The pin current. J is the current drawn away from the resistor that does not hold the
// reference (I across R2, -I across R1); the output Vref + Rb (Vref / Ra + J) rises above the
// reference only while Vref / Ra > -J. Judged only when everything it reads was accepted.
void CheckPinCurrent(const DesignRequest& q, bool partsOk, Refusals& out) {
    using F = DesignField;
    for (const F field : {F::Vref, F::Pin, F::PinMin, F::PinMax, F::R1, F::R2}) {
        if (out.Refused(field)) {
            return;
        }
    }
    const CurrentRange pin = PinCurrent(q);
    const double middle = (pin.min + pin.max) / 2;
    const double drawn = q.refAcross == ReferenceSide::R2 ? middle : -middle;
    if (partsOk && q.vref / SmallestAcrossReference(q) + drawn <= 0) {
        const std::string_view reason =
            "При таком токе вывода выход не выше опорного ни с одним резистором диапазона";
        out.Add(F::PinMin, reason);
        out.Add(F::PinMax, reason);
    }
}

// What holds between fields.
void CheckTogether(const DesignRequest& q, Refusals& out) {
    CheckWanted(q, out);
    CheckWindowLimits(q, out);
    const bool partsOk = CheckPartValues(q, out);
    CheckFixed(q, partsOk, out);
    if (q.mode == DesignMode::Feedback) {
        CheckPinCurrent(q, partsOk, out);
    }
}

} // namespace

std::vector<double> PartValuesIn(const DesignRequest& request) {
    if (!request.values) {
        return SeriesValuesIn(request.series, request.partMin, request.partMax);
    }
    const std::vector<double>& list = *request.values;
    const auto first = std::lower_bound(list.begin(), list.end(), request.partMin);
    const auto last = std::upper_bound(first, list.end(), request.partMax);
    return {first, last};
}

CurrentRange PinCurrent(const DesignRequest& request) {
    if (request.pinMode == PinMode::Magnitude) {
        return {-request.pin, request.pin};
    }
    return {request.pinMin, request.pinMax};
}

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
