// SPDX-License-Identifier: MIT
#pragma once

#include <QRgb>
#include <QString>

class QPainter;
class QUrl;
class QWidget;

namespace karvel {

// Every window is laid out in pixels of a 96 DPI screen; these routines carry such design
// values over to the screen the program runs on. Qt's own device-pixel-ratio scaling already
// enlarges logical pixels, so only a logical DPI other than 96 (a larger system font setting)
// calls for scaling here.
inline constexpr int kDesignDpi = 96;

// value * dpi / 96, rounded to the nearest integer with halves going to the even neighbour
// (7.5 -> 8, 4.5 -> 4), so that neighbouring design pixels 56 and 57 keep apart at every
// density. The product is taken in 64 bits and cannot overflow; a result beyond the range of
// int is held at its limit. At 96 the value comes back unchanged.
int ScaleValue(int value, int dpi);

// ScaleValue at the logical DPI of the primary screen.
int ScaleValue(int value);

// The primary screen's logical DPI, rounded; 96 when there is no screen.
int ScreenDpi();

// Gives the form the platform's standard dialog face. Only the face changes: size, weight,
// style and colour stay as designed, and children that inherit the form's font follow it.
void SetDefaultFont(QWidget* form);

// Marks the form as scaled (dynamic property "Scaled") and, at a density other than 96,
// scales its size limits: maximum height, maximum width, minimum height, minimum width, in
// that order. A zero limit and Qt's unlimited maximum (QWIDGETSIZE_MAX) mean "no limit" and
// stay as they are.
void ScaleConstraints(QWidget* form);
void ScaleConstraints(QWidget* form, int dpi);

// SetDefaultFont, then ScaleConstraints; run once on every form as it is built.
void AdjustForm(QWidget* form);

// Places a control at a rectangle given in design pixels.
void SetDesignGeometry(QWidget* w, int left, int top, int width, int height);

// Fills [left, right) x [top, bottom) with a linear gradient from startColor to endColor:
// column by column from the left edge to the right edge when direction is 1, row by row from
// the top edge to the bottom edge for any other direction. Only the red, green and blue bytes
// of the colours are used.
void GradientRect(QPainter& painter, int left, int top, int right, int bottom, QRgb startColor,
                  QRgb endColor, int direction);

// The maker's settings, fixed when the program is built.
QString CopyrightHolder();
QString CopyrightYear();
QString MakerEmail();
QString MakerUrl();

// Hands a document or address to the desktop's associated program. The one place the program
// does so, which lets tests catch every request with QDesktopServices::setUrlHandler.
bool OpenWithDesktop(const QUrl& url);

} // namespace karvel
