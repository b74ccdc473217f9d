// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

namespace karvel {

// A static text of fixed size framed by a single line that reports a click of the left mouse
// button. A text wider than the box, such as a number in exponent form, is drawn in a smaller
// size rather than cut off.
//
// The keyboard reaches it with Tab only, so that a mouse click leaves the focus where it was;
// while it has the focus it is drawn in the selection colours, and Return, Enter or Space
// click it.
class TStaticText : public QLabel {
    Q_OBJECT

public:
    explicit TStaticText(QWidget* parent = nullptr);
    // Reports a click, as the mouse or the keyboard does; assistive tools press it this way.
    void click();

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace karvel
