// SPDX-License-Identifier: MIT
#pragma once

#include "calc/number_separators.h"
#include "calc/stats/tolerance_error.h"
#include "e_series.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace karvel {

// What the divider designer is asked for. Every value is in base units (volts, ohms, amperes,
// watts); tolerances are in per cent. The defaults are those of the command line where it has
// any; the supply and the wanted voltage have none there and start at 12 V and 3.3 V here, as
// on the page. Each field is described once, with its control, option, default and limits, in
// the table of design_fields.h.

// Which partial voltage is wanted: across R2, the lower resistor, or across R1.
enum class WantedSide { U2, U1 };
// How the allowed output window is given: +/- per cent of the wanted voltage, or as a minimum
// and a maximum in volts.
enum class WindowMode { Percent, Limits };
// What the optional range of the divider's size limits: nothing, the total resistance R1 + R2,
// or the current drawn from the supply.
enum class LimitMode { None, Total, Current };
// What is designed: a divider across a supply, or the feedback divider that sets a regulator's
// output voltage.
enum class DesignMode { Divider, Feedback };
// Which resistor the regulator holds its reference voltage across: R2, from the feedback pin to
// ground, or R1, from the output to the adjust pin.
enum class ReferenceSide { R2, R1 };
// How the regulator's pin current is given: its least and greatest signed value, or a magnitude
// A for the whole range from -A to A.
enum class PinMode { Range, Magnitude };

// When a divider fits: its whole worst-case band lies within the window, or the lower end of the
// 95 % interval of its share of good boards reaches the share asked.
enum class Criterion { WorstCase, Yield };

// One item of a choice: the enum's value, the caption of the page's list and the name the
// command line takes (empty when the choice follows from other options, as the wanted side
// follows from --u2 or --u1). A new item of a choice is one row here.
struct ChoiceItem {
    int value;
    std::string_view caption;
    std::string_view name;
};

inline constexpr std::array<ChoiceItem, 2> kWantedSideItems{{
    {static_cast<int>(WantedSide::U2), "U2 (на R2)", ""},
    {static_cast<int>(WantedSide::U1), "U1 (на R1)", ""},
}};
inline constexpr std::array<ChoiceItem, 2> kWindowModeItems{{
    {static_cast<int>(WindowMode::Percent), "± %", ""},
    {static_cast<int>(WindowMode::Limits), "мин…макс", ""},
}};
inline constexpr std::array<ChoiceItem, 2> kDesignModeItems{{
    {static_cast<int>(DesignMode::Divider), "Делитель напряжения", ""},
    {static_cast<int>(DesignMode::Feedback), "Обратная связь стабилизатора", ""},
}};
// The command line takes the side by its name, in any case: --ref-across r1.
inline constexpr std::array<ChoiceItem, 2> kReferenceSideItems{{
    {static_cast<int>(ReferenceSide::R2), "R2", "R2"},
    {static_cast<int>(ReferenceSide::R1), "R1", "R1"},
}};
inline constexpr std::array<ChoiceItem, 2> kPinModeItems{{
    {static_cast<int>(PinMode::Range), "мин…макс", ""},
    {static_cast<int>(PinMode::Magnitude), "±", ""},
}};
inline constexpr std::array<ChoiceItem, 2> kCriterionItems{{
    {static_cast<int>(Criterion::WorstCase), "худший случай", ""},
    {static_cast<int>(Criterion::Yield), "доля годных ≥ …", ""},
}};
inline constexpr std::array<ChoiceItem, 2> kDistributionItems{{
    {static_cast<int>(ErrorDistribution::Uniform), "равномерное", "uniform"},
    {static_cast<int>(ErrorDistribution::Normal), "нормальное", "normal"},
}};
// The page offers only the two kinds of limit; no limit is both fields left empty.
inline constexpr std::array<ChoiceItem, 2> kLimitModeItems{{
    {static_cast<int>(LimitMode::Total), "R1 + R2", ""},
    {static_cast<int>(LimitMode::Current), "ток", ""},
}};
// The series by their names, which the page and the command line share.
inline constexpr std::array<ChoiceItem, kSeriesCount> kSeriesItems = [] {
    std::array<ChoiceItem, kSeriesCount> items{};
    for (int i = 0; i < kSeriesCount; ++i) {
        items[static_cast<std::size_t>(i)] = {i, kSeriesNames[static_cast<std::size_t>(i)],
                                              kSeriesNames[static_cast<std::size_t>(i)]};
    }
    return items;
}();

// A range with either end optional; both ends are included.
struct ValueRange {
    std::optional<double> min;
    std::optional<double> max;
    bool Given() const { return min.has_value() || max.has_value(); }
    bool Contains(double x) const { return (!min || x >= *min) && (!max || x <= *max); }
    bool operator==(const ValueRange&) const = default;
};

// The resistors' tolerance classes and the parts' power ratings that may be asked for.
inline constexpr std::array<double, 8> kToleranceClasses{0.1, 0.25, 0.5, 1, 2, 5, 10, 20};
inline constexpr std::array<double, 7> kPowerRatings{0.063, 0.1, 0.125, 0.25, 0.5, 1, 2};

// The index of a value in a list of values, or the list's size when it is not there.
template <std::size_t N> constexpr int IndexOfValue(const std::array<double, N>& values, double x) {
    for (std::size_t i = 0; i < N; ++i) {
        if (values[i] == x) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(N);
}

// What the designer accepts, and the defaults of the fields that have one.
inline constexpr double kMinSupply = 1e-6; // volts, the supply and the reference alike
inline constexpr double kMaxSupply = 1e6;
inline constexpr double kMaxSupplyTolPercent = 20; // the reference's tolerance too
inline constexpr double kMaxWindowPercent = 100;   // exclusive, as is 0
inline constexpr int kMaxDesignCount = 1000;       // rows of a search
inline constexpr double kDefaultSupply = 12;       // the page's start; the command line has none
inline constexpr double kDefaultWanted = 3.3;      // likewise
inline constexpr double kDefaultReference = 0.8;   // volts; likewise
// Wide enough that 1 % parts fit it: the page's first table and a request without --window
// already list fitting dividers, and both start from this one value.
inline constexpr double kDefaultWindowPercent = 2;
inline constexpr Series kDefaultSeries = Series::E24;
inline constexpr double kDefaultTolPercent = 1;
inline constexpr double kDefaultPartMin = 10; // ohms
inline constexpr double kDefaultPartMax = 1e6;
inline constexpr int kDefaultDesignCount = 20;

// The error budget: each part's temperature coefficient (ppm/K), the ambient range (°C), its
// thermal resistance to ambient (K/W), its drift over life (per cent), and the Monte Carlo run
// that estimates the share of good boards. A seed is carried as a double by the field table, so
// it goes up to 2^53 - 1, the last whole number every double below it can tell apart.
inline constexpr double kReferenceTemperature = 25; // °C, where a part's value is its nominal
inline constexpr double kMaxTcrPpm = 10000;
inline constexpr double kMinTemperature = -273;
inline constexpr double kMaxTemperature = 500;
inline constexpr double kMaxThermalResistance = 10000;
inline constexpr double kMaxDriftPercent = 20;
inline constexpr double kDefaultYieldPercent = 99;
inline constexpr std::int64_t kMinSamples = 1000;
inline constexpr std::int64_t kMaxSamples = 10'000'000;
inline constexpr std::int64_t kDefaultSamples = 100'000;
inline constexpr std::uint64_t kDefaultSeed = 1;
inline constexpr std::uint64_t kMaxSeed = (std::uint64_t{1} << 53) - 1;

struct DesignRequest {
    double uo = kDefaultSupply;
    double uoTolPercent = 0; // 0 to kMaxSupplyTolPercent
    WantedSide side = WantedSide::U2;
    double wanted = kDefaultWanted;
    WindowMode windowMode = WindowMode::Percent;
    double windowPercent = kDefaultWindowPercent; // WindowMode::Percent: wanted * (1 -/+ p/100)
    double windowMin = 0, windowMax = 0;          // WindowMode::Limits
    Series series = kDefaultSeries;
    double tolPercent = kDefaultTolPercent;                      // one of kToleranceClasses
    double partMin = kDefaultPartMin, partMax = kDefaultPartMax; // every part
    LimitMode limitMode = LimitMode::None;
    ValueRange limit;             // ohms (Total) or amperes (Current)
    ValueRange rout;              // R1 || R2 || load; not given: no limit
    std::optional<double> load;   // across R2
    std::optional<double> rating; // one of kPowerRatings
    bool three = false;           // one leg may be two parts in series or in parallel
    int count = kDefaultDesignCount;

    // Feedback mode: the divider runs from the regulator's output Vout (`wanted`, with the
    // window) to ground, the reference `vref` within +/- `vrefTolPercent` across the resistor
    // `refAcross`, and the pin takes a current from the divider's middle anywhere in
    // PinCurrent's range (amperes, positive into the pin). The supply, its tolerance, the load
    // and the side do not apply there.
    DesignMode mode = DesignMode::Divider;
    double vref = kDefaultReference;
    double vrefTolPercent = 0; // 0 to kMaxSupplyTolPercent
    ReferenceSide refAcross = ReferenceSide::R2;
    PinMode pinMode = PinMode::Range;
    double pin = 0;                // PinMode::Magnitude: from -pin to pin
    double pinMin = 0, pinMax = 0; // PinMode::Range
    // A given resistor: one part of this nominal value (ohms, any value within the part range)
    // with the chosen tolerance; the search finds the other leg. At most one of the two.
    std::optional<double> r1Fixed, r2Fixed;
    // The values on hand in ohms, ascending without repeats: when present, the parts come from
    // these (within the part range) instead of the series.
    std::optional<std::vector<double>> values;

    // The error budget. A part's value is R (1 + e) (1 + a (T - 25 °C)) (1 + d), |e| within its
    // tolerance, |a| up to `tcrPpm`, |d| up to `driftPercent`, its temperature T anywhere from
    // `tempMin` to `tempMax` plus `rth` times its worst-case power. With Criterion::Yield a
    // divider fits when the lower end of its yield's 95 % interval reaches `yieldPercent`; the
    // yield is estimated from `samples` boards drawn from `seed`, the tolerance errors spread
    // as `distribution` says (which the root-sum-square spread follows too).
    double tcrPpm = 0;
    double tempMin = kReferenceTemperature, tempMax = kReferenceTemperature;
    double rth = 0;
    double driftPercent = 0;
    Criterion criterion = Criterion::WorstCase;
    double yieldPercent = kDefaultYieldPercent; // above 0 and below 100
    ErrorDistribution distribution = ErrorDistribution::Uniform;
    std::int64_t samples = kDefaultSamples;
    std::uint64_t seed = kDefaultSeed;

    bool operator==(const DesignRequest&) const = default;
};

// Every field of the designer, for the request, its refusals, the page's controls and the
// command line's options alike, in the order of the page's Tab order. Refusals are listed in
// this order. Each has its row in the table of design_fields.h.
enum class DesignField {
    Mode,
    Uo,
    UoTol,
    Vref,
    VrefTol,
    RefAcross,
    Side,
    Wanted,
    PinMode,
    Pin,
    PinMin,
    PinMax,
    WindowMode,
    Window,
    WindowMin,
    WindowMax,
    Series,
    Values,
    Tol,
    PartMin,
    PartMax,
    R1,
    R2,
    Three,
    LimitMode,
    LimitMin,
    LimitMax,
    RoutMin,
    RoutMax,
    Load,
    Rating,
    Count,
    Tcr,
    TempMin,
    TempMax,
    Rth,
    Drift,
    Criterion,
    Yield,
    Distribution,
    Samples,
    Seed
};
inline constexpr int kDesignFieldCount = 42;

// One refused field and why, in Russian, for the field's tooltip or an error message.
struct DesignRefusal {
    DesignField field;
    std::string reason;
    bool operator==(const DesignRefusal&) const = default;
};

// The allowed output window in volts: {wanted * (1 - p/100), wanted * (1 + p/100)} for a
// percentage, else {windowMin, windowMax}.
struct VoltageWindow {
    double min = 0;
    double max = 0;
};
VoltageWindow WantedWindow(const DesignRequest& request);

// The range of the regulator's pin current in amperes: {-pin, pin} for a magnitude, else
// {pinMin, pinMax}.
struct CurrentRange {
    double min = 0;
    double max = 0;
};
CurrentRange PinCurrent(const DesignRequest& request);

// The largest number of values within the part range a search with three parts takes: the
// pairs of a list are as many as the square of its values over two, and a search that cannot
// narrow them down keeps every pair in memory (about 200 MB for this many).
inline constexpr std::size_t kMaxThreePartValues = 10000;

// The values the parts come from: the list's or the series' values within the part range,
// ascending. Example: E3 over 10..100 Ohm -> {10, 22, 47, 100}; the list {5, 15, 150} over the
// same range -> {15}.
std::vector<double> PartValuesIn(const DesignRequest& request);

// Every reason the request cannot be searched, one per field, in the order of DesignField;
// empty when it can. Numbers in the reasons use `seps`. Each field in use is held to its limits
// in the field table (a supply or a reference from kMinSupply to kMaxSupply, its tolerance up to
// kMaxSupplyTolPercent, a window percentage above 0 and below kMaxWindowPercent, a tolerance
// and a rating among their classes, a count up to kMaxDesignCount, every voltage and resistance
// above zero, a pin current's magnitude not below zero, its ends any finite number), a minimum
// to its maximum; the fields of the other mode are not in use. Then, between fields: a wanted
// voltage must lie below the supply (feedback mode: an output above the reference) and within
// window limits; the part limits must hold a value of the series or of the list (both fields
// named). A given resistor is refused when both are given (both fields) or outside the part
// range. A list of values is refused when empty, holding a value not above zero or not finite,
// or not ascending without repeats; with three parts, more than kMaxThreePartValues values in
// the part range refuse it. A pin current range that leaves no divider an output above the
// reference refuses both its ends: the current through the resistor across the reference,
// vref / Ra, must exceed the current the pin draws away from the other resistor (-I across R2,
// I across R1, at the middle of its range) for Vout = Vref + Rb (Vref / Ra + J) to rise above
// Vref, so the smallest Ra the part range (or a given Ra) allows must do. Non-finite numbers
// are refused like numbers out of their limits.
//
// A check between two fields (the wanted voltage against the supply, the reference or a window
// limit, a minimum against its maximum) marks the one `typed` names, when it is one of the two,
// with a reason worded for it: that is the field the user has just changed, and the other was
// fine before. Otherwise it marks the field named first below.
// Examples: uo 5, wanted 6 -> {Wanted, "Напряжение должно быть меньше напряжения питания"};
// the same typed Uo -> {Uo, "Напряжение питания должно быть больше нужного напряжения"};
// window limits 3.234..3.366, wanted 4 -> {WindowMax, "Максимум окна ниже нужного напряжения"},
// typed Wanted -> {Wanted, "Напряжение выше максимума окна"}.
std::vector<DesignRefusal> ValidateDesign(const DesignRequest& request,
                                          const NumberSeparators& seps,
                                          std::optional<DesignField> typed = std::nullopt);

} // namespace karvel
