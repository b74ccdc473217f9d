// SPDX-License-Identifier: MIT
// The tolerance up-downs of the calculation page: their ends, their steps and a refused click.
#include "UfrmMainCalc_test.h"
#include "ui/controls/up_down.h"

#include <QSignalSpy>
#include <QTest>

using namespace karvel;
using namespace karvel::test;

void UfrmMainCalcTest::upDownEnds_data() {
    QTest::addColumn<QString>("upDown");
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<int>("clicks"); // from the start position 4 to the end
    QTest::addColumn<bool>("byKey");

    for (const ToleranceNames& tolerance : kTolerances) {
        const char* upDown = tolerance.upDown;
        QTest::addRow("%s up at 5", upDown) << QString::fromLatin1(upDown) << "up" << 1 << false;
        QTest::addRow("%s down at 0", upDown)
            << QString::fromLatin1(upDown) << "down" << 4 << false;
    }
    QTest::newRow("updR1Tol Up key at 5") << "updR1Tol"
                                          << "up" << 1 << true;
    QTest::newRow("updR2Tol Down key at 0") << "updR2Tol"
                                            << "down" << 4 << true;
}

// At an end a further step is no change: nothing is computed, so even a number typed but not
// confirmed stays in its field.
void UfrmMainCalcTest::upDownEnds() {
    QFETCH(QString, upDown);
    QFETCH(QString, arrow);
    QFETCH(int, clicks);
    QFETCH(bool, byKey);

    auto* control = Calc().Find<QWidget>(upDown);
    const QByteArray name = upDown.toLatin1();
    const QByteArray direction = arrow.toLatin1();
    const auto step = [&] {
        if (byKey) {
            control->setFocus();
            QTest::keyClick(control, arrow == QLatin1String("up") ? Qt::Key_Up : Qt::Key_Down);
        } else {
            Calc().Arrow(name.constData(), direction.constData());
        }
    };
    for (int i = 0; i < clicks; ++i) {
        step();
    }
    const int end = arrow == QLatin1String("up") ? 5 : 0;
    QCOMPARE(control->property("value").toInt(), end);

    Calc().Type("edUo", QStringLiteral("77"));
    const QStringList before = Calc().Snapshot();
    QSignalSpy changes(qobject_cast<TUpDown*>(control), &TUpDown::valueChanged);
    step();
    QCOMPARE(changes.count(), 0);
    QCOMPARE(Calc().Snapshot(), before);
}

void UfrmMainCalcTest::upDownStep_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("tolerances");
    QTest::addColumn<QStringList>("limits");

    QTest::newRow("updR1Tol up") << Steps({"up updR1Tol"}) << Texts({"10%", "20%", "10%"})
                                 << Texts({"647.06", "391.3", "6.29", "3.79", "6.37", "3.86"});
    QTest::newRow("updR2Tol up") << Steps({"up updR2Tol"}) << Texts({"10%", "10%", "20%"})
                                 << Texts({"647.06", "391.3", "6.37", "3.86", "6.29", "3.79"});
    QTest::newRow("updUoTol up") << Steps({"up updUoTol"}) << Texts({"20%", "10%", "10%"})
                                 << Texts({"666.67", "363.64", "6.6", "3.6", "6.6", "3.6"});
    QTest::newRow("updUoTol down") << Steps({"down updUoTol"}) << Texts({"5%", "10%", "10%"})
                                   << Texts({"583.33", "431.82", "5.78", "4.28", "5.78", "4.28"});
    QTest::newRow("updR1Tol down") << Steps({"down updR1Tol"}) << Texts({"10%", "5%", "10%"})
                                   << Texts({"594.59", "418.6", "5.92", "4.17", "5.9", "4.15"});
    QTest::newRow("all at 20 %") << Steps({"up updUoTol", "up updR1Tol", "up updR2Tol"})
                                 << Texts({"20%", "20%", "20%"})
                                 << Texts({"750.0", "333.33", "7.2", "3.2", "7.2", "3.2"});
    QStringList allDown;
    for (const ToleranceNames& tolerance : kTolerances) {
        for (int i = 0; i < 4; ++i) {
            allDown.append(QStringLiteral("down ") + QLatin1String(tolerance.upDown));
        }
    }
    QTest::newRow("all at 0.5 %") << allDown << Texts({"0.5%", "0.5%", "0.5%"})
                                  << Texts({"505.03", "495.02", "5.05", "4.95", "5.05", "4.95"});
}

// An up-down writes its own tolerance text and the limits; the values stay, except that numbers
// typed without Enter are replaced by the stored ones.
void UfrmMainCalcTest::upDownStep() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, tolerances);
    QFETCH(QStringList, limits);

    Calc().Type("edUo", QStringLiteral("77"));
    Calc().Type("edR2", QStringLiteral("3"));
    QVERIFY(Calc().Run(steps));
    QStringList tolTexts;
    for (const ToleranceNames& tolerance : kTolerances) {
        tolTexts.append(Calc().Find<QLineEdit>(tolerance.text)->text());
    }
    QCOMPARE(tolTexts, Localized(tolerances));
    QCOMPARE(Calc().Shown(), Localized(kStartShown.mid(0, 6) + limits));
}

// A supply of 1.6e308 V is within a double, and so is its upper extreme at 10 %, 1.76e308 V;
// at 20 % the extreme, 1.92e308 V, is not. That click is refused: the up-down stays where it
// was and nothing is computed. 20 % on R1 instead keeps every figure within a double.
void UfrmMainCalcTest::refusedToleranceClick() {
    QVERIFY(Calc().Run(
        Steps({"type edUo 1.6e308", "type edR1 8e307", "type edR2 8e307", "enter edR2"})));
    QCOMPARE(Calc().RedFields(), QStringList());
    SavePicture(Calc().Window(), QStringLiteral("frmMain"));
    Calc().Type("edR2", QStringLiteral("77"));
    const QStringList before = Calc().Snapshot();
    Calc().Arrow("updUoTol", "up");
    QCOMPARE(Calc().Find<QWidget>("updUoTol")->property("value").toInt(), 4);
    QCOMPARE(Calc().Snapshot(), before);

    Calc().Arrow("updR1Tol", "up");
    QCOMPARE(Calc().Find<QWidget>("updR1Tol")->property("value").toInt(), 5);
    QCOMPARE(Calc().Find<QLineEdit>("edR1Tol")->text(), QStringLiteral("20%"));
    QCOMPARE(Calc().Find<QLineEdit>("edR2")->text(), Localized(QStringLiteral("8.0E+301")));
    QCOMPARE(Calc().Find<QLabel>("lblR2u")->text(), QStringLiteral("МОм"));
}

void UfrmMainCalcTest::toleranceBoxesAreReadOnly_data() {
    QTest::addColumn<QString>("box");
    for (const ToleranceNames& tolerance : kTolerances) {
        QTest::newRow(tolerance.text) << QString::fromLatin1(tolerance.text);
    }
}

// Only the up-downs write the tolerance boxes: typing and Return in a box change nothing.
void UfrmMainCalcTest::toleranceBoxesAreReadOnly() {
    QFETCH(QString, box);

    const QByteArray name = box.toLatin1();
    const QStringList before = Calc().Snapshot();
    Calc().Type(name.constData(), QStringLiteral("5"));
    QTest::keyClick(Calc().Find<QWidget>(box), Qt::Key_Return);
    QCOMPARE(Calc().Snapshot(), before);
}
