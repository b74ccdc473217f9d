// SPDX-License-Identifier: MIT
#pragma once

#include "calc/design/design_search.h"

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace karvel {

// The ranked dividers as karvel-find writes them, numbers in base units in the C locale with
// the fewest digits that read back to the same double (ShortestNumber).
//
// TSV: the header "fits r1 r2 u_nom u_min u_max error current rout power" (tab-separated),
// then one line per divider. fits is "true" or "false"; a leg is "4700", "2000+5600" or
// "10000||47000" (parts never in exponent form, "1000000+1000000"); power lists the worst-case
// watts of each part, R1's first, separated by commas. Nothing found: the header alone.
std::string FindTsv(const DesignResult& result);

// JSON: an array of objects {"fits": bool, "r1": {"kind": "single"|"series"|"parallel",
// "parts": [ohms, ...]}, "r2": {...}, "u_nom", "u_min", "u_max" (volts, the wanted output),
// "error" (relative, signed), "current" (A), "rout" (ohm), "power": [watts per part]}, one
// object per line; nothing found: "[]".
std::string FindJson(const DesignResult& result);

// Runs karvel-find on the arguments after the program's name: the usage on `out` for --help
// and "karvel-find " with the version for --version (status 0); the dividers on `out` (status 0),
// and when there are none the reason on `err`; for options that cannot be used or a request the
// designer refuses, one line "karvel-find: ..." on `err` and status 2.
int RunFind(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

} // namespace karvel
