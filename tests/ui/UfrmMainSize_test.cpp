// SPDX-License-Identifier: MIT
// The main window's sizes on a screen of a known size (the offscreen platform's configuration):
// fixed, with their pixels, for the calculation and selection pages; on the designer page
// opening with the whole table in sight where the screen allows it, always within the screen,
// resizable with the table and its picture taking the room, and the user's size kept for the
// run and for the next start in settings of the test's own.
#include "design_page_driver.h"
#include "scratch_settings.h"
#include "util/qor_scale.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>

using namespace karvel;
using namespace karvel::test;

namespace {

QSize FixedSize() {
    return {ScaleValue(713), ScaleValue(321)};
}

QSettings UserSettings() {
    return QSettings(QStringLiteral("Karvel"), QStringLiteral("Karvel"));
}

// Whether the whole window, frame included, lies on its screen's working area.
bool OnScreen(const QWidget& window) {
    return window.screen()->availableGeometry().contains(window.frameGeometry());
}

// A window's picture once the events its last change posted are handled: a page shown for the
// first time paints its track bars again then.
QImage SettledPicture(QWidget& window) {
    QCoreApplication::processEvents();
    return window.grab().toImage();
}

QStringList FramePlaces(const CalcPageDriver& calc) {
    QStringList places;
    for (const char* name : {"pnlSch", "pnlSchCap", "btnHelp", "btnAbout"}) {
        const QRect r = calc.Find<QWidget>(name)->geometry();
        places.append(QStringLiteral("%1 %2,%3 %4x%5")
                          .arg(QLatin1String(name))
                          .arg(r.x())
                          .arg(r.y())
                          .arg(r.width())
                          .arg(r.height()));
    }
    return places;
}

} // namespace

class MainSizeTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        UseScratchSettings();
        UserSettings().clear();
        calc_ = std::make_unique<CalcPageDriver>(DecimalSeparator());
        design_ = std::make_unique<DesignDriver>(*calc_);
        QVERIFY(calc_->Show());
    }
    void cleanup() {
        design_.reset();
        calc_.reset();
    }

    void opensShowingTheTable();
    void resizedTheTableAndPictureGrow();
    void otherPagesKeepSizeAndPixels();
    void sizeKeptForTheRunAndTheNextStart();
    void keptSizeStaysOnScreen();
    void widerTableGrowsTheOpeningWindow();

private:
    QWidget& Window() { return calc_->Window(); }

    std::unique_ptr<CalcPageDriver> calc_;
    std::unique_ptr<DesignDriver> design_;
};

// The designer page opens the window within the screen. Where the screen is large enough for
// it, as 1366 x 768 is at 96 DPI, every column and at least twelve rows are in sight; a screen
// too small (1920 x 1080 at twice the size) takes what it can.
void MainSizeTest::opensShowingTheTable() {
    QCOMPARE(Window().size(), FixedSize());
    QVERIFY(design_->Show());
    QVERIFY(Window().width() > FixedSize().width() && Window().height() > FixedSize().height());
    QVERIFY(Window().maximumSize().width() > Window().width());
    QVERIFY2(OnScreen(Window()), qPrintable(QStringLiteral("%1x%2")
                                                .arg(Window().frameGeometry().width())
                                                .arg(Window().frameGeometry().height())));
    if (Window().devicePixelRatioF() == 1) {
        QTableView* table = design_->Table();
        // The scroll bars follow the table's new size when the event loop comes round.
        QTRY_VERIFY(!table->horizontalScrollBar()->isVisible());
        const int last = design_->Model()->columnCount() - 1;
        const int columnsEnd = table->columnViewportPosition(last) + table->columnWidth(last);
        const int rowsInSight = table->viewport()->height() / table->rowHeight(0);
        QCOMPARE(table->columnViewportPosition(0), 0);
        QVERIFY2(columnsEnd <= table->viewport()->width(), qPrintable(QString::number(columnsEnd)));
        QVERIFY2(rowsInSight >= 12, qPrintable(QString::number(rowsInSight)));
        QCOMPARE(table->horizontalHeader()->sectionViewportPosition(last) +
                     table->horizontalHeader()->sectionSize(last),
                 columnsEnd);
    }
    SavePicture(Window(), QStringLiteral("opening"));
}

namespace {

// Whether every column of the table lies within its viewport, without a scroll bar.
bool EveryColumnInSight(const DesignDriver& design) {
    QTableView* table = design.Table();
    const int last = design.Model()->columnCount() - 1;
    return !table->horizontalScrollBar()->isVisible() &&
           table->columnViewportPosition(last) + table->columnWidth(last) <=
               table->viewport()->width();
}

} // namespace

// A table wider than the opening one (a regulator's output names its columns longer) grows the
// window still at its opening size to keep every column in sight; a size the user chose stays.
void MainSizeTest::widerTableGrowsTheOpeningWindow() {
    QVERIFY(design_->Show());
    const QSize opening = Window().size();
    const QStringList feedback{"choose cbModeDesign 1", "type edVrefTolDesign 1",
                               "type edWantedDesign 3.3", "type edWindowDesign 3",
                               "choose cbSeriesDesign 5"};
    QVERIFY(design_->Run(feedback));
    QVERIFY(Window().width() >= opening.width() && Window().height() >= opening.height());
    QVERIFY(OnScreen(Window()));
    if (Window().devicePixelRatioF() == 1) {
        QTRY_VERIFY(EveryColumnInSight(*design_));
    }
    SavePicture(Window(), QStringLiteral("feedback-opening"));

    QVERIFY(design_->Run(QStringLiteral("choose cbModeDesign 0")));
    const QSize chosen = opening - QSize(40, 30);
    Window().resize(chosen);
    QTRY_COMPARE(Window().size(), chosen);
    QVERIFY(design_->Run(QStringLiteral("choose cbModeDesign 1")));
    QCOMPARE(Window().size(), chosen);
}

// A larger window gives the table its rows and the picture its width; the schematic and the two
// buttons stay where they are.
void MainSizeTest::resizedTheTableAndPictureGrow() {
    const QStringList frame = FramePlaces(*calc_);
    QVERIFY(design_->Show());
    QTableView* table = design_->Table();
    QWidget* chart = design_->Find("imgBandsDesign");
    const QSize tableBefore = table->size();
    const QSize chartBefore = chart->size();
    Window().resize(Window().size() + QSize(200, 120));
    QTRY_COMPARE(table->height(), tableBefore.height() + 120);
    QCOMPARE(chart->height(), chartBefore.height() + 120);
    QCOMPARE(chart->width() + table->width(), chartBefore.width() + tableBefore.width() + 200);
    QVERIFY(chart->width() > chartBefore.width());
    QCOMPARE(FramePlaces(*calc_), frame);
    SavePicture(Window(), QStringLiteral("larger"));
    // No smaller than the page's least size, nor the window's fixed one.
    Window().resize(QSize(100, 100));
    QTRY_COMPARE(Window().size(), Window().minimumSize());
    QVERIFY(Window().width() >= FixedSize().width() && Window().height() >= FixedSize().height());
}

// The calculation and selection pages keep the fixed size and every pixel after a visit to a
// resized designer page.
void MainSizeTest::otherPagesKeepSizeAndPixels() {
    auto* pages = calc_->Find<QTabWidget>("pcMain");
    const QImage calcBefore = SettledPicture(Window());
    pages->setCurrentIndex(1);
    const QImage fitBefore = SettledPicture(Window());
    QVERIFY(design_->Show());
    Window().resize(Window().size() + QSize(150, 90));
    QTRY_VERIFY(Window().width() > FixedSize().width() + 100);
    for (const auto& [page, before] : {std::pair{1, fitBefore}, std::pair{0, calcBefore}}) {
        pages->setCurrentIndex(page);
        QCOMPARE(Window().size(), FixedSize());
        QCOMPARE(Window().minimumSize(), FixedSize());
        QCOMPARE(Window().maximumSize(), FixedSize());
        QCOMPARE(SettledPicture(Window()), before);
    }
}

// The size the user gives the page comes back when the page is shown again, and after the
// window was closed, in a new one; the opening size is not written down.
void MainSizeTest::sizeKeptForTheRunAndTheNextStart() {
    QVERIFY(design_->Show());
    const QSize opening = Window().size();
    Window().close();
    QVERIFY(!UserSettings().contains(QStringLiteral("MainWindow/DesignPageSize")));

    QVERIFY(calc_->Show());
    QVERIFY(design_->Show());
    QCOMPARE(Window().size(), opening);
    const QSize chosen = opening - QSize(40, 30);
    Window().resize(chosen);
    QTRY_COMPARE(Window().size(), chosen);
    calc_->Find<QTabWidget>("pcMain")->setCurrentIndex(0);
    QCOMPARE(Window().size(), FixedSize());
    QVERIFY(design_->Show());
    QCOMPARE(Window().size(), chosen);
    Window().close();

    design_.reset();
    calc_ = std::make_unique<CalcPageDriver>(DecimalSeparator());
    design_ = std::make_unique<DesignDriver>(*calc_);
    QVERIFY(calc_->Show());
    QCOMPARE(Window().size(), FixedSize());
    QVERIFY(design_->Show());
    QCOMPARE(Window().size(), chosen);
}

// A size kept from a larger screen, or a larger scale, is brought within this one.
void MainSizeTest::keptSizeStaysOnScreen() {
    UserSettings().setValue(QStringLiteral("MainWindow/DesignPageSize"), QSize(5000, 4000));
    QVERIFY(design_->Show());
    QVERIFY(OnScreen(Window()));
    QVERIFY(Window().width() > FixedSize().width());
}

QTEST_MAIN(MainSizeTest)
#include "UfrmMainSize_test.moc"
