// SPDX-License-Identifier: MIT
#pragma once

#include "calc/design/design_request.h"

#include <string>
#include <string_view>
#include <vector>

namespace karvel::fuzz {

// A request written back as karvel-find's arguments, from the designer's field table: every
// field in use with the option it was given by (OptionOf), a number as the shortest text that
// reads back to the same double, a choice by its name, a flag by its option alone; then --json
// when asked. Example: 1 V across R1 from 5 V exact within 2 %, E24 at 1 %, parts of 10 Ohm to
// 1 MOhm, 20 rows -> "--uo 5 --uo-tol 0 --u1 1 --window 2 --series E24 --tol 1 --rmin 10 --rmax
// 1000000 --count 20".
std::vector<std::string> RequestArguments(const DesignRequest& request, bool json);

// Views of owned strings, as the parser takes them.
std::vector<std::string_view> Views(const std::vector<std::string>& strings);

// The arguments with every option that takes a value joined to it by "=": {"--uo", "12"} ->
// {"--uo=12"}. For arguments the parser accepted, so that each such option has its value next.
std::vector<std::string> JoinedArguments(const std::vector<std::string>& args);

// Whether two requests ask the same: the same fields in use, each with the same value. A field
// out of use (the percentage of a window given by its ends) may hold anything.
bool SameFieldsInUse(const DesignRequest& a, const DesignRequest& b);

// A request as "name=value" for each field, for a message.
std::string DescribeRequest(const DesignRequest& request);

// Arguments quoted and joined by spaces, for a message.
std::string DescribeArguments(const std::vector<std::string>& args);

} // namespace karvel::fuzz
