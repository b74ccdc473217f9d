// SPDX-License-Identifier: MIT
#pragma once

#include "calc/number_separators.h"

namespace karvel::test {

// The two kinds of locale the number tests are run under: a decimal point with comma grouping,
// and the decimal comma of a Russian desktop with space grouping.
inline const NumberSeparators kPoint{".", ","};
inline const NumberSeparators kComma{",", " "};

} // namespace karvel::test
