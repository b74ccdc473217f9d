// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace karvel {

// The texts that describe karvel-find's options, each written from the designer's field table
// and the program's options, so that they list every option with its value, limits and default
// as the parser takes them.

// The usage text of --help, in Russian: the required options, what the program does, then one
// line per field ("  --uo-tol %             допуск питания, от 0 до 20 % (0)"; options too
// wide for their column put the text on the next line), the program's options, the output's
// columns with their units ("  rout Ом               выходное сопротивление R1 ∥ R2 ∥ ...")
// and the exit codes.
std::string FindUsage();

// The manual page's option list in roff, in English: for each field ".TP", its options in bold
// with their values in italics, and a sentence with its limits and default ("Supply tolerance,
// from 0 to 20 % (default 0)."); then the program's options.
std::string FindManualOptions();

// The manual page's list of the output's columns in roff, in English: for each ".TP", its name
// in bold with its unit ('.BR rout " (ohm)"'), and what it holds.
std::string FindManualColumns();

} // namespace karvel
