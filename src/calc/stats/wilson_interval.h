// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace karvel {

// A share between 0 and 1 and the interval it lies in.
struct ShareInterval {
    double low = 0;
    double high = 1;
    bool operator==(const ShareInterval&) const = default;
};

// The two-sided 95 % quantile of the standard normal, Phi^-1(0.975).
inline constexpr double kWilsonZ95 = 1.959963984540054;

// The 95 % Wilson score interval of a share from `good` successes in `trials` trials:
// with p = good / trials, n = trials and z = kWilsonZ95,
//   (p + z^2 / 2n -/+ z sqrt(p (1 - p) / n + z^2 / 4n^2)) / (1 + z^2 / n).
// Unlike p -/+ z sqrt(p (1 - p) / n) it stays within [0, 1] and does not shrink to a point when
// no trial or every trial succeeds: with good = 0 it is exactly [0, z^2 / (n + z^2)], with
// good = trials exactly [n / (n + z^2), 1].
//
// Example: 5 of 10 -> [0.2366, 0.7634]; 0 of 10 -> [0, 0.2775]; 10 of 10 -> [0.7225, 1].
// No trials (trials <= 0) tell nothing: [0, 1]. good is taken within [0, trials].
ShareInterval WilsonInterval(std::int64_t good, std::int64_t trials);

} // namespace karvel
