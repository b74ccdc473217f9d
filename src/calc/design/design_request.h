// SPDX-License-Identifier: MIT
#pragma once

#include "calc/number_separators.h"
#include "e_series.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace karvel {

// What the divider designer is asked for. Every value is in base units (volts, ohms, amperes,
// watts); tolerances are in per cent. The defaults are those of the command line where it has
// any; the supply and the wanted voltage have none there and start at 12 V and 3.3 V here.

// Which partial voltage is wanted: across R2, the lower resistor, or across R1.
enum class WantedSide { U2, U1 };
// How the allowed output window is given: +/- per cent of the wanted voltage, or as a minimum
// and a maximum in volts.
enum class WindowMode { Percent, Limits };
// What the optional range of the divider's size limits: nothing, the total resistance R1 + R2,
// or the current drawn from the supply.
enum class LimitMode { None, Total, Current };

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

// The largest number of rows a search may be asked for.
inline constexpr int kMaxDesignCount = 1000;
// The supply voltages the designer accepts, in volts.
inline constexpr double kMinSupply = 1e-6;
inline constexpr double kMaxSupply = 1e6;

struct DesignRequest {
    double uo = 12;
    double uoTolPercent = 0; // 0 to 20
    WantedSide side = WantedSide::U2;
    double wanted = 3.3;
    WindowMode windowMode = WindowMode::Percent;
    double windowPercent = 1;            // WindowMode::Percent: wanted * (1 -/+ p/100)
    double windowMin = 0, windowMax = 0; // WindowMode::Limits
    Series series = Series::E24;
    double tolPercent = 1;              // one of kToleranceClasses
    double partMin = 10, partMax = 1e6; // every part
    LimitMode limitMode = LimitMode::None;
    ValueRange limit;             // ohms (Total) or amperes (Current)
    ValueRange rout;              // R1 || R2 || load; not given: no limit
    std::optional<double> load;   // across R2
    std::optional<double> rating; // one of kPowerRatings
    bool three = false;           // one leg may be two parts in series or in parallel
    int count = 20;
    bool operator==(const DesignRequest&) const = default;
};

// The fields a refusal can name. The page maps them to its controls and the command line to
// its options.
enum class DesignField {
    Uo,
    UoTol,
    Wanted,
    Window,
    WindowMin,
    WindowMax,
    Tol,
    PartMin,
    PartMax,
    LimitMin,
    LimitMax,
    RoutMin,
    RoutMax,
    Load,
    Rating,
    Count
};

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

// Every reason the request cannot be searched, one per field, in the order of DesignField;
// empty when it can. Numbers in the reasons use `seps`. Refused are: a supply outside
// kMinSupply..kMaxSupply; a supply tolerance outside 0..20 %; a wanted voltage not above zero
// or not below the supply; a window percentage not above 0 or not below 100; window limits
// not above zero, a minimum above its maximum, or a window that leaves the wanted voltage out;
// a resistor tolerance or a rating that is not one of the classes; part limits not above zero,
// a minimum above its maximum, or no value of the series between them (both fields named);
// limit, output-resistance or load values not above zero, and minimums above their maximums;
// a count outside 1..kMaxDesignCount. Non-finite numbers are refused like non-positive ones.
// Example: uo 5, wanted 6 -> {Wanted, "Напряжение должно быть меньше напряжения питания"}.
std::vector<DesignRefusal> ValidateDesign(const DesignRequest& request,
                                          const NumberSeparators& seps);

} // namespace karvel
