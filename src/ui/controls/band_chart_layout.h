// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <limits>
#include <span>
#include <vector>

namespace karvel {

// One row of a band chart: a range of values with a point inside it, whether the range lies
// within the chart's window, and what the row's tool tip says.
struct ChartBand {
    double low = 0;
    double nominal = 0;
    double high = 0;
    bool fits = false;
    QString tip;
    // The distribution of the outputs within [low, high], in equal bins from low up, each as a
    // share of the fullest bin (0 to 1); empty for a band without one.
    std::vector<double> spread{};
};

// The window the bands are held to and the wanted value within it, with the numbers written on
// the axis (without the unit) and the unit, which is written once.
struct ChartAxis {
    double windowMin = 0;
    double wanted = 0;
    double windowMax = 0;
    QString minText, wantedText, maxText;
    QString unit;
};

// Where the row of a band is shown, in the chart's own pixels.
struct ChartRowPlace {
    int row = 0;
    double top = 0;
    double height = 0;
};

// The chart's areas: the plot, level with the rows; the strip above it that carries the axis's
// numbers; and the height of a line of the text written there.
struct ChartFrame {
    QRectF plot;
    QRectF axis;
    double lineHeight = 0;
};

// Values to pixels across the plot.
struct ChartScale {
    double low = 0;
    double high = 1;
    double left = 0;
    double width = 1;
    // How far the bands may widen the scale: a band beyond is cut at the plot's edge, though
    // its end would fall within the margin.
    double reachLow = -std::numeric_limits<double>::infinity();
    double reachHigh = std::numeric_limits<double>::infinity();
    double X(double value) const { return left + (value - low) / (high - low) * width; }
};

struct ChartRowShape {
    int row = 0;
    QRectF strip; // the whole row across the plot, framed when the row is selected
    QRectF bar;   // from the band's low to its high end, cut at the plot's edges
    QPointF dot;  // its nominal point, which may lie beyond an edge where the bar is cut
    bool fits = false;
    bool selected = false;
    bool cutLow = false;  // the band goes on beyond the plot's left edge
    bool cutHigh = false; // and beyond its right edge
    // The band's distribution as columns standing on the bar, each as high as its bin is full,
    // the fullest reaching up to the strip's top; not cut at the plot's edges.
    std::vector<QRectF> spread;
};

// A number on the axis: its text, its box in the axis strip, and the x it labels.
struct ChartLabel {
    QString text;
    QRectF box;
    double anchor = 0;
};

struct ChartShapes {
    ChartScale scale;
    QRectF plot;
    QRectF window; // the window's ends, from the plot's top to its bottom
    double wantedX = 0;
    std::vector<ChartLabel> labels;
    std::vector<ChartRowShape> rows;
};

// The width of a text in the chart's font, in its pixels.
using ChartTextWidth = std::function<double(const QString&)>;

// The geometry of a band chart, apart from any painting.
//
// The scale follows the rows in view, so that the bands shown fill the plot as the rows scroll:
// it runs from the least to the greatest of the window's ends, the wanted value and the ends of
// the bands of `places`, widened by a tenth of that span on each side (a span of zero by a
// hundredth of the value, or by 1 at zero). The window always stays in sight and keeps a share of
// the plot however far a band lies: the bands widen the span by at most the window's own width on
// each side (kBandReach), and a band beyond that is cut at the plot's edge. So the window takes
// from 1/3.6 of the plot (bands far off on both sides) to 1/1.2 of it (all bands within it).
//
// Each place of a row that has a band gets the row's strip, the band's bar (a fifth of the row's
// height, two fifths on the selected row, centred in it, at least 1 pixel wide) and the dot at
// its nominal point; places of rows without a band are left out, and a row is selected when its
// index is `selected`.
//
// The axis strip carries the numbers of the window's ends and of the wanted value, each over its
// place: the lower end's ending there, the upper end's starting there, the wanted value's centred
// on it, each kept inside the strip. Of these sets, the first whose numbers keep a space's width
// apart is written: all three with the unit after the upper end; the two ends; the wanted value
// with the unit; none when even that does not fit or the strip is lower than a line.
//
// Example: window 9..11, wanted 10 and one band 9.5..10.5 around 10 over x 0..120: the scale
// runs from 8.8 to 11.2, the window from x 10 to 110, the bar from 35 to 85, the dot at 60.
ChartShapes LayOutBands(std::span<const ChartBand> bands, const ChartAxis& axis,
                        const ChartFrame& frame, std::span<const ChartRowPlace> places,
                        int selected, const ChartTextWidth& width);

// The row whose strip holds the point, within the plot's height; -1 for none.
int ChartRowAt(const ChartShapes& shapes, QPointF point);

} // namespace karvel
