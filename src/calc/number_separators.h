// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace karvel {

// The separators of the user's locale, handed in by the caller wherever numbers are written or
// read. Nothing in the calculation layer looks at the process locale.
struct NumberSeparators {
    std::string decimal = ".";
    std::string thousands = ",";
};

} // namespace karvel
