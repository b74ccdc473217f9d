// SPDX-License-Identifier: MIT
#include "design_request.h"

#include "number_pattern.h"
#include "quantities.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string_view>
#include <utility>

namespace karvel {
namespace {

// These shared reasons keep one wording for the same refusal across fields.
constexpr std::string_view kNotPositive = "Значение должно быть больше нуля";
constexpr std::string_view kMinAboveMax = "Минимум больше максимума";

// Compares by exact equality, so a value matches only if it equals a table entry bit for bit.
bool OneOf(double x, std::span<const double> values) {
    for (const double v : values) {
        if (x == v) {
            return true;
        }
    }
    return false;
}

// "0,1; 0,25; 0,5" in the caller's separators.
std::string ListValues(std::span<const double> values, const NumberSeparators& seps) {
    // The pattern shows at most three decimals and drops trailing zeros.
    constexpr NumberPattern kPlain = ParseNumberPattern("0.###");
    std::string text;
    for (const double v : values) {
        if (!text.empty()) {
            text += "; ";
        }
        text += FormatNumber(v, kPlain, seps);
    }
    return text;
}

// Collects at most one reason per field. Because the checks run in a fixed order, that order
// decides which reason a field shows.
class Refusals {
public:
    void Add(DesignField field, std::string_view reason) {
        for (const DesignRefusal& r : list_) {
            if (r.field == field) {
                return; // the first reason of a field is the one shown
            }
        }
        list_.push_back({field, std::string(reason)});
    }
    // A range whose given ends must be positive and in order; true when it is usable.
    bool Range(const ValueRange& range, DesignField minField, DesignField maxField) {
        bool ok = true;
        if (range.min && !Positive(*range.min)) {
            Add(minField, kNotPositive);
            ok = false;
        }
        if (range.max && !Positive(*range.max)) {
            Add(maxField, kNotPositive);
            ok = false;
        }
        if (ok && range.min && range.max && *range.min > *range.max) {
            Add(minField, kMinAboveMax);
            ok = false;
        }
        return ok;
    }
    // Rvalue-qualified, so the list is moved out and the object is not used again.
    std::vector<DesignRefusal> Sorted() && {
        std::stable_sort(list_.begin(), list_.end(),
                         [](const auto& a, const auto& b) { return a.field < b.field; });
        return std::move(list_);
    }

private:
    std::vector<DesignRefusal> list_;
};

// The voltage the divider is driven by, the supply or the reference, within kMinSupply..
// kMaxSupply, and its tolerance within 0..20 %. Returns whether the voltage can be used.
struct SourceFields {
    DesignField field, tolField;
    std::string_view rangeReason, tolReason;
};
// The tolerance test is written negated so that a NaN tolerance is refused as well. The voltage
// test uses std::isfinite for the same reason.
bool CheckSource(double volts, double tolPercent, const SourceFields& f, Refusals& out) {
    const bool ok = std::isfinite(volts) && volts >= kMinSupply && volts <= kMaxSupply;
    if (!ok) {
        out.Add(f.field, f.rangeReason);
    }
    if (!(tolPercent >= 0 && tolPercent <= 20)) {
        out.Add(f.tolField, f.tolReason);
    }
    return ok;
}

void CheckVoltages(const DesignRequest& q, Refusals& out) {
    const bool supplyOk = CheckSource(q.uo, q.uoTolPercent,
                                      {DesignField::Uo, DesignField::UoTol,
                                       "Напряжение питания должно быть от 1 мкВ до 1 МВ",
                                       "Допуск питания должен быть от 0 до 20 %"},
                                      out);
    // The wanted voltage is compared with the supply only when the supply itself is usable.
    if (!Positive(q.wanted)) {
        out.Add(DesignField::Wanted, "Напряжение должно быть больше нуля");
    } else if (supplyOk && q.wanted >= q.uo) {
        out.Add(DesignField::Wanted, "Напряжение должно быть меньше напряжения питания");
    }
}

void CheckWindow(const DesignRequest& q, Refusals& out) {
    if (q.windowMode == WindowMode::Percent) {
        // The negated test also refuses NaN. The bounds are strict: 0 and 100 are both refused.
        if (!(q.windowPercent > 0 && q.windowPercent < 100)) {
            out.Add(DesignField::Window, "Окно должно быть больше 0 и меньше 100 %");
        }
        return;
    }
    const ValueRange window{q.windowMin, q.windowMax};
    // Compares the window with the wanted voltage only when both are usable. For example, wanted
    // 3.3 with a window of 3.4..3.6 refuses only the minimum.
    if (!out.Range(window, DesignField::WindowMin, DesignField::WindowMax) || !Positive(q.wanted)) {
        return;
    }
    if (q.windowMin > q.wanted) {
        out.Add(DesignField::WindowMin, "Минимум окна выше нужного напряжения");
    }
    if (q.windowMax < q.wanted) {
        out.Add(DesignField::WindowMax, "Максимум окна ниже нужного напряжения");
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
    // greater_equal finds the first pair whose earlier value is not below the later one. So 1, 2,
    // 2 is refused as a repeat, and 1, 3, 2 as out of order.
    if (std::adjacent_find(list.begin(), list.end(), std::greater_equal<>()) != list.end()) {
        return "Значения списка должны идти по возрастанию без повторов";
    }
    return std::nullopt;
}

// Returns whether the list can be used, refusing it when not.
bool CheckValueList(const DesignRequest& q, Refusals& out) {
    // Callers reach this only when q.values holds a list.
    const std::optional<std::string_view> problem = ListProblem(*q.values);
    if (problem) {
        out.Add(DesignField::Values, *problem);
    }
    return !problem;
}

// With three parts, not so many values in the range that the pairs would not fit in memory.
void CheckListInRange(const DesignRequest& q, Refusals& out) {
    const std::size_t inRange = PartValuesIn(q).size();
    if (inRange == 0) {
        const std::string_view reason = "В диапазоне нет ни одного значения из списка";
        out.Add(DesignField::PartMin, reason);
        out.Add(DesignField::PartMax, reason);
    } else if (q.three && inRange > kMaxThreePartValues) {
        out.Add(DesignField::Values,
                "С тремя резисторами в диапазоне должно быть не больше 10000 значений списка");
    }
}

void CheckParts(const DesignRequest& q, const NumberSeparators& seps, Refusals& out) {
    if (!OneOf(q.tolPercent, kToleranceClasses)) {
        out.Add(DesignField::Tol, "Допуск резисторов — один из классов: " +
                                      ListValues(kToleranceClasses, seps) + " %");
    }
    // The list is checked before the range, so a list refusal appears even when the range is also
    // refused.
    const bool listOk = !q.values || CheckValueList(q, out);
    // The range-against-values checks are skipped when the range or the list is refused, so one
    // cause shows one message.
    if (!out.Range({q.partMin, q.partMax}, DesignField::PartMin, DesignField::PartMax) || !listOk) {
        return;
    }
    if (q.values) {
        CheckListInRange(q, out);
    } else if (SeriesValuesIn(q.series, q.partMin, q.partMax).empty()) {
        const std::string reason = "В диапазоне нет ни одного значения ряда " +
                                   std::string(kSeriesNames[static_cast<int>(q.series)]);
        out.Add(DesignField::PartMin, reason);
        out.Add(DesignField::PartMax, reason);
    }
}

void CheckLimits(const DesignRequest& q, const NumberSeparators& seps, Refusals& out) {
    // The limit range is checked only when a limit mode is in use. The output resistance range is
    // always checked, and the load only in divider mode.
    if (q.limitMode != LimitMode::None) {
        out.Range(q.limit, DesignField::LimitMin, DesignField::LimitMax);
    }
    out.Range(q.rout, DesignField::RoutMin, DesignField::RoutMax);
    if (q.mode == DesignMode::Divider && q.load && !Positive(*q.load)) {
        out.Add(DesignField::Load, kNotPositive);
    }
    if (q.rating && !OneOf(*q.rating, kPowerRatings)) {
        out.Add(DesignField::Rating,
                "Мощность — один из номиналов: " + ListValues(kPowerRatings, seps) + " Вт");
    }
    if (q.count < 1 || q.count > kMaxDesignCount) {
        out.Add(DesignField::Count, "Число строк должно быть от 1 до 1000");
    }
}

// The given resistor: at most one, positive, within the part range.
void CheckFixed(const DesignRequest& q, Refusals& out) {
    // With both resistors given, both fields are refused and nothing more is checked.
    if (q.r1Fixed && q.r2Fixed) {
        out.Add(DesignField::R1, "Задайте только один из резисторов");
        out.Add(DesignField::R2, "Задайте только один из резисторов");
        return;
    }
    const std::optional<double>& fixed = q.r1Fixed ? q.r1Fixed : q.r2Fixed;
    const DesignField field = q.r1Fixed ? DesignField::R1 : DesignField::R2;
    if (!fixed) {
        return;
    }
    if (!Positive(*fixed)) {
        out.Add(field, kNotPositive);
    } else if (Positive(q.partMin) && Positive(q.partMax) && q.partMin <= q.partMax &&
               !(*fixed >= q.partMin && *fixed <= q.partMax)) {
        out.Add(field, "Значение вне диапазона резисторов");
    }
}

// The smallest resistance the leg across the reference can have: the given one, else the
// smallest value in the part range, or half of it as a parallel pair of it with itself when a
// leg may be two parts. Nothing when the parts are refused for another reason.
std::optional<double> SmallestAcrossReference(const DesignRequest& q) {
    // For example, parts from 1000 upwards give 1000, or 500 when a leg may be two parts in
    // parallel.
    const std::optional<double>& fixed = q.refAcross == ReferenceSide::R2 ? q.r2Fixed : q.r1Fixed;
    if (fixed) {
        return Positive(*fixed) ? fixed : std::nullopt;
    }
    const bool rangeOk = Positive(q.partMin) && Positive(q.partMax);
    const bool listOk = !q.values || !ListProblem(*q.values);
    if (!rangeOk || !listOk) {
        return std::nullopt;
    }
    const std::vector<double> parts = PartValuesIn(q);
    if (parts.empty()) {
        return std::nullopt;
    }
    return q.three ? parts.front() / 2 : parts.front();
}

// The pin current. J is the current drawn away from the resistor that does not hold the
// reference (I across R2, -I across R1); the output Vref + Rb (Vref / Ra + J) rises above the
// reference only while Vref / Ra > -J.
void CheckPinCurrent(const DesignRequest& q, bool vrefOk, Refusals& out) {
    bool ok = true;
    // Both ends are checked before the order test, so a non-numeric end is refused without a
    // second min-above-max message.
    for (const auto& [value, field] :
         {std::pair{q.pinMin, DesignField::PinMin}, std::pair{q.pinMax, DesignField::PinMax}}) {
        if (!std::isfinite(value)) {
            out.Add(field, "Значение должно быть числом");
            ok = false;
        }
    }
    if (ok && q.pinMin > q.pinMax) {
        out.Add(DesignField::PinMin, kMinAboveMax);
        ok = false;
    }
    // Tests the midpoint of the pin current range against the smallest leg across the reference.
    // For example, Vref 1.25 V and Ra 1000 Ω give 1.25 mA; with the reference across R1 and a
    // midpoint of 2 mA, drawn is -2 mA, the sum is below zero, and both ends are refused.
    const double middle = (q.pinMin + q.pinMax) / 2;
    const double drawn = q.refAcross == ReferenceSide::R2 ? middle : -middle;
    const std::optional<double> ra = SmallestAcrossReference(q);
    if (ok && vrefOk && ra && q.vref / *ra + drawn <= 0) {
        const std::string_view reason =
            "При таком токе вывода выход не выше опорного ни с одним резистором диапазона";
        out.Add(DesignField::PinMin, reason);
        out.Add(DesignField::PinMax, reason);
    }
}

void CheckFeedback(const DesignRequest& q, Refusals& out) {
    const bool vrefOk = CheckSource(q.vref, q.vrefTolPercent,
                                    {DesignField::Vref, DesignField::VrefTol,
                                     "Опорное напряжение должно быть от 1 мкВ до 1 МВ",
                                     "Допуск опорного напряжения должен быть от 0 до 20 %"},
                                    out);
    if (!Positive(q.wanted)) {
        out.Add(DesignField::Wanted, "Напряжение должно быть больше нуля");
    } else if (vrefOk && q.wanted <= q.vref) {
        out.Add(DesignField::Wanted, "Выходное напряжение должно быть больше опорного");
    }
    CheckPinCurrent(q, vrefOk, out);
}

} // namespace

// With a list, lower_bound and upper_bound take the closed range partMin..partMax, relying on the
// list being ascending. For example, 1, 2, 3, 4 with 2..3 gives 2, 3.
std::vector<double> PartValuesIn(const DesignRequest& request) {
    if (!request.values) {
        return SeriesValuesIn(request.series, request.partMin, request.partMax);
    }
    const std::vector<double>& list = *request.values;
    const auto first = std::lower_bound(list.begin(), list.end(), request.partMin);
    const auto last = std::upper_bound(first, list.end(), request.partMax);
    return {first, last};
}

VoltageWindow WantedWindow(const DesignRequest& request) {
    if (request.windowMode == WindowMode::Limits) {
        return {request.windowMin, request.windowMax};
    }
    // A percent window is symmetric about the wanted voltage: 3.3 V with 2 % gives 3.234..3.366.
    const double half = request.windowPercent / 100;
    return {request.wanted * (1 - half), request.wanted * (1 + half)};
}

std::vector<DesignRefusal> ValidateDesign(const DesignRequest& request,
                                          const NumberSeparators& seps) {
    Refusals out;
    // The mode decides whether the voltages are judged against the reference or the supply. The
    // window, part, fixed-resistor and limit checks follow in a fixed order, and that order
    // decides which reason a field keeps.
    if (request.mode == DesignMode::Feedback) {
        CheckFeedback(request, out);
    } else {
        CheckVoltages(request, out);
    }
    CheckWindow(request, out);
    CheckParts(request, seps, out);
    CheckFixed(request, out);
    CheckLimits(request, seps, out);
    return std::move(out).Sorted();
}

} // namespace karvel
