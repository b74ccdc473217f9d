// SPDX-License-Identifier: MIT
#include "ui/UfrmAboutLink.h"

#include <QMouseEvent>

namespace karvel {

TAboutLink::TAboutLink(const QString& objectName, const QString& caption, QWidget* parent)
    : QLabel(caption, parent) {
    setObjectName(objectName);
    // An address is never markup, whatever characters it holds.
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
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
        emit clicked();
    }
}

} // namespace karvel
