// SPDX-License-Identifier: MIT
#include "tolerance_error.h"

#include <array>
#include <cmath>

namespace karvel {
namespace {

// 1 / k! for k = 0..15. The compiler works them out in IEEE double arithmetic, one correctly
// rounded division after another, so every build holds the same bits.
constexpr std::array<double, 16> kInverseFactorials = [] {
    std::array<double, 16> c{};
    c[0] = 1;
    for (std::size_t k = 1; k < c.size(); ++k) {
        c[k] = c[k - 1] / static_cast<double>(k);
    }
    return c;
}();

// The normal draw's cut, in standard deviations.
constexpr double kNormalCut = 3;

double DrawTruncatedNormal(RandomStream& random) {
    for (;;) {
        const double x = random.Symmetric();
        const double u = random.Unit();
        const double z = kNormalCut * x;
        if (u < ExpOfNegative(0.5 * (z * z))) {
            return x;
        }
    }
}

} // namespace

double DrawUnitError(RandomStream& random, ErrorDistribution distribution) {
    if (distribution == ErrorDistribution::Normal) {
        return DrawTruncatedNormal(random);
    }
    return random.Symmetric();
}

// Horner's scheme on the alternating series of exp(-b), b = a / 8 <= 0.5625: each step is at
// most a few units in the last place off, and three squarings multiply the relative error by 8.
double ExpOfNegative(double a) {
    const double minusB = -0.125 * a;
    double p = kInverseFactorials.back();
    for (std::size_t k = kInverseFactorials.size() - 1; k-- > 0;) {
        p = p * minusB + kInverseFactorials[k];
    }
    for (int i = 0; i < 3; ++i) {
        p = p * p;
    }
    return p;
}

double SigmaPerHalfWidth(ErrorDistribution distribution) {
    // std::sqrt is correctly rounded (IEEE 754), so 1 / sqrt(3) is the same everywhere.
    return distribution == ErrorDistribution::Normal ? 1.0 / kNormalCut : 1.0 / std::sqrt(3.0);
}

double RssSpread(std::span<const SpreadSource> sources) {
    double sum = 0;
    for (const SpreadSource& s : sources) {
        const double sigma = s.sensitivity * s.halfWidth * SigmaPerHalfWidth(s.distribution);
        sum += sigma * sigma;
    }
    return std::sqrt(sum);
}

} // namespace karvel
