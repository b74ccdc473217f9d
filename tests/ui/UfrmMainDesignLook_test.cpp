// SPDX-License-Identifier: MIT
// The look of the designer page: built only when first shown; every control whole inside its
// tab or the page, none over another, in every shape the page takes; the names a screen reader
// says and the Tab order; the picture of the bands, its geometry as a pure function and level
// with the table's rows, and its colours under a dark palette.
#include "palettes.h"
#include "ui/controls/band_chart.h"
#include "ui/design/UfrmMainDesign.h"
#include "window_suite.h"

#include <QAccessible>
#include <QScopeGuard>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTabBar>

using namespace karvel;
using namespace karvel::test;

Q_DECLARE_METATYPE(karvel::ChartBand)

namespace {

QString Utf(const char* text) {
    return QString::fromUtf8(text);
}

QString Name(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QString Description(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

// What must hold of one control for it to show whole: its caption, items or text fit its box.
QString CutShort(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const bool whole = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                             : label->width() >= label->sizeHint().width();
        return whole ? QString() : label->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return ShowsWhole(edit) ? QString() : edit->text();
    }
    if (qobject_cast<QComboBox*>(w) != nullptr || qobject_cast<QAbstractButton*>(w) != nullptr ||
        qobject_cast<QAbstractSpinBox*>(w) != nullptr) {
        return w->width() >= w->sizeHint().width() ? QString() : QStringLiteral("narrower than its text");
    }
    return {};
}

// Every visible control of a parent inside it, whole, and clear of its visible siblings.
void CheckControls(QWidget* parent, QStringList& faults) {
    const QList<QWidget*> controls = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (!control->isVisible() || control->objectName().isEmpty()) {
            continue;
        }
        const QString where = parent->objectName() + QLatin1Char('/') + control->objectName();
        if (!parent->rect().contains(control->geometry())) {
            faults.append(where + QStringLiteral(" leaves its parent"));
        }
        if (const QString cut = CutShort(control); !cut.isEmpty()) {
            faults.append(where + QStringLiteral(" cut short: ") + cut);
        }
        for (QWidget* other : controls) {
            if (other != control && other->isVisible() && !other->objectName().isEmpty() &&
                control->geometry().intersects(other->geometry())) {
                faults.append(where + QStringLiteral(" over ") + other->objectName());
            }
        }
    }
}

ChartBand Band(double low, double nominal, double high, bool fits = true) {
    return {low, nominal, high, fits};
}

} // namespace

class UfrmMainDesignLookTest : public WindowSuite {
    Q_OBJECT

public:
    UfrmMainDesignLookTest() : WindowSuite(Start::DesignPage) {}

private slots:
    void notBuiltUntilShown();
    void controlsWhole_data();
    void controlsWhole();
    void names_data();
    void names();
    void everyControlNamedOnce();
    void unitDescriptionsFollowUnits();
    void tabOrder();
    void chartGeometry_data();
    void chartGeometry();
    void chartFollowsRows();
    void chartReadsUnderDarkPalette();
};

// Start-up builds nothing of the page; its first showing builds it all and starts its search.
void UfrmMainDesignLookTest::notBuiltUntilShown() {
    CalcPageDriver window(DecimalSeparator());
    QVERIFY(window.Show());
    auto* page = window.Find<TDesignPage>("tsDesign");
    QVERIFY(page != nullptr);
    QVERIFY(!page->Built());
    QVERIFY(page->findChildren<QWidget*>().isEmpty());
    QVERIFY(window.Window().findChild<DesignWorker*>() == nullptr);
    window.Find<QTabWidget>("pcMain")->setCurrentWidget(page);
    QVERIFY(page->Built());
    QVERIFY(window.Find<QLineEdit>("edUoDesign")->isVisible());
    DesignDriver design(window);
    QVERIFY(design.Idle());
    QCOMPARE(design.Model()->rowCount(), 20);
}

void UfrmMainDesignLookTest::controlsWhole_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("tab");

    QTest::newRow("at start") << QStringList() << 0;
    QTest::newRow("the window as limits") << Steps({"choose cbWindowModeDesign 1"}) << 0;
    QTest::newRow("the widest units")
        << Steps({"unit lblUoUnitDesign мкВ", "unit lblPartMinUnitDesign мОм",
                  "unit lblPartMaxUnitDesign МОм", "choose cbSeriesDesign 6",
                  "choose cbTolDesign 1"})
        << 0;
    QTest::newRow("a thousand rows") << Steps({"type edWindowDesign 50", "count 1000"}) << 0;
    QTest::newRow("every limit")
        << Steps({"type edLimitMinDesign 1", "type edLimitMaxDesign 100", "type edRoutMaxDesign 50",
                  "type edLoadDesign 470", "choose cbRatingDesign 3"})
        << 1;
    QTest::newRow("a current") << Steps({"choose cbLimitModeDesign 1", "type edLimitMaxDesign 10",
                                         "unit lblLimitMinUnitDesign мкА"})
                               << 1;
    QTest::newRow("nothing found") << Steps({"type edRoutMaxDesign 0.001"}) << 1;
}

void UfrmMainDesignLookTest::controlsWhole() {
    QFETCH(QStringList, steps);
    QFETCH(int, tab);

    QVERIFY(Design().Run(steps));
    auto* tabs = Design().Find<QTabWidget>("pcTaskDesign");
    tabs->setCurrentIndex(tab);
    QStringList faults;
    for (const char* parent : {"pnlDesign", "tsTaskDesign", "tsLimitsDesign"}) {
        CheckControls(Design().Find<QWidget>(parent), faults);
    }
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        if (bar->tabRect(i).width() < bar->fontMetrics().horizontalAdvance(bar->tabText(i))) {
            faults.append(QStringLiteral("tab cut short: ") + bar->tabText(i));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    SavePicture(Calc().Window(), QStringLiteral("page"));
}

void UfrmMainDesignLookTest::names_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    const std::initializer_list<std::pair<const char*, const char*>> names{
        {"edUoDesign", "Напряжение питания Uo"},
        {"edWantedDesign", "Нужное напряжение"},
        {"edWindowMinDesign", "Наименьшее допустимое напряжение"},
        {"edLoadDesign", "Сопротивление нагрузки на R2"},
        {"cbSeriesDesign", "Ряд номиналов"},
        {"chkThreeDesign", "Три резистора"},
        {"spnCountDesign", "Строк в таблице"},
        {"tblDesign", "Найденные делители"},
        {"imgBandsDesign", "Полосы выходного напряжения"},
        {"btnCarryDesign", "В расчет"},
        {"btnCopyDesign", "Копировать таблицу"},
        {"popMnuRUnitsDesign", "Единицы сопротивления"},
        {"popMnuLimitUnitsDesign", "Единицы сопротивления или тока"},
    };
    for (const auto& [control, name] : names) {
        QTest::newRow(control) << QString::fromLatin1(control) << Utf(name);
    }
}

// Qt on Linux names a list by its current item and leaves what it is for to its label, found
// through the label relation; the caption of a list is therefore its buddy.
void UfrmMainDesignLookTest::names() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QWidget* widget = Design().Find(control.toLatin1().constData());
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->accessibleName(), name);
    if (qobject_cast<QComboBox*>(widget) == nullptr) {
        QCOMPARE(Name(widget), name);
    }
}

// Every control that takes the focus on either tab has a name of its own, not the tab's.
void UfrmMainDesignLookTest::everyControlNamedOnce() {
    QHash<QString, QString> owners;
    QStringList faults;
    for (QWidget* w : Design().Find<QWidget>("tsDesign")->findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty() ||
            w->objectName().startsWith(QLatin1String("qt_"))) {
            continue;
        }
        const QString name = w->accessibleName().trimmed();
        if (name.isEmpty()) {
            faults.append(w->objectName() + QStringLiteral(" has no name"));
        } else if (owners.contains(name)) {
            faults.append(w->objectName() + QStringLiteral(" and ") + owners.value(name) +
                          QStringLiteral(" are both called ") + name);
        }
        owners.insert(name, w->objectName());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY(owners.size() >= 25);
    // The caption and the unit label of a field are its buddies.
    QCOMPARE(Design().Find<QLabel>("lblUoDesign")->buddy(), Design().Find("edUoDesign"));
    QCOMPARE(Design().Find<QLabel>("lblUoUnitDesign")->buddy(), Design().Find("edUoDesign"));
    QCOMPARE(Design().Find<QLabel>("lblRoutDesign")->buddy(), Design().Find("edRoutMinDesign"));
    QCOMPARE(Design().Find<QLabel>("lblSeriesDesign")->buddy(), Design().Find("cbSeriesDesign"));
    QCOMPARE(Design().Find<QLabel>("lblRatingDesign")->buddy(), Design().Find("cbRatingDesign"));
}

void UfrmMainDesignLookTest::unitDescriptionsFollowUnits() {
    QWidget* uo = Design().Find("edUoDesign");
    QWidget* limit = Design().Find("edLimitMaxDesign");
    QVERIFY(Description(uo).startsWith(Utf("Единица: В. ")));
    QVERIFY(Description(limit).startsWith(Utf("Единица: кОм. ")));
    QVERIFY(Design().Run(Steps({"unit lblUoUnitDesign мВ", "choose cbLimitModeDesign 1"})));
    QVERIFY(Description(uo).startsWith(Utf("Единица: мВ. ")));
    QVERIFY(Description(limit).startsWith(Utf("Единица: мА. ")));
    // A refused field without a unit says why.
    QVERIFY(Design().Run(Steps({"type edWindowDesign 0"})));
    QCOMPARE(Description(Design().Find("edWindowDesign")),
             Utf("Окно должно быть больше 0 и меньше 100 %"));
}

// Tab goes through the task row by row, then the table and the buttons; the limits, on the tab
// not shown, are passed by.
void UfrmMainDesignLookTest::tabOrder() {
    const QStringList expected{"edUoDesign",     "edUoTolDesign",   "cbSideDesign",
                               "edWantedDesign", "cbWindowModeDesign", "edWindowDesign",
                               "cbSeriesDesign", "cbTolDesign",     "edPartMinDesign",
                               "edPartMaxDesign", "chkThreeDesign", "tblDesign",
                               "btnCarryDesign", "btnCopyDesign"};
    QWidget* first = Design().Find("edUoDesign");
    first->setFocus();
    QStringList visited{first->objectName()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, expected);
    // On the limits tab the ranges come row by row, then the right column.
    QVERIFY(Design().Run(Steps({"choose cbLimitModeDesign 0"})));
    QWidget* limits = Design().Find("cbLimitModeDesign");
    limits->setFocus();
    QStringList limitOrder{limits->objectName()};
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        limitOrder.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(limitOrder, (QStringList{"cbLimitModeDesign", "edLimitMinDesign", "edLimitMaxDesign",
                                      "edRoutMinDesign", "edRoutMaxDesign", "edLoadDesign",
                                      "cbRatingDesign", "spnCountDesign"}));
}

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
    QVERIFY2(near(shapes.window.left(), window.left()) && near(shapes.window.right(), window.right()),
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
        QVERIFY(near(row.dot.x(), dots[qsizetype(i)].x()) && near(row.dot.y(), dots[qsizetype(i)].y()));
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
        const QPointF ink(leftFree ? row.bar.left() + 1 : row.bar.right() - 1, row.bar.center().y());
        QVERIFY(std::abs(ink.x() - row.dot.x()) > row.bar.height() + 2);
        const double y = row.strip.top() + 2;
        const QRgb bar = pixel(ink);
        const QList<QRgb> grounds =
            row.selected ? QList<QRgb>{pixel({row.strip.left() + 1, y})}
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
    QVERIFY(std::any_of(shapes.rows.begin(), shapes.rows.end(), [](const auto& r) { return r.selected; }));
}

QTEST_MAIN(UfrmMainDesignLookTest)
#include "UfrmMainDesignLook_test.moc"
