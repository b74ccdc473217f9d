// SPDX-License-Identifier: MIT
// The selection page's start, its selections, sweeps, keys, drags, wheel turns and tolerance
// steps, and its independence from the calculation page.
#include "UfrmMainFit_test.h"

#include <QApplication>
#include <QWheelEvent>
#include <array>
#include <cmath>

using namespace karvel;
using namespace karvel::test;

void UfrmMainFitTest::startSelection() {
    QCOMPARE(Fit().Numbers(),
             Localized(QStringLiteral("1.0 0.1 0.1 5.0 0.5 0.5 6.25 4.167 0.6 0.4 0.4 0.6 5.0 "
                                      "2.5 2.5 20")));
    // There are twelve units for sixteen numbers: one for each pair of limits and none for the
    // tolerance. The expected strings of selections_data agree with this.
    QCOMPARE(Fit().Units(), QStringLiteral("мВ Ом Ом мА мВ мВ мА мВ мВ мкВт мкВт мкВт"));
    // Each bar starts in its lowest range, which is the first choice item of its menu. That is why
    // Tag 0 and the first caption are expected together.
    const std::array<QString, 3> firstRanges{QStringLiteral("[1.0-9.1] мВ"),
                                             QStringLiteral("[0.10-0.91] Ом"),
                                             QStringLiteral("[0.10-0.91] Ом")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(Fit().Bar(i)->value(), 0);
        QCOMPARE(Tag(Fit().Bar(i)), 0);
        QCOMPARE(Fit().Bar(i)->toolTip(), QStringLiteral("Диапазон: ") + firstRanges[i]);
        QCOMPARE(CheckedItems(Fit().Menu(i)), firstRanges[i]);
    }
    // The tolerance bar has no range menu, so it has neither a range hint nor a custom context
    // menu policy.
    QCOMPARE(Fit().Bar("trTol")->value(), 0);
    QVERIFY(Fit().Bar("trTol")->toolTip().isEmpty());
    QCOMPARE(Fit().Bar("trTol")->contextMenuPolicy(), Qt::DefaultContextMenu);
}

// Each selection gives a range and a position for Uo, then for R1, then for R2, then the tolerance
// position. Tolerance positions 0 to 5 mean 20, 10, 5, 2, 1 and 0.5 %.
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
    // Here 9.1 kV across 0.2 Ohm gives 45.5 kA and 9100 · 45500 W = 414050 kW. It is the widest
    // power, and kW is its largest unit.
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
    // Same circuit as the first row at 0.5 %: Imax = 2 / (4.2 · 0.995) ≈ 0.479 mA. The limits
    // close in on the nominal 0.48.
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

    // The list is unpacked into seven separate arguments, so every row must hold exactly seven
    // entries.
    const QList<int>& s = selection;
    Fit().Select({s[0], s[1], s[2], s[3], s[4], s[5], s[6]});
    QCOMPARE(Fit().Numbers(), Localized(numbers));
    QCOMPARE(Fit().Units(), units);
}

// Every sweep walks the 24 values of the E24 series, scaled to the decade of the chosen range.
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
    // In the lowest resistor range values keep two decimals where needed, such as 0.11. A value
    // with a zero last digit drops it, so 0.2 is shown, not 0.20.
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

    // A range choice keeps the position. The check at position 0 below therefore relies on the bar
    // starting this test at 0.
    Fit().ChooseRange(bar, range);
    QSlider* trackBar = Fit().Bar(bar);
    // Splitting on spaces works only because the localized decimal separator is never a space.
    const QStringList expected = Localized(numbers).split(QLatin1Char(' '));
    QCOMPARE(expected.size(), 24);
    for (int position = 0; position < 24; ++position) {
        if (position > 0) {
            QTest::keyClick(trackBar, Qt::Key_Right);
        }
        QCOMPARE(trackBar->value(), position);
        QCOMPARE(Fit().Text(kChosenBoxes[bar]), expected[position]);
        QCOMPARE(Fit().Find<QLabel>(kChosenUnits[bar])->text(), units);
    }
    QTest::keyClick(trackBar, Qt::Key_Right); // no wrap-around at the end
    QCOMPARE(trackBar->value(), 23);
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
    // A step from 5 down to 4 moves from 0.16 to 0.15 in the lowest resistor range.
    QTest::newRow("R1 Left") << "trR1Fit" << 5 << int(Qt::Key_Left) << 4 << "0.15";
    QTest::newRow("R1 Left at 0") << "trR1Fit" << 0 << int(Qt::Key_Left) << 0 << "0.1";
    QTest::newRow("R1 Up") << "trR1Fit" << 0 << int(Qt::Key_Up) << 1 << "0.11";
    QTest::newRow("R1 Page Up") << "trR1Fit" << 5 << int(Qt::Key_PageUp) << 7 << "0.2";
    QTest::newRow("R1 Page Down") << "trR1Fit" << 5 << int(Qt::Key_PageDown) << 3 << "0.13";
    QTest::newRow("R1 End") << "trR1Fit" << 5 << int(Qt::Key_End) << 23 << "0.91";
    QTest::newRow("R1 Home") << "trR1Fit" << 23 << int(Qt::Key_Home) << 0 << "0.1";
    QTest::newRow("Uo End") << "trUoFit" << 0 << int(Qt::Key_End) << 23 << "9.1";
    // A page step from 22 is clamped at the last position, 23. R2 still starts in its lowest
    // range, so 23 shows 0.91.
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

    // The bar name is turned into bytes because Bar and NumberBoxOf look controls up by a C
    // string.
    const QByteArray name = bar.toLatin1();
    QSlider* trackBar = Fit().Bar(name.constData());
    Fit().MoveByKeys(trackBar, from);
    QCOMPARE(trackBar->value(), from);
    // The limits are read before the key, so the check below can show that a real move also
    // reached the computed limits.
    const QString limits = Fit().Text("edU1MaxValue") + Fit().Text("edIMaxValue");
    QTest::keyClick(trackBar, static_cast<Qt::Key>(key));
    QCOMPARE(trackBar->value(), position);
    const char* box = NumberBoxOf(name);
    QCOMPARE(Fit().Text(box), Localized(number));
    // A key at an end of the bar leaves the value unchanged, so no change of the limits is
    // required then.
    if (position != from) {
        QVERIFY(Fit().Text("edU1MaxValue") + Fit().Text("edIMaxValue") != limits);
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
    QSlider* trackBar = Fit().Bar(name.constData());
    const char* box = NumberBoxOf(name);
    // The drag starts on the thumb at position 0, which assumes the bar is still at its start
    // position.
    const QPoint start = ThumbRect(trackBar, 0).center();
    const QPoint end = ThumbRect(trackBar, position).center();
    QVERIFY(start != end);
    const QString limitBefore = Fit().Text("edIMaxValue");
    QTest::mousePress(trackBar, Qt::LeftButton, {}, start);
    // Stopping halfway must give a value strictly between start and target. This proves that the
    // value tracks the move and does not jump on release. Every row therefore needs a target of at
    // least 2.
    QTest::mouseMove(trackBar, (start + end) / 2);
    const int halfway = trackBar->value();
    QVERIFY2(halfway > 0 && halfway < position, qPrintable(QString::number(halfway)));
    QTest::mouseMove(trackBar, end);
    QCOMPARE(trackBar->value(), position);
    QCOMPARE(Fit().Text(box), Localized(number));
    QVERIFY(Fit().Text("edIMaxValue") != limitBefore);
    // Release at the target must keep the value and the number already shown during the drag.
    QTest::mouseRelease(trackBar, Qt::LeftButton, {}, end);
    QCOMPARE(trackBar->value(), position);
    QCOMPARE(Fit().Text(box), Localized(number));
}

void UfrmMainFitTest::wheel_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("number");

    // One notch scrolls three lines, held to one page step (2).
    QTest::newRow("R1 away from the user") << "trR1Fit" << 0 << 120 << 2 << "0.12";
    // From 5, one notch towards the user lowers the value to 3, the page step of 2.
    QTest::newRow("R1 towards the user") << "trR1Fit" << 5 << -120 << 3 << "0.13";
    // On the upright tolerance bar the thumb goes the way the wheel turns: towards the user is
    // down, to the smaller tolerances.
    QTest::newRow("Tol towards the user") << "trTol" << 0 << -120 << 2 << "5";
    // From 5 (0.5 %), one notch away from the user moves the thumb up to 3, which is 2 %.
    QTest::newRow("Tol away from the user") << "trTol" << 5 << 120 << 3 << "2";
}

void UfrmMainFitTest::wheel() {
    QFETCH(QString, bar);
    QFETCH(int, from);
    QFETCH(int, delta);
    QFETCH(int, position);
    QFETCH(QString, number);

    const QByteArray name = bar.toLatin1();
    QSlider* trackBar = Fit().Bar(name.constData());
    Fit().MoveByKeys(trackBar, from);
    const QPointF at = trackBar->rect().center();
    // The delta is an angle in eighths of a degree, so 120 is one notch. The pixel delta is left
    // empty, so the angle alone decides the scroll.
    QWheelEvent turn(at, trackBar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    // The event is delivered at once to the bar, so the value can be checked straight after.
    QApplication::sendEvent(trackBar, &turn);
    QCOMPARE(trackBar->value(), position);
    QCOMPARE(Fit().Text(NumberBoxOf(name)), Localized(number));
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
    // The localized separator is turned back into a point, so the text can be parsed regardless of
    // the run's locale.
    const auto number = [this](const char* box) {
        return Fit().Text(box).replace(DecimalSeparator(), QStringLiteral(".")).toDouble();
    };
    // The unit string is part of the compared texts, so a unit switch caused by the tolerance
    // would also fail the test.
    const auto fixedTexts = [&] {
        QStringList texts{Fit().Units()};
        for (const char* box : fixed) {
            texts.append(Fit().Text(box));
        }
        return texts;
    };

    // The circuit is the 2.0 V one from selections_data, starting at tolerance position 0, which
    // is 20 %.
    Fit().Select({3, 7, 4, 10, 4, 4, 0});
    const QStringList unchanged = fixedTexts();
    // These start at zero but are only read from step 1 on, after the first step has filled them.
    std::array<double, 3> previousMax{};
    std::array<double, 3> previousMin{};
    QSlider* trTol = Fit().Bar("trTol");
    for (int step = 0; step < 6; ++step) {
        if (step > 0) {
            QTest::keyClick(trTol, Qt::Key_Down);
        }
        QCOMPARE(trTol->value(), step);
        QCOMPARE(Fit().Text("edTol"), Localized(Utf8(tolerances[step])));
        QCOMPARE(fixedTexts(), unchanged);
        for (std::size_t i = 0; i < 3; ++i) {
            const double high = number(maxima[i]);
            const double low = number(minima[i]);
            // Each maximum must stay above its minimum at every tolerance, down to 0.5 %.
            QVERIFY2(low < high, maxima[i]);
            if (step > 0) {
                // The tests are strict, so a step that leaves any limit unchanged after rounding
                // fails.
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
    const QStringList calc = Fit().Calc().Snapshot();
    const QStringList fit = Fit().Snapshot();
    Fit().Select({5, 9, 6, 3, 1, 20, 4});
    // The extra page step changes the page after the selection, so the snapshot comparison below
    // cannot pass by chance.
    QTest::keyClick(Fit().Bar(kR2), Qt::Key_PageDown);
    // This check makes sure the selection page really changed, so an unchanged calculation page is
    // meaningful.
    QVERIFY(Fit().Snapshot() != fit);
    QCOMPARE(Fit().Calc().Snapshot(), calc);
}

// Entries, tolerance clicks and unit choices on the calculation page leave the selection page
// as it was.
void UfrmMainFitTest::calcChangesLeaveFitPage() {
    Fit().Select({4, 3, 2, 8, 5, 1, 2});
    const QStringList fit = Fit().Snapshot();
    const QStringList calc = Fit().Calc().Snapshot();
    // The calculation tab is made current first, so the typed steps reach the controls of that
    // page.
    Fit().Find<QTabWidget>("pcMain")->setCurrentWidget(Fit().Find<QWidget>("tsCalc"));
    QVERIFY(Fit().Calc().Run(
        QStringList{QStringLiteral("type edUo 24"), QStringLiteral("enter edUo"),
                    QStringLiteral("down updR1Tol"), QStringLiteral("unit lblR2u кОм"),
                    QStringLiteral("type edR2 3.3"), QStringLiteral("enter edR2"),
                    QStringLiteral("type edU1 5"), QStringLiteral("enter edU1")}));
    // This check makes sure the steps changed the calculation page, so an unchanged selection page
    // proves the pages are independent.
    QVERIFY(Fit().Calc().Snapshot() != calc);
    QCOMPARE(Fit().Snapshot(), fit);
}

QTEST_MAIN(UfrmMainFitTest)
