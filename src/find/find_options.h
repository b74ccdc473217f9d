// SPDX-License-Identifier: MIT
#pragma once

#include "calc/design/design_fields.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace karvel {

// The command line of karvel-find: one option per field of the designer's field table (its
// `options`), and the program's own below. A value follows its option as the next argument or
// after "=" ("--uo 12", "--uo=12"); values are plain numbers in base units (V, ohm, A, W;
// tolerances and the window in per cent) in the C locale, exponent form allowed ("4.7e3"), read
// with std::from_chars whatever the process locale; a choice's value is one of its names in any
// case ("e24"). Options may come in any order.
struct FindOptions {
    DesignRequest request;
    bool json = false;
    bool help = false;
    bool version = false;
};

// The options of the program itself.
enum class ProgramOption { Json, Help, Version };
struct ProgramOptionRow {
    ProgramOption option;
    std::array<std::string_view, 2> names; // the second, if any, a short one
    std::string_view help;                 // for --help, in Russian
    std::string_view manual;               // for the manual page
};
inline constexpr std::array<ProgramOptionRow, 3> kProgramOptions{{
    {ProgramOption::Json,
     {"--json", ""},
     "вывод в JSON вместо TSV",
     "Write JSON instead of tab-separated values."},
    {ProgramOption::Help, {"--help", "-h"}, "эта справка", "Show the usage and exit."},
    {ProgramOption::Version, {"--version", ""}, "версия программы", "Show the version and exit."},
}};

// Either the options or a one-line reason (in Russian) they cannot be used.
struct FindParse {
    std::optional<FindOptions> options;
    std::string error;
};

// Parses the arguments after the program's name. With --help or -h anywhere nothing else is
// looked at, and then with --version. Refused, with the first reason found in this order: an
// unknown option or a stray argument, an option given twice, a missing value (none left, an
// empty one after "=", or the next argument is an option) or a value given to an option that
// takes none; two options that set one choice differently, the option named first first ("--u2
// и --u1 исключают друг друга", "--window и --min"); a number std::from_chars does not read
// whole or that is not finite, a count that is not a whole number, a name that is none of its
// choice's; a required field not given ("не задано напряжение питания: --uo"), or one that
// another option calls for ("--min и --max задаются вместе"). The request is not checked here
// (ValidateDesign). Examples: {"--uo", "12", "--u2", "3.3"} -> uo 12, wanted 3.3, the rest at
// the defaults; {"--uo", "12"} -> error "не задано нужное напряжение: --u2 или --u1".
FindParse ParseFindOptions(std::span<const std::string_view> args);

} // namespace karvel
