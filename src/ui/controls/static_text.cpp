// SPDX-License-Identifier: MIT
#include "ui/controls/static_text.h"

#include "ui/controls/click_key.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace karvel {

TStaticText::TStaticText(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::TabFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setIndent(1);
}

void TStaticText::click() {
    emit clicked();
}

void TStaticText::keyPressEvent(QKeyEvent* event) {
    if (!ClickOnKey(event, [this] { click(); })) {
        QLabel::keyPressEvent(event);
    }
}

void TStaticText::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        click();
    }
    QLabel::mouseReleaseEvent(event);
}

// The focus fills the box inside its frame, so that the frame line an upper text shares with the
// lower one stays as it is.
void TStaticText::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event); // the frame; the text is drawn here
    QPainter painter(this);
    QColor textColour = palette().color(foregroundRole());
    if (hasFocus()) {
        painter.fillRect(contentsRect(), palette().color(QPalette::Highlight));
        textColour = palette().color(QPalette::HighlightedText);
    }
    const QRect box = contentsRect().adjusted(indent(), 0, -1, 0);
    QFont f = font();
    for (int advance = QFontMetrics(f).horizontalAdvance(text());
         advance > box.width() && f.pointSizeF() > 1;
         advance = QFontMetrics(f).horizontalAdvance(text())) {
        f.setPointSizeF(f.pointSizeF() * 0.95);
    }
    painter.setFont(f);
    painter.setPen(textColour);
    painter.drawText(box, static_cast<int>(alignment()), text());
}

} // namespace karvel
