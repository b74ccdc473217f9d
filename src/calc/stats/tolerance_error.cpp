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

// Whether u < exp(-a), for 0 <= a <= 4.5. Two bounds decide most cases without the exponential:
// e^-a >= 1 - a + a^2/2 - a^3/6, the alternating series stopped after a negative term, and
// e^-a <= 1 / (1 + a + a^2/2 + a^3/6), the series of e^a stopped early. Only a u between them,
// 5.6 % of the normal draw's trials, needs ExpOfNegative; that saves a third of the draw's
// time. The bounds are rounded like everything else, which could move the decision only for a u
// within an ulp or so of exp(-a), and does so the same way on every machine.
bool BelowExpOfNegative(double u, double a) {
    constexpr double kSixth = 1.0 / 6;
    const double a2 = a * a;
    if (u < (1 - a) + a2 * (0.5 - a * kSixth)) {
        return true;
    }
    if (u * ((1 + a) + a2 * (0.5 + a * kSixth)) >= 1) {
        return false;
    }
    return u < ExpOfNegative(a);
}

double DrawTruncatedNormal(RandomStream& random) {
    for (;;) {
        const double x = random.Symmetric();
        const double u = random.Unit();
        const double z = kNormalCut * x;
        if (BelowExpOfNegative(u, 0.5 * (z * z))) {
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

// The polynomial in b = -a / 8, |b| <= 0.5625, by Estrin's scheme: pairs of terms, then pairs
// of pairs with b^2, b^4 and b^8, so that its 15 multiply-adds form chains of four rather than
// one chain of fifteen: a draw of a normal error waits on it. Each step
// is at most a few units in the last place off (the terms fall fast), and the three squarings
// multiply the relative error by 8.
double ExpOfNegative(double a) {
    const auto& c = kInverseFactorials;
    const double b = -0.125 * a;
    const double b2 = b * b;
    const double b4 = b2 * b2;
    std::array<double, 8> pairs{};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        pairs[i] = c[2 * i] + c[2 * i + 1] * b;
    }
    const double q0 = pairs[0] + pairs[1] * b2;
    const double q1 = pairs[2] + pairs[3] * b2;
    const double q2 = pairs[4] + pairs[5] * b2;
    const double q3 = pairs[6] + pairs[7] * b2;
    double p = (q0 + q1 * b4) + (q2 + q3 * b4) * (b4 * b4);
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
