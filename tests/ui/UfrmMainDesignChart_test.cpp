// SPDX-License-Identifier: MIT
// The picture of the designer page's bands: its geometry as a pure function, its rows level with
// the table's on the screen as they scroll, and its colours under a dark palette.
#include "UfrmMainDesignLook_test.h"
#include "palettes.h"
#include "ui/controls/band_chart.h"

#include <QScopeGuard>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

using namespace karvel;
using namespace karvel::test;

Q_DECLARE_METATYPE(karvel::ChartBand)

namespace {

QString Utf(const char* text) {
    return QString::fromUtf8(text);
}

ChartBand Band(double low, double nominal, double high, bool fits = true) {
    return {low, nominal, high, fits};
}

} // namespace

void UfrmMainDesignLookTest::chartGeometry_data() {
    QTest::addColumn<QList<ChartBand>>("bands");
    QTest::addColumn<double>("windowMin");
    QTest::addColumn<double>("windowMax");
    QTest::addColumn<QRectF>("window");
    QTest::addColumn<QList<QRectF>>("bars");
    QTest::addColumn<QList<QPointF>>("dots");

    // Plot x 0..120, rows 30 high from y 10: a bar is 6 high in the middle of its row.
    // Scale 8.8..11.2: 50 pixels a volt.
    QTest::newRow("one band inside")
        << QList<ChartBand>{Band(9.5, 10, 10.5)} << 9.0 << 11.0 << QRectF(10, 10, 100, 90)
        << QList<QRectF>{QRectF(35, 22, 50, 6)} << QList<QPointF>{QPointF(60, 25)};
    // The bands set the scale too, 0.8..3.2: 50 pixels a volt.
    QTest::newRow("a band beyond the window")
        << QList<ChartBand>{Band(1.2, 1.5, 1.8), Band(2.5, 2.75, 3.0, false)} << 1.0 << 2.0
        << QRectF(10, 10, 50, 90) << QList<QRectF>{QRectF(20, 22, 30, 6), QRectF(85, 52, 25, 6)}
        << QList<QPointF>{QPointF(35, 25), QPointF(97.5, 55)};
    // All at one value: the scale is widened by a hundredth of it, and the bar kept a pixel.
    QTest::newRow("no width at all")
        << QList<ChartBand>{Band(5, 5, 5)} << 5.0 << 5.0 << QRectF(60, 10, 0, 90)
        << QList<QRectF>{QRectF(60, 22, 1, 6)} << QList<QPointF>{QPointF(60, 25)};
}

void UfrmMainDesignLookTest::chartGeometry() {
    QFETCH(QList<ChartBand>, bands);
    QFETCH(double, windowMin);
    QFETCH(double, windowMax);
    QFETCH(QRectF, window);
    QFETCH(QList<QRectF>, bars);
    QFETCH(QList<QPointF>, dots);

    const QRectF plot(0, 10, 120, 90);
    // Three places: the rows of the bands, and one row beyond them that is left out.
    const std::vector<ChartRowPlace> places{{0, 10, 30}, {1, 40, 30}, {5, 70, 30}};
    const std::vector<ChartBand> list(bands.begin(), bands.end());
    const ChartShapes shapes = LayOutBands(list, windowMin, windowMax, plot, places, 1);
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    QVERIFY2(
        near(shapes.window.left(), window.left()) && near(shapes.window.right(), window.right()),
        qPrintable(QStringLiteral("%1..%2").arg(shapes.window.left()).arg(shapes.window.right())));
    QCOMPARE(shapes.window.top(), plot.top());
    QCOMPARE(shapes.window.bottom(), plot.bottom());
    QCOMPARE(shapes.rows.size(), std::size_t(bars.size()));
    for (std::size_t i = 0; i < shapes.rows.size(); ++i) {
        const ChartRowShape& row = shapes.rows[i];
        const QRectF bar = bars[qsizetype(i)];
        QCOMPARE(row.row, int(i));
        QVERIFY2(near(row.bar.left(), bar.left()) && near(row.bar.width(), bar.width()) &&
                     near(row.bar.top(), bar.top()) && near(row.bar.height(), bar.height()),
                 qPrintable(QStringLiteral("row %1: %2 %3 %4 %5")
                                .arg(i)
                                .arg(row.bar.left())
                                .arg(row.bar.top())
                                .arg(row.bar.width())
                                .arg(row.bar.height())));
        QVERIFY(near(row.dot.x(), dots[qsizetype(i)].x()) &&
                near(row.dot.y(), dots[qsizetype(i)].y()));
        QCOMPARE(row.strip, QRectF(0, places[i].top, 120, 30));
        QCOMPARE(row.selected, i == 1);
        QCOMPARE(row.fits, list[i].fits);
    }
}

// The picture's rows are the table's rows on the screen: one shape per row in sight, level with
// it, in the table's order, the table's current row the selected one; they follow the scrolling.
void UfrmMainDesignLookTest::chartFollowsRows() {
    auto* chart = Design().Find<TBandChart>("imgBandsDesign");
    QTableView* table = Design().Table();
    const auto check = [&] {
        const ChartShapes shapes = chart->Shapes();
        QVERIFY(!shapes.rows.empty());
        for (const ChartRowShape& row : shapes.rows) {
            const QRect cell = table->visualRect(Design().Model()->index(row.row, 0));
            const int top = table->viewport()->mapTo(chart->parentWidget(), cell.topLeft()).y();
            QCOMPARE(row.strip.top(), double(top - chart->y()));
            QCOMPARE(row.strip.height(), double(cell.height()));
            QCOMPARE(row.selected, row.row == table->currentIndex().row());
            QCOMPARE(row.fits, Design().Model()->index(row.row, 0).data().toString() == Utf("да"));
            QVERIFY(row.bar.left() <= row.dot.x() && row.dot.x() <= row.bar.right());
            QVERIFY(shapes.window.left() < shapes.window.right());
        }
        const int first = table->rowAt(0);
        QCOMPARE(shapes.rows.front().row, first);
        QVERIFY(std::is_sorted(shapes.rows.begin(), shapes.rows.end(),
                               [](const auto& a, const auto& b) { return a.row < b.row; }));
    };
    check();
    Design().SelectRow(3);
    check();
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    check();
    QCOMPARE(chart->Shapes().rows.back().row, Design().Model()->rowCount() - 1);
}

// Under Fusion's dark palette every bar stands out by 3:1 from the ground, from the shaded
// window and, on the selected row, from the selection colour.
void UfrmMainDesignLookTest::chartReadsUnderDarkPalette() {
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    QApplication::setPalette(FusionDark());
    QCoreApplication::processEvents(); // the widgets take the palette from the change events
    auto* chart = Design().Find<TBandChart>("imgBandsDesign");
    // The start table's rows 6 to 10: the last two of the eight within the window, the first of
    // those that are not, and a selected one among them.
    Design().Table()->scrollTo(Design().Model()->index(6, 0), QAbstractItemView::PositionAtTop);
    Design().SelectRow(7);
    SavePicture(Calc().Window(), QStringLiteral("dark"));
    const QImage image = chart->grab().toImage();
    const qreal ratio = chart->devicePixelRatioF();
    const auto pixel = [&](QPointF at) {
        return image.pixel(int(std::floor(at.x() * ratio)), int(std::floor(at.y() * ratio)));
    };
    const ChartShapes shapes = chart->Shapes();
    QStringList faint;
    int outside = 0;
    QTableView* table = Design().Table();
    for (const ChartRowShape& row : shapes.rows) {
        // Rows cut by the foot of the table are cut in the picture too.
        if (table->visualRect(Design().Model()->index(row.row, 0)).bottom() >=
            table->viewport()->height()) {
            continue;
        }
        // A point of the bar clear of its dot, and the strip's ground outside and inside the
        // window (the window's ends are lines of their own).
        const bool leftFree = row.dot.x() - row.bar.left() > row.bar.right() - row.dot.x();
        const QPointF ink(leftFree ? row.bar.left() + 1 : row.bar.right() - 1,
                          row.bar.center().y());
        QVERIFY(std::abs(ink.x() - row.dot.x()) > row.bar.height() + 2);
        const double y = row.strip.top() + 2;
        const QRgb bar = pixel(ink);
        const QList<QRgb> grounds = row.selected
                                        ? QList<QRgb>{pixel({row.strip.left() + 1, y})}
                                        : QList<QRgb>{pixel({row.strip.left() + 1, y}),
                                                      pixel({shapes.window.center().x(), y})};
        for (const QRgb ground : grounds) {
            if (Contrast(bar, ground) < 3) {
                faint.append(QStringLiteral("row %1: %2 on %3")
                                 .arg(row.row)
                                 .arg(QColor(bar).name(), QColor(ground).name()));
            }
        }
        outside += row.fits ? 0 : 1;
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
    QVERIFY(outside > 0 && outside < int(shapes.rows.size()) - 1);
    QVERIFY(std::any_of(shapes.rows.begin(), shapes.rows.end(),
                        [](const auto& r) { return r.selected; }));
}
