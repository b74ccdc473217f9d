// SPDX-License-Identifier: MIT
#include "ui/controls/band_chart_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace karvel {
namespace {

// How far beyond the window, in widths of the window, the bands in view may widen the scale.
constexpr double kBandReach = 1.0;
// The margin on each side of the scale, as a share of what it shows.
constexpr double kMargin = 0.1;
// The bar's thickness as a share of its row's height, and how much thicker the selected one is.
constexpr double kBarShare = 0.2;
// The selected row's bar is 0.2 × 2 = 0.4 of its row's height.
constexpr double kSelectedThickening = 2.0;
// The tick between a number and the plot, at most.
constexpr double kTickLength = 3.0;

// Where a number stands against the x it labels.
enum class Hang { Before, Centre, After };

// A number waiting to be placed: hang tells whether its box ends at, centres on or starts at the
// anchor x.
struct LabelWish {
    QString text;
    double anchor;
    Hang hang;
};

ChartScale ScaleOf(std::span<const ChartBand> bands, const ChartAxis& axis, const QRectF& plot,
                   std::span<const ChartRowPlace> places) {
    // The span runs over all three values, so a wanted value outside the window, or ends given in
    // either order, still stays in sight.
    const double windowLow = std::min({axis.windowMin, axis.windowMax, axis.wanted});
    const double windowHigh = std::max({axis.windowMin, axis.windowMax, axis.wanted});
    double low = windowLow;
    double high = windowHigh;
    // Only places whose row has a band widen the span, so rows scrolled out of view or without a
    // band have no effect.
    for (const ChartRowPlace& place : places) {
        if (place.row >= 0 && place.row < static_cast<int>(bands.size())) {
            low = std::min(low, bands[static_cast<std::size_t>(place.row)].low);
            high = std::max(high, bands[static_cast<std::size_t>(place.row)].high);
        }
    }
    ChartScale scale;
    // With window 9..11, the reach is 2, giving limits 7..13, so a band up to 20 widens the top
    // only to 13. When all three axis values are equal, the reach is 0, the limits stay infinite
    // and the bands widen the span without bound.
    if (const double reach = (windowHigh - windowLow) * kBandReach; reach > 0) {
        scale.reachLow = windowLow - reach;
        scale.reachHigh = windowHigh + reach;
        low = std::max(low, scale.reachLow);
        high = std::min(high, scale.reachHigh);
    }
    double margin = (high - low) * kMargin;
    // A zero span would make X divide by zero. For example, low = high = 50 gives a margin of 0.5
    // and a scale of 49.5..50.5.
    if (margin == 0) {
        margin = low == 0 ? 1 : std::abs(low) / 100;
    }
    scale.low = low - margin;
    scale.high = high + margin;
    scale.left = plot.left();
    scale.width = plot.width();
    return scale;
}

ChartRowShape RowShape(const ChartBand& band, const ChartRowPlace& place, const ChartScale& scale,
                       const QRectF& plot, bool selected) {
    const double middle = place.top + place.height / 2;
    const double thickness = place.height * kBarShare * (selected ? kSelectedThickening : 1);
    constexpr double kBeyond = std::numeric_limits<double>::infinity();
    // An end beyond the reach becomes an infinity, so the clamp below pins it to the plot's edge
    // and the cut flag is set.
    const double low = band.low < scale.reachLow ? -kBeyond : scale.X(band.low);
    const double high = band.high > scale.reachHigh ? kBeyond : scale.X(band.high);
    // The left end stops one pixel short of the right edge so that, with the 1-pixel minimum
    // width, a bar pinned there still shows inside the plot.
    const double left = std::clamp(low, plot.left(), plot.right() - 1);
    const double right = std::clamp(high, plot.left(), plot.right());
    ChartRowShape shape;
    shape.row = place.row;
    shape.strip = QRectF(plot.left(), place.top, plot.width(), place.height);
    shape.bar = QRectF(left, middle - thickness / 2, std::max(1.0, right - left), thickness);
    shape.dot = QPointF(scale.X(band.nominal), middle);
    shape.fits = band.fits;
    shape.selected = selected;
    // The flags test the unclamped ends, so any infinite end counts as cut.
    shape.cutLow = low < plot.left();
    shape.cutHigh = high > plot.right();
    // The columns rise into the space between the strip's top and the bar, less one pixel. When
    // the bar fills that space, none are made.
    const double room = shape.bar.top() - place.top - 1;
    const auto bins = static_cast<double>(band.spread.size());
    for (std::size_t i = 0; i < band.spread.size() && room > 0; ++i) {
        // Bins split the band's value range evenly from its low end: a band 9.5..10.5 with 4 bins
        // has bin 1 covering 9.75..10.0.
        const double from =
            scale.X(band.low + (band.high - band.low) * static_cast<double>(i) / bins);
        const double to =
            scale.X(band.low + (band.high - band.low) * static_cast<double>(i + 1) / bins);
        const double height = room * std::clamp(band.spread[i], 0.0, 1.0);
        // A column is at least half a pixel wide, so a narrow bin still shows. Shares outside 0..1
        // are clamped first.
        shape.spread.emplace_back(from, shape.bar.top() - height, std::max(to - from, 0.5), height);
    }
    return shape;
}

// The numbers' boxes when all of the set fit the strip a space apart; none otherwise.
std::vector<ChartLabel> PlaceLabels(std::span<const LabelWish> wishes, const ChartFrame& frame,
                                    const ChartTextWidth& width) {
    const QRectF& strip = frame.axis;
    // The tick gives way when the strip barely exceeds a line: a strip of 14 with a line of 13
    // leaves a 1-pixel tick.
    const double tick = std::min(kTickLength, strip.height() - frame.lineHeight);
    const double gap = width(QStringLiteral(" "));
    std::vector<ChartLabel> labels;
    for (const LabelWish& wish : wishes) {
        const double w = width(wish.text);
        double left = wish.hang == Hang::Before   ? wish.anchor - w
                      : wish.hang == Hang::Centre ? wish.anchor - w / 2
                                                  : wish.anchor;
        left = std::clamp(left, strip.left(), strip.right() - w);
        const QRectF box(left, strip.bottom() - tick - frame.lineHeight, w, frame.lineHeight);
        // Each box is checked only against the previous one, which holds because the wishes come
        // left to right. A single failure drops the whole set.
        if (w > strip.width() || (!labels.empty() && labels.back().box.right() + gap > left)) {
            return {};
        }
        labels.push_back({wish.text, box, wish.anchor});
    }
    return labels;
}

std::vector<ChartLabel> AxisLabels(const ChartAxis& axis, const ChartScale& scale,
                                   const ChartFrame& frame, const ChartTextWidth& width) {
    // Without the wanted value's text, or without room for one line, the axis carries no numbers.
    if (frame.axis.height() < frame.lineHeight || axis.wantedText.isEmpty()) {
        return {};
    }
    const LabelWish low{axis.minText, scale.X(axis.windowMin), Hang::Before};
    const LabelWish wanted{axis.wantedText, scale.X(axis.wanted), Hang::Centre};
    // The unit goes once after the upper end, so both the three-number set and the two-ends set
    // carry it. The lone wanted value carries it itself.
    const LabelWish high{axis.maxText + QLatin1Char(' ') + axis.unit, scale.X(axis.windowMax),
                         Hang::After};
    const LabelWish alone{axis.wantedText + QLatin1Char(' ') + axis.unit, wanted.anchor,
                          Hang::Centre};
    const std::array<LabelWish, 3> all{low, wanted, high};
    const std::array<LabelWish, 2> ends{low, high};
    // Sets are tried from fullest to barest, and the first that fits is used.
    for (const std::span<const LabelWish> set :
         {std::span<const LabelWish>(all), std::span<const LabelWish>(ends),
          std::span<const LabelWish>(&alone, 1)}) {
        if (std::vector<ChartLabel> labels = PlaceLabels(set, frame, width); !labels.empty()) {
            return labels;
        }
    }
    return {};
}

} // namespace

ChartShapes LayOutBands(std::span<const ChartBand> bands, const ChartAxis& axis,
                        const ChartFrame& frame, std::span<const ChartRowPlace> places,
                        int selected, const ChartTextWidth& width) {
    const QRectF& plot = frame.plot;
    ChartShapes shapes;
    shapes.scale = ScaleOf(bands, axis, plot, places);
    shapes.plot = plot;
    shapes.window = QRectF(QPointF(shapes.scale.X(axis.windowMin), plot.top()),
                           QPointF(shapes.scale.X(axis.windowMax), plot.bottom()));
    shapes.wantedX = shapes.scale.X(axis.wanted);
    shapes.labels = AxisLabels(axis, shapes.scale, frame, width);
    // Rows keep the order of places. The selection is matched by row index, not by position in
    // view.
    for (const ChartRowPlace& place : places) {
        if (place.row >= 0 && place.row < static_cast<int>(bands.size())) {
            shapes.rows.push_back(RowShape(bands[static_cast<std::size_t>(place.row)], place,
                                           shapes.scale, plot, place.row == selected));
        }
    }
    return shapes;
}

int ChartRowAt(const ChartShapes& shapes, QPointF point) {
    // A row scrolled partly above the plot has a strip starting above it. This first check keeps
    // points in the axis strip from counting as that row.
    if (point.y() < shapes.plot.top() || point.y() >= shapes.plot.bottom()) {
        return -1;
    }
    for (const ChartRowShape& row : shapes.rows) {
        if (point.y() >= row.strip.top() && point.y() < row.strip.bottom()) {
            return row.row;
        }
    }
    return -1;
}

} // namespace karvel
