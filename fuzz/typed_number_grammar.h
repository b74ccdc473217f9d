// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace karvel::fuzz {

// A second, deliberately plain statement of what a typed number is, to hold the reader to:
// the first "." and then the first "," of the text become the separator; what is left must be
// spaces, an optional sign, digits with at most one separator (at least one digit), optionally
// "e" or "E" with an optional sign and digits, and spaces. It is a table-free state machine
// over the characters, sharing no code with the reader.
//
// Returns the number in the form std::strtod reads in the C locale (spaces dropped, the
// separator turned into "."), or nothing when the text is outside the grammar. The separator
// must be non-empty and must not begin with a digit, a sign, a space or "e"/"E".
std::optional<std::string> NormaliseTypedNumber(std::string_view text, std::string_view separator);

} // namespace karvel::fuzz
