// SPDX-License-Identifier: MIT
// The designer page's searches through its real widgets: typed fields, units, lists and boxes
// fill the table from the worker; a refused field turns red and says why; a new
// input drops the search still running; the busy sign shows only for a long search; the window
// closes in the middle of one.
#include "UfrmMainDesign_test.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTabWidget>
#include <memory>

using namespace karvel;
using namespace karvel::test;

namespace {

QString Utf(const char* text) {
    return QString::fromUtf8(text);
}

// The first row at start: 12 V to 3.3 V within 2 %, E24 at 1 %.
const char* const kStartRow =
    "да | 2.4 кОм | 910 Ом | 3.299 В | -0.027 % | 3.251…3.347 В | 3.63 мА | 660 Ом | 31.9 мВт "
    "| 12.2 мВт";
// 10 V to 1 V within 1 % from E24 at 0.1 %: the exact ratios, the sizes nearest 10 kOhm first.
const char* const kTenToOne[] = {"type edUoDesign 10", "type edWantedDesign 1",
                                 "choose cbTolDesign 0", "type edWindowDesign 1"};
const char* const kTenToOneRow =
    "да | 18 кОм | 2.0 кОм | 1.000 В | 0.000 % | 0.998…1.002 В | 500 мкА | 1.80 кОм | 4.50 мВт "
    "| 501 мкВт";

QStringList TenToOne(std::initializer_list<const char*> more = {}) {
    QStringList steps;
    for (const char* step : kTenToOne) {
        steps.append(Utf(step));
    }
    for (const char* step : more) {
        steps.append(Utf(step));
    }
    return steps;
}

// E192, three parts from 0.1 Ohm to 910 MOhm, 20 % parts, a thousand rows: a search of about
// half a second in an optimised build, once the series is switched from E24 to E192.
QStringList SlowButE24() {
    return Steps({"check chkThreeDesign", "choose cbTolDesign 7", "type edPartMinDesign 0.1",
                  "type edPartMaxDesign 910", "count 1000"});
}

} // namespace

void UfrmMainDesignTest::startTable() {
    QCOMPARE(Design().Header(), Utf("В окне | R1 | R2 | U2 | Ошибка | U2 мин…макс | Ток | Rвых | "
                                    "P R1 | P R2"));
    QCOMPARE(Design().Model()->rowCount(), 20);
    QCOMPARE(Design().Row(0), Localized(Utf(kStartRow)));
    QCOMPARE(Design().Status(), Utf("Показаны лучшие 20 (предел «Строк»), в окне: 8"));
    QCOMPARE(Design().Table()->currentIndex().row(), 0);
    QVERIFY(Design().Find<QPushButton>("btnCarryDesign")->isEnabled());
}

void UfrmMainDesignTest::entries_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("status");

    const QString u2Header =
        Utf("В окне | R1 | R2 | U2 | Ошибка | U2 мин…макс | Ток | Rвых | P R1 | P R2");
    const QString all = Utf("Показаны лучшие 20 (предел «Строк»), в окне: 20");
    QTest::newRow("10 V to 1 V") << TenToOne() << u2Header << Utf(kTenToOneRow) << all;
    QTest::newRow("the wanted voltage in millivolts")
        << TenToOne({"unit lblWantedUnitDesign мВ", "type edWantedDesign 1000"}) << u2Header
        << Utf(kTenToOneRow) << all;
    QTest::newRow("Enter searches again")
        << TenToOne({"enter edWantedDesign"}) << u2Header << Utf(kTenToOneRow) << all;
    QTest::newRow("across R1")
        << TenToOne({"choose cbSideDesign 1", "type edWantedDesign 9"})
        << Utf("В окне | R1 | R2 | U1 | Ошибка | U1 мин…макс | Ток | Rвых | P R1 | P R2")
        << Utf("да | 18 кОм | 2.0 кОм | 9.000 В | 0.000 % | 8.998…9.002 В | 500 мкА | 1.80 кОм | "
               "4.50 мВт | 501 мкВт")
        << all;
    QTest::newRow("the window as limits")
        << TenToOne({"choose cbWindowModeDesign 1", "type edWindowMinDesign 0.995",
                     "type edWindowMaxDesign 1.01"})
        << u2Header << Utf(kTenToOneRow) << Utf("Показаны лучшие 20 (предел «Строк»), в окне: 12");
    QTest::newRow("three parts of E3")
        << TenToOne({"check chkThreeDesign", "choose cbSeriesDesign 0"}) << u2Header
        << Utf("нет | 10 кОм ∥ 100 кОм | 1.0 кОм | 991.0 мВ | -0.901 % | 989.2…992.8 мВ | "
               "991 мкА | 901 Ом | 8.12 мВт; 813 мкВт | 985 мкВт")
        << Utf("Показаны лучшие 20 (предел «Строк»), в окне: 0");
    QTest::newRow("five rows") << TenToOne({"count 5"}) << u2Header << Utf(kTenToOneRow)
                               << Utf("Показаны лучшие 5 (предел «Строк»), в окне: 5");
}

void UfrmMainDesignTest::entries() {
    QFETCH(QStringList, steps);
    QFETCH(QString, header);
    QFETCH(QString, first);
    QFETCH(QString, status);

    QVERIFY(Design().Run(steps));
    QCOMPARE(Design().Header(), header);
    QCOMPARE(Design().Row(0), Localized(first));
    QCOMPARE(Design().Status(), status);
    QCOMPARE(Design().Model()->rowCount(), status.section(QLatin1Char(' '), 2, 2).toInt());
}

void UfrmMainDesignTest::refusedFieldTurnsRed_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");

    QTest::newRow("letters in Uo") << "edUoDesign"
                                   << "abc" << Utf("Не число");
    QTest::newRow("empty part minimum")
        << "edPartMinDesign" << QString() << Utf("Введите значение");
    QTest::newRow("wanted above the supply")
        << "edWantedDesign"
        << "15" << Utf("Напряжение должно быть меньше напряжения питания");
    QTest::newRow("supply tolerance above 20 %")
        << "edUoTolDesign"
        << "25" << Utf("Допуск питания должен быть от 0 до 20 %");
    QTest::newRow("window of 0 %") << "edWindowDesign"
                                   << "0" << Utf("Окно должно быть больше 0 и меньше 100 %");
    QTest::newRow("negative load on the limits tab")
        << "edLoadDesign"
        << "-1" << Utf("Значение должно быть больше нуля");
}

// The field turns red and says why, and the status line names it with the reason; the table and
// every other field stay as they were, and no search runs. The next good text clears the mark,
// searches again and says what the table holds.
void UfrmMainDesignTest::refusedFieldTurnsRed() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, reason);

    const QByteArray name = field.toLatin1();
    auto* edit = Design().Find<QLineEdit>(name.constData());
    const QString before = edit->text();
    const QStringList rows = Design().Rows();
    const QString status = Design().Status();
    QSignalSpy resets(Design().Model(), &QAbstractItemModel::modelReset);

    QVERIFY(Design().Run(QStringLiteral("type %1 %2").arg(field, text)));
    QVERIFY(CalcPageDriver::IsRed(edit));
    QCOMPARE(edit->toolTip(), reason);
    QVERIFY(!Design().Worker()->Busy());
    QTest::qWait(50);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(Design().Rows(), rows);
    QCOMPARE(Design().Status(), QStringLiteral("«%1»: %2").arg(edit->accessibleName(), reason));
    for (QLineEdit* other : Design().Find<QWidget>("tsDesign")->findChildren<QLineEdit*>()) {
        QVERIFY2(other == edit || !CalcPageDriver::IsRed(other), qPrintable(other->objectName()));
    }

    QVERIFY(Design().Run(QStringLiteral("type %1 %2").arg(field, Localized(before))));
    QVERIFY(CalcPageDriver::HasNormalColour(edit));
    QVERIFY(edit->toolTip().isEmpty());
    QCOMPARE(resets.count(), 1);
    QCOMPARE(Design().Rows(), rows);
    QCOMPARE(Design().Status(), status);
}

// A limit on the hidden tab is counted in the tab's caption, and it applies.
void UfrmMainDesignTest::limitsApplyAndAreCounted() {
    auto* tabs = Design().Find<QTabWidget>("pcTaskDesign");
    QCOMPARE(tabs->tabText(1), Utf("&Ограничения"));
    QVERIFY(Design().Run(Steps({"type edRoutMaxDesign 1"})));
    QCOMPARE(Design().Find<QLabel>("lblRoutMaxUnitDesign")->text(), Utf("кОм"));
    QCOMPARE(tabs->tabText(1), Utf("&Ограничения (1)"));
    // Of the start table only the dividers with R1 || R2 up to 1 kOhm stay, the larger sizes
    // behind them filled in from further down.
    QCOMPARE(Design().Status(), Utf("Показаны лучшие 20 (предел «Строк»), в окне: 4"));
    QCOMPARE(Design().Row(1), Localized(Utf("да | 240 Ом | 91 Ом | 3.299 В | -0.027 % | "
                                            "3.251…3.347 В | 36.3 мА | 66.0 Ом | 319 мВт | "
                                            "122 мВт")));
    QVERIFY(Design().Run(Steps({"choose cbRatingDesign 1"})));
    QCOMPARE(tabs->tabText(1), Utf("&Ограничения (2)"));
    QVERIFY(Design().Run(Steps({"type edRoutMaxDesign ", "choose cbRatingDesign 0"})));
    QCOMPARE(tabs->tabText(1), Utf("&Ограничения"));
    QCOMPARE(Design().Row(0), Localized(Utf(kStartRow)));
}

// R1 + R2 in kilohms becomes a current in milliamperes: the unit labels and their menu follow.
void UfrmMainDesignTest::limitModeSwitchesUnits() {
    QVERIFY(Design().Run(Steps({"type edLimitMinDesign 1", "choose cbLimitModeDesign 1"})));
    QCOMPARE(Design().Find<QLabel>("lblLimitMinUnitDesign")->text(), Utf("мА"));
    QCOMPARE(Design().Find<QLabel>("lblLimitMaxUnitDesign")->text(), Utf("мА"));
    // At least 1 mA from 12 V: R1 + R2 at most 12 kOhm.
    for (int row = 0; row < Design().Model()->rowCount(); ++row) {
        const QString current = Design().Model()->index(row, 6).data().toString();
        QVERIFY2(current.endsWith(Utf(" мА")) || current.endsWith(Utf(" А")), qPrintable(current));
    }
    QVERIFY(Design().Run(Steps({"unit lblLimitMinUnitDesign мкА"})));
    QCOMPARE(Design().Find<QLabel>("lblLimitMinUnitDesign")->text(), Utf("мкА"));
    QVERIFY(Design().Run(Steps({"choose cbLimitModeDesign 0"})));
    QCOMPARE(Design().Find<QLabel>("lblLimitMinUnitDesign")->text(), Utf("кОм"));
    QVERIFY(Design().Run(Steps({"unit lblLimitMinUnitDesign МОм"})));
    QCOMPARE(Design().Find<QLabel>("lblLimitMinUnitDesign")->text(), Utf("МОм"));
}

// No divider passes: the table's place says which limit removed them, and nothing can be
// carried or copied.
void UfrmMainDesignTest::emptyTableSaysWhy() {
    QVERIFY(Design().Run(Steps({"type edRoutMaxDesign 1", "unit lblRoutMaxUnitDesign Ом"})));
    const auto* empty = Design().Find<QLabel>("lblEmptyDesign");
    QVERIFY(empty->isVisible());
    QVERIFY(!Design().Table()->isVisible());
    QCOMPARE(empty->text(),
             Utf("Нет делителей: все отброшены ограничением выходного сопротивления"));
    QVERIFY(!Design().Find<QPushButton>("btnCarryDesign")->isEnabled());
    QVERIFY(!Design().Find<QPushButton>("btnCopyDesign")->isEnabled());
    QVERIFY(Design().Run(Steps({"type edRoutMaxDesign "})));
    QVERIFY(!empty->isVisible());
    QVERIFY(Design().Table()->isVisible());
    QCOMPARE(Design().Row(0), Localized(Utf(kStartRow)));
}

// The slow search is still running when the next change comes; only the table of that change
// is ever shown.
void UfrmMainDesignTest::newInputCancelsRunningSearch() {
    QVERIFY(Design().Run(SlowButE24()));
    QStringList shown;
    connect(Design().Model(), &QAbstractItemModel::modelReset, this,
            [this, &shown] { shown.append(Design().Rows().join(QLatin1Char('\n'))); });
    Design().Worker()->SetHeld(true); // the E192 search is running, however fast the machine
    Design().Find<QComboBox>("cbSeriesDesign")->setCurrentIndex(6); // E192
    QVERIFY(Design().Worker()->Busy());
    Design().Find<QCheckBox>("chkThreeDesign")->click(); // the next change, while it runs
    Design().Worker()->SetHeld(false);
    QVERIFY(Design().Idle());
    QCOMPARE(shown.size(), 1);
    QVERIFY(!shown.front().contains(Utf(" ∥ ")) && !shown.front().contains(QLatin1String(" + ")));
    QCOMPARE(shown.front(), Design().Rows().join(QLatin1Char('\n')));
    QCOMPARE(Design().Model()->rowCount(), 1000);
}

void UfrmMainDesignTest::busySignOnlyForLongSearches() {
    const QString busy = Utf("Идет поиск…");
    QVERIFY(Design().Run(SlowButE24()));
    QVERIFY(Design().Status() != busy);
    QTest::qWait(200); // a fast search leaves the status as it is
    QVERIFY(Design().Status() != busy);
    Design().Worker()->SetHeld(true); // a long search, on any machine
    Design().Find<QComboBox>("cbSeriesDesign")->setCurrentIndex(6);
    QVERIFY(Design().Status() != busy); // not at once
    QTRY_COMPARE(Design().Status(), busy);
    Design().Worker()->SetHeld(false);
    QVERIFY(Design().Idle());
    const QString found = Utf("Показаны лучшие 1000 (предел «Строк»), в окне: 0");
    QCOMPARE(Design().Status(), found);
    // A refused field drops a running search and its sign at once, and says why instead.
    Design().Worker()->SetHeld(true);
    Design().Find<QComboBox>("cbSeriesDesign")->setCurrentIndex(5);
    QVERIFY(Design().Worker()->Busy());
    QVERIFY(Design().Run(Steps({"type edUoDesign x"})));
    QVERIFY(!Design().Worker()->Busy());
    Design().Worker()->SetHeld(false);
    QCOMPARE(Design().Status(), Utf("«Напряжение питания Uo»: Не число"));
}

// A window closed while its page searches stops the search and goes without waiting for it
// to end; the sanitizer runs find nothing left behind.
void UfrmMainDesignTest::closingDuringSearch() {
    auto window = std::make_unique<CalcPageDriver>(DecimalSeparator());
    QVERIFY(window->Show());
    DesignDriver design(*window);
    QVERIFY(design.Show());
    QVERIFY(design.Run(SlowButE24()));
    design.Worker()->SetHeld(true); // still searching when the window goes
    design.Find<QComboBox>("cbSeriesDesign")->setCurrentIndex(6);
    QVERIFY(design.Worker()->Busy());
    QSignalSpy gone(design.Worker(), &QObject::destroyed);
    window.reset();
    QCOMPARE(gone.count(), 1);
}

// The context-menu key in a field opens its unit menu on the current unit; Down and Return pick
// the next, and the search reads the field in it: 12 mV is less than the wanted 3.3 V, and the
// supply, whose unit was just chosen, is the field marked.
void UfrmMainDesignTest::unitMenuFromKeyboard() {
    auto* field = Design().Find<QLineEdit>("edUoDesign");
    field->setFocus();
    QTest::keyClick(Calc().Window().windowHandle(), Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->objectName(), QStringLiteral("popMnuUUnitsDesign"));
    QCOMPARE(menu->activeAction()->text(), Utf("В"));
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QCOMPARE(Design().Find<QLabel>("lblUoUnitDesign")->text(), Utf("мВ"));
    QVERIFY(Design().Idle());
    QVERIFY(CalcPageDriver::IsRed(Design().Find<QLineEdit>("edUoDesign")));
    QVERIFY(!CalcPageDriver::IsRed(Design().Find<QLineEdit>("edWantedDesign")));

    // The table is reached by Tab after the task's last control, once it answers the fields.
    QVERIFY(Design().Run(Steps({"unit lblUoUnitDesign В"})));
    Design().Find<QWidget>("chkThreeDesign")->setFocus();
    QTest::keyClick(Calc().Window().windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Design().Table());
}

QTEST_MAIN(UfrmMainDesignTest)
