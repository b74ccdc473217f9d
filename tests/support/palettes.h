// SPDX-License-Identifier: MIT
// Desktop palettes the windows are tried under, and the contrast of two pixels as WCAG 2 reckons
// it, worked out here apart from the program's own helper.
#pragma once

#include <QColor>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace karvel::test {

// A palette from its main colours; the bevel shades follow the button colour as Qt derives them.
inline QPalette MakePalette(QColor window, QColor button, QColor text, QColor base, QColor link,
                            QColor highlight, QColor highlightedText) {
    QPalette palette(button, window);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::ToolTipText}) {
        palette.setColor(role, text);
    }
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::Link, link);
    palette.setColor(QPalette::LinkVisited, link);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightedText);
    return palette;
}

// Fusion with the dark palette commonly given to it.
inline QPalette FusionDark() {
    return MakePalette(QColor(53, 53, 53), QColor(53, 53, 53), Qt::white, QColor(42, 42, 42),
                       QColor(42, 130, 218), QColor(42, 130, 218), Qt::white);
}

// A darker desktop palette whose buttons are lighter than the window, as qt6ct's "darker" has.
inline QPalette DarkerButtons() {
    return MakePalette(QColor(38, 38, 38), QColor(64, 64, 64), QColor(210, 210, 210),
                       QColor(30, 30, 30), QColor(88, 140, 212), QColor(52, 101, 164), Qt::white);
}

// White on black with yellow links; bevels and frames in white and grey, as high-contrast
// themes draw them.
inline QPalette HighContrast() {
    QPalette palette = MakePalette(Qt::black, Qt::black, Qt::white, Qt::black, Qt::yellow,
                                   QColor(26, 235, 255), Qt::black);
    for (const QPalette::ColorRole role : {QPalette::Light, QPalette::Dark, QPalette::Shadow}) {
        palette.setColor(role, Qt::white);
    }
    palette.setColor(QPalette::Midlight, Qt::gray);
    palette.setColor(QPalette::Mid, Qt::gray);
    return palette;
}

inline double Luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

inline double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace karvel::test
