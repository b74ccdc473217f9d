// SPDX-License-Identifier: MIT
// The selection page, driven through the real widgets of the main window: keys, wheel turns and
// thumb drags on the track bars, right clicks and item choices in the range menus. Expected
// numbers are written with a point and localized per run.
#include "fit_page_driver.h"

#include <QApplication>
#include <QWheelEvent>
#include <array>
#include <cmath>
#include <memory>

using namespace karvel;
using namespace karvel::test;

class UfrmMainFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startSelection();
    void selections_data();
    void selections();
    void sweep_data();
    void sweep();

    void rangeMenuItems_data();
    void rangeMenuItems();
    void rangeChoice_data();
    void rangeChoice();
    void rangeMenuOnRightClick_data();
    void rangeMenuOnRightClick();
    void sameRangeAgain();

    void keyboard_data();
    void keyboard();
    void dragThumb_data();
    void dragThumb();
    void wheel_data();
    void wheel();
    void toleranceSteps();

    void fitChangesLeaveCalcPage();
    void calcChangesLeaveFitPage();

private:
    std::unique_ptr<FitPage> FPage;
};

void UfrmMainFitTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Karvel"));
    qInfo("decimal separator: \"%s\"", qPrintable(DecimalSeparator()));
}

void UfrmMainFitTest::init() {
    FPage = std::make_unique<FitPage>();
    QVERIFY(FPage->Show());
}

void UfrmMainFitTest::cleanup() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    FPage.reset();
}

// Uo 1.0 mV, R1 = R2 = 0.1 Ω, 20 %, the first range of every menu.
void UfrmMainFitTest::startSelection() {
    QCOMPARE(FPage->Numbers(),
             Localized(QStringLiteral("1.0 0.1 0.1 5.0 0.5 0.5 6.25 4.167 0.6 0.4 0.4 0.6 5.0 "
                                      "2.5 2.5 20")));
    QCOMPARE(FPage->Units(), QStringLiteral("мВ Ом Ом мА мВ мВ мА мВ мВ мкВт мкВт мкВт"));
    const std::array<QString, 3> firstRanges{QStringLiteral("[1.0-9.1] мВ"),
                                             QStringLiteral("[0.10-0.91] Ом"),
                                             QStringLiteral("[0.10-0.91] Ом")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(FPage->Bar(i)->value(), 0);
        QCOMPARE(Tag(FPage->Bar(i)), 0);
        QCOMPARE(FPage->Bar(i)->toolTip(), QStringLiteral("Диапазон: ") + firstRanges[i]);
        QCOMPARE(FitPage::CheckedItems(FPage->Menu(i)), firstRanges[i]);
    }
    QCOMPARE(FPage->Bar("trTol")->value(), 0);
    QVERIFY(FPage->Bar("trTol")->toolTip().isEmpty());
    QCOMPARE(FPage->Bar("trTol")->contextMenuPolicy(), Qt::DefaultContextMenu);
}

void UfrmMainFitTest::selections_data() {
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QString>("units");

    // In every pair of limits of one column U1 + U2 = Uo.
    QTest::newRow("2.0 V across 2.7 and 1.5 kOhm at 5 %")
        << QList<int>{3, 7, 4, 10, 4, 4, 2}
        << QStringLiteral("2.0 2.7 1.5 0.48 1.29 0.71 0.501 0.454 1.331 1.239 0.669 0.761 "
                          "0.95 0.61 0.34 5")
        << QStringLiteral("В кОм кОм мА В В мА В В мВт мВт мВт");
    // 0.5 V is not above the threshold of the volt: it and its limits stay in millivolts.
    QTest::newRow("1.0 V across two 1.0 kOhm")
        << QList<int>{3, 0, 4, 0, 4, 0, 0}
        << QStringLiteral("1.0 1.0 1.0 0.5 500.0 500.0 0.625 0.417 600.0 400.0 400.0 600.0 "
                          "0.5 0.25 0.25 20")
        << QStringLiteral("В кОм кОм мА мВ мВ мА мВ мВ мВт мВт мВт");
    QTest::newRow("9.1 kV across two 0.1 Ohm")
        << QList<int>{6, 23, 0, 0, 0, 0, 0}
        << QStringLiteral("9.1 0.1 0.1 45.5 4.55 4.55 56.875 37.917 5.46 3.64 3.64 5.46 "
                          "414050.0 207025.0 207025.0 20")
        << QStringLiteral("кВ Ом Ом кА кВ кВ кА кВ кВ кВт кВт кВт");
    // Below half of the last decimal of the smallest unit a value shows as zero.
    QTest::newRow("1.0 mV across two 9.1 MOhm")
        << QList<int>{0, 0, 7, 23, 7, 23, 0}
        << QStringLiteral("1.0 9.1 9.1 0.0 0.5 0.5 0.0 0.0 0.6 0.4 0.4 0.6 0.0 0.0 0.0 20")
        << QStringLiteral("мВ МОм МОм мкА мВ мВ мкА мВ мВ мкВт мкВт мкВт");
    QTest::newRow("0.5 % tolerance")
        << QList<int>{3, 7, 4, 10, 4, 4, 5}
        << QStringLiteral("2.0 2.7 1.5 0.48 1.29 0.71 0.479 0.474 1.29 1.281 0.71 0.719 "
                          "0.95 0.61 0.34 0.5")
        << QStringLiteral("В кОм кОм мА В В мА В В мВт мВт мВт");
}

void UfrmMainFitTest::selections() {
    QFETCH(QList<int>, selection);
    QFETCH(QString, numbers);
    QFETCH(QString, units);

    const QList<int>& s = selection;
    FPage->Select({s[0], s[1], s[2], s[3], s[4], s[5], s[6]});
    QCOMPARE(FPage->Numbers(), Localized(numbers));
    QCOMPARE(FPage->Units(), units);
}

void UfrmMainFitTest::sweep_data() {
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QString>("units");

    QTest::newRow("Uo [100-910] mV")
        << kUo << 2
        << QStringLiteral("100.0 110.0 120.0 130.0 150.0 160.0 180.0 200.0 220.0 240.0 270.0 "
                          "300.0 330.0 360.0 390.0 430.0 470.0 510.0 560.0 620.0 680.0 750.0 "
                          "820.0 910.0")
        << QStringLiteral("мВ");
    QTest::newRow("Uo [1.0-9.1] kV")
        << kUo << 6
        << QStringLiteral("1.0 1.1 1.2 1.3 1.5 1.6 1.8 2.0 2.2 2.4 2.7 3.0 3.3 3.6 3.9 4.3 "
                          "4.7 5.1 5.6 6.2 6.8 7.5 8.2 9.1")
        << QStringLiteral("кВ");
    QTest::newRow("R1 [0.10-0.91] Ohm")
        << kR1 << 0
        << QStringLiteral("0.1 0.11 0.12 0.13 0.15 0.16 0.18 0.2 0.22 0.24 0.27 0.3 0.33 0.36 "
                          "0.39 0.43 0.47 0.51 0.56 0.62 0.68 0.75 0.82 0.91")
        << QStringLiteral("Ом");
    QTest::newRow("R1 [100-910] Ohm")
        << kR1 << 3
        << QStringLiteral("100.0 110.0 120.0 130.0 150.0 160.0 180.0 200.0 220.0 240.0 270.0 "
                          "300.0 330.0 360.0 390.0 430.0 470.0 510.0 560.0 620.0 680.0 750.0 "
                          "820.0 910.0")
        << QStringLiteral("Ом");
    QTest::newRow("R1 [1.0-9.1] kOhm")
        << kR1 << 4
        << QStringLiteral("1.0 1.1 1.2 1.3 1.5 1.6 1.8 2.0 2.2 2.4 2.7 3.0 3.3 3.6 3.9 4.3 "
                          "4.7 5.1 5.6 6.2 6.8 7.5 8.2 9.1")
        << QStringLiteral("кОм");
    QTest::newRow("R1 [1.0-9.1] MOhm")
        << kR1 << 7
        << QStringLiteral("1.0 1.1 1.2 1.3 1.5 1.6 1.8 2.0 2.2 2.4 2.7 3.0 3.3 3.6 3.9 4.3 "
                          "4.7 5.1 5.6 6.2 6.8 7.5 8.2 9.1")
        << QStringLiteral("МОм");
    QTest::newRow("R2 [10-91] kOhm")
        << kR2 << 5
        << QStringLiteral("10.0 11.0 12.0 13.0 15.0 16.0 18.0 20.0 22.0 24.0 27.0 30.0 33.0 "
                          "36.0 39.0 43.0 47.0 51.0 56.0 62.0 68.0 75.0 82.0 91.0")
        << QStringLiteral("кОм");
}

// Right arrow by right arrow from position 0 to 23: the number follows every step and the unit
// stays.
void UfrmMainFitTest::sweep() {
    QFETCH(int, bar);
    QFETCH(int, range);
    QFETCH(QString, numbers);
    QFETCH(QString, units);

    FPage->ChooseRange(bar, range);
    QSlider* trackBar = FPage->Bar(bar);
    const QStringList expected = Localized(numbers).split(QLatin1Char(' '));
    QCOMPARE(expected.size(), 24);
    for (int position = 0; position < 24; ++position) {
        if (position > 0) {
            QTest::keyClick(trackBar, Qt::Key_Right);
        }
        QCOMPARE(trackBar->value(), position);
        QCOMPARE(FPage->Text(kChosenBoxes[bar]), expected[position]);
        QCOMPARE(FPage->Find<QLabel>(kChosenUnits[bar])->text(), units);
    }
    QTest::keyClick(trackBar, Qt::Key_Right); // no wrap-around at the end
    QCOMPARE(trackBar->value(), 23);
}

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

    const TPopupMenu* menu = FPage->Menu(bar);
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

    QSlider* trackBar = FPage->Bar(bar);
    FPage->MoveByKeys(trackBar, position);
    const QStringList before = FPage->Snapshot();
    const QString current = FPage->Text("edIFit") + FPage->Find<QLabel>("lblIFitUnits")->text();

    FPage->ChooseRange(bar, range);
    QCOMPARE(trackBar->value(), position);
    QCOMPARE(Tag(trackBar), range);
    QCOMPARE(trackBar->toolTip(), QStringLiteral("Диапазон: ") + caption);
    QCOMPARE(FitPage::CheckedItems(FPage->Menu(bar)), caption);
    QCOMPARE(FPage->Text(kChosenBoxes[bar]), Localized(number));
    QCOMPARE(FPage->Find<QLabel>(kChosenUnits[bar])->text(), units);
    QVERIFY(FPage->Text("edIFit") + FPage->Find<QLabel>("lblIFitUnits")->text() != current);

    const QStringList after = FPage->Snapshot();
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

    auto* menu = qobject_cast<TPopupMenu*>(FPage->Calc().RightClick(kTrackBars[bar]));
    QVERIFY(menu != nullptr);
    QCOMPARE(menu, FPage->Menu(bar));
    QCOMPARE(menu->PopupComponent(), FPage->Bar(bar));
    QAction* item = menu->ChoiceItems().at(range);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(Tag(FPage->Bar(bar)), range);
    QCOMPARE(FPage->Bar(bar)->toolTip(), QStringLiteral("Диапазон: ") + item->text());
    QCOMPARE(FPage->Text(kChosenBoxes[bar]), Localized(number));

    // The tolerance bar has no menu.
    QVERIFY(FPage->Calc().RightClick("trTol") == nullptr);
}

// Choosing the range that is already checked recomputes and shows the same values.
void UfrmMainFitTest::sameRangeAgain() {
    FPage->Select({4, 12, 2, 5, 3, 9, 1});
    const QStringList before = FPage->Snapshot();
    for (int bar = 0; bar < 3; ++bar) {
        FPage->ChooseRange(bar, Tag(FPage->Bar(bar)));
    }
    QCOMPARE(FPage->Snapshot(), before);
}

void UfrmMainFitTest::keyboard_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("number");

    // A horizontal bar steps by 1 with the arrows and by 2 with the page keys, Qt's way: Right
    // and Up raise the value, Page Up raises it by a page.
    QTest::newRow("R1 Right") << "trR1Fit" << 0 << int(Qt::Key_Right) << 1 << "0.11";
    QTest::newRow("R1 Left") << "trR1Fit" << 5 << int(Qt::Key_Left) << 4 << "0.15";
    QTest::newRow("R1 Left at 0") << "trR1Fit" << 0 << int(Qt::Key_Left) << 0 << "0.1";
    QTest::newRow("R1 Up") << "trR1Fit" << 0 << int(Qt::Key_Up) << 1 << "0.11";
    QTest::newRow("R1 Page Up") << "trR1Fit" << 5 << int(Qt::Key_PageUp) << 7 << "0.2";
    QTest::newRow("R1 Page Down") << "trR1Fit" << 5 << int(Qt::Key_PageDown) << 3 << "0.13";
    QTest::newRow("R1 End") << "trR1Fit" << 5 << int(Qt::Key_End) << 23 << "0.91";
    QTest::newRow("R1 Home") << "trR1Fit" << 23 << int(Qt::Key_Home) << 0 << "0.1";
    QTest::newRow("Uo End") << "trUoFit" << 0 << int(Qt::Key_End) << 23 << "9.1";
    QTest::newRow("R2 Page Up at 22") << "trR2Fit" << 22 << int(Qt::Key_PageUp) << 23 << "0.91";
    // The tolerance bar stands upright with 20 % at the top: Down and Page Down move the thumb
    // down towards 0.5 %, End goes to the bottom.
    QTest::newRow("Tol Down") << "trTol" << 0 << int(Qt::Key_Down) << 1 << "10";
    QTest::newRow("Tol Up") << "trTol" << 2 << int(Qt::Key_Up) << 1 << "10";
    QTest::newRow("Tol Up at top") << "trTol" << 0 << int(Qt::Key_Up) << 0 << "20";
    QTest::newRow("Tol Page Down") << "trTol" << 0 << int(Qt::Key_PageDown) << 2 << "5";
    QTest::newRow("Tol Page Up") << "trTol" << 4 << int(Qt::Key_PageUp) << 2 << "5";
    QTest::newRow("Tol End") << "trTol" << 0 << int(Qt::Key_End) << 5 << "0.5";
    QTest::newRow("Tol Home") << "trTol" << 5 << int(Qt::Key_Home) << 0 << "20";
    QTest::newRow("Tol Down at bottom") << "trTol" << 5 << int(Qt::Key_Down) << 5 << "0.5";
}

void UfrmMainFitTest::keyboard() {
    QFETCH(QString, bar);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, position);
    QFETCH(QString, number);

    const QByteArray name = bar.toLatin1();
    QSlider* trackBar = FPage->Bar(name.constData());
    FPage->MoveByKeys(trackBar, from);
    QCOMPARE(trackBar->value(), from);
    const QString limits = FPage->Text("edU1MaxValue") + FPage->Text("edIMaxValue");
    QTest::keyClick(trackBar, static_cast<Qt::Key>(key));
    QCOMPARE(trackBar->value(), position);
    const char* box = NumberBoxOf(name);
    QCOMPARE(FPage->Text(box), Localized(number));
    if (position != from) {
        QVERIFY(FPage->Text("edU1MaxValue") + FPage->Text("edIMaxValue") != limits);
    }
}

void UfrmMainFitTest::dragThumb_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("number");

    QTest::newRow("Uo to the end") << "trUoFit" << 23 << "9.1";
    QTest::newRow("R1 to 2.7") << "trR1Fit" << 10 << "0.27";
    QTest::newRow("R2 to 1.5") << "trR2Fit" << 4 << "0.15";
    QTest::newRow("Tol down to 2 %") << "trTol" << 3 << "2";
}

// The results follow the thumb while the button is still down.
void UfrmMainFitTest::dragThumb() {
    QFETCH(QString, bar);
    QFETCH(int, position);
    QFETCH(QString, number);

    const QByteArray name = bar.toLatin1();
    QSlider* trackBar = FPage->Bar(name.constData());
    const char* box = NumberBoxOf(name);
    const QPoint start = ThumbRect(trackBar, 0).center();
    const QPoint end = ThumbRect(trackBar, position).center();
    QVERIFY(start != end);
    const QString limitBefore = FPage->Text("edIMaxValue");
    QTest::mousePress(trackBar, Qt::LeftButton, {}, start);
    QTest::mouseMove(trackBar, (start + end) / 2);
    const int halfway = trackBar->value();
    QVERIFY2(halfway > 0 && halfway < position, qPrintable(QString::number(halfway)));
    QTest::mouseMove(trackBar, end);
    QCOMPARE(trackBar->value(), position);
    QCOMPARE(FPage->Text(box), Localized(number));
    QVERIFY(FPage->Text("edIMaxValue") != limitBefore);
    QTest::mouseRelease(trackBar, Qt::LeftButton, {}, end);
    QCOMPARE(trackBar->value(), position);
    QCOMPARE(FPage->Text(box), Localized(number));
}

void UfrmMainFitTest::wheel_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("number");

    // One notch scrolls three lines, held to one page step (2).
    QTest::newRow("R1 away from the user") << "trR1Fit" << 0 << 120 << 2 << "0.12";
    QTest::newRow("R1 towards the user") << "trR1Fit" << 5 << -120 << 3 << "0.13";
    // On the upright tolerance bar the thumb goes the way the wheel turns: towards the user is
    // down, to the smaller tolerances.
    QTest::newRow("Tol towards the user") << "trTol" << 0 << -120 << 2 << "5";
    QTest::newRow("Tol away from the user") << "trTol" << 5 << 120 << 3 << "2";
}

void UfrmMainFitTest::wheel() {
    QFETCH(QString, bar);
    QFETCH(int, from);
    QFETCH(int, delta);
    QFETCH(int, position);
    QFETCH(QString, number);

    const QByteArray name = bar.toLatin1();
    QSlider* trackBar = FPage->Bar(name.constData());
    FPage->MoveByKeys(trackBar, from);
    const QPointF at = trackBar->rect().center();
    QWheelEvent turn(at, trackBar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(trackBar, &turn);
    QCOMPARE(trackBar->value(), position);
    QCOMPARE(FPage->Text(NumberBoxOf(name)), Localized(number));
}

// Down step by step: 20, 10, 5, 2, 1, 0.5 %; every maximum falls and every minimum rises, and
// nothing else moves.
void UfrmMainFitTest::toleranceSteps() {
    const std::array<const char*, 6> tolerances{"20", "10", "5", "2", "1", "0.5"};
    const std::array<const char*, 3> maxima{"edIMaxValue", "edU1MaxValue", "edU2MaxValue"};
    const std::array<const char*, 3> minima{"edIMinValue", "edU1MinValue", "edU2MinValue"};
    const std::array<const char*, 9> fixed{"edUoFit",    "edR1Fit",    "edR2Fit",
                                           "edIFit",     "edU1Fit",    "edU2Fit",
                                           "edlPdValue", "edlP1Value", "edlP2Value"};
    const auto number = [this](const char* box) {
        return FPage->Text(box).replace(DecimalSeparator(), QStringLiteral(".")).toDouble();
    };
    const auto fixedTexts = [&] {
        QStringList texts{FPage->Units()};
        for (const char* box : fixed) {
            texts.append(FPage->Text(box));
        }
        return texts;
    };

    FPage->Select({3, 7, 4, 10, 4, 4, 0});
    const QStringList unchanged = fixedTexts();
    std::array<double, 3> previousMax{};
    std::array<double, 3> previousMin{};
    QSlider* trTol = FPage->Bar("trTol");
    for (int step = 0; step < 6; ++step) {
        if (step > 0) {
            QTest::keyClick(trTol, Qt::Key_Down);
        }
        QCOMPARE(trTol->value(), step);
        QCOMPARE(FPage->Text("edTol"), Localized(Utf8(tolerances[step])));
        QCOMPARE(fixedTexts(), unchanged);
        for (std::size_t i = 0; i < 3; ++i) {
            const double high = number(maxima[i]);
            const double low = number(minima[i]);
            QVERIFY2(low < high, maxima[i]);
            if (step > 0) {
                QVERIFY2(high < previousMax[i], maxima[i]);
                QVERIFY2(low > previousMin[i], minima[i]);
            }
            previousMax[i] = high;
            previousMin[i] = low;
        }
    }
}

// Moves, ranges and tolerance on the selection page leave the calculation page and its state
// as they were.
void UfrmMainFitTest::fitChangesLeaveCalcPage() {
    const QStringList calc = FPage->Calc().Snapshot();
    const QStringList fit = FPage->Snapshot();
    FPage->Select({5, 9, 6, 3, 1, 20, 4});
    QTest::keyClick(FPage->Bar(kR2), Qt::Key_PageDown);
    QVERIFY(FPage->Snapshot() != fit);
    QCOMPARE(FPage->Calc().Snapshot(), calc);
}

// Entries, tolerance clicks and unit choices on the calculation page leave the selection page
// as it was.
void UfrmMainFitTest::calcChangesLeaveFitPage() {
    FPage->Select({4, 3, 2, 8, 5, 1, 2});
    const QStringList fit = FPage->Snapshot();
    const QStringList calc = FPage->Calc().Snapshot();
    FPage->Find<QTabWidget>("pcMain")->setCurrentWidget(FPage->Find<QWidget>("tsCalc"));
    QVERIFY(FPage->Calc().Run(
        QStringList{QStringLiteral("type edUo 24"), QStringLiteral("enter edUo"),
                    QStringLiteral("down updR1Tol"), QStringLiteral("unit lblR2u кОм"),
                    QStringLiteral("type edR2 3.3"), QStringLiteral("enter edR2"),
                    QStringLiteral("type edU1 5"), QStringLiteral("enter edU1")}));
    QVERIFY(FPage->Calc().Snapshot() != calc);
    QCOMPARE(FPage->Snapshot(), fit);
}

QTEST_MAIN(UfrmMainFitTest)
#include "UfrmMainFit_test.moc"
