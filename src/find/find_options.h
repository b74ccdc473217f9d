// SPDX-License-Identifier: MIT
#pragma once

#include "calc/design/design_request.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace karvel {

// The command line of karvel-find. Every option takes its value as the next argument; values
// are plain numbers in base units (V, ohm, A, W; tolerances and the window in per cent) in the
// C locale, exponent form allowed ("4.7e3"), read with std::from_chars whatever the process
// locale. The options:
//   --uo V (required)      --uo-tol % (0)        --u2 V | --u1 V (one required)
//   --window % (1) | --min V --max V             --series E3|E6|E12|E24|E48|E96|E192 (E24)
//   --tol % (1)            --rmin ohm (10)       --rmax ohm (1e6)
//   --total-min ohm --total-max ohm | --current-min A --current-max A (either end alone too)
//   --rout-min ohm --rout-max ohm                --load ohm           --rating W
//   --three                --count N (20)        --json               --help
struct FindOptions {
    DesignRequest request;
    bool json = false;
    bool help = false;
};

// Either the options or a one-line reason (in Russian) they cannot be used.
struct FindParse {
    std::optional<FindOptions> options;
    std::string error;
};

// Parses the arguments after the program's name. Refused: an unknown option or a stray
// argument, an option given twice, a missing value (none left, or the next argument is an
// option), a number std::from_chars does not read whole or that is not finite, a count that is
// not a whole number, an unknown series, --u1 with --u2, --window with --min or --max, --min
// or --max alone, a total end with a current end, and a missing --uo or wanted voltage. With
// --help anywhere nothing else is looked at. The request is not checked here (ValidateDesign).
// Examples: {"--uo", "12", "--u2", "3.3"} -> uo 12, wanted 3.3, the rest at the defaults;
// {"--uo", "12"} -> error "не задано нужное напряжение: --u2 или --u1".
FindParse ParseFindOptions(std::span<const std::string_view> args);

// The option a field of the request was given with ("--u1" for the wanted voltage across R1,
// "--current-min" for the lower end of a current range), for error messages.
std::string_view OptionOf(DesignField field, const DesignRequest& request);

} // namespace karvel
