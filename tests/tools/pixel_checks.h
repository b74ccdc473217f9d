// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// Colour classes of the pictures' palette. Each test names the class it expects at a point
// rather than an exact colour, so that antialiasing at an edge nearby does not matter while a
// wrong fill, a missing shape or a shifted drawing still fails.
enum class Ink { Transparent, White, Black, Blue, Red, DarkRed, Green, Yellow, Dark };

inline bool IsInk(const QColor& c, Ink ink) {
    const int r = c.red(), g = c.green(), b = c.blue(), a = c.alpha();
    switch (ink) {
    case Ink::Transparent:
        return a < 32;
    case Ink::White:
        return a > 250 && r > 240 && g > 240 && b > 240;
    case Ink::Black:
        return a > 250 && r < 40 && g < 40 && b < 40;
    case Ink::Dark:
        return a > 200 && r < 90 && g < 90 && b < 90;
    case Ink::Blue:
        return a > 200 && b > 150 && r < 90 && g < 150;
    case Ink::Red:
        return a > 200 && r > 170 && g < 80 && b < 80;
    case Ink::DarkRed:
        return a > 200 && r > 110 && r < 200 && g < 40 && b < 40;
    case Ink::Green:
        return a > 200 && g > 100 && r < 60 && b < 60;
    case Ink::Yellow:
        return a > 200 && r > 220 && g > 170 && b < 110;
    }
    return false;
}

// How many pixels of the area have the ink.
inline int CountInk(const QImage& image, const QRect& area, Ink ink) {
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            count += IsInk(image.pixelColor(x, y), ink) ? 1 : 0;
        }
    }
    return count;
}
