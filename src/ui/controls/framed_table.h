// SPDX-License-Identifier: MIT
#pragma once

#include <QTableView>

class QEvent;
class QFocusEvent;
class QKeyEvent;

namespace karvel {

// A table of results read from the keyboard as well as with the mouse. Its focus shows as a
// frame in the selection colour, two pixels wide, round the whole table, readable on the page
// under a light or a dark palette; without the focus the frame is the style's thin outline. The
// item views' own sign of the focus, a dotted box round one cell, is easily missed.
//
// Return or Enter on a row is a request to act on it (RowEntered); Tab leaves the table rather
// than moving between its cells. The table wants room for every column and a set number of
// rows (sizeHint), so that a layout can open it showing them.
class TFramedTable : public QTableView {
    Q_OBJECT

public:
    explicit TFramedTable(QWidget* parent = nullptr);

    // The rows the size hint makes room for: 12 -> the header and twelve rows, with a scroll bar
    // beside them when the model has more.
    void SetRowsInSight(int rows);
    // Every column at its present width, the header and RowsInSight rows.
    QSize sizeHint() const override;

signals:
    // Return or Enter on the current row.
    void RowEntered(int row);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void updateGeometries() override;

private:
    void TellHint();

    int rowsInSight_ = 5;
    QSize hint_; // the size hint the layout was last told of
};

} // namespace karvel
