// SPDX-License-Identifier: MIT
#include "util/qor_contrast.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace karvel {
namespace {

// Steps of a mix from the preferred colour to black or white: fine enough that the colour
// found is within a few percent of the least change that reads.
constexpr int kMixSteps = 64;

// The relative luminance of WCAG 2: each sRGB channel made linear, then weighted.
double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double LeastContrast(const QColor& colour, std::initializer_list<QColor> backgrounds) {
    double least = 21.0;
    for (const QColor& background : backgrounds) {
        least = std::min(least, ContrastRatio(colour, background));
    }
    return least;
}

// Rounded to the 8-bit channels it is painted with, so that the contrast measured here is the
// contrast on the screen.
QColor Mix(const QColor& from, const QColor& to, double share) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto channel = [share](int x, int y) { return int(std::lround(x + (y - x) * share)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

// The first step of the mix towards `end` that reads on every background, if any does.
std::optional<int> StepsToRead(const QColor& preferred, const QColor& end,
                               std::initializer_list<QColor> backgrounds, double least) {
    for (int step = 1; step <= kMixSteps; ++step) {
        if (LeastContrast(Mix(preferred, end, double(step) / kMixSteps), backgrounds) >= least) {
            return step;
        }
    }
    return std::nullopt;
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& preferred, std::initializer_list<QColor> backgrounds,
                  double least) {
    if (LeastContrast(preferred, backgrounds) >= least) {
        return preferred;
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const std::optional<int> toBlack = StepsToRead(preferred, black, backgrounds, least);
    const std::optional<int> toWhite = StepsToRead(preferred, white, backgrounds, least);
    if (toBlack && (!toWhite || *toBlack <= *toWhite)) {
        return Mix(preferred, black, double(*toBlack) / kMixSteps);
    }
    if (toWhite) {
        return Mix(preferred, white, double(*toWhite) / kMixSteps);
    }
    return LeastContrast(black, backgrounds) >= LeastContrast(white, backgrounds) ? black : white;
}

} // namespace karvel
