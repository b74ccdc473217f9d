// SPDX-License-Identifier: MIT
#pragma once

#include "ui/controls/band_chart_layout.h"

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <vector>

class QAbstractItemView;
class QPainter;
class QPaintEvent;
class QPalette;

namespace karvel {

// The colours of a band chart under a palette, each chosen to stand out from everything it is
// drawn on: the graphics by 3:1 (WCAG's non-text contrast) from the plot's ground and the
// window's shade, the numbers by 4.5:1 from the axis strip.
struct ChartInks {
    QColor strip;   // around the plot and under the axis's numbers, as the table's header
    QColor numbers; // the axis's numbers and ticks
    QColor ground;  // the plot
    QColor shade;   // the window over the plot
    QColor edges;   // the window's ends, the wanted value's dashes and the selected row's frame
    QColor inside;  // a band within the window
    QColor outside; // a band that leaves it
};
ChartInks ChartInksOf(const QPalette& palette);

// A picture of bands beside the table that lists them, each band level with its row: the window
// shaded across the plot with its ends and the wanted value marked and numbered above, each band
// a bar with a dot at its nominal point, drawn in the text colour when it lies within the window
// and in a red readable on the page when it does not, and where the band has a distribution
// (the outputs of the boards drawn for a yield) its histogram as columns standing on the bar, in
// the colour of the window's ends; the table's current row framed, its bar
// twice as thick. The scale follows the rows in view (LayOutBands). A row's tool tip is its
// band's; a click on a row makes it the current one of the table (RowClicked), and the wheel
// scrolls the table. The picture takes any size; the part above the table's rows, beside its
// header, carries the axis's numbers. It takes no focus: the table holds the same rows in words.
class TBandChart : public QWidget {
    Q_OBJECT

public:
    explicit TBandChart(QWidget* parent = nullptr);

    // The bands, one per row of the followed view, and the window with the wanted value.
    void SetBands(std::vector<ChartBand> bands, ChartAxis axis);
    // Puts each band level with its row of `view`, a sibling of the chart, and follows its
    // scrolling, its model, its current row and the size and place of its rows' area.
    void Follow(QAbstractItemView* view);

    // What is drawn now, in the chart's pixels.
    ChartShapes Shapes() const;

signals:
    // A click on the row's band or anywhere across its row.
    void RowClicked(int row);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ChartRowPlace> RowPlaces() const;
    ChartFrame Frame() const;
    void PaintAxis(QPainter& painter, const ChartShapes& shapes, const ChartInks& inks) const;
    void PaintWindow(QPainter& painter, const ChartShapes& shapes, const ChartInks& inks) const;
    // One row's band: its bar, the arrows where it is cut and its nominal dot. A row's strip
    // holds room around the bar for more about its band.
    static void PaintBand(QPainter& painter, const ChartRowShape& row, const ChartInks& inks);

    std::vector<ChartBand> bands_;
    bool shown_ = false; // nothing is drawn before the first bands come
    ChartAxis axis_;
    QPointer<QAbstractItemView> view_;
    const QObject* rows_ = nullptr; // the view's viewport, compared, never used
};

} // namespace karvel
