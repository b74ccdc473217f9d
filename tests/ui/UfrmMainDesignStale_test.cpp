// SPDX-License-Identifier: MIT
// The designer page while its fields cannot be used: the results stay in sight but greyed, can
// be neither carried nor copied, and the status line names the field and the reason; a check
// between two fields marks the one typed last; the counter takes a number beyond its limit and
// refuses it where it shows.
#include "UfrmMainDesign_test.h"
#include "palettes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QScopeGuard>
#include <QSpinBox>

using namespace karvel;
using namespace karvel::test;

namespace {

QString Utf(const char* text) {
    return QString::fromUtf8(text);
}

// Whether the results answer the fields: the table and its picture live, and the table can be
// copied (and carried, where its current row is a divider of two parts).
bool ResultsLive(const DesignDriver& design) {
    return design.Table()->isEnabled() && design.Find("imgBandsDesign")->isEnabled() &&
           design.Find("btnCopyDesign")->isEnabled();
}

bool ResultsStale(const DesignDriver& design) {
    return !design.Table()->isEnabled() && !design.Find("imgBandsDesign")->isEnabled() &&
           !design.Find("btnCarryDesign")->isEnabled() &&
           !design.Find("btnCopyDesign")->isEnabled();
}

// The strongest contrast in a control's picture against its most common colour, its face: that
// of its text, as a reader sees it against the face.
double TextContrast(const QImage& picture) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            ++counts[picture.pixel(x, y)];
        }
    }
    QRgb face = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            face = it.key();
        }
    }
    double strongest = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        strongest = std::max(strongest, Contrast(it.key(), face));
    }
    return strongest;
}

} // namespace

// Typing "15" over the wanted 3.3 V passes "1" on the way, which is searched; at "15" the rows of
// "1" stay, greyed: a double click, Return or either button carries or copies nothing, and the
// status line says which field and why. The next good text brings the results back.
void UfrmMainDesignTest::refusedFieldLeavesResultsStale() {
    QVERIFY(Design().Run(Steps({"type edWantedDesign 1"})));
    QVERIFY(ResultsLive(Design()));
    const QStringList rows = Design().Rows();
    auto* wanted = Design().Find<QLineEdit>("edWantedDesign");
    QTest::keyClick(wanted, Qt::Key_5);
    QVERIFY(Design().Idle());
    QCOMPARE(wanted->text(), QStringLiteral("15"));
    QVERIFY(ResultsStale(Design()));
    QCOMPARE(Design().Status(),
             Utf("«Нужное напряжение»: Напряжение должно быть меньше напряжения питания"));
    QCOMPARE(Design().Rows(), rows);
    SavePicture(Calc().Window(), QStringLiteral("stale"));

    const QStringList calcBefore = Calc().Snapshot();
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    Design().DoubleClickRow(1);
    Design().Table()->setFocus();
    QVERIFY(QApplication::focusWidget() != Design().Table());
    QTest::keyClick(Calc().Window().windowHandle(), Qt::Key_Return);
    QTest::mouseClick(Design().Find<QPushButton>("btnCarryDesign"), Qt::LeftButton);
    QTest::mouseClick(Design().Find<QPushButton>("btnCopyDesign"), Qt::LeftButton);
    QCOMPARE(Calc().Find<QTabWidget>("pcMain")->currentWidget(), Calc().Find<QWidget>("tsDesign"));
    QCOMPARE(Calc().Snapshot(), calcBefore);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QCOMPARE(Design().Rows(), rows);

    QVERIFY(Design().Run(Steps({"type edWantedDesign 1.5"})));
    QVERIFY(ResultsLive(Design()));
    QVERIFY(Design().Find("btnCarryDesign")->isEnabled());
    QVERIFY(Design().Status().startsWith(Utf("Показаны лучшие 20 (предел «Строк»), в окне: ")));
    QVERIFY(Design().Rows() != rows);
}

void UfrmMainDesignTest::greyedResultsLookGrey_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    QTest::newRow("Fusion dark") << FusionDark();
    QTest::newRow("darker buttons") << DarkerButtons();
    QTest::newRow("high contrast") << HighContrast();
}

// Greyed must look grey under every palette, also those that give disabled text the colour of
// enabled text (the dark one commonly given to Fusion does): the button that cannot carry has
// its caption stand out clearly less than when it can, and the stale table is drawn otherwise
// than the live one.
void UfrmMainDesignTest::greyedResultsLookGrey() {
    QFETCH(QPalette, palette);
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    QApplication::setPalette(palette);
    QVERIFY(Design().Run(Steps({"type edWantedDesign 1"})));
    Design().SelectRow(0);
    auto* carry = Design().Find<QPushButton>("btnCarryDesign");
    QVERIFY(carry->isEnabled());
    const QImage liveButton = carry->grab().toImage();
    const QImage liveTable = Design().Table()->grab().toImage();

    QTest::keyClick(Design().Find<QLineEdit>("edWantedDesign"), Qt::Key_5);
    QVERIFY(Design().Idle());
    QVERIFY(ResultsStale(Design()));
    const double live = TextContrast(liveButton);
    const double grey = TextContrast(carry->grab().toImage());
    QVERIFY2(grey < 0.7 * live, qPrintable(QStringLiteral("%1 against %2").arg(grey).arg(live)));
    QVERIFY(Design().Table()->grab().toImage() != liveTable);
    SavePicture(Calc().Window(), QStringLiteral("stale-%1").arg(QTest::currentDataTag()));
}

// A search that runs a while greys the results it is about to replace, with its sign on the
// status line; its table comes back live.
void UfrmMainDesignTest::longSearchShowsResultsStale() {
    QVERIFY(Design().Run(
        Steps({"check chkThreeDesign", "choose cbTolDesign 7", "type edPartMinDesign 0.1",
               "type edPartMaxDesign 910", "count 1000"})));
    QVERIFY(ResultsLive(Design()));
    Design().Worker()->SetHeld(true);                               // a long search, on any machine
    Design().Find<QComboBox>("cbSeriesDesign")->setCurrentIndex(6); // E192
    QVERIFY(Design().Table()->isEnabled());                         // no grey for the first 100 ms
    QTRY_VERIFY(ResultsStale(Design()));
    QCOMPARE(Design().Status(), Utf("Идет поиск…"));
    Design().Worker()->SetHeld(false);
    QVERIFY(Design().Idle());
    QVERIFY(ResultsLive(Design()));
}

void UfrmMainDesignTest::typedFieldIsMarked_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("reason");

    // The window from 3.234 to 3.366 V at start.
    QTest::newRow("wanted above the window")
        << Steps({"choose cbWindowModeDesign 1", "type edWantedDesign 4"}) << "edWantedDesign"
        << Utf("Напряжение выше максимума окна");
    QTest::newRow("wanted below the window")
        << Steps({"choose cbWindowModeDesign 1", "type edWantedDesign 3"}) << "edWantedDesign"
        << Utf("Напряжение ниже минимума окна");
    QTest::newRow("a millivolt unit for the wanted voltage")
        << Steps({"choose cbWindowModeDesign 1", "unit lblWantedUnitDesign мВ"}) << "edWantedDesign"
        << Utf("Напряжение ниже минимума окна");
    QTest::newRow("the window's maximum below the wanted")
        << Steps({"choose cbWindowModeDesign 1", "type edWindowMaxDesign 3.25"})
        << "edWindowMaxDesign" << Utf("Максимум окна ниже нужного напряжения");
    QTest::newRow("the window's maximum below its minimum")
        << Steps({"choose cbWindowModeDesign 1", "type edWindowMaxDesign 3.2"})
        << "edWindowMaxDesign" << Utf("Максимум меньше минимума");
    QTest::newRow("the window's minimum above the wanted")
        << Steps({"choose cbWindowModeDesign 1", "type edWindowMinDesign 3.35"})
        << "edWindowMinDesign" << Utf("Минимум окна выше нужного напряжения");
    QTest::newRow("the supply below the wanted")
        << Steps({"type edUoDesign 3"}) << "edUoDesign"
        << Utf("Напряжение питания должно быть больше нужного напряжения");
    QTest::newRow("the part maximum below its minimum")
        << Steps({"type edPartMaxDesign 0.000001"}) << "edPartMaxDesign"
        << Utf("Максимум меньше минимума");
}

// A check between two fields marks the field the user changed, the one the cursor is in, and
// that field alone.
void UfrmMainDesignTest::typedFieldIsMarked() {
    QFETCH(QStringList, steps);
    QFETCH(QString, red);
    QFETCH(QString, reason);

    QVERIFY(Design().Run(steps));
    const QByteArray name = red.toLatin1();
    auto* field = Design().Find<QLineEdit>(name.constData());
    QVERIFY(CalcPageDriver::IsRed(field));
    QCOMPARE(field->toolTip(), reason);
    for (QLineEdit* other : Design().Find<QWidget>("tsDesign")->findChildren<QLineEdit*>()) {
        QVERIFY2(other == field || !CalcPageDriver::IsRed(other), qPrintable(other->objectName()));
    }
    QCOMPARE(Design().Status(), QStringLiteral("«%1»: %2").arg(field->accessibleName(), reason));
}

// 1001 rows stays 1001 in the counter, red, with the reason; the table is stale. 0 likewise.
// A number within the limit searches again.
void UfrmMainDesignTest::counterBeyondLimitIsRefused() {
    auto* counter = Design().Find<QSpinBox>("spnCountDesign");
    const QString reason = Utf("Число строк должно быть от 1 до 1000");
    for (const char* count : {"1001", "0"}) {
        QVERIFY(Design().Run(QStringLiteral("count %1").arg(QLatin1String(count))));
        QCOMPARE(counter->text(), QLatin1String(count));
        QVERIFY(CalcPageDriver::IsRed(counter->findChild<QLineEdit*>()));
        QCOMPARE(counter->toolTip(), reason);
        QCOMPARE(Design().Status(), Utf("«Строк в таблице»: ") + reason);
        QVERIFY(ResultsStale(Design()));
    }
    QVERIFY(Design().Run(Steps({"count 7"})));
    QVERIFY(!CalcPageDriver::IsRed(counter->findChild<QLineEdit*>()));
    QVERIFY(counter->toolTip().isEmpty());
    QCOMPARE(Design().Model()->rowCount(), 7);
    QVERIFY(ResultsLive(Design()));
}
