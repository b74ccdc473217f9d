// SPDX-License-Identifier: MIT
#pragma once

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

} // namespace karvel
