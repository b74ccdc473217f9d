// SPDX-License-Identifier: MIT
#include "util/qor_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace karvel {
namespace {

// Rounds to the nearest integer, a half to the even neighbour, independent of the FPU's
// current rounding mode.
double RoundHalfToEven(double x) {
    const double lower = std::floor(x);
    const double fraction = x - lower;
    if (fraction > 0.5) {
        return lower + 1.0;
    }
    if (fraction < 0.5) {
        return lower;
    }
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

} // namespace

int ScaleValue(int value, int dpi) {
    if (dpi == kDesignDpi) {
        return value;
    }
    // The product is exact in 64 bits and, below 2^53, also in a double; the quotient of a
    // true half (product = 96k + 48) is exactly k + 0.5, so the tie rule sees every tie.
    const std::int64_t product = static_cast<std::int64_t>(value) * dpi;
    const double scaled = RoundHalfToEven(static_cast<double>(product) / kDesignDpi);
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(scaled, kMin, kMax));
}

int ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return kDesignDpi;
    }
    return qRound(screen->logicalDotsPerInchY());
}

int ScaleValue(int value) {
    return ScaleValue(value, ScreenDpi());
}

} // namespace karvel
