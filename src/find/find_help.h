// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace karvel {

// The texts that describe karvel-find's options, each written from the designer's field table
// and the program's options, so that they list every option with its value, limits and default
// as the parser takes them.

// The usage text of --help, in Russian: the required options of each mode, what the program
// does, then under a heading for each mode and one for both, one line per field ("  --uo-tol %
// допуск питания, от 0 до 20 % (0)"; options too wide for their column put the text on the
// next line), the program's options, the output's columns with their units ("  rout Ом
// выходное сопротивление R1 ∥ R2 ∥ ..."), kFindExamples and the exit codes.
std::string FindUsage();

// One example of each mode for --help, with what it asks, and its options after the program's
// name, as a shell would pass them (no quoting).
struct FindExample {
    std::string_view what;
    std::string_view options;
};
inline constexpr std::array<FindExample, 3> kFindExamples{{
    {"делитель 12 В → 3,3 В ± 2 %", "--uo 12 --u2 3.3 --window 2"},
    {"обратная связь стабилизатора, опорное 0,8 В ± 1 %, выход 3,3 В ± 3 %",
     "--vref 0.8 --vref-tol 1 --ipin 100e-9 --vout 3.3 --window 3 --series E96"},
    {"регулируемый стабилизатор, 1,25 В на R1 = 240 Ом, ток вывода 50…100 мкА наружу",
     "--vref 1.25 --ref-across R1 --r1 240 --ipin-min -100e-6 --ipin-max -50e-6 --vout 5 "
     "--window 5"},
}};

// The manual page's option list in roff, in English: a subsection (".SS") for each mode and one
// for both, and in each, for each field ".TP", its options in bold with their values in italics,
// and a sentence with its limits and default ("Supply tolerance, from 0 to 20 % (default 0).");
// then the program's options.
std::string FindManualOptions();

// The manual page's list of the output's columns in roff, in English: for each ".TP", its name
// in bold with its unit ('.BR rout " (ohm)"'), and what it holds.
std::string FindManualColumns();

} // namespace karvel
