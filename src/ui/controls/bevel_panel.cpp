// SPDX-License-Identifier: MIT
#include "ui/controls/bevel_panel.h"

#include <QPainter>

namespace karvel {

// Auto-fill with the Button role fills the whole panel, including the area inside the bevels, with
// the palette's button colour before paintEvent draws its lines over it.
TBevelPanel::TBevelPanel(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

void TBevelPanel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TBevelPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QPalette& p = palette();
    // Paints a one-pixel outline of r: the top and left edges in topLeft first, then the bottom
    // and right edges in bottomRight. The bottom-left and top-right corner pixels are painted
    // twice, so they end in bottomRight.
    auto bevel = [&painter](QRect r, const QColor& topLeft, const QColor& bottomRight) {
        painter.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
        painter.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
        painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
    };
    bevel(rect(), p.color(QPalette::Light), p.color(QPalette::Dark)); // raised
    // An inset of 3 on each side leaves the outer bevel at pixel 0 and two pixels of fill, then
    // the inner bevel at pixel 3, so the inner area starts at 4.
    bevel(rect().adjusted(3, 3, -3, -3), p.color(QPalette::Dark),
          p.color(QPalette::Light)); // lowered
    if (!caption_.isEmpty()) {
        painter.setPen(p.color(QPalette::WindowText));
        // The caption is centred on the whole panel, not on the inner area.
        painter.drawText(rect(), Qt::AlignCenter, caption_);
    }
}

} // namespace karvel
