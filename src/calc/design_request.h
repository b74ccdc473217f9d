// SPDX-License-Identifier: MIT
#pragma once

#include "e_series.h"
#include "number_separators.h"

#include <array>
#include <cstddef>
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

// What is designed: a divider across a supply, or the feedback divider that sets a regulator's
// output voltage.
enum class DesignMode { Divider, Feedback };
// Which resistor the regulator holds its reference voltage across: R2, from the feedback pin to
// ground, or R1, from the output to the adjust pin.
enum class ReferenceSide { R2, R1 };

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

    // The regulator's feedback, a resistor given and values on hand, after today's fields.
    // Feedback mode: the divider runs from the regulator's output Vout (`wanted`, with the
    // window) to ground, the reference `vref` within +/- `vrefTolPercent` across the resistor
    // `refAcross`, and the pin takes a current from the divider's middle anywhere in
    // [pinMin, pinMax] (amperes, positive into the pin). The supply, its tolerance, the load and
    // the side do not apply there.
    DesignMode mode = DesignMode::Divider;
    double vref = 0.8;
    double vrefTolPercent = 0; // 0 to 20
    ReferenceSide refAcross = ReferenceSide::R2;
    double pinMin = 0, pinMax = 0;
    // A given resistor: one part of this nominal value (ohms, any value within the part range)
    // with the chosen tolerance; the search finds the other leg. At most one of the two.
    std::optional<double> r1Fixed, r2Fixed;
    // The values on hand in ohms, ascending without repeats: when present, the parts come from
    // these (within the part range) instead of the series.
    std::optional<std::vector<double>> values;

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
    Count,
    Vref,
    VrefTol,
    PinMin,
    PinMax,
    R1,
    R2,
    Values
};

// One refused field and why, in Russian, for the field's tooltip or an error message.
struct DesignRefusal {
    DesignField field;
    std::string reason;
    bool operator==(const DesignRefusal&) const = default;
};

// The largest number of values within the part range a search with three parts takes: the
// pairs of a list are as many as the square of its values over two, and a search that cannot
// narrow them down keeps every pair in memory (about 200 MB for this many).
inline constexpr std::size_t kMaxThreePartValues = 10000;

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
//
// In feedback mode the supply, its tolerance and the load are not looked at; refused instead
// are: a reference outside kMinSupply..kMaxSupply, its tolerance outside 0..20 %, an output not
// above the reference, a pin current that is not a number or whose minimum is above its
// maximum, and a pin current that leaves no divider an output above the reference: the
// current through the resistor across the reference, vref / Ra, must exceed the current the
// pin draws away from the other resistor (-I across R2, I across R1, at the middle of its
// range) for Vout = Vref + Rb (Vref / Ra + J) to rise above Vref, so Ra must be below vref/-J,
// and a part range (or a given Ra) whose smallest Ra is not refuses both pin fields.
// A given resistor is refused when both are given (both fields), when not above zero, or
// outside the part range. A list of values is refused when empty, holding a value not above
// zero or not finite, or not ascending without repeats; with no value in the part range the
// part fields are refused as for the series. With three parts, more than kMaxThreePartValues
// values in the part range refuse the list (or, for the series, which never holds so many,
// the part fields).
std::vector<DesignRefusal> ValidateDesign(const DesignRequest& request,
                                          const NumberSeparators& seps);

// The values the parts come from: the list's or the series' values within the part range,
// ascending. Example: E3 over 10..100 Ohm -> {10, 22, 47, 100}; the list {5, 15, 150} over the
// same range -> {15}.
std::vector<double> PartValuesIn(const DesignRequest& request);

} // namespace karvel
