// SPDX-License-Identifier: MIT
#include "ui/controls/about_link.h"

#include "ui/controls/click_key.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace karvel {

TAboutLink::TAboutLink(const QString& objectName, const QString& caption, QWidget* parent)
    : QLabel(caption, parent) {
    setObjectName(objectName);
    // An address is never markup, whatever characters it holds.
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void TAboutLink::click() {
    emit clicked();
}

void TAboutLink::keyPressEvent(QKeyEvent* event) {
    if (!ClickOnKey(event, [this] { click(); })) {
        QLabel::keyPressEvent(event);
    }
}

// The focus is drawn over the label rather than by changing its font, which the pointer's
// underline owns: the underline of the text and the style's focus line round it.
void TAboutLink::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int baseline = (height() + metrics.ascent() - metrics.descent()) / 2;
    painter.setPen(QPen(palette().color(foregroundRole()), metrics.lineWidth()));
    painter.drawLine(0, baseline + metrics.underlinePos(), width() - 1,
                     baseline + metrics.underlinePos());
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void TAboutLink::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    emit mouseEntered();
}

void TAboutLink::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    emit mouseLeft();
}

// A click is a press and a release of the left button both on the label, as for a button:
// moving off the label before releasing cancels it.
void TAboutLink::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    FPressed = true;
    event->accept();
}

void TAboutLink::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !FPressed) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    FPressed = false;
    event->accept();
    if (rect().contains(event->position().toPoint())) {
        click();
    }
}

} // namespace karvel
