// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <span>
#include <vector>

class QAbstractItemView;
class QPaintEvent;

namespace karvel {

// One row of a band chart: a range of values with a point inside it, and whether the range
// lies within the chart's window.
struct ChartBand {
    double low = 0;
    double nominal = 0;
    double high = 0;
    bool fits = false;
};

// Where the row of a band is shown, in the chart's own pixels.
struct ChartRowPlace {
    int row = 0;
    double top = 0;
    double height = 0;
};

struct ChartRowShape {
    int row = 0;
    QRectF strip; // the whole row across the plot, filled when the row is selected
    QRectF bar;   // from the band's low to its high end
    QPointF dot;  // its nominal point
    bool fits = false;
    bool selected = false;
};

struct ChartShapes {
    QRectF window; // the window's ends, from the plot's top to its bottom
    std::vector<ChartRowShape> rows;
};

// The geometry of a band chart, apart from any painting. One horizontal scale serves every
// band, shown or not, so that it stays put while the rows scroll: from the least to the
// greatest of the window's ends and all bands' ends, widened by a tenth of that span on each
// side (a span of zero by a hundredth of the value, or by 1 at zero), onto [plot.left,
// plot.right]. Each place of a row that has a band gets the row's strip, the band's bar (a fifth
// of the row's height, centred in it, at least 1 pixel wide) and the dot at its nominal point;
// places of rows without a band are left out, and a row is selected when its index is
// `selected`. Example: window 9..11 and one band 9.5..10.5 around 10 over x 0..120: the scale
// runs from 8.8 to 11.2, the window from x 10 to 110, the bar from 35 to 85, the dot at 60.
ChartShapes LayOutBands(std::span<const ChartBand> bands, double windowMin, double windowMax,
                        const QRectF& plot, std::span<const ChartRowPlace> places, int selected);

// A picture of bands beside the table that lists them, each band level with its row: the
// window shaded across the plot, each band a bar with a dot at its nominal point, drawn in the
// text colour when it lies within the window and in a red readable on the page when it does
// not, and the current row of the table in the selection colour. Colours come from the palette,
// so the chart reads under a dark one as well. The part above the table's rows, beside its
// header, stays empty. It takes no focus: the table holds the same rows in words.
class TBandChart : public QWidget {
    Q_OBJECT

public:
    explicit TBandChart(QWidget* parent = nullptr);

    // The bands, one per row of the followed view, and the window.
    void SetBands(std::vector<ChartBand> bands, double windowMin, double windowMax);
    // Puts each band level with its row of `view`, a sibling of the chart, and follows its
    // scrolling, its model and its current row.
    void Follow(QAbstractItemView* view);

    // What is drawn now, in the chart's pixels.
    ChartShapes Shapes() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<ChartRowPlace> RowPlaces() const;
    QRectF Plot() const;

    std::vector<ChartBand> bands_;
    bool shown_ = false; // nothing is drawn before the first bands come
    double windowMin_ = 0;
    double windowMax_ = 0;
    QPointer<QAbstractItemView> view_;
};

} // namespace karvel
