// SPDX-License-Identifier: MIT
#include "ui/controls/framed_table.h"

#include "util/qor_contrast.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace karvel {
namespace {

// The frame's width, in the table's own pixels, and the contrast a line needs on its ground to
// be seen (WCAG 2's 3:1 for graphics).
constexpr int kFrameWidth = 2;
constexpr double kGraphicContrast = 3.0;

// Paints the frame round `r`: one line of `outer` on the edge and one of `inner` inside it.
void PaintFrame(QPainter& painter, QRect r, const QColor& outer, const QColor& inner) {
    for (const QColor& colour : {outer, inner}) {
        painter.setPen(colour);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
}

} // namespace

// A plain box two pixels wide makes room for the focus frame on every side; the table paints it
// over (event) in the colours of its state.
TFramedTable::TFramedTable(QWidget* parent) : QTableView(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(kFrameWidth);
    setTabKeyNavigation(false);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &TFramedTable::TellHint);
}

void TFramedTable::SetRowsInSight(int rows) {
    rowsInSight_ = rows;
    TellHint();
}

QSize TFramedTable::sizeHint() const {
    const int frame = 2 * frameWidth();
    int width = frame + horizontalHeader()->length();
    if (verticalHeader()->isVisible()) {
        width += verticalHeader()->sizeHint().width();
    }
    const bool scrolls = model() != nullptr && model()->rowCount() > rowsInSight_;
    if (scrolls && verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        width += verticalScrollBar()->sizeHint().width();
    }
    const int height = frame + horizontalHeader()->sizeHint().height() +
                       rowsInSight_ * verticalHeader()->defaultSectionSize();
    return {width, height};
}

// The frame is part of the table itself, painted after the style's (QFrame's) paint; the
// headers, the rows and the scroll bars lie inside it.
bool TFramedTable::event(QEvent* event) {
    const bool handled = QTableView::event(event);
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        const QPalette& p = palette();
        if (hasFocus()) {
            const QColor line =
                ReadableOn(p.color(QPalette::Highlight),
                           {p.color(QPalette::Window), p.color(QPalette::Base)}, kGraphicContrast);
            PaintFrame(painter, rect(), line, line);
        } else {
            PaintFrame(painter, rect(), p.color(QPalette::Mid), p.color(QPalette::Base));
        }
    }
    return handled;
}

void TFramedTable::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && currentIndex().isValid()) {
        event->accept();
        emit RowEntered(currentIndex().row());
        return;
    }
    QTableView::keyPressEvent(event);
}

void TFramedTable::updateGeometries() {
    QTableView::updateGeometries();
    TellHint();
}

// The size hint changes with every resized column and every new model; the layout is told at
// once (a column is resized before the view lays itself out again), and only when the hint
// changed, so that laying out and resizing never call each other without end.
void TFramedTable::TellHint() {
    if (const QSize hint = sizeHint(); hint != hint_) {
        hint_ = hint;
        updateGeometry();
    }
}

void TFramedTable::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    update();
}

void TFramedTable::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    update();
}

} // namespace karvel
