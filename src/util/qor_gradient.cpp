// SPDX-License-Identifier: MIT
#include "util/qor_gradient.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <cstdint>

namespace karvel {
namespace {

// One channel at step `i` of `steps`: both ends are widened to 16 bits (x 256), interpolated
// linearly and cut back to their high byte, so step 0 is exactly the start colour and the
// last step lies within one part in `steps` of the end colour.
int Channel(int start, int end, std::int64_t i, std::int64_t steps) {
    const std::int64_t start16 = std::int64_t{start} * 256;
    const std::int64_t end16 = std::int64_t{end} * 256;
    return static_cast<int>((start16 * (steps - i) + end16 * i) / steps >> 8);
}

QColor ColourAt(QRgb start, QRgb end, int i, int steps) {
    return QColor(Channel(qRed(start), qRed(end), i, steps),
                  Channel(qGreen(start), qGreen(end), i, steps),
                  Channel(qBlue(start), qBlue(end), i, steps));
}

} // namespace

void GradientRect(QPainter& painter, int left, int top, int right, int bottom, QRgb startColor,
                  QRgb endColor, int direction) {
    const int width = right - left;
    const int height = bottom - top;
    if (width <= 0 || height <= 0) {
        return;
    }
    const bool horizontal = direction == 1;
    const int steps = horizontal ? width : height;
    for (int i = 0; i < steps; ++i) {
        const QRect band =
            horizontal ? QRect(left + i, top, 1, height) : QRect(left, top + i, width, 1);
        painter.fillRect(band, ColourAt(startColor, endColor, i, steps));
    }
}

} // namespace karvel
