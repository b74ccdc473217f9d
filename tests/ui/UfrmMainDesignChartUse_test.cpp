// SPDX-License-Identifier: MIT
// The picture of the designer page's bands in use: a click on a row selects it in the table, the
// wheel scrolls the table, a row's tool tip is the table's text of its band; and its colours,
// chosen and as rendered, under light, dark and high-contrast palettes.
#include "UfrmMainDesignLook_test.h"
#include "palettes.h"
#include "ui/controls/band_chart.h"

#include <QHelpEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <memory>

using namespace karvel;
using namespace karvel::test;

namespace {

QString Utf(const char* text) {
    return QString::fromUtf8(text);
}

const ChartRowShape& RowShape(const ChartShapes& shapes, int row) {
    const auto shape = std::find_if(shapes.rows.begin(), shapes.rows.end(),
                                    [row](const ChartRowShape& s) { return s.row == row; });
    Q_ASSERT(shape != shapes.rows.end());
    return *shape;
}

// The table's column of the band, by its caption.
int BandColumn(const QAbstractItemModel& model) {
    for (int column = 0; column < model.columnCount(); ++column) {
        if (model.headerData(column, Qt::Horizontal).toString().endsWith(Utf("мин…макс"))) {
            return column;
        }
    }
    return -1;
}

QString ToolTipAt(QWidget* chart, QPoint at) {
    QHelpEvent help(QEvent::ToolTip, at, chart->mapToGlobal(at));
    QApplication::sendEvent(chart, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The picture as rendered, read in its own logical pixels.
struct Rendered {
    QImage image;
    qreal ratio = 1;
    QRgb At(QPointF at) const {
        return image.pixel(int(std::floor(at.x() * ratio)), int(std::floor(at.y() * ratio)));
    }
};

// What one row shows: the bar's colour at a point clear of its dot, the ground just above the
// bar outside and inside the window (clear of the wanted value's dashes), and the bar's thickness
// in device pixels, the run of its colour across that point.
struct RowPixels {
    QRgb bar = 0;
    QRgb ground = 0;
    QRgb shade = 0;
    int thickness = 0;
};

RowPixels PixelsOf(const Rendered& picture, const ChartShapes& shapes, const ChartRowShape& row) {
    const bool leftFree = row.dot.x() - row.bar.left() > row.bar.right() - row.dot.x();
    const QPointF ink(leftFree ? row.bar.left() + 1 : row.bar.right() - 1, row.bar.center().y());
    const double y = row.bar.top() - 2;
    RowPixels pixels{picture.At(ink), picture.At({row.strip.left() + 1, y}),
                     picture.At({shapes.window.left() + shapes.window.width() / 4, y}), 0};
    const int x = int(std::floor(ink.x() * picture.ratio));
    for (int py = int(row.strip.top() * picture.ratio);
         py < int(row.strip.bottom() * picture.ratio); ++py) {
        pixels.thickness += picture.image.pixel(x, py) == pixels.bar ? 1 : 0;
    }
    return pixels;
}

// The strongest contrast of a number's pixels to the strip it stands on: its letters' own colour
// where they cover a whole pixel.
double NumberContrast(const Rendered& picture, const ChartLabel& label) {
    const QRgb strip = picture.At({label.box.left() - 1, 1});
    double strongest = 1;
    const double step = 0.5 / picture.ratio;
    for (double x = label.box.left(); x < label.box.right(); x += step) {
        for (double y = label.box.top(); y < label.box.bottom(); y += step) {
            strongest = std::max(strongest, Contrast(picture.At({x, y}), strip));
        }
    }
    return strongest;
}

} // namespace

// Strips from y 10 down, 20 high; the plot ends at 70, in the middle of the third.
void UfrmMainDesignLookTest::chartRowAt() {
    ChartShapes shapes;
    shapes.plot = QRectF(4, 10, 100, 60);
    for (int i = 0; i < 3; ++i) {
        ChartRowShape row;
        row.row = 7 + i;
        row.strip = QRectF(4, 10 + 20 * i, 100, 20);
        shapes.rows.push_back(row);
    }
    const std::pair<QPointF, int> cases[] = {
        {{50, 10}, 7}, {{50, 29.5}, 7}, {{50, 30}, 8},
        {{1, 45}, 8},  {{50, 69}, 9},   {{50, 70}, -1}, // below the plot, though the strip goes on
        {{50, 9}, -1},                                  // in the axis strip
    };
    for (const auto& [point, row] : cases) {
        QCOMPARE(ChartRowAt(shapes, point), row);
    }
}

// A click on a row's bar or anywhere across its row makes it the table's current row and gives
// the table the keys; a click above the rows or with the other button changes nothing. The
// wheel over the picture scrolls the table.
void UfrmMainDesignLookTest::chartClickSelectsRow() {
    auto* chart = Design().Find<TBandChart>("imgBandsDesign");
    QTableView* table = Design().Table();
    table->scrollTo(Design().Model()->index(6, 0), QAbstractItemView::PositionAtTop);
    ChartShapes shapes = chart->Shapes();
    QTest::mouseClick(chart, Qt::LeftButton, {}, RowShape(shapes, 8).bar.center().toPoint());
    QCOMPARE(table->currentIndex().row(), 8);
    QVERIFY(table->hasFocus());
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(table->selectionModel()->selectedRows().front().row(), 8);
    QCOMPARE(RowShape(chart->Shapes(), 8).selected, true);

    const QRectF strip = RowShape(shapes, 7).strip;
    QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(2, int(strip.center().y())));
    QCOMPARE(table->currentIndex().row(), 7);
    QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(chart->width() / 2, 2));
    QTest::mouseClick(chart, Qt::RightButton, {}, RowShape(shapes, 9).bar.center().toPoint());
    QCOMPARE(table->currentIndex().row(), 7);

    const int before = table->verticalScrollBar()->value();
    const QPointF at(chart->width() / 2.0, strip.center().y());
    QWheelEvent wheel(at, chart->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(chart, &wheel);
    QVERIFY(table->verticalScrollBar()->value() > before);
    shapes = chart->Shapes();
    QCOMPARE(shapes.rows.front().row, table->rowAt(0));
}

// Over a row, the tool tip is the table's caption and cell of that row's band; over the numbers
// above the rows, there is none.
void UfrmMainDesignLookTest::chartToolTips() {
    auto* chart = Design().Find<TBandChart>("imgBandsDesign");
    const QAbstractItemModel& model = *Design().Model();
    const int column = BandColumn(model);
    QVERIFY(column >= 0);
    const QString caption = model.headerData(column, Qt::Horizontal).toString();
    const auto cleanup = qScopeGuard([] { QToolTip::hideText(); });
    const ChartShapes shapes = chart->Shapes();
    for (const int row : {0, 3}) {
        const ChartRowShape& shape = RowShape(shapes, row);
        const QString band = model.index(row, column).data().toString();
        QVERIFY(band.contains(Utf("…")));
        const QString tip = caption + QStringLiteral(": ") + band;
        QCOMPARE(ToolTipAt(chart, shape.bar.center().toPoint()), tip);
        QCOMPARE(ToolTipAt(chart, QPoint(chart->width() - 3, int(shape.strip.bottom()) - 1)), tip);
    }
    ToolTipAt(chart, QPoint(chart->width() / 2, 2));
    QTRY_VERIFY(!QToolTip::isVisible());
}

void UfrmMainDesignLookTest::chartReadsUnderPalettes_data() {
    QTest::addColumn<QPalette>("palette");
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QTest::newRow("Fusion light") << fusion->standardPalette();
    QTest::newRow("Fusion dark") << FusionDark();
    QTest::newRow("darker buttons") << DarkerButtons();
    QTest::newRow("high contrast") << HighContrast();
}

// Every colour the picture chooses stands out from what it is drawn on: graphics by 3:1, the
// numbers by 4.5:1. Then on the rendered picture: every bar from the ground and the shaded window
// around it, the selected row's frame from the ground, the numbers from their strip; and the
// selected bar stands out by itself, half as thick again as any other at least.
void UfrmMainDesignLookTest::chartReadsUnderPalettes() {
    QFETCH(QPalette, palette);
    const ChartInks inks = ChartInksOf(palette);
    for (const QColor& ink : {inks.edges, inks.inside, inks.outside}) {
        for (const QColor& ground : {inks.ground, inks.shade}) {
            QVERIFY2(Contrast(ink.rgb(), ground.rgb()) >= 3,
                     qPrintable(ink.name() + QStringLiteral(" on ") + ground.name()));
        }
    }
    QVERIFY(Contrast(inks.numbers.rgb(), inks.strip.rgb()) >= 4.5);

    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    QApplication::setPalette(palette);
    QCoreApplication::processEvents(); // the widgets take the palette from the change events
    auto* chart = Design().Find<TBandChart>("imgBandsDesign");
    // The start table's rows 6 to 10: the last two of the eight within the window, the first of
    // those that are not, and a selected one among them.
    QTableView* table = Design().Table();
    table->scrollTo(Design().Model()->index(6, 0), QAbstractItemView::PositionAtTop);
    Design().SelectRow(7);
    SavePicture(Calc().Window(), QString::fromLatin1(QTest::currentDataTag()));
    const Rendered picture{chart->grab().toImage(), chart->devicePixelRatioF()};
    const ChartShapes shapes = chart->Shapes();
    QStringList faint;
    int outside = 0;
    int selected = 0;
    int others = 0;
    for (const ChartRowShape& row : shapes.rows) {
        // Rows cut by the foot of the table are cut in the picture too.
        if (table->visualRect(Design().Model()->index(row.row, 0)).bottom() >=
            table->viewport()->height()) {
            continue;
        }
        QVERIFY(std::abs(row.bar.left() + 1 - row.dot.x()) > row.bar.height() + 2 ||
                std::abs(row.bar.right() - 1 - row.dot.x()) > row.bar.height() + 2);
        const RowPixels pixels = PixelsOf(picture, shapes, row);
        for (const QRgb ground : {pixels.ground, pixels.shade}) {
            if (Contrast(pixels.bar, ground) < 3) {
                faint.append(QStringLiteral("row %1: %2 on %3")
                                 .arg(row.row)
                                 .arg(QColor(pixels.bar).name(), QColor(ground).name()));
            }
        }
        if (row.selected) {
            selected = pixels.thickness;
            QVERIFY(Contrast(picture.At({1, row.strip.center().y()}), pixels.ground) >= 3);
        } else {
            others = std::max(others, pixels.thickness);
        }
        outside += row.fits ? 0 : 1;
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
    QVERIFY(outside > 0 && outside < int(shapes.rows.size()) - 1);
    QVERIFY2(selected * 2 >= others * 3,
             qPrintable(QStringLiteral("%1 against %2").arg(selected).arg(others)));
    QVERIFY(!shapes.labels.empty());
    for (const ChartLabel& label : shapes.labels) {
        QVERIFY2(NumberContrast(picture, label) >= 4.5, qPrintable(label.text));
    }
}
