// SPDX-License-Identifier: MIT
#include "ui/controls/group_box.h"

#include <QPainter>
#include <QStyleOptionGroupBox>

namespace karvel {

TGroupBox::TGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void TGroupBox::paintEvent(QPaintEvent* /*event*/) {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // The label rectangle comes from the style, so the caption sits where QGroupBox's own layout
    // puts its title and children.
    const QRect label =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    // The frame's top edge runs through the middle of the caption.
    const int top = label.center().y();
    // For example, a label centred at y 7 in a box 100 high gives a frame from y 7 that is 93
    // high.
    const QRect frame(0, top, width(), height() - top);

    QPainter painter(this);
    const QPalette& p = palette();
    painter.setPen(p.color(QPalette::Dark));
    // The light rectangle is the dark one shifted one pixel right and down, which gives the etched
    // line.
    painter.drawRect(frame.adjusted(0, 0, -2, -2));
    painter.setPen(p.color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, -1, -1));

    // The caption box is widened by a pixel on each side and filled with the background, so the
    // frame line stops short of the text. TextShowMnemonic underlines the mnemonic letter instead
    // of showing "&".
    const QRect caption = label.adjusted(-1, 0, 1, 0);
    painter.fillRect(caption, p.color(backgroundRole()));
    painter.setPen(p.color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, title());
}

} // namespace karvel
