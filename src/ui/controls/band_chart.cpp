// SPDX-License-Identifier: MIT
#include "ui/controls/band_chart.h"

#include "util/qor_contrast.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace karvel {
namespace {

// Graphics need 3:1 against what they stand on to be told apart (WCAG's non-text contrast),
// text 4.5:1.
constexpr double kGraphicContrast = 3.0;
constexpr double kTextContrast = 4.5;
// How much of the selection colour tints the window's shade over the plot's ground.
constexpr double kWindowTint = 0.3;
// A red for bands that leave the window, made readable on the plot where the palette needs it.
const QColor kOutsideRed(0xc0, 0x20, 0x20);
// The plot's inset from the chart's sides, which keeps a bar at the window's end off the border.
constexpr double kInset = 4;
// The selected row's frame.
constexpr double kFrameWidth = 2;

QColor Mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// An arrowhead at the plot's edge, pointing out of it, to say that the band goes on.
QPainterPath CutArrow(const QRectF& bar, double edge, double direction) {
    const double size = std::max(3.0, bar.height());
    const double depth = size * 1.5;
    const double y = bar.center().y();
    QPainterPath arrow(QPointF(edge, y));
    arrow.lineTo(edge - direction * depth, y - size);
    arrow.lineTo(edge - direction * depth, y + size);
    arrow.closeSubpath();
    return arrow;
}

} // namespace

ChartInks ChartInksOf(const QPalette& p) {
    ChartInks inks;
    inks.strip = p.color(QPalette::Button);
    inks.numbers = ReadableOn(p.color(QPalette::ButtonText), {inks.strip}, kTextContrast);
    inks.ground = p.color(QPalette::Base);
    inks.shade = Mix(inks.ground, p.color(QPalette::Highlight), kWindowTint);
    inks.edges =
        ReadableOn(p.color(QPalette::Highlight), {inks.ground, inks.shade}, kGraphicContrast);
    inks.inside = ReadableOn(p.color(QPalette::Text), {inks.ground, inks.shade}, kGraphicContrast);
    inks.outside = ReadableOn(kOutsideRed, {inks.ground, inks.shade}, kGraphicContrast);
    return inks;
}

TBandChart::TBandChart(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TBandChart::SetBands(std::vector<ChartBand> bands, ChartAxis axis) {
    bands_ = std::move(bands);
    shown_ = true;
    axis_ = std::move(axis);
    update();
}

void TBandChart::Follow(QAbstractItemView* view) {
    view_ = view;
    const auto repaint = [this] { update(); };
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, repaint);
    connect(view->model(), &QAbstractItemModel::modelReset, this, repaint);
    connect(view->model(), &QAbstractItemModel::layoutChanged, this, repaint);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, repaint);
    rows_ = view->viewport();
    view->viewport()->installEventFilter(this);
}

// The rows' area of the view changes its height when the view's scroll bar comes or goes or the
// view is laid out anew, and the plot with it, though the chart itself may keep its size. The
// rows' area is told by its address alone: it sends events while the view is being destroyed,
// when the view is no longer an item view and must not be used as one.
bool TBandChart::eventFilter(QObject* watched, QEvent* event) {
    if (watched == rows_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        update();
    }
    return QWidget::eventFilter(watched, event);
}

// The plot lies level with the view's rows, inside the chart's frame; the axis's numbers stand
// above it, beside the view's header.
ChartFrame TBandChart::Frame() const {
    double top = 1;
    double bottom = height() - 1;
    if (view_ != nullptr) {
        const QWidget* rows = view_->viewport();
        top = rows->mapTo(parentWidget(), QPoint(0, 0)).y() - y();
        bottom = top + rows->height();
    }
    const QRectF plot(QPointF(kInset, top), QPointF(width() - kInset, bottom));
    const QRectF axis(QPointF(kInset / 2, 0), QPointF(width() - kInset / 2, top - 1));
    return {plot, axis, QFontMetricsF(font()).height()};
}

std::vector<ChartRowPlace> TBandChart::RowPlaces() const {
    std::vector<ChartRowPlace> places;
    if (view_ == nullptr || view_->model() == nullptr) {
        return places;
    }
    const QWidget* rows = view_->viewport();
    const int offset = rows->mapTo(parentWidget(), QPoint(0, 0)).y() - y();
    const QModelIndex first = view_->indexAt(QPoint(0, 0));
    for (int row = first.isValid() ? first.row() : 0; row < view_->model()->rowCount(); ++row) {
        const QRect r = view_->visualRect(view_->model()->index(row, 0));
        if (r.top() > rows->height()) {
            break;
        }
        if (r.bottom() >= 0) {
            places.push_back({row, double(r.top() + offset), double(r.height())});
        }
    }
    return places;
}

ChartShapes TBandChart::Shapes() const {
    int selected = -1;
    if (view_ != nullptr && view_->selectionModel() != nullptr &&
        view_->selectionModel()->currentIndex().isValid()) {
        selected = view_->selectionModel()->currentIndex().row();
    }
    const QFontMetricsF metrics(font());
    return LayOutBands(bands_, axis_, Frame(), RowPlaces(), selected,
                       [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
}

bool TBandChart::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const ChartShapes shapes = Shapes();
    const int row = ChartRowAt(shapes, help->pos());
    const auto shape = std::find_if(shapes.rows.begin(), shapes.rows.end(),
                                    [row](const ChartRowShape& s) { return s.row == row; });
    if (shape == shapes.rows.end() || bands_[std::size_t(row)].tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // The tip stays while the pointer stays on the row.
    QToolTip::showText(help->globalPos(), bands_[std::size_t(row)].tip, this,
                       shape->strip.toAlignedRect());
    return true;
}

void TBandChart::mousePressEvent(QMouseEvent* event) {
    const int row =
        event->button() == Qt::LeftButton ? ChartRowAt(Shapes(), event->position()) : -1;
    if (row < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    emit RowClicked(row);
}

// The picture moves with the table's rows, so the wheel over it scrolls them as over the table.
void TBandChart::wheelEvent(QWheelEvent* event) {
    if (view_ == nullptr) {
        QWidget::wheelEvent(event);
        return;
    }
    QCoreApplication::sendEvent(view_->verticalScrollBar(), event);
}

void TBandChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const ChartInks inks = ChartInksOf(palette());
    const ChartFrame frame = Frame();
    const QRectF rows(0, frame.plot.top(), width(), frame.plot.height());
    painter.fillRect(rect(), inks.strip);
    painter.fillRect(rows, inks.ground);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rows.adjusted(0, -1, -1, 0));
    if (!shown_) {
        return;
    }
    const ChartShapes shapes = Shapes();
    PaintAxis(painter, shapes, inks);
    painter.setClipRect(rows);
    PaintWindow(painter, shapes, inks);
    painter.setClipRect(frame.plot);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ChartRowShape& row : shapes.rows) {
        PaintBand(painter, row, inks);
    }
}

// Each number over a tick down to the plot at the value it names.
void TBandChart::PaintAxis(QPainter& painter, const ChartShapes& shapes,
                           const ChartInks& inks) const {
    painter.setPen(inks.numbers);
    for (const ChartLabel& label : shapes.labels) {
        painter.drawText(label.box, Qt::AlignCenter, label.text);
        const double x = std::round(label.anchor) + 0.5;
        painter.drawLine(QLineF(x, label.box.bottom(), x, shapes.plot.top() - 1));
    }
}

// The window's shade with its ends, the wanted value's dashes, and the selected row's frame
// across the whole row, all under the bands.
void TBandChart::PaintWindow(QPainter& painter, const ChartShapes& shapes,
                             const ChartInks& inks) const {
    painter.fillRect(shapes.window, inks.shade);
    painter.setPen(inks.edges);
    painter.drawLine(QLineF(shapes.window.topLeft(), shapes.window.bottomLeft()));
    painter.drawLine(QLineF(shapes.window.topRight(), shapes.window.bottomRight()));
    painter.setPen(QPen(inks.edges, 1, Qt::DashLine));
    painter.drawLine(
        QLineF(shapes.wantedX, shapes.plot.top(), shapes.wantedX, shapes.plot.bottom()));
    for (const ChartRowShape& row : shapes.rows) {
        if (row.selected) {
            const double half = kFrameWidth / 2;
            painter.setPen(QPen(inks.edges, kFrameWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(half, row.strip.top() + half, width() - kFrameWidth,
                                    row.strip.height() - kFrameWidth));
        }
    }
}

// The distribution's columns stand on the bar in the window's edge colour, apart from the bar's
// own ink under either palette.
void TBandChart::PaintBand(QPainter& painter, const ChartRowShape& row, const ChartInks& inks) {
    const QColor ink = row.fits ? inks.inside : inks.outside;
    for (const QRectF& column : row.spread) {
        painter.fillRect(column, inks.edges);
    }
    painter.fillRect(row.bar, ink);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    if (row.cutLow) {
        painter.drawPath(CutArrow(row.bar, row.strip.left(), -1));
    }
    if (row.cutHigh) {
        painter.drawPath(CutArrow(row.bar, row.strip.right(), 1));
    }
    // The dot is ringed in the ground's colour, so that it shows on its own bar.
    const double radius = row.bar.height() * (row.selected ? 0.75 : 1);
    painter.setPen(QPen(inks.ground, 1));
    painter.drawEllipse(row.dot, radius, radius);
}

} // namespace karvel
