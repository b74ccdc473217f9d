// SPDX-License-Identifier: MIT
// The range menus of the selection page: their items, a choice, where they open and a choice of
// the range already set.
#include "UfrmMainFit_test.h"

#include <QApplication>

using namespace karvel;
using namespace karvel::test;

void UfrmMainFitTest::rangeMenuItems_data() {
    QTest::addColumn<int>("bar");
    QTest::addColumn<QString>("items");

    const QString resistor = QStringLiteral(
        "[0.10-0.91] Ом|[1.0-9.1] Ом|[10-91] Ом|[100-910] Ом|-|[1.0-9.1] кОм|[10-91] кОм|"
        "[100-910] кОм|-|[1.0-9.1] МОм");
    QTest::newRow("popMnuUo") << kUo
                              << QStringLiteral("[1.0-9.1] мВ|[10-91] мВ|[100-910] мВ|-|"
                                                "[1.0-9.1] В|[10-91] В|[100-910] В|-|"
                                                "[1.0-9.1] кВ");
    QTest::newRow("popMnuR1") << kR1 << resistor;
    QTest::newRow("popMnuR2") << kR2 << resistor;
}

// Captions exactly as the range tables write them (no accelerator marks), separators between
// the decades of one unit, and each choice item's Tag is its range.
void UfrmMainFitTest::rangeMenuItems() {
    QFETCH(int, bar);
    QFETCH(QString, items);

    const TPopupMenu* menu = Fit().Menu(bar);
    QStringList shown;
    int range = 0;
    for (const QAction* item : menu->actions()) {
        if (item->isSeparator()) {
            shown.append(QStringLiteral("-"));
            QVERIFY(!item->isCheckable());
            continue;
        }
        shown.append(item->text());
        QVERIFY(item->isCheckable());
        QCOMPARE(Tag(item), range++);
    }
    QCOMPARE(shown.join(QLatin1Char('|')), items);
    QCOMPARE(menu->ChoiceItems().size(), range);
}

void UfrmMainFitTest::rangeChoice_data() {
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Uo 5.1 in [100-910] mV")
        << kUo << 17 << 2 << QStringLiteral("510.0") << QStringLiteral("мВ")
        << QStringLiteral("[100-910] мВ");
    QTest::newRow("Uo 1.0 in [1.0-9.1] kV")
        << kUo << 0 << 6 << QStringLiteral("1.0") << QStringLiteral("кВ")
        << QStringLiteral("[1.0-9.1] кВ");
    QTest::newRow("Uo 4.7 in [1.0-9.1] V") << kUo << 16 << 3 << QStringLiteral("4.7")
                                           << QStringLiteral("В") << QStringLiteral("[1.0-9.1] В");
    QTest::newRow("R1 2.7 in [10-91] kOhm")
        << kR1 << 10 << 5 << QStringLiteral("27.0") << QStringLiteral("кОм")
        << QStringLiteral("[10-91] кОм");
    QTest::newRow("R2 9.1 in [1.0-9.1] MOhm")
        << kR2 << 23 << 7 << QStringLiteral("9.1") << QStringLiteral("МОм")
        << QStringLiteral("[1.0-9.1] МОм");
    QTest::newRow("R2 1.2 in [100-910] Ohm")
        << kR2 << 2 << 3 << QStringLiteral("120.0") << QStringLiteral("Ом")
        << QStringLiteral("[100-910] Ом");
}

// A range choice moves the check, the Tag and the hint of its own track bar only, keeps the
// position and changes the decade of the number.
void UfrmMainFitTest::rangeChoice() {
    QFETCH(int, bar);
    QFETCH(int, position);
    QFETCH(int, range);
    QFETCH(QString, number);
    QFETCH(QString, units);
    QFETCH(QString, caption);

    QSlider* trackBar = Fit().Bar(bar);
    Fit().MoveByKeys(trackBar, position);
    const QStringList before = Fit().Snapshot();
    const QString current = Fit().Text("edIFit") + Fit().Find<QLabel>("lblIFitUnits")->text();

    Fit().ChooseRange(bar, range);
    QCOMPARE(trackBar->value(), position);
    QCOMPARE(Tag(trackBar), range);
    QCOMPARE(trackBar->toolTip(), QStringLiteral("Диапазон: ") + caption);
    QCOMPARE(CheckedItems(Fit().Menu(bar)), caption);
    QCOMPARE(Fit().Text(kChosenBoxes[bar]), Localized(number));
    QCOMPARE(Fit().Find<QLabel>(kChosenUnits[bar])->text(), units);
    QVERIFY(Fit().Text("edIFit") + Fit().Find<QLabel>("lblIFitUnits")->text() != current);

    const QStringList after = Fit().Snapshot();
    for (int other = 0; other < 3; ++other) {
        if (other != bar) {
            QCOMPARE(after[2 + other], before[2 + other]);
        }
    }
}

void UfrmMainFitTest::rangeMenuOnRightClick_data() {
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("number");

    QTest::newRow("trUoFit") << kUo << 4 << QStringLiteral("10.0");
    QTest::newRow("trR1Fit") << kR1 << 2 << QStringLiteral("10.0");
    QTest::newRow("trR2Fit") << kR2 << 6 << QStringLiteral("100.0");
}

// A right click on a track bar opens its own range menu for it; a click on an item chooses it.
void UfrmMainFitTest::rangeMenuOnRightClick() {
    QFETCH(int, bar);
    QFETCH(int, range);
    QFETCH(QString, number);

    auto* menu = qobject_cast<TPopupMenu*>(Fit().Calc().RightClick(kTrackBars[bar]));
    QVERIFY(menu != nullptr);
    QCOMPARE(menu, Fit().Menu(bar));
    QCOMPARE(menu->PopupComponent(), Fit().Bar(bar));
    QAction* item = menu->ChoiceItems().at(range);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(Tag(Fit().Bar(bar)), range);
    QCOMPARE(Fit().Bar(bar)->toolTip(), QStringLiteral("Диапазон: ") + item->text());
    QCOMPARE(Fit().Text(kChosenBoxes[bar]), Localized(number));

    // The tolerance bar has no menu.
    QVERIFY(Fit().Calc().RightClick("trTol") == nullptr);
}

// Choosing the range that is already checked recomputes and shows the same values.
void UfrmMainFitTest::sameRangeAgain() {
    Fit().Select({4, 12, 2, 5, 3, 9, 1});
    const QStringList before = Fit().Snapshot();
    for (int bar = 0; bar < 3; ++bar) {
        Fit().ChooseRange(bar, Tag(Fit().Bar(bar)));
    }
    QCOMPARE(Fit().Snapshot(), before);
}
