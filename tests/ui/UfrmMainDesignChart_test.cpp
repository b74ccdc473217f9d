// SPDX-License-Identifier: MIT
// The picture of the designer page's bands: its geometry as a pure function (the scale over the
// rows in view, the window kept in sight, the axis's numbers apart at any width), and its rows
// level with the table's on the screen as they scroll, with many rows, far rows, at any size.
#include "UfrmMainDesignLook_test.h"
#include "palettes.h"
#include "ui/controls/band_chart.h"
#include "util/qor_scale.h"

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
    return {low, nominal, high, fits, {}};
}

ChartAxis Axis(double min, double wanted, double max) {
    return {min,
            wanted,
            max,
            QStringLiteral("9.000"),
            QStringLiteral("10.00"),
            QStringLiteral("11.00"),
            QStringLiteral("V")};
}

// Six pixels a character, as a small font might give.
double SixPerCharacter(const QString& text) {
    return 6.0 * text.size();
}

// Counts the paint events of the widget it watches.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(int& paints) : paints_(paints) {}
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        paints_ += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

private:
    int& paints_;
};

bool Near(double a, double b) {
    return std::abs(a - b) < 1e-9;
}

// The scale at the rows in view: the left and right ends of what it shows, in pixels, are the
// plot's edges less a twelfth of its width (the tenth added to each side of the span) or, where a
// band is cut there, the plot's edges themselves.
void CheckScaleFitsRowsInView(const ChartShapes& shapes) {
    QVERIFY(!shapes.rows.empty());
    const double margin = shapes.plot.width() / 12;
    double left = shapes.window.left();
    double right = shapes.window.right();
    bool cutLow = false;
    bool cutHigh = false;
    for (const ChartRowShape& row : shapes.rows) {
        left = std::min(left, row.bar.left());
        right = std::max(right, row.bar.right());
        cutLow = cutLow || row.cutLow;
        cutHigh = cutHigh || row.cutHigh;
        QVERIFY(shapes.plot.left() <= row.bar.left() && row.bar.right() <= shapes.plot.right());
    }
    // A bar is at least a pixel wide, so its right end may stand up to a pixel over its value.
    QVERIFY2(std::abs(left - (shapes.plot.left() + (cutLow ? 0 : margin))) < 1e-6,
             qPrintable(QStringLiteral("left %1 in %2").arg(left).arg(shapes.plot.left())));
    QVERIFY2(std::abs(right - (shapes.plot.right() - (cutHigh ? 0 : margin))) < 1 + 1e-6,
             qPrintable(QStringLiteral("right %1 in %2").arg(right).arg(shapes.plot.right())));
    // The window in sight, never less than the share the cut leaves it.
    QVERIFY(shapes.plot.left() <= shapes.window.left());
    QVERIFY(shapes.window.right() <= shapes.plot.right());
    QVERIFY(shapes.window.width() >= shapes.plot.width() / 3.6 - 1e-6);
}

// The axis's numbers inside the strip above the plot and a space apart, in the order of the
// values they name, each over a point of the window.
void CheckLabels(const ChartShapes& shapes, const QRectF& strip, double space) {
    for (std::size_t i = 0; i < shapes.labels.size(); ++i) {
        const ChartLabel& label = shapes.labels[i];
        QVERIFY2(strip.contains(label.box), qPrintable(label.text));
        QVERIFY(label.box.bottom() <= shapes.plot.top());
        QVERIFY(shapes.window.left() - 1e-9 <= label.anchor &&
                label.anchor <= shapes.window.right() + 1e-9);
        if (i > 0) {
            QVERIFY2(shapes.labels[i - 1].box.right() + space <= label.box.left() + 1e-9,
                     qPrintable(shapes.labels[i - 1].text + QStringLiteral(" on ") + label.text));
        }
    }
}

} // namespace

void UfrmMainDesignLookTest::chartGeometry_data() {
    QTest::addColumn<QList<ChartBand>>("bands");
    QTest::addColumn<double>("windowMin");
    QTest::addColumn<double>("windowMax");
    QTest::addColumn<QRectF>("window");
    QTest::addColumn<QList<QRectF>>("bars");
    QTest::addColumn<QList<QPointF>>("dots");

    // Plot x 0..120, rows 30 high from y 10: a bar is 6 high in the middle of its row, 12 on the
    // selected second row. Scale 8.8..11.2: 50 pixels a volt.
    QTest::newRow("one band inside")
        << QList<ChartBand>{Band(9.5, 10, 10.5)} << 9.0 << 11.0 << QRectF(10, 10, 100, 90)
        << QList<QRectF>{QRectF(35, 22, 50, 6)} << QList<QPointF>{QPointF(60, 25)};
    // The bands set the scale too, 0.8..3.2: 50 pixels a volt.
    QTest::newRow("a band beyond the window")
        << QList<ChartBand>{Band(1.2, 1.5, 1.8), Band(2.5, 2.75, 3.0, false)} << 1.0 << 2.0
        << QRectF(10, 10, 50, 90) << QList<QRectF>{QRectF(20, 22, 30, 6), QRectF(85, 49, 25, 12)}
        << QList<QPointF>{QPointF(35, 25), QPointF(97.5, 55)};
    // A band far off widens the scale by the window's width and no more, to 0.8..3.2 with the
    // margin; it is cut at the plot's edge, a bar of a pixel with its dot far beyond.
    QTest::newRow("a band far beyond the window")
        << QList<ChartBand>{Band(1.4, 1.5, 1.6), Band(40, 50, 60, false)} << 1.0 << 2.0
        << QRectF(10, 10, 50, 90) << QList<QRectF>{QRectF(30, 22, 10, 6), QRectF(119, 49, 1, 12)}
        << QList<QPointF>{QPointF(35, 25), QPointF(2460, 55)};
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

    const ChartFrame frame{QRectF(0, 10, 120, 90), QRectF(0, 0, 120, 9), 12};
    // Three places: the rows of the bands, and one row beyond them that is left out.
    const std::vector<ChartRowPlace> places{{0, 10, 30}, {1, 40, 30}, {5, 70, 30}};
    const std::vector<ChartBand> list(bands.begin(), bands.end());
    const ChartAxis axis = Axis(windowMin, (windowMin + windowMax) / 2, windowMax);
    const ChartShapes shapes = LayOutBands(list, axis, frame, places, 1, SixPerCharacter);
    QVERIFY2(
        Near(shapes.window.left(), window.left()) && Near(shapes.window.right(), window.right()),
        qPrintable(QStringLiteral("%1..%2").arg(shapes.window.left()).arg(shapes.window.right())));
    QCOMPARE(shapes.window.top(), frame.plot.top());
    QCOMPARE(shapes.window.bottom(), frame.plot.bottom());
    QVERIFY(Near(shapes.wantedX, shapes.window.center().x()));
    QCOMPARE(shapes.rows.size(), std::size_t(bars.size()));
    for (std::size_t i = 0; i < shapes.rows.size(); ++i) {
        const ChartRowShape& row = shapes.rows[i];
        const QRectF bar = bars[qsizetype(i)];
        QCOMPARE(row.row, int(i));
        QVERIFY2(Near(row.bar.left(), bar.left()) && Near(row.bar.width(), bar.width()) &&
                     Near(row.bar.top(), bar.top()) && Near(row.bar.height(), bar.height()),
                 qPrintable(QStringLiteral("row %1: %2 %3 %4 %5")
                                .arg(i)
                                .arg(row.bar.left())
                                .arg(row.bar.top())
                                .arg(row.bar.width())
                                .arg(row.bar.height())));
        QVERIFY(Near(row.dot.x(), dots[qsizetype(i)].x()) &&
                Near(row.dot.y(), dots[qsizetype(i)].y()));
        QCOMPARE(row.strip, QRectF(0, places[i].top, 120, 30));
        QCOMPARE(row.selected, i == 1);
        QCOMPARE(row.fits, list[i].fits);
        QCOMPARE(row.cutHigh, row.dot.x() > frame.plot.right());
        QVERIFY(!row.cutLow);
    }
    // The axis strip is lower than a line: no numbers.
    QVERIFY(shapes.labels.empty());
    if (windowMin < windowMax) {
        CheckScaleFitsRowsInView(shapes);
    }
}

// The same bands under two views of the table: the scale is set by the rows in sight alone, so
// the near rows fill the plot once the far ones have scrolled away, and a row keeps its place in
// the order of values whichever rows are in view.
void UfrmMainDesignLookTest::chartScaleFollowsRowsInView() {
    const std::vector<ChartBand> bands{Band(3.25, 3.3, 3.35), Band(3.27, 3.3, 3.33),
                                       Band(3.5, 3.6, 3.7, false), Band(2.9, 3.0, 3.1, false)};
    const ChartAxis axis = Axis(3.234, 3.3, 3.366);
    const ChartFrame frame{QRectF(4, 20, 200, 60), QRectF(2, 0, 204, 19), 12};
    const std::vector<ChartRowPlace> near{{0, 20, 30}, {1, 50, 30}};
    const std::vector<ChartRowPlace> far{{2, 20, 30}, {3, 50, 30}};
    const ChartShapes top = LayOutBands(bands, axis, frame, near, -1, SixPerCharacter);
    const ChartShapes bottom = LayOutBands(bands, axis, frame, far, -1, SixPerCharacter);
    CheckScaleFitsRowsInView(top);
    CheckScaleFitsRowsInView(bottom);
    // Near: the window and the bands within it fill all but the margins.
    QVERIFY(top.window.width() > frame.plot.width() * 0.8);
    // Far: the bands 2.9..3.7 go beyond the window's width on both sides and are cut.
    QVERIFY(bottom.rows[0].cutHigh && bottom.rows[1].cutLow);
    QVERIFY(Near(bottom.window.width(), frame.plot.width() / 3.6));
    QVERIFY(bottom.rows[1].bar.right() < bottom.window.left());
    QVERIFY(bottom.rows[0].bar.left() > bottom.window.right());
}

void UfrmMainDesignLookTest::chartAxisNumbers_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("stripHeight");
    QTest::addColumn<QStringList>("numbers");

    // The numbers are 5 characters, 30 pixels; with the unit 7, 42. The bands all lie within the
    // window, which takes 1/1.2 of the plot.
    QTest::newRow("wide") << 300.0 << 20.0
                          << QStringList{QStringLiteral("9.000"), QStringLiteral("10.00"),
                                         QStringLiteral("11.00 V")};
    QTest::newRow("the page's design width")
        << 106.0 << 20.0 << QStringList{QStringLiteral("9.000"), QStringLiteral("11.00 V")};
    QTest::newRow("narrower than both ends")
        << 70.0 << 20.0 << QStringList{QStringLiteral("10.00 V")};
    QTest::newRow("narrower than a number") << 30.0 << 20.0 << QStringList{};
    QTest::newRow("lower than a line") << 300.0 << 11.0 << QStringList{};
}

// Of the window's ends and the wanted value, as many as keep apart at the width given, the ends
// before the wanted value; never one over another.
void UfrmMainDesignLookTest::chartAxisNumbers() {
    QFETCH(double, width);
    QFETCH(double, stripHeight);
    QFETCH(QStringList, numbers);

    const std::vector<ChartBand> bands{Band(9.5, 10, 10.5)};
    const std::vector<ChartRowPlace> places{{0, 20, 20}};
    const ChartFrame frame{QRectF(4, stripHeight + 1, width, 60),
                           QRectF(2, 0, width + 4, stripHeight), 12};
    const ChartShapes shapes =
        LayOutBands(bands, Axis(9, 10, 11), frame, places, -1, SixPerCharacter);
    QStringList shown;
    for (const ChartLabel& label : shapes.labels) {
        shown.append(label.text);
    }
    QCOMPARE(shown, numbers);
    CheckLabels(shapes, frame.axis, 6);
}

// The rows of the picture are the table's rows on the screen: one shape per row in sight, level
// with it, in the table's order, the table's current row the selected one; they follow the
// scrolling, and so does the scale.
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
            QVERIFY(row.cutLow || row.cutHigh ||
                    (row.bar.left() <= row.dot.x() && row.dot.x() <= row.bar.right()));
            QVERIFY(shapes.window.left() < shapes.window.right());
        }
        const int first = table->rowAt(0);
        QCOMPARE(shapes.rows.front().row, first);
        QVERIFY(std::is_sorted(shapes.rows.begin(), shapes.rows.end(),
                               [](const auto& a, const auto& b) { return a.row < b.row; }));
        CheckScaleFitsRowsInView(shapes);
    };
    check();
    Design().SelectRow(3);
    check();
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    check();
    QCOMPARE(chart->Shapes().rows.back().row, Design().Model()->rowCount() - 1);
}

// A thousand rows, and a current limit that leaves only dividers far from the window: wherever
// the table is scrolled, the window keeps its share of the picture, the bars of the rows in view
// fill it, and the axis's numbers stay apart.
void UfrmMainDesignLookTest::chartManyAndFarRows_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("1000 rows") << Steps({"count 1000"});
    QTest::newRow("a current of 1 to 2 mA")
        << Steps({"type edLimitMinDesign 1", "type edLimitMaxDesign 2",
                  "choose cbLimitModeDesign 1", "count 100"});
}

void UfrmMainDesignLookTest::chartManyAndFarRows() {
    QFETCH(QStringList, steps);
    QVERIFY(Design().Run(steps));
    auto* chart = Design().Find<TBandChart>("imgBandsDesign");
    QScrollBar* scroll = Design().Table()->verticalScrollBar();
    const QFontMetricsF metrics(chart->font());
    QList<double> windows;
    for (const double at : {0.0, 0.5, 1.0}) {
        scroll->setValue(int(std::lround(scroll->maximum() * at)));
        const ChartShapes shapes = chart->Shapes();
        CheckScaleFitsRowsInView(shapes);
        QVERIFY(!shapes.labels.empty());
        CheckLabels(shapes, QRectF(0, 0, chart->width(), shapes.plot.top()),
                    metrics.horizontalAdvance(QLatin1Char(' ')));
        windows.append(shapes.window.width());
        SavePicture(Calc().Window(), QString::number(at));
    }
    // The scale moved with the rows: the rows further down lie further from the window.
    QVERIFY2(windows.front() > windows.back(),
             qPrintable(QStringLiteral("%1 %2").arg(windows.front()).arg(windows.back())));
}

// The picture at sizes from its design size to several hundred pixels each way, with the table
// beside it as tall: everything inside, the numbers apart.
void UfrmMainDesignLookTest::chartAtAnySize_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("design size") << QSize(114, 131);
    QTest::newRow("wider") << QSize(240, 131);
    QTest::newRow("large") << QSize(600, 400);
}

void UfrmMainDesignLookTest::chartAtAnySize() {
    QFETCH(QSize, size);
    auto* chart = Design().Find<TBandChart>("imgBandsDesign");
    QTableView* table = Design().Table();
    table->resize(table->width(), ScaleValue(size.height()));
    chart->resize(ScaleValue(size.width()), ScaleValue(size.height()));
    Design().SelectRow(2);
    const ChartShapes shapes = chart->Shapes();
    QVERIFY(shapes.rows.size() >= (size.height() > 200 ? 15U : 4U));
    CheckScaleFitsRowsInView(shapes);
    QVERIFY(shapes.plot.right() <= chart->width() && shapes.plot.bottom() <= chart->height());
    QVERIFY(!shapes.labels.empty());
    CheckLabels(shapes, QRectF(0, 0, chart->width(), shapes.plot.top()),
                QFontMetricsF(chart->font()).horizontalAdvance(QLatin1Char(' ')));
    // Both ends of the window are numbered at the design size (in DejaVu Sans, a wide face, the
    // two with a space between them take 76 of its 110 pixels), and from a few hundred pixels
    // on the wanted voltage too.
    QVERIFY(shapes.labels.size() >= (size.width() >= 240 ? 3U : 2U));
    SavePicture(*chart, QStringLiteral("chart"));
}

// The plot follows the table's rows when only the table changes: a lower table, or its scroll bar
// gone, repaints the picture beside it.
void UfrmMainDesignLookTest::chartRepaintsWithTable() {
    auto* chart = Design().Find<TBandChart>("imgBandsDesign");
    QTableView* table = Design().Table();
    QCoreApplication::processEvents();
    int paints = 0;
    PaintCounter counter(paints);
    chart->installEventFilter(&counter);
    const double bottom = chart->Shapes().plot.bottom();
    table->resize(table->width(), table->height() - 20);
    QTRY_VERIFY(paints > 0);
    QCOMPARE(chart->Shapes().plot.bottom(), bottom - 20);
    paints = 0;
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QTRY_VERIFY(paints > 0);
}
