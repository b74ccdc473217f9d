// SPDX-License-Identifier: MIT
// The table of the designer's fields: one row per field, in the order of DesignField.
#include "design_fields.h"

#include <type_traits>

namespace karvel {
namespace {

// A member's value as a double and back, whatever its type (see RequestValue).
template <typename T> std::optional<double> AsNumber(const T& v) {
    // An enum is converted through int, so a choice reads as its enumerator's integer value. A
    // std::optional member never reaches this overload, because the more specialised overload
    // below takes it.
    if constexpr (std::is_enum_v<T>) {
        return static_cast<double>(static_cast<int>(v));
    } else {
        // A bool reads as 0 or 1. Integers and floating types are converted directly, so a count
        // of 5 reads as 5.0.
        return static_cast<double>(v);
    }
}
// An optional that is not given reads as nullopt, not as a number. RequestChoice turns that into
// -1, and a field marked `optional` is then left empty.
template <typename T> std::optional<double> AsNumber(const std::optional<T>& v) {
    // Dereferencing here hands the plain value to the non-optional overload, so an optional enum
    // still goes through int.
    return v ? AsNumber(*v) : std::nullopt;
}
// This is the inverse of AsNumber. An enum is rebuilt from x truncated to int, so 1.9 gives the
// enumerator with value 1. A bool is true for any nonzero x, so 0.5 is true. Every other type
// takes a plain static_cast.
template <typename T> void FromNumber(T& v, double x) {
    if constexpr (std::is_enum_v<T>) {
        v = static_cast<T>(static_cast<int>(x));
    } else if constexpr (std::is_same_v<T, bool>) {
        v = x != 0;
    } else {
        v = static_cast<T>(x);
    }
}
// Storing through this overload always leaves the optional engaged. A value-initialized T is
// filled and then assigned, so `store` cannot clear an optional field. An empty field has to be
// left unstored instead.
template <typename T> void FromNumber(std::optional<T>& v, double x) {
    T value{};
    FromNumber(value, x);
    v = value;
}

// Member is a template argument, so every field gets its own pair of functions. The lambdas
// capture nothing, so they convert to the plain function pointers `fetch` and `store` of
// RequestValue. That keeps the call constexpr and lets it sit in the constexpr table.
template <auto Member> constexpr RequestValue InRequest() {
    return {[](const DesignRequest& q) { return AsNumber(q.*Member); },
            [](DesignRequest& q, double x) { FromNumber(q.*Member, x); }};
}
// One end of a range of the request: InRange<&DesignRequest::limit, &ValueRange::min>.
template <auto Range, auto End> constexpr RequestValue InRange() {
    // Two member pointers are applied in turn: first the range inside the request, then the chosen
    // end of that range. The same ValueRange member can therefore back two rows, such as LimitMin
    // and LimitMax.
    return {[](const DesignRequest& q) { return AsNumber((q.*Range).*End); },
            [](DesignRequest& q, double x) { FromNumber((q.*Range).*End, x); }};
}
// `get` widens the page member to int. `set` writes back through FromNumber, so a check box's bool
// becomes true for any nonzero int and a list's enum is rebuilt from its integer. Only rows that
// give `.page` have these pointers; for the others PageValue's pointers stay null.
template <auto Member> constexpr PageValue OnPage() {
    return {[](const DesignPage& p) { return static_cast<int>(p.*Member); },
            [](DesignPage& p, int v) { FromNumber(p.*Member, v); }};
}

// The enumerator is stored as its integer so that ChoiceIs can be compared directly with
// PageChoice and RequestChoice, which both return plain numbers.
template <typename Enum> constexpr ChoiceIs Is(DesignField choice, Enum value) {
    return {choice, static_cast<int>(value)};
}

// An infinite end counts as no end: LimitsText tests std::isfinite before it writes an end.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The lower end is 0 and excluded, and there is no upper end. So 0 is refused and any positive
// number is accepted; LimitsText writes this as "больше нуля".
constexpr FieldLimits kPositive{0, kInfinity, false};

using F = DesignField;
using K = FieldKind;
using C = FieldControl;
using P = DesignPage;
using Q = DesignRequest;

// Designated initializers must follow the order in which DesignFieldRow declares its members, and
// members left out keep their defaults. The unused slots of `options` therefore have an empty name
// and no `sets`. The limit fields are in use only while LimitMode is Total or Current, because
// their options set those values. They are stored as a Resistance, yet --current-min and
// --current-max take a Current, which is what makes UnitFollowsChoice true for them. Window,
// WindowMin and WindowMax depend on WindowMode through `when` instead.
constexpr std::array<DesignFieldRow, kDesignFieldCount> kRows{{
    {.field = F::Uo,
     .kind = K::Voltage,
     .control = C::Edit,
     .name = "edUoDesign",
     .caption = "lblUoDesign",
     .spoken = "Напряжение питания Uo",
     .text = &P::edUoDesign,
     .unit = &P::lblUoUnitDesign,
     .unitLabel = "lblUoUnitDesign",
     .value = InRequest<&Q::uo>(),
     .limits = {kMinSupply, kMaxSupply},
     .refusal = "Напряжение питания должно быть",
     .options = {{{"--uo", K::Voltage}}},
     .help = "напряжение питания",
     .manual = "Supply voltage"},
    {.field = F::UoTol,
     .kind = K::Percent,
     .control = C::Edit,
     .name = "edUoTolDesign",
     .caption = "lblUoTolDesign",
     .spoken = "Допуск напряжения питания, %",
     .text = &P::edUoTolDesign,
     .value = InRequest<&Q::uoTolPercent>(),
     .fallback = 0,
     .limits = {0, kMaxSupplyTolPercent},
     .refusal = "Допуск питания должен быть",
     .options = {{{"--uo-tol", K::Percent}}},
     .help = "допуск питания",
     .manual = "Supply tolerance"},
    {.field = F::Side,
     .kind = K::Choice,
     .control = C::List,
     .name = "cbSideDesign",
     .spoken = "Нужное напряжение: на R2 или на R1",
     .hint = "Напряжение, которое нужно получить: на нижнем резисторе R2 или на верхнем R1",
     .page = OnPage<&P::cbSideDesign>(),
     .items = kWantedSideItems,
     .value = InRequest<&Q::side>()},
    {.field = F::Wanted,
     .kind = K::Voltage,
     .control = C::Edit,
     .name = "edWantedDesign",
     .spoken = "Нужное напряжение",
     .text = &P::edWantedDesign,
     .unit = &P::lblWantedUnitDesign,
     .unitLabel = "lblWantedUnitDesign",
     .value = InRequest<&Q::wanted>(),
     .limits = kPositive,
     .refusal = "Напряжение должно быть",
     .options = {{{"--u2", K::Voltage, Is(F::Side, WantedSide::U2), "на R2 (нижнем)", "across R2"},
                  {"--u1", K::Voltage, Is(F::Side, WantedSide::U1), "на R1", "across R1"}}},
     .help = "нужное напряжение",
     .manual = "The wanted voltage"},
    {.field = F::WindowMode,
     .kind = K::Choice,
     .control = C::List,
     .name = "cbWindowModeDesign",
     .caption = "lblWindowDesign",
     .spoken = "Окно: в процентах или от и до",
     .page = OnPage<&P::cbWindowModeDesign>(),
     .items = kWindowModeItems,
     .value = InRequest<&Q::windowMode>()},
    {.field = F::Window,
     .kind = K::Percent,
     .control = C::Edit,
     .name = "edWindowDesign",
     .caption = "lblWindowDesign",
     .spoken = "Допустимое отклонение, ± %",
     .text = &P::edWindowDesign,
     .value = InRequest<&Q::windowPercent>(),
     .when = Is(F::WindowMode, WindowMode::Percent),
     .fallback = kDefaultWindowPercent,
     .limits = {0, kMaxWindowPercent, false, false},
     .refusal = "Окно должно быть",
     .options = {{{"--window", K::Percent}}},
     .help = "допустимое отклонение ±",
     .manual = "Allowed deviation of the output, plus or minus"},
    {.field = F::WindowMin,
     .kind = K::Voltage,
     .control = C::Edit,
     .name = "edWindowMinDesign",
     .spoken = "Наименьшее допустимое напряжение",
     .text = &P::edWindowMinDesign,
     .unit = &P::lblWindowMinUnitDesign,
     .unitLabel = "lblWindowMinUnitDesign",
     .value = InRequest<&Q::windowMin>(),
     .when = Is(F::WindowMode, WindowMode::Limits),
     .limits = kPositive,
     .rangeMax = F::WindowMax,
     .options = {{{"--min", K::Voltage}}},
     .help = "наименьшее допустимое напряжение, вместо --window",
     .manual = "The lowest allowed output, instead of --window"},
    {.field = F::WindowMax,
     .kind = K::Voltage,
     .control = C::Edit,
     .name = "edWindowMaxDesign",
     .spoken = "Наибольшее допустимое напряжение",
     .text = &P::edWindowMaxDesign,
     .unit = &P::lblWindowMaxUnitDesign,
     .unitLabel = "lblWindowMaxUnitDesign",
     .value = InRequest<&Q::windowMax>(),
     .when = Is(F::WindowMode, WindowMode::Limits),
     .limits = kPositive,
     .options = {{{"--max", K::Voltage}}},
     .help = "наибольшее допустимое напряжение",
     .manual = "The highest allowed output"},
    {.field = F::Series,
     .kind = K::Choice,
     .control = C::List,
     .name = "cbSeriesDesign",
     .caption = "lblSeriesDesign",
     .spoken = "Ряд номиналов",
     .page = OnPage<&P::cbSeriesDesign>(),
     .items = kSeriesItems,
     .value = InRequest<&Q::series>(),
     .fallback = static_cast<int>(kDefaultSeries),
     .options = {{{"--series", K::Choice}}},
     .help = "ряд номиналов",
     .manual = "The series of standard values"},
    {.field = F::Tol,
     .kind = K::Percent,
     .control = C::List,
     .name = "cbTolDesign",
     .caption = "lblTolDesign",
     .spoken = "Допуск резисторов",
     .page = OnPage<&P::cbTolDesign>(),
     .value = InRequest<&Q::tolPercent>(),
     .fallback = kDefaultTolPercent,
     .limits = {.oneOf = kToleranceClasses},
     .refusal = "Допуск резисторов — один из классов:",
     .options = {{{"--tol", K::Percent}}},
     .help = "допуск резисторов",
     .manual = "Tolerance class of the resistors"},
    {.field = F::PartMin,
     .kind = K::Resistance,
     .control = C::Edit,
     .name = "edPartMinDesign",
     .caption = "lblPartDesign",
     .spoken = "Наименьший номинал резистора",
     .text = &P::edPartMinDesign,
     .unit = &P::lblPartMinUnitDesign,
     .unitLabel = "lblPartMinUnitDesign",
     .value = InRequest<&Q::partMin>(),
     .fallback = kDefaultPartMin,
     .limits = kPositive,
     .rangeMax = F::PartMax,
     .options = {{{"--rmin", K::Resistance}}},
     .help = "наименьший номинал резистора",
     .manual = "The lowest value of a part"},
    {.field = F::PartMax,
     .kind = K::Resistance,
     .control = C::Edit,
     .name = "edPartMaxDesign",
     .spoken = "Наибольший номинал резистора",
     .text = &P::edPartMaxDesign,
     .unit = &P::lblPartMaxUnitDesign,
     .unitLabel = "lblPartMaxUnitDesign",
     .value = InRequest<&Q::partMax>(),
     .fallback = kDefaultPartMax,
     .limits = kPositive,
     .options = {{{"--rmax", K::Resistance}}},
     .help = "наибольший номинал резистора",
     .manual = "The highest value of a part"},
    {.field = F::Three,
     .kind = K::Flag,
     .control = C::Check,
     .name = "chkThreeDesign",
     .spoken = "Три резистора",
     .hint = "Одно из плеч может состоять из двух резисторов",
     .page = OnPage<&P::chkThreeDesign>(),
     .value = InRequest<&Q::three>(),
     .options = {{{"--three", K::Flag}}},
     .help = "одно плечо может состоять из двух резисторов",
     .manual = "Let one leg be two parts in series or in parallel"},
    {.field = F::LimitMode,
     .kind = K::Choice,
     .control = C::List,
     .name = "cbLimitModeDesign",
     .spoken = "Ограничение: R1 + R2 или ток от источника",
     .hint = "Поля справа ограничивают сумму R1 + R2 или ток от источника",
     .page = OnPage<&P::cbLimitModeDesign>(),
     .items = kLimitModeItems,
     .value = InRequest<&Q::limitMode>()},
    {.field = F::LimitMin,
     .kind = K::Resistance,
     .control = C::Edit,
     .name = "edLimitMinDesign",
     .spoken = "Нижняя граница ограничения",
     .text = &P::edLimitMinDesign,
     .unit = &P::lblLimitMinUnitDesign,
     .unitLabel = "lblLimitMinUnitDesign",
     .value = InRange<&Q::limit, &ValueRange::min>(),
     .optional = true,
     .limits = kPositive,
     .rangeMax = F::LimitMax,
     .options = {{{"--total-min", K::Resistance, Is(F::LimitMode, LimitMode::Total), "R1 + R2",
                   "R1 + R2"},
                  {"--current-min", K::Current, Is(F::LimitMode, LimitMode::Current),
                   "тока от источника", "of the current drawn from the supply"}}},
     .help = "нижняя граница",
     .manual = "The lower end of"},
    {.field = F::LimitMax,
     .kind = K::Resistance,
     .control = C::Edit,
     .name = "edLimitMaxDesign",
     .spoken = "Верхняя граница ограничения",
     .text = &P::edLimitMaxDesign,
     .unit = &P::lblLimitMaxUnitDesign,
     .unitLabel = "lblLimitMaxUnitDesign",
     .value = InRange<&Q::limit, &ValueRange::max>(),
     .optional = true,
     .limits = kPositive,
     .options = {{{"--total-max", K::Resistance, Is(F::LimitMode, LimitMode::Total), "R1 + R2",
                   "R1 + R2"},
                  {"--current-max", K::Current, Is(F::LimitMode, LimitMode::Current),
                   "тока от источника", "of the current drawn from the supply"}}},
     .help = "верхняя граница",
     .manual = "The upper end of"},
    {.field = F::RoutMin,
     .kind = K::Resistance,
     .control = C::Edit,
     .name = "edRoutMinDesign",
     .caption = "lblRoutDesign",
     .spoken = "Наименьшее выходное сопротивление",
     .text = &P::edRoutMinDesign,
     .unit = &P::lblRoutMinUnitDesign,
     .unitLabel = "lblRoutMinUnitDesign",
     .value = InRange<&Q::rout, &ValueRange::min>(),
     .optional = true,
     .limits = kPositive,
     .rangeMax = F::RoutMax,
     .options = {{{"--rout-min", K::Resistance}}},
     .help = "наименьшее выходное сопротивление R1 ∥ R2 ∥ нагрузка",
     .manual = "The lowest output resistance"},
    {.field = F::RoutMax,
     .kind = K::Resistance,
     .control = C::Edit,
     .name = "edRoutMaxDesign",
     .spoken = "Наибольшее выходное сопротивление",
     .text = &P::edRoutMaxDesign,
     .unit = &P::lblRoutMaxUnitDesign,
     .unitLabel = "lblRoutMaxUnitDesign",
     .value = InRange<&Q::rout, &ValueRange::max>(),
     .optional = true,
     .limits = kPositive,
     .options = {{{"--rout-max", K::Resistance}}},
     .help = "наибольшее выходное сопротивление R1 ∥ R2 ∥ нагрузка",
     .manual = "The highest output resistance"},
    {.field = F::Load,
     .kind = K::Resistance,
     .control = C::Edit,
     .name = "edLoadDesign",
     .caption = "lblLoadDesign",
     .spoken = "Сопротивление нагрузки на R2",
     .text = &P::edLoadDesign,
     .unit = &P::lblLoadUnitDesign,
     .unitLabel = "lblLoadUnitDesign",
     .value = InRequest<&Q::load>(),
     .optional = true,
     .limits = kPositive,
     .options = {{{"--load", K::Resistance}}},
     .help = "нагрузка параллельно R2",
     .manual = "A load across R2"},
    {.field = F::Rating,
     .kind = K::Power,
     .control = C::List,
     .name = "cbRatingDesign",
     .caption = "lblRatingDesign",
     .spoken = "Номинальная мощность резисторов",
     .page = OnPage<&P::cbRatingDesign>(),
     .value = InRequest<&Q::rating>(),
     .optional = true,
     .limits = {.oneOf = kPowerRatings},
     .refusal = "Мощность — один из номиналов:",
     .options = {{{"--rating", K::Power}}},
     .help = "мощность резисторов",
     .manual = "Power rating of the parts"},
    {.field = F::Count,
     .kind = K::Count,
     .control = C::Counter,
     .name = "spnCountDesign",
     .caption = "lblCountDesign",
     .spoken = "Строк в таблице",
     .page = OnPage<&P::spnCountDesign>(),
     .value = InRequest<&Q::count>(),
     .fallback = kDefaultDesignCount,
     .limits = {1, kMaxDesignCount},
     .refusal = "Число строк должно быть",
     .options = {{{"--count", K::Count}}},
     .help = "число вариантов",
     .manual = "Number of dividers to list"},
}};

// The table is in the order of its enum, so that a field's row is found by its value.
static_assert([] {
    // This loop runs at compile time. A row out of order fails it. So does a row missing at the
    // end of the array, because that slot is value-initialized with field 0 and fails at any index
    // from 1 on.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].field) != i) {
            return false;
        }
    }
    // Returning true here means every row's field equals its index, which is what FieldRow depends
    // on.
    return true;
}());

} // namespace

// The span views the static table, so it stays valid for the program's whole run, and callers see
// the rows in enum order.
std::span<const DesignFieldRow> DesignFields() {
    return kRows;
}

// The enum value is used directly as the index, with no search and no bounds check. `field` must
// be one of the enumerators that has a row, below kDesignFieldCount.
const DesignFieldRow& FieldRow(DesignField field) {
    return kRows[static_cast<std::size_t>(field)];
}

} // namespace karvel
