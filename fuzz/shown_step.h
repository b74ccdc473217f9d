// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace karvel::fuzz {

// The place value of the last digit a number text shows: 10^(exponent - decimals), where the
// decimals are the digits after the separator and the exponent follows an "E" ("1.25E+20"
// shows steps of 1e18, "0.032" steps of 0.001, "20" steps of 1). Long double, so that the
// step of a denormal's text and of a text near the largest double are both held closely.
long double ShownStep(std::string_view number, std::string_view decimalSeparator);

} // namespace karvel::fuzz
