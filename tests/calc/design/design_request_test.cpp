// SPDX-License-Identifier: MIT
#include "calc/design/design_request.h"
#include "separators.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace karvel {
namespace {

using test::kComma;

// A quiet NaN fails every comparison, so these cases check that a bound check refuses it instead
// of letting it pass.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One validation case. change edits a default request, and expected lists the refusals in
// DesignField order, empty when the request is accepted.
struct RefusalCase {
    const char* name;
    std::function<void(DesignRequest&)> change;
    std::vector<DesignRefusal> expected;
};

// This reason is shared by many fields, so it is held once.
const std::string kPositive = "Значение должно быть больше нуля";

const std::string kNoDivider =
    "При таком токе вывода выход не выше опорного ни с одним резистором диапазона";

// A change to a regulator's request: Vref 0.8 V across R2, Vout 3.3 V, no pin current.
std::function<void(DesignRequest&)> Feedback(std::function<void(DesignRequest&)> change) {
    // The mode is set before the case's change runs, so a change can still override the mode or
    // any field the mode relies on.
    return [change](DesignRequest& q) {
        q.mode = DesignMode::Feedback;
        change(q);
    };
}

// `count` values one ohm apart from 10 ohm up, all within the default part range.
std::vector<double> Evenly(std::size_t count) {
    // The values are strictly ascending and unique (10, 11, 12, …), so only their count can make a
    // list refused. Even 100000 of them end at 100009 Ω, inside the default part range.
    std::vector<double> values(count);
    for (std::size_t i = 0; i < count; ++i) {
        values[i] = 10 + static_cast<double>(i);
    }
    return values;
}

std::vector<RefusalCase> Cases() {
    using F = DesignField;
    // Builds a change that switches the window to Limits with the given ends, so each window case
    // names only its two numbers.
    auto limits = [](double lo, double hi) {
        return [lo, hi](DesignRequest& q) {
            q.windowMode = WindowMode::Limits;
            q.windowMin = lo;
            q.windowMax = hi;
        };
    };
    return {
        {"Accepted", [](DesignRequest&) {}, {}},
        {"SupplyZero",
         [](auto& q) { q.uo = 0; },
         {{F::Uo, "Напряжение питания должно быть от 1 мкВ до 1 МВ"}}},
        {"SupplyTooHigh",
         [](auto& q) { q.uo = 2e6; },
         {{F::Uo, "Напряжение питания должно быть от 1 мкВ до 1 МВ"}}},
        {"SupplyTolerance",
         [](auto& q) { q.uoTolPercent = 20.5; },
         {{F::UoTol, "Допуск питания должен быть от 0 до 20 %"}}},
        {"SupplyToleranceNegative",
         [](auto& q) { q.uoTolPercent = -1; },
         {{F::UoTol, "Допуск питания должен быть от 0 до 20 %"}}},
        {"SupplyToleranceEnds", [](auto& q) { q.uoTolPercent = 20; }, {}},
        {"WantedAtSupply",
         [](auto& q) { q.wanted = 12; },
         {{F::Wanted, "Напряжение должно быть меньше напряжения питания"}}},
        {"WantedNegative",
         [](auto& q) { q.wanted = -3; },
         {{F::Wanted, "Напряжение должно быть больше нуля"}}},
        {"WantedNotANumber",
         [](auto& q) { q.wanted = kNaN; },
         {{F::Wanted, "Напряжение должно быть больше нуля"}}},
        {"WindowPercent",
         [](auto& q) { q.windowPercent = 0; },
         {{F::Window, "Окно должно быть больше 0 и меньше 100 %"}}},
        {"WindowAboveWanted",
         limits(3.4, 3.5),
         {{F::WindowMin, "Минимум окна выше нужного напряжения"}}},
        {"WindowBelowWanted",
         limits(3.0, 3.2),
         {{F::WindowMax, "Максимум окна ниже нужного напряжения"}}},
        {"WindowReversed", limits(3.4, 3.2), {{F::WindowMin, "Минимум больше максимума"}}},
        {"WindowNotPositive", limits(0, 3.5), {{F::WindowMin, kPositive}}},
        {"WindowAtWanted", limits(3.3, 3.3), {}},
        {"ToleranceNotAClass",
         [](auto& q) { q.tolPercent = 3; },
         {{F::Tol, "Допуск резисторов — один из классов: 0,1; 0,25; 0,5; 1; 2; 5; 10; 20 %"}}},
        {"PartsReversed",
         [](auto& q) {
             // The range is refused on its minimum alone, not on both ends.
             q.partMin = 1e4;
             q.partMax = 1e3;
         },
         {{F::PartMin, "Минимум больше максимума"}}},
        {"NoSeriesValueInRange",
         [](auto& q) {
             // E24 steps from 4.7k to 5.1k, so 4.8k..5k holds no value, and both ends carry the
             // refusal.
             q.partMin = 4.8e3;
             q.partMax = 5e3;
         },
         {{F::PartMin, "В диапазоне нет ни одного значения ряда E24"},
          {F::PartMax, "В диапазоне нет ни одного значения ряда E24"}}},
        {"BeyondTheSeries",
         [](auto& q) {
             q.series = Series::E3;
             q.partMin = 1e9;
             q.partMax = 1e12;
         },
         {{F::PartMin, "В диапазоне нет ни одного значения ряда E3"},
          {F::PartMax, "В диапазоне нет ни одного значения ряда E3"}}},
        {"LimitReversed",
         [](auto& q) {
             // A reversed limit is judged once a limit mode is chosen.
             q.limitMode = LimitMode::Current;
             q.limit = {2e-3, 1e-3};
         },
         {{F::LimitMin, "Минимум больше максимума"}}},
        {"LimitIgnoredWithoutMode",
         [](auto& q) {
             // With limitMode left at None, even a negative limit brings no refusal.
             q.limit = {-1.0, std::nullopt};
         },
         {}},
        {"OutputResistanceNegative",
         [](auto& q) {
             // An empty lower bound with a negative upper bound refuses only the upper field.
             q.rout = {std::nullopt, -5.0};
         },
         {{F::RoutMax, kPositive}}},
        {"LoadZero", [](auto& q) { q.load = 0.0; }, {{F::Load, kPositive}}},
        {"RatingNotAClass",
         [](auto& q) { q.rating = 0.3; },
         {{F::Rating, "Мощность — один из номиналов: 0,063; 0,1; 0,125; 0,25; 0,5; 1; 2 Вт"}}},
        {"CountZero",
         [](auto& q) { q.count = 0; },
         {{F::Count, "Число строк должно быть от 1 до 1000"}}},
        // A regulator's feedback: the supply, its tolerance and the load are not looked at.
        {"FeedbackIgnoresSupplyAndLoad",
         [](auto& q) {
             // In Feedback mode a negative supply, a tolerance above 20 % and a negative load
             // pass, because those fields are not validated.
             q.mode = DesignMode::Feedback;
             q.uo = -1;
             q.uoTolPercent = 50;
             q.load = -1.0;
         },
         {}},
        {"ReferenceZero",
         Feedback([](auto& q) { q.vref = 0; }),
         {{F::Vref, "Опорное напряжение должно быть от 1 мкВ до 1 МВ"}}},
        {"ReferenceTolerance",
         Feedback([](auto& q) { q.vrefTolPercent = 25; }),
         {{F::VrefTol, "Допуск опорного напряжения должен быть от 0 до 20 %"}}},
        {"OutputAtReference",
         Feedback([](auto& q) { q.wanted = 0.8; }),
         {{F::Wanted, "Выходное напряжение должно быть больше опорного"}}},
        {"OutputBelowReferenceAcrossR1",
         Feedback([](auto& q) {
             // With the reference across R1, a wanted voltage below Vref is refused just as with
             // R2.
             q.refAcross = ReferenceSide::R1;
             q.wanted = 0.5;
         }),
         {{F::Wanted, "Выходное напряжение должно быть больше опорного"}}},
        {"PinReversed",
         Feedback([](auto& q) {
             // A negative pin current is allowed (out of the pin), so only the reversed order is
             // refused.
             q.pinMin = 1e-6;
             q.pinMax = -1e-6;
         }),
         {{F::PinMin, "Минимум больше максимума"}}},
        {"PinNotANumber",
         Feedback([](auto& q) { q.pinMax = kNaN; }),
         {{F::PinMax, "Значение должно быть числом"}}},
        // 100 uA out of the feedback pin, and R2 given as 10 kOhm carries only 80 uA: R1 would
        // carry the difference upwards, and Vout would stay below Vref.
        {"PinExceedsTheGivenR2Current",
         Feedback([](auto& q) {
             // With pinMin and pinMax equal, both ends are refused with the same reason.
             q.pinMin = q.pinMax = -100e-6;
             q.r2Fixed = 1e4;
         }),
         {{F::PinMin, kNoDivider}, {F::PinMax, kNoDivider}}},
        // 100 mA into the adjust pin: 0.8 V over the smallest part, 10 Ohm, gives only 80 mA;
        // two of them in parallel give 160 mA.
        {"PinExceedsTheSmallestPartsCurrent",
         Feedback([](auto& q) {
             // 0.1 A into the pin exceeds the 80 mA any single part can carry at 0.8 V.
             q.refAcross = ReferenceSide::R1;
             q.pinMin = q.pinMax = 0.1;
         }),
         {{F::PinMin, kNoDivider}, {F::PinMax, kNoDivider}}},
        {"PinReachedByAParallelPair",
         Feedback([](auto& q) {
             // With three parts allowed, 10 Ω ∥ 10 Ω = 5 Ω carries 0.8 / 5 = 160 mA, which covers
             // 100 mA, so the request is accepted.
             q.refAcross = ReferenceSide::R1;
             q.pinMin = q.pinMax = 0.1;
             q.three = true;
         }),
         {}},
        // One resistor given: any positive value within the part range, never both.
        {"GivenAnyValue", [](auto& q) { q.r1Fixed = 1234.5; }, {}},
        {"GivenBoth",
         [](auto& q) {
             // Both resistors given refuses both fields with the same reason.
             q.r1Fixed = 1e3;
             q.r2Fixed = 1e3;
         },
         {{F::R1, "Задайте только один из резисторов"},
          {F::R2, "Задайте только один из резисторов"}}},
        {"GivenNotPositive", [](auto& q) { q.r1Fixed = 0.0; }, {{F::R1, kPositive}}},
        {"GivenOutsideTheRange",
         [](auto& q) { q.r2Fixed = 5.0; },
         {{F::R2, "Значение вне диапазона резисторов"}}},
        // Values on hand in place of the series.
        {"ListEmpty",
         [](auto& q) { q.values = std::vector<double>{}; },
         {{F::Values, "Список значений пуст"}}},
        {"ListNotPositive",
         [](auto& q) {
             // One non-positive entry refuses the whole list.
             q.values = std::vector<double>{-1, 10};
         },
         {{F::Values, "Значения списка должны быть больше нуля"}}},
        {"ListRepeats",
         [](auto& q) {
             // A repeat is refused like a descending step: values must rise strictly.
             q.values = std::vector<double>{10, 10};
         },
         {{F::Values, "Значения списка должны идти по возрастанию без повторов"}}},
        {"ListNothingInTheRange",
         [](auto& q) {
             // 1 Ω lies below and 2e6 Ω above the default 10 Ω..1 MΩ range, so the list holds
             // nothing usable.
             q.values = std::vector<double>{1, 2e6};
         },
         {{F::PartMin, "В диапазоне нет ни одного значения из списка"},
          {F::PartMax, "В диапазоне нет ни одного значения из списка"}}},
        {"ListTooLongForThreeParts",
         [](auto& q) {
             // One value over kMaxThreePartValues is refused with three parts, while exactly that
             // many is accepted next. Two-part requests have no such cap.
             q.values = Evenly(kMaxThreePartValues + 1);
             q.three = true;
         },
         {{F::Values, "С тремя резисторами в диапазоне должно быть не больше 10000 значений "
                      "списка"}}},
        {"ListAsLongAsThreePartsTake",
         [](auto& q) {
             q.values = Evenly(kMaxThreePartValues);
             q.three = true;
         },
         {}},
        {"ListLongWithTwoParts", [](auto& q) { q.values = Evenly(100000); }, {}},
        // The error budget's fields.
        {"TcrNegative",
         [](auto& q) { q.tcrPpm = -1; },
         {{F::Tcr, "ТКС должен быть от 0 до 10000 ppm/К"}}},
        {"TemperatureBelowAbsoluteZero",
         [](auto& q) { q.tempMin = -274; },
         {{F::TempMin, "Температура должна быть от -273 до 500 °C"}}},
        {"TemperatureRangeReversed",
         [](auto& q) {
             // A reversed temperature range is refused on its minimum, while equal ends, even at
             // the 500 °C bound, are accepted.
             q.tempMin = 85;
             q.tempMax = -40;
         },
         {{F::TempMin, "Минимум больше максимума"}}},
        {"TemperatureRangeOnePoint", [](auto& q) { q.tempMin = q.tempMax = 500; }, {}},
        {"ThermalResistanceTooHigh",
         [](auto& q) { q.rth = 10001; },
         {{F::Rth, "Тепловое сопротивление должно быть от 0 до 10000 К/Вт"}}},
        {"DriftTooHigh",
         [](auto& q) { q.driftPercent = 20.5; },
         {{F::Drift, "Уход должен быть от 0 до 20 %"}}},
        {"YieldOfAll",
         [](auto& q) {
             // The yield share is checked only under Criterion::Yield, and it must lie strictly
             // between 0 and 100 %.
             q.criterion = Criterion::Yield;
             q.yieldPercent = 100;
         },
         {{F::Yield, "Доля годных должна быть больше 0 и меньше 100 %"}}},
        // The share is not judged while the worst case decides.
        {"YieldUnused", [](auto& q) { q.yieldPercent = 100; }, {}},
        {"SamplesTooFew",
         [](auto& q) { q.samples = 999; },
         {{F::Samples, "Число плат должно быть от 1000 до 10000000"}}},
        {"SeedBeyondDoubles",
         [](auto& q) { q.seed = kMaxSeed + 1; },
         {{F::Seed, "Начальное число должно быть от 0 до 9007199254740991"}}},
        {"SeedLargest", [](auto& q) { q.seed = kMaxSeed; }, {}},
        // Every field is judged on its own, in the order of DesignField.
        {"SeveralAtOnce",
         [](auto& q) {
             // Three bad fields are set in an order unlike DesignField's, and the refusals still
             // come back as Uo, Load, Count.
             q.count = 5000;
             q.uo = -1;
             q.load = -1.0;
         },
         {{F::Uo, "Напряжение питания должно быть от 1 мкВ до 1 МВ"},
          {F::Load, kPositive},
          {F::Count, "Число строк должно быть от 1 до 1000"}}},
    };
}

// The case name is printed instead of the std::function so that gtest listings stay readable.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace

// Declared in karvel so that gtest finds it by argument-dependent lookup. The field is printed as
// its enum number.
void PrintTo(const DesignRefusal& r, std::ostream* os) {
    *os << static_cast<int>(r.field) << ": " << r.reason;
}

namespace {

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, NamesTheFieldAndTheReason) {
    // Each case edits this accepted default, so any refusal comes from the change alone.
    DesignRequest q; // 12 V to 3.3 V, +/-1 %, E24 at 1 %, 10 Ohm..1 MOhm: accepted
    GetParam().change(q);
    EXPECT_EQ(ValidateDesign(q, kComma), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Requests, RefusalTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A check between two fields marks the one the user changed last, when it is one of the two, in
// words for that field; a field not in the check, or none, leaves the mark where it was.
TEST(DesignRequest, TypedFieldTakesTheMarkOfACheckBetweenTwo) {
    using F = DesignField;
    // typed is the field last changed, or none. expected is where the mark of a failed two-field
    // check must land.
    struct Case {
        double wanted, min, max, uo;
        std::optional<F> typed;
        std::vector<DesignRefusal> expected;
    };
    const Case cases[] = {
        {4, 3.234, 3.366, 12, F::Wanted, {{F::Wanted, "Напряжение выше максимума окна"}}},
        {4,
         3.234,
         3.366,
         12,
         F::WindowMax,
         {{F::WindowMax, "Максимум окна ниже нужного напряжения"}}},
        {4,
         3.234,
         3.366,
         12,
         std::nullopt,
         {{F::WindowMax, "Максимум окна ниже нужного напряжения"}}},
        {4, 3.234, 3.366, 12, F::Uo, {{F::WindowMax, "Максимум окна ниже нужного напряжения"}}},
        {3, 3.234, 3.366, 12, F::Wanted, {{F::Wanted, "Напряжение ниже минимума окна"}}},
        {3,
         3.234,
         3.366,
         12,
         F::WindowMin,
         {{F::WindowMin, "Минимум окна выше нужного напряжения"}}},
        {3.3, 3.4, 3.2, 12, F::WindowMax, {{F::WindowMax, "Максимум меньше минимума"}}},
        {3.3, 3.4, 3.2, 12, F::WindowMin, {{F::WindowMin, "Минимум больше максимума"}}},
        {3.3,
         3.234,
         3.366,
         3,
         F::Uo,
         {{F::Uo, "Напряжение питания должно быть больше нужного напряжения"}}},
        {3.3,
         3.234,
         3.366,
         3,
         F::Wanted,
         {{F::Wanted, "Напряжение должно быть меньше напряжения питания"}}},
        // Both checks of the wanted voltage fail: the supply takes its own mark, the window's
        // stays on the window.
        {4,
         3.234,
         3.366,
         3,
         F::Uo,
         {{F::Uo, "Напряжение питания должно быть больше нужного напряжения"},
          {F::WindowMax, "Максимум окна ниже нужного напряжения"}}},
    };
    // Each case uses window limits and its own supply, so only the window and supply checks can
    // fail.
    for (const Case& c : cases) {
        DesignRequest q;
        q.uo = c.uo;
        q.wanted = c.wanted;
        q.windowMode = WindowMode::Limits;
        q.windowMin = c.min;
        q.windowMax = c.max;
        // The optional third argument names the typed field. It moves the mark only when that
        // field is one of the two in the failing check.
        EXPECT_EQ(ValidateDesign(q, kComma, c.typed), c.expected)
            << c.wanted << " in " << c.min << ".." << c.max << ", typed "
            << (c.typed ? static_cast<int>(*c.typed) : -1);
    }
}

// The separators here are a decimal point and a comma for thousands, so the rating list in the
// reason is written with points.
TEST(DesignRequest, ReasonsUseTheCallersSeparator) {
    DesignRequest q;
    q.rating = 3;
    EXPECT_EQ(ValidateDesign(q, {".", ","}).front().reason,
              "Мощность — один из номиналов: 0.063; 0.1; 0.125; 0.25; 0.5; 1; 2 Вт");
}

// E3 within 10..100 is 10, 22, 47, 100, both ends included. Once a list is set it replaces the
// series and is filtered by the same inclusive range.
TEST(DesignRequest, PartValuesFromTheSeriesOrTheList) {
    DesignRequest q;
    q.series = Series::E3;
    q.partMin = 10;
    q.partMax = 100;
    EXPECT_EQ(PartValuesIn(q), (std::vector<double>{10, 22, 47, 100}));
    q.values = std::vector<double>{5, 10, 15, 100, 150};
    EXPECT_EQ(PartValuesIn(q), (std::vector<double>{10, 15, 100})); // both ends included
}

TEST(DesignRequest, WindowFromPercentOrLimits) {
    DesignRequest q;
    q.wanted = 5;
    q.windowPercent = 2;
    // 5 ± 2 % is 4.9..5.1, and the products may round, hence DOUBLE_EQ. In Limits mode the window
    // is the given limits unchanged, so plain equality holds.
    EXPECT_DOUBLE_EQ(WantedWindow(q).min, 4.9);
    EXPECT_DOUBLE_EQ(WantedWindow(q).max, 5.1);
    q.windowMode = WindowMode::Limits;
    q.windowMin = 4;
    q.windowMax = 6;
    EXPECT_EQ(WantedWindow(q).min, 4);
    EXPECT_EQ(WantedWindow(q).max, 6);
}

} // namespace
} // namespace karvel
