// SPDX-License-Identifier: MIT
#include "shown_step.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace karvel::fuzz {

long double ShownStep(std::string_view number, std::string_view decimalSeparator) {
    const std::size_t e = number.find('E');
    // With no "E", e is npos, so the mantissa is the whole text.
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = mantissa.find(decimalSeparator);
    // Counted in bytes after the separator, whatever its length: "0,032" with "," gives 5 - 1 - 1
    // = 3 decimals.
    const long decimals =
        point == std::string_view::npos
            ? 0
            : static_cast<long>(mantissa.size() - point - decimalSeparator.size());
    // strtol takes the sign, so "1.25E+20" gives exponent 20 against 2 decimals, a step of 10^(20
    // - 2).
    const long exponent = e == std::string_view::npos
                              ? 0
                              : std::strtol(std::string(number.substr(e + 1)).c_str(), nullptr, 10);
    return std::pow(10.0L, static_cast<long double>(exponent - decimals));
}

} // namespace karvel::fuzz
