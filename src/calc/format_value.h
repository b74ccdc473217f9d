// SPDX-License-Identifier: MIT
#pragma once

#include "number_separators.h"

#include <string>

namespace karvel {

// The most decimals FormatValue writes in fixed form: the pattern "0.0" followed by n "#"
// stays within 224 characters up to n = 221.
inline constexpr int kMaxHashDecimals = 221;

// The number of "#" that FormatValue appends to "0.0" for 0 < x < 0.5: the whole number n with
// 10^-(n+0.5) < x <= 10^-(n-0.5), that is |log10 x| rounded half up. Decided exactly, also for
// doubles next to a half-decade boundary, where a floating-point logarithm can be off by one.
int ValueHashDecimals(double x);

// The number text of a value already expressed in its display unit (x > 0): "0.0#" from 0.5 up,
// below that "0.0" followed by ValueHashDecimals(x) characters "#", so that the text always
// shows about two significant digits. Values of 1e18 and more, and values so small that n would
// pass kMaxHashDecimals, are written in exponent form with one or two decimals
// ("1.5E+20", "3.16E-230"), which reads back through ReadEditValue; from 1.795E+308 up, where
// two decimals would round past the largest double, with 17 significant digits.
std::string FormatValue(double x, const NumberSeparators& seps);

} // namespace karvel
