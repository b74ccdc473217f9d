// SPDX-License-Identifier: MIT
#include "design_request.h"

#include "calc/number_pattern.h"
#include "calc/quantities.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

namespace karvel {
namespace {

constexpr std::string_view kNotPositive = "Значение должно быть больше нуля";
constexpr std::string_view kMinAboveMax = "Минимум больше максимума";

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
    std::vector<DesignRefusal> Sorted() && {
        std::stable_sort(list_.begin(), list_.end(),
                         [](const auto& a, const auto& b) { return a.field < b.field; });
        return std::move(list_);
    }

private:
    std::vector<DesignRefusal> list_;
};

void CheckVoltages(const DesignRequest& q, Refusals& out) {
    const bool supplyOk = std::isfinite(q.uo) && q.uo >= kMinSupply && q.uo <= kMaxSupply;
    if (!supplyOk) {
        out.Add(DesignField::Uo, "Напряжение питания должно быть от 1 мкВ до 1 МВ");
    }
    if (!(q.uoTolPercent >= 0 && q.uoTolPercent <= 20)) {
        out.Add(DesignField::UoTol, "Допуск питания должен быть от 0 до 20 %");
    }
    if (!Positive(q.wanted)) {
        out.Add(DesignField::Wanted, "Напряжение должно быть больше нуля");
    } else if (supplyOk && q.wanted >= q.uo) {
        out.Add(DesignField::Wanted, "Напряжение должно быть меньше напряжения питания");
    }
}

void CheckWindow(const DesignRequest& q, Refusals& out) {
    if (q.windowMode == WindowMode::Percent) {
        if (!(q.windowPercent > 0 && q.windowPercent < 100)) {
            out.Add(DesignField::Window, "Окно должно быть больше 0 и меньше 100 %");
        }
        return;
    }
    const ValueRange window{q.windowMin, q.windowMax};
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

void CheckParts(const DesignRequest& q, const NumberSeparators& seps, Refusals& out) {
    if (!OneOf(q.tolPercent, kToleranceClasses)) {
        out.Add(DesignField::Tol, "Допуск резисторов — один из классов: " +
                                      ListValues(kToleranceClasses, seps) + " %");
    }
    if (!out.Range({q.partMin, q.partMax}, DesignField::PartMin, DesignField::PartMax)) {
        return;
    }
    if (SeriesValuesIn(q.series, q.partMin, q.partMax).empty()) {
        const std::string reason = "В диапазоне нет ни одного значения ряда " +
                                   std::string(kSeriesNames[static_cast<int>(q.series)]);
        out.Add(DesignField::PartMin, reason);
        out.Add(DesignField::PartMax, reason);
    }
}

void CheckLimits(const DesignRequest& q, const NumberSeparators& seps, Refusals& out) {
    if (q.limitMode != LimitMode::None) {
        out.Range(q.limit, DesignField::LimitMin, DesignField::LimitMax);
    }
    out.Range(q.rout, DesignField::RoutMin, DesignField::RoutMax);
    if (q.load && !Positive(*q.load)) {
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
    CheckVoltages(request, out);
    CheckWindow(request, out);
    CheckParts(request, seps, out);
    CheckLimits(request, seps, out);
    return std::move(out).Sorted();
}

} // namespace karvel
