// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <initializer_list>

namespace karvel {

// The contrast ratio of WCAG 2 between two colours, from their relative luminances: 1 for two
// colours of the same luminance up to 21 for black on white. Alpha is ignored.
//   ContrastRatio(Qt::black, Qt::white) -> 21
//   ContrastRatio(QColor(53, 53, 53), QColor(42, 130, 218)) -> about 3.1
double ContrastRatio(const QColor& a, const QColor& b);

// The text colour the program paints with on a background it chose itself (a fixed band, a box
// of a palette colour): `preferred`, usually the palette's own text or link colour, when its
// contrast to every colour of `backgrounds` is at least `least`; otherwise `preferred` mixed
// towards black or towards white, whichever reaches that contrast with less of a change, so that
// a link stays recognisably a link. Where neither mix reaches it, black or white, whichever
// contrasts more. Alpha is ignored.
//   ReadableOn(Qt::black, {Qt::white, Qt::yellow}) -> black
//   ReadableOn(Qt::white, {Qt::white, Qt::yellow}) -> black (no mix of white reads on white)
//   ReadableOn(QColor(42, 130, 218), {QColor(53, 53, 53)}) -> a lighter blue
QColor ReadableOn(const QColor& preferred, std::initializer_list<QColor> backgrounds,
                  double least = 4.5);

} // namespace karvel
