// SPDX-License-Identifier: MIT
#include "ui/controls/band_chart.h"

#include "util/qor_contrast.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace karvel {
namespace {

// Graphics need 3:1 against what they stand on to be told apart (WCAG's non-text contrast).
constexpr double kGraphicContrast = 3.0;
// How much of the selection colour tints the window's shade over the plot's ground.
constexpr double kWindowTint = 0.3;
// A red for bands that leave the window, made readable on the plot where the palette needs it.
const QColor kOutsideRed(0xc0, 0x20, 0x20);

struct Scale {
    double low = 0;
    double high = 1;
    double left = 0;
    double width = 1;
    double X(double value) const { return left + (value - low) / (high - low) * width; }
};

Scale ScaleOf(std::span<const ChartBand> bands, double windowMin, double windowMax,
              const QRectF& plot) {
    double low = std::min(windowMin, windowMax);
    double high = std::max(windowMin, windowMax);
    for (const ChartBand& band : bands) {
        low = std::min(low, band.low);
        high = std::max(high, band.high);
    }
    double margin = (high - low) / 10;
    if (margin == 0) {
        margin = low == 0 ? 1 : std::abs(low) / 100;
    }
    return {low - margin, high + margin, plot.left(), plot.width()};
}

QColor Mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

ChartShapes LayOutBands(std::span<const ChartBand> bands, double windowMin, double windowMax,
                        const QRectF& plot, std::span<const ChartRowPlace> places, int selected) {
    const Scale scale = ScaleOf(bands, windowMin, windowMax, plot);
    ChartShapes shapes;
    shapes.window =
        QRectF(QPointF(scale.X(windowMin), plot.top()), QPointF(scale.X(windowMax), plot.bottom()));
    for (const ChartRowPlace& place : places) {
        if (place.row < 0 || place.row >= static_cast<int>(bands.size())) {
            continue;
        }
        const ChartBand& band = bands[static_cast<std::size_t>(place.row)];
        const double middle = place.top + place.height / 2;
        const double thickness = place.height / 5;
        const double left = scale.X(band.low);
        const double width = std::max(1.0, scale.X(band.high) - left);
        shapes.rows.push_back(
            {place.row, QRectF(plot.left(), place.top, plot.width(), place.height),
             QRectF(left, middle - thickness / 2, width, thickness),
             QPointF(scale.X(band.nominal), middle), band.fits, place.row == selected});
    }
    return shapes;
}

TBandChart::TBandChart(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TBandChart::SetBands(std::vector<ChartBand> bands, double windowMin, double windowMax) {
    bands_ = std::move(bands);
    shown_ = true;
    windowMin_ = windowMin;
    windowMax_ = windowMax;
    update();
}

void TBandChart::Follow(QAbstractItemView* view) {
    view_ = view;
    const auto repaint = [this] { update(); };
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, repaint);
    connect(view->model(), &QAbstractItemModel::modelReset, this, repaint);
    connect(view->model(), &QAbstractItemModel::layoutChanged, this, repaint);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, repaint);
}

// The plot lies level with the view's rows, inside the chart's frame.
QRectF TBandChart::Plot() const {
    double top = 1;
    double bottom = height() - 1;
    if (view_ != nullptr) {
        const QWidget* rows = view_->viewport();
        top = rows->mapTo(parentWidget(), QPoint(0, 0)).y() - y();
        bottom = top + rows->height();
    }
    return QRectF(QPointF(4, top), QPointF(width() - 4, bottom));
}

std::vector<ChartRowPlace> TBandChart::RowPlaces() const {
    std::vector<ChartRowPlace> places;
    if (view_ == nullptr || view_->model() == nullptr) {
        return places;
    }
    const QWidget* rows = view_->viewport();
    const int offset = rows->mapTo(parentWidget(), QPoint(0, 0)).y() - y();
    for (int row = 0; row < view_->model()->rowCount(); ++row) {
        const QRect r = view_->visualRect(view_->model()->index(row, 0));
        if (r.bottom() < 0 || r.top() > rows->height()) {
            continue;
        }
        places.push_back({row, double(r.top() + offset), double(r.height())});
    }
    return places;
}

ChartShapes TBandChart::Shapes() const {
    int selected = -1;
    if (view_ != nullptr && view_->selectionModel() != nullptr &&
        view_->selectionModel()->currentIndex().isValid()) {
        selected = view_->selectionModel()->currentIndex().row();
    }
    return LayOutBands(bands_, windowMin_, windowMax_, Plot(), RowPlaces(), selected);
}

void TBandChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QPalette& p = palette();
    const QRectF plot = Plot();
    const QColor ground = p.color(QPalette::Base);
    const QColor shade = Mix(ground, p.color(QPalette::Highlight), kWindowTint);
    painter.fillRect(rect(), p.color(QPalette::Button));
    painter.fillRect(QRectF(0, plot.top(), width(), plot.height()), ground);
    painter.setPen(p.color(QPalette::Mid));
    painter.drawRect(QRectF(0, plot.top() - 1, width() - 1, plot.height() + 1));
    if (!shown_) {
        return;
    }
    painter.setClipRect(plot);
    const ChartShapes shapes = Shapes();
    painter.fillRect(shapes.window, shade);

    const QColor inside = ReadableOn(p.color(QPalette::Text), {ground, shade}, kGraphicContrast);
    const QColor outside = ReadableOn(kOutsideRed, {ground, shade}, kGraphicContrast);
    const QColor chosen = ReadableOn(p.color(QPalette::HighlightedText),
                                     {p.color(QPalette::Highlight)}, kGraphicContrast);
    for (const ChartRowShape& row : shapes.rows) {
        if (row.selected) {
            painter.fillRect(row.strip, p.color(QPalette::Highlight));
        }
    }
    // The window's ends stay in sight across the selected row, under the bars.
    painter.setPen(ReadableOn(p.color(QPalette::Highlight), {ground}, kGraphicContrast));
    painter.drawLine(QLineF(shapes.window.topLeft(), shapes.window.bottomLeft()));
    painter.drawLine(QLineF(shapes.window.topRight(), shapes.window.bottomRight()));
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ChartRowShape& row : shapes.rows) {
        const QColor ink = row.selected ? chosen : row.fits ? inside : outside;
        painter.fillRect(row.bar, ink);
        // The dot is ringed in the colour around it, so that it shows on its own bar.
        const double radius = row.bar.height();
        painter.setPen(QPen(row.selected ? p.color(QPalette::Highlight) : ground, 1));
        painter.setBrush(ink);
        painter.drawEllipse(row.dot, radius, radius);
    }
}

} // namespace karvel
