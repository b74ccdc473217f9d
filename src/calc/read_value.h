// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace karvel {

// Reads a typed number. The first "." and then the first "," become the locale's decimal
// separator, so that either reads as the separator whatever the locale; then the text must be:
// spaces, an optional sign, digits with at most one decimal separator (at least one digit in
// all), optionally "E" or "e" with an optional sign and digits, spaces, and nothing else.
// Returns whether the text could be read; when it could, `value` takes it rounded to a double
// (a number too small for a double reads as zero), otherwise `value` keeps what it held. A
// number beyond the range of a double cannot be read.
bool ReadNumber(std::string_view text, std::string_view decimalSeparator, double& value);

// The reading of a value field: true when the text reads as a number greater than zero. The
// number is stored in `value` whenever it could be read, zero and negative numbers included.
// The caller marks the field red on false.
bool ReadEditValue(std::string_view text, std::string_view decimalSeparator, double& value);

} // namespace karvel
