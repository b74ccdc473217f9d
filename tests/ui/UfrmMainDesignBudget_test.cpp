// SPDX-License-Identifier: MIT
// The designer page's tab of temperature and spread: its caption counting what is in force, the
// budget's and the yield's columns only when asked, the search in two steps with a yield asked
// (the worst case at once, the yields after, a key during them cancelling them), the picture's
// distributions, the copied data and the note a carry leaves.
#include "UfrmMainDesign_test.h"
#include "ui/controls/band_chart.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>

using namespace karvel;
using namespace karvel::test;

namespace {

QString Utf(const char* text) {
    return QString::fromUtf8(text);
}

// The start request's table has ten columns; the budget adds two, a yield two more.
constexpr int kPlainColumns = 10;
// The fewest boards the page takes: these tests are about the page's flow, not the statistics,
// and under the sanitizers each keystroke's yields cost time in proportion.
const QStringList kYield = Steps({"choose cbCriterionDesign 1", "type edSamplesDesign 1000"});

QString BudgetTab(DesignDriver& design) {
    auto* tabs = design.Find<QTabWidget>("pcTaskDesign");
    return tabs->tabText(tabs->indexOf(design.Find<QWidget>("tsBudgetDesign")));
}

} // namespace

// Each step's columns and the tab's caption: nothing of the budget in force leaves the table as
// it was; a coefficient brings the spread and the largest source, a yield its share and interval;
// the fields a yield needs are greyed without one.
void UfrmMainDesignTest::budgetColumnsFollowWhatIsAsked_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("added"); // the captions after the table's own
    QTest::addColumn<bool>("yieldFields");

    QTest::newRow("start") << QStringList() << Utf("Температура и раз&брос") << QString() << false;
    QTest::newRow("a coefficient")
        << Steps({"type edTcrDesign 50"}) << Utf("Температура и раз&брос (1)")
        << Utf("σ | Главный вклад") << false;
    QTest::newRow("an ambient range and drift")
        << Steps({"type edTempMinDesign -40", "type edDriftDesign 0.2"})
        << Utf("Температура и раз&брос (2)") << Utf("σ | Главный вклад") << false;
    QTest::newRow("a yield") << kYield << Utf("Температура и раз&брос (1)")
                             << Utf("σ | Главный вклад | Годных | 95 % интервал") << true;
    QTest::newRow("a yield asked and taken back")
        << kYield + Steps({"choose cbCriterionDesign 0"}) << Utf("Температура и раз&брос")
        << QString() << false;
}

void UfrmMainDesignTest::budgetColumnsFollowWhatIsAsked() {
    QFETCH(QStringList, steps);
    QFETCH(QString, caption);
    QFETCH(QString, added);
    QFETCH(bool, yieldFields);

    QVERIFY(Design().Run(steps));
    QCOMPARE(BudgetTab(Design()), caption);
    const QStringList header = Design().Header().split(QStringLiteral(" | "));
    QCOMPARE(header.mid(kPlainColumns).join(QStringLiteral(" | ")), added);
    for (const char* name : {"edYieldDesign", "edSamplesDesign", "edSeedDesign"}) {
        QVERIFY2(Design().Find(name)->isEnabled() == yieldFields, name);
    }
    // Every budget cell tells every source in its tip.
    if (!added.isEmpty()) {
        const QString tip =
            Design().Model()->index(0, kPlainColumns).data(Qt::ToolTipRole).toString();
        QVERIFY2(tip.contains(Utf("допуск ")) && tip.contains(Utf("уход ")), qPrintable(tip));
    }
}

// With a yield asked the worst case comes first: its rows with "…" for their yields, the status
// line saying the yields are being computed, the results live and carriable, but not copied
// yet. A key typed meanwhile cancels those yields: only the new request's whole table comes.
void UfrmMainDesignTest::yieldsComeAfterTheWorstCase() {
    QVERIFY(Design().Run(kYield));
    DesignWorker* worker = Design().Worker();
    QSignalSpy found(worker, &DesignWorker::Found);
    worker->SetYieldsHeld(true);
    const auto waitForWorstCase = [&found] {
        return QTest::qWaitFor([&found] { return !found.isEmpty(); }, kSearchTimeoutMs);
    };
    auto* wanted = Design().Find<QLineEdit>("edWantedDesign");
    Design().Reveal(wanted);
    QTest::keyClick(wanted, Qt::Key_1); // 3.31 V
    QVERIFY(waitForWorstCase());
    QCOMPARE(found.takeFirst().at(2).toBool(), false);
    QVERIFY(worker->Busy());
    QVERIFY2(Design().Status().contains(Utf("идет расчет доли годных")),
             qPrintable(Design().Status()));
    QVERIFY(Design().Table()->isEnabled());
    const QString row = Design().Row(0);
    QVERIFY2(row.endsWith(Utf(" | … | …")), qPrintable(row));
    Design().SelectRow(0);
    QVERIFY(Design().Find<QPushButton>("btnCarryDesign")->isEnabled());
    QVERIFY(!Design().Find<QPushButton>("btnCopyDesign")->isEnabled());

    // The key during the yields: the held yields of 3.31 V end unfinished, and the worst case of
    // 3.311 V comes, then its yields once released, and nothing else.
    QTest::keyClick(wanted, Qt::Key_1);
    QVERIFY(waitForWorstCase());
    QCOMPARE(found.takeFirst().at(2).toBool(), false);
    worker->SetYieldsHeld(false);
    QVERIFY(Design().Idle());
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.takeFirst().at(2).toBool(), true);
    QCoreApplication::processEvents(); // a result the cancelled search might still post
    QVERIFY(found.isEmpty());
    QVERIFY(!Design().Status().contains(Utf("идет расчет доли годных")));
    QVERIFY(!Design().Row(0).endsWith(Utf(" | …")));
    QVERIFY(Design().Find<QPushButton>("btnCopyDesign")->isEnabled());
    const QStringList expected = FindTable(
        QStringList{QStringLiteral("--uo"), QStringLiteral("12"), QStringLiteral("--u2"),
                    QStringLiteral("3.311"), QStringLiteral("--yield"), QStringLiteral("99"),
                    QStringLiteral("--samples"), QStringLiteral("1000")});
    QCOMPARE(QStringList{Design().Header()} + Design().Rows(), expected);
}

// With a yield asked each bar carries its boards' histogram as columns on it, in the window's
// edge colour; the same request's worst case alone draws none there.
void UfrmMainDesignTest::pictureShowsEachRowsDistribution() {
    auto* chart = Design().Find<TBandChart>("imgBandsDesign");
    QVERIFY(Design().Run(Steps({"type edTcrDesign 25"})));
    const QImage plain = chart->grab().toImage();
    for (const ChartRowShape& row : chart->Shapes().rows) {
        QVERIFY(row.spread.empty());
    }
    QVERIFY(Design().Run(Steps({"choose cbCriterionDesign 1", "type edSamplesDesign 1000",
                                "choose cbCriterionDesign 0", "choose cbCriterionDesign 1"})));
    const ChartShapes shapes = chart->Shapes();
    QVERIFY(!shapes.rows.empty());
    const QImage drawn = chart->grab().toImage();
    const QColor ink = ChartInksOf(chart->palette()).edges;
    const qreal ratio = drawn.devicePixelRatio();
    int inked = 0;
    int differ = 0;
    for (const ChartRowShape& row : shapes.rows) {
        QCOMPARE(row.spread.size(), std::size_t{32});
        for (const QRectF& column : row.spread) {
            // A device pixel wholly inside the column, clear of the dashes at the wanted value;
            // the columns' edges are smoothed into their neighbours.
            const QRectF scaled(column.topLeft() * ratio, column.size() * ratio);
            const QPoint at = scaled.center().toPoint();
            if (!scaled.contains(QRectF(at, QSizeF(1, 1))) ||
                std::abs(column.center().x() - shapes.wantedX) < 2) {
                continue;
            }
            inked += drawn.pixelColor(at) == ink ? 1 : 0;
            differ += drawn.pixel(at) != plain.pixel(at) ? 1 : 0;
        }
    }
    QVERIFY2(inked > 10, qPrintable(QString::number(inked)));
    QVERIFY2(differ > 10, qPrintable(QString::number(differ)));
}

// «Копировать» with a yield asked: the budget's and the yield's columns after the table's own,
// as numbers; each row's share within its interval, as the page shows it.
void UfrmMainDesignTest::copyCarriesTheBudget() {
    QVERIFY(Design().Run(kYield + Steps({"type edDriftDesign 0.1"})));
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(Design().Find<QPushButton>("btnCopyDesign"), Qt::LeftButton);
    QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.takeLast(), QString());
    const QStringList captions = lines.takeFirst().split(QLatin1Char('\t'));
    QCOMPARE(captions.mid(19),
             Utf("σ, %\tВклад: допуск, %\tВклад: питание, %\tВклад: ток вывода, %\t"
                 "Вклад: температура, %\tВклад: нагрев, %\tВклад: уход, %\tГлавный вклад\t"
                 "Годных, доля\tГодных от, доля\tГодных до, доля")
                 .split(QLatin1Char('\t')));
    QCOMPARE(lines.size(), Design().Rows().size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList data = lines[i].split(QLatin1Char('\t'));
        const QStringList shown = Design().Row(static_cast<int>(i)).split(QStringLiteral(" | "));
        QCOMPARE(data.size(), captions.size());
        // The spread to three decimals of per cent, the share to two, as the page rounds them.
        QVERIFY(qAbs(DataValue(data[19]) - DataValue(shown[10].section(QLatin1Char(' '), 0, 0))) <=
                0.0005 + 1e-12);
        QVERIFY(qAbs(DataValue(data[27]) * 100 -
                     DataValue(shown[12].section(QLatin1Char(' '), 0, 0))) <= 0.005 + 1e-12);
        QVERIFY(DataValue(data[28]) <= DataValue(data[27]));
        QVERIFY(DataValue(data[27]) <= DataValue(data[29]));
        QVERIFY(shown[11].startsWith(data[26] + QLatin1Char(' ')));
    }
}

// A carry from a table with temperature or a yield says on the calculation page that they stay
// behind.
void UfrmMainDesignTest::carryNoteNamesTheBudget() {
    CarryFirstRow(
        Steps({"type edUoTolDesign 0.5", "type edTcrDesign 100", "type edTempMaxDesign 85"}));
    auto* note = Calc().Find<QLabel>("lblCarryNote");
    QVERIFY(note->isVisible());
    QVERIFY2(note->text().startsWith(
                 Utf("Не перенесены: ТКС, температура среды — на этой странице их нет.")),
             qPrintable(note->text()));
}
