// SPDX-License-Identifier: MIT
#pragma once

#include "random_stream.h"

#include <span>

namespace karvel {

// How a part's tolerance error e is spread over [-t, t], t its tolerance as a fraction.
enum class ErrorDistribution {
    Uniform, // every e in [-t, t] equally likely
    Normal,  // normal with sigma = t / 3, cut at +/-t: a draw outside is drawn again
};

// The next tolerance error of one part divided by its tolerance, e / t, in (-1, 1).
//
// Uniform: random.Symmetric(), one integer.
// Normal: z = 3x is a standard normal truncated to |z| < 3, drawn by rejection from the
// uniform: x = random.Symmetric(), then u = random.Unit(), and x is taken when
// u < exp(-z^2 / 2), else both are drawn again. Truncated, not clamped: no draw lands on the
// cut. A trial is taken with the chance sqrt(2 pi) (2 Phi(3) - 1) / 6 = 0.4167, so a draw takes
// 2.4 trials, 4.8 integers, on average. The exponential is ExpOfNegative, not the C library's,
// whose last bit may differ between machines: with it, and the core built without fused
// multiply-adds, the draws are the same to the bit on x86-64 and arm64.
double DrawUnitError(RandomStream& random, ErrorDistribution distribution);

// exp(-a) for 0 <= a <= 4.5, with a relative error below 1e-14, from +, - and * alone, so that
// its result is the same on every IEEE machine: the Taylor polynomial of exp(-a / 8) to the
// 15th power, whose remainder is below (4.5 / 8)^16 / 16! < 1e-17, squared three times.
//
// Example: ExpOfNegative(0) = 1, ExpOfNegative(4.5) = 0.011108996538242...
double ExpOfNegative(double a);

// The standard deviation of a part's error per unit of its tolerance, sigma / t: 1 / sqrt(3)
// for the uniform distribution (that of U(-t, t)), 1 / 3 for the normal one (its nominal sigma;
// the cut at 3 sigma makes the actual one 1.3 % smaller, which the usual root-sum-square
// figure leaves out).
double SigmaPerHalfWidth(ErrorDistribution distribution);

// One random source of the output: its sensitivity s, the relative change of the output per
// relative change of the source (dU/U divided by dx/x; for U2 = Uo R2 / (R1 + R2) it is 1 for
// Uo, R1 / (R1 + R2) for R2 and -R1 / (R1 + R2) for R1), and its half-width t as a fraction.
struct SpreadSource {
    double sensitivity = 0;
    double halfWidth = 0;
    ErrorDistribution distribution = ErrorDistribution::Uniform;
};

// The root-sum-square spread of the output, sigma / U as a fraction: the sources are
// independent and the output linear in each near its nominal value, so the variances add:
// sqrt(sum (s_i sigma_i)^2) with sigma_i = t_i SigmaPerHalfWidth(distribution_i).
//
// Example: two equal resistors of +/-5 %, uniform, an exact supply: sqrt(2 (0.5 * 0.05 /
// sqrt(3))^2) = 0.05 / sqrt(6) = 0.020412.
double RssSpread(std::span<const SpreadSource> sources);

} // namespace karvel
