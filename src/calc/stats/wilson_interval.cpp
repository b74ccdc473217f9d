// SPDX-License-Identifier: MIT
#include "wilson_interval.h"

#include <algorithm>
#include <cmath>

namespace karvel {

ShareInterval WilsonInterval(std::int64_t good, std::int64_t trials) {
    if (trials <= 0) {
        return {0, 1};
    }
    good = std::clamp<std::int64_t>(good, 0, trials);
    const double n = static_cast<double>(trials);
    const double z2 = kWilsonZ95 * kWilsonZ95;
    // At the edges the general formula's low (or high) end is a difference of two equal
    // numbers, which rounding may leave a hair away from 0 (or 1); the closed forms are exact.
    if (good == 0) {
        return {0, z2 / (n + z2)};
    }
    if (good == trials) {
        return {n / (n + z2), 1};
    }
    const double p = static_cast<double>(good) / n;
    const double scale = 1 + z2 / n;
    const double centre = (p + z2 / (2 * n)) / scale;
    const double half = kWilsonZ95 / scale * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

} // namespace karvel
