// SPDX-License-Identifier: MIT
#pragma once

#include "calc/design/design_search.h"

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace karvel {

// The ranked dividers as karvel-find writes them, numbers in base units (the error in per cent)
// in the C locale with the fewest digits that read back to the same double (ShortestNumber).
//
// TSV: the header line of FindColumns' names (tab-separated), then one line per divider with
// its cells (find_columns.h); nothing found: the header alone.
std::string FindTsv(const DesignResult& result);

// JSON: an array of objects {"fits": bool, "r1": {"kind": "single"|"series"|"parallel",
// "parts": [ohms, ...]}, "r2": {...}, "u_nom", "u_min", "u_max" (volts, the wanted output),
// "error_percent" (signed), "current" (A), "rout" (ohm, R1 || R2 || load), "power": [watts per
// part, R1's first]}, one object per line; nothing found: "[]".
std::string FindJson(const DesignResult& result);

// Runs karvel-find on the arguments after the program's name: the usage on `out` for --help
// and "karvel-find " with the version for --version (status 0); the dividers on `out` (status 0),
// and when there are none the reason on `err`; for options that cannot be used or a request the
// designer refuses, one line "karvel-find: ..." on `err` and status 2; when `out` cannot take
// the output (a full disk), one line on `err` and status 1, so that a script does not go on
// with half a table.
int RunFind(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

} // namespace karvel
