// SPDX-License-Identifier: MIT
#pragma once

#include <QRgb>

class QPainter;

namespace karvel {

// Fills [left, right) x [top, bottom) with a linear gradient from startColor to endColor:
// column by column from the left edge to the right edge when direction is 1, row by row from
// the top edge to the bottom edge for any other direction. Only the red, green and blue bytes
// of the colours are used.
void GradientRect(QPainter& painter, int left, int top, int right, int bottom, QRgb startColor,
                  QRgb endColor, int direction);

} // namespace karvel
