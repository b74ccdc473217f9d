// SPDX-License-Identifier: MIT
// The calculation page's start, its entries, refused entries and the red mark.
#include "UfrmMainCalc_test.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

using namespace karvel;
using namespace karvel::test;

// Each row names a control, the text it shows at start and, where given, its Tag; the control's
// name is also the row's name, so a failing row says which control it is.
void UfrmMainCalcTest::startTexts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tag"); // -1: the control carries no tag

    // Names are plain ASCII and read as Latin-1; texts hold Cyrillic and are read as UTF-8. A tag
    // left at -1 means the Tag property is not checked.
    const auto row = [](const char* control, const char* text, int tag = -1) {
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(text) << tag;
    };
    row("gbCalcSrc", " Исходные данные ");
    row("gbCalcNom", " Результат ");
    row("lblUoc", "Uo:");
    row("lblR1c", "R1:");
    row("lblR2c", "R2:");
    row("lblIdc", "Iд:");
    row("lblU1c", "U1:");
    row("lblU2c", "U2:");
    row("edUo", "10.0");
    row("edR1", "10.0");
    row("edR2", "10.0");
    row("lblUou", "В", 1);
    row("lblR1u", "Ом", 2);
    row("lblR2u", "Ом", 2);
    row("edUoTol", "10%");
    row("edR1Tol", "10%");
    row("edR2Tol", "10%");
    // Up-downs are compared by their "value" property (see ControlText), so "4" is the position
    // each one holds at start, beside the 10% shown in its text.
    row("updUoTol", "4", 1);
    row("updR1Tol", "4", 2);
    row("updR2Tol", "4", 3);
    row("edId", "500.0");
    row("edU1", "5.0");
    row("edU2", "5.0");
    row("lblIdcu", "мА", 2);
    row("lblU1cu", "В", 1);
    row("lblU2cu", "В", 1);
    // Worked start limits with Uo 10 V, R1 = R2 = 10 Ω, all at 10 %: 11 / (9 + 9) = 0.61111 A
    // gives 611.11 mA, 9 / (11 + 11) gives 409.09 mA, and U1 up is 11 · 11 / (11 + 9) = 6.05.
    row("stIdUp", "611.11");
    row("stIdDn", "409.09");
    row("stU1Up", "6.05");
    row("stU1Dn", "4.05");
    row("stU2Up", "6.05");
    row("stU2Dn", "4.05");
    row("lblHint1",
        "Для выполнения расчета введите значение в любом из полей и нажмите клавишу Enter. Если "
        "клавиша Enter нажата в любом из полей группы \"Исходные данные\" - выполняется расчет "
        "Iд, U1 и U2.");
    row("lblHint2", "- Если клавиша Enter нажата в поле Iд - фиксируются значения Uo, U1 и U2, а "
                    "пересчитываются R1 и R2.\n"
                    "- Если клавиша Enter нажата в поле U1 - фиксируются значения Uo и R2, а "
                    "пересчитываются Iд и R1.\n"
                    "- Если клавиша Enter нажата в поле U2 - фиксируются значения Uo и R1, а "
                    "пересчитываются Iд и R2.");
}

// Texts are localized before the comparison, so the expected point matches the decimal separator
// of the run's locale.
void UfrmMainCalcTest::startTexts() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(int, tag);

    // Stops on a missing control with its name, before ControlText or property would dereference a
    // null pointer.
    const QWidget* widget = Calc().Find<QWidget>(control);
    QVERIFY2(widget != nullptr, qPrintable(control));
    QCOMPARE(ControlText(widget), Localized(text));
    if (tag >= 0) {
        QCOMPARE(widget->property("Tag").toInt(), tag);
    }
    // A line edit at start must also be in its normal colour, not the red mark of a refused entry.
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        QVERIFY(CalcPageDriver::HasNormalColour(edit));
    }
}

// At start the calculation tab is current and the supply field has the keyboard focus.
void UfrmMainCalcTest::startPageAndFocus() {
    const auto* pcMain = Calc().Find<QTabWidget>("pcMain");
    QCOMPARE(pcMain->currentWidget(), Calc().Find<QWidget>("tsCalc"));
    QCOMPARE(pcMain->tabText(pcMain->currentIndex()), QStringLiteral("Расчет"));
    QCOMPARE(Calc().Window().windowTitle(), QStringLiteral("Karvel"));
    QCOMPARE(QApplication::focusWidget(), Calc().Find<QWidget>("edUo"));
}

// Tab walks the page in its tab order; the limit texts come after the result fields, row by
// row, and after the last of them the focus leaves the page.
void UfrmMainCalcTest::tabOrder() {
    const QStringList expected{
        QStringLiteral("edUo"),    QStringLiteral("edR1"),     QStringLiteral("edR2"),
        QStringLiteral("edUoTol"), QStringLiteral("updUoTol"), QStringLiteral("updR1Tol"),
        QStringLiteral("edR1Tol"), QStringLiteral("updR2Tol"), QStringLiteral("edR2Tol"),
        QStringLiteral("edId"),    QStringLiteral("edU1"),     QStringLiteral("edU2"),
        QStringLiteral("stIdUp"),  QStringLiteral("stIdDn"),   QStringLiteral("stU1Up"),
        QStringLiteral("stU1Dn"),  QStringLiteral("stU2Up"),   QStringLiteral("stU2Dn")};
    QStringList visited;
    const QWidget* tsCalc = Calc().Find<QWidget>("tsCalc");
    // Runs one pass more than there are names: the extra pass only checks that the final Tab moved
    // the focus out of tsCalc. The whole visited list is compared afterwards, so a wrong order
    // shows as one list difference.
    for (int i = 0; i <= expected.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        if (i == expected.size()) {
            QVERIFY2(!tsCalc->isAncestorOf(focus), qPrintable(focus->objectName()));
            break;
        }
        visited.append(focus->objectName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(visited, expected);
}

// A step is "verb field [text]": an arrow click, typing that replaces the text, a unit chosen from
// a label's menu, Enter, or the keypad's Enter. The twelve shown texts are six "value unit" pairs
// (Uo, R1, R2, Iд, U1, U2), then the upper and lower limits of Iд, U1 and U2.
void UfrmMainCalcTest::entries_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown"); // value and unit of Uo, R1, R2, Iд, U1, U2; limits

    // Uo's tolerance steps down once and each resistor's twice. Enter in edR2 solves from the
    // sources: 12 / (4700 + 1000) = 2.105 mA, shown as 2.11, and U1 = 12 · 4.7 / 5.7 = 9.89 V.
    const QStringList volts12 =
        Steps({"down updUoTol", "down updR1Tol", "down updR1Tol", "down updR2Tol", "down updR2Tol",
               "type edUo 12", "unit lblR1u кОм", "type edR1 4.7", "type edR2 1000", "enter edR2"});
    QTest::newRow("sources 12 V, 4.7 kOhm, 1000 Ohm at 5/2/2 %, Enter in edR2")
        << volts12
        << Texts({"12.0 В", "4.7 кОм", "1000.0 Ом", "2.11 мА", "9.89 В", "2.11 В", "2.26", "1.96",
                  "10.46", "9.33", "2.28", "1.93"});
    // Iд is read as the shown 2.11 mA, while U1 and U2 keep their unrounded 9.8947 and 2.1053 V.
    // That gives R2 = 2.1053 / 0.00211 ≈ 997.76 Ω and R1 ≈ 4.69 kΩ, and only Iд's lower limit
    // moves.
    QTest::newRow("then Enter in edId solves from the shown 2.11")
        << volts12 + Steps({"enter edId"})
        << Texts({"12.0 В", "4.69 кОм", "997.76 Ом", "2.11 мА", "9.89 В", "2.11 В", "2.26", "1.97",
                  "10.46", "9.33", "2.28", "1.93"});
    // Holding U1 = U2 = 5 V: each resistor becomes 5 / 0.25 = 20 Ω.
    QTest::newRow("Id 250 mA scales both resistors")
        << Steps({"type edId 250", "enter edId"})
        << Texts({"10.0 В", "20.0 Ом", "20.0 Ом", "250.0 мА", "5.0 В", "5.0 В", "305.56", "204.55",
                  "6.05", "4.05", "6.05", "4.05"});
    QTest::newRow("U1 7.5 V sets R1")
        << Steps({"type edU1 7.5", "enter edU1"})
        << Texts({"10.0 В", "30.0 Ом", "10.0 Ом", "250.0 мА", "7.5 В", "2.5 В", "305.56", "204.55",
                  "8.64", "6.39", "3.18", "1.93"});
    QTest::newRow("U2 7.5 V sets R2")
        << Steps({"type edU2 7.5", "enter edU2"})
        << Texts({"10.0 В", "10.0 Ом", "30.0 Ом", "250.0 мА", "2.5 В", "7.5 В", "305.56", "204.55",
                  "3.18", "1.93", "8.64", "6.39"});
    // Enter in edU1 keeps Uo and R2, so the 9 typed into edU2 is replaced by the recomputed 2.5 V.
    QTest::newRow("a number in edU2 is dropped by Enter in edU1")
        << Steps({"type edU2 9", "type edU1 7.5", "enter edU1"})
        << Texts({"10.0 В", "30.0 Ом", "10.0 Ом", "250.0 мА", "7.5 В", "2.5 В", "305.56", "204.55",
                  "8.64", "6.39", "3.18", "1.93"});
    // The 20 V typed without Enter is still read: R1 = 5 · 10 / 15 = 3.33 Ω and Iд = 15 / 10 = 1.5
    // A, shown in А rather than мА.
    QTest::newRow("a supply typed without Enter joins the U1 solve")
        << Steps({"type edUo 20", "type edU1 5", "enter edU1"})
        << Texts({"20.0 В", "3.33 Ом", "10.0 Ом", "1.5 А", "5.0 В", "15.0 В", "1.83", "1.23",
                  "6.37", "3.86", "17.29", "12.79"});
    QTest::newRow("Uo typed in mV")
        << Steps({"unit lblUou мВ", "type edUo 10", "enter edUo"})
        << Texts({"10.0 мВ", "10.0 Ом", "10.0 Ом", "0.5 мА", "5.0 мВ", "5.0 мВ", "0.61", "0.4",
                  "6.05", "4.05", "6.05", "4.05"});
    // After Enter with 0.9 V, U1 is 0.45 V and its label shows мВ. The 5000 typed next is read in
    // that unit as 5 V, which brings back the start values.
    QTest::newRow("U1 5000 read in the mV its label shows")
        << Steps({"type edUo 0.9", "enter edUo", "type edUo 10", "type edU1 5000", "enter edU1"})
        << kStartShown;
    // Enter in edUo also reads the 5000 typed in edR1: U2 = 10 · 10 / 5010 = 19.96 mV.
    QTest::newRow("5000 Ohm re-ranged to kOhm, Enter in edUo")
        << Steps({"type edR1 5000", "enter edUo"})
        << Texts({"10.0 В", "5.0 кОм", "10.0 Ом", "2.0 мА", "9.98 В", "19.96 мВ", "2.44", "1.63",
                  "10.98", "8.98", "26.82", "14.7"});
    QTest::newRow("exponent and a comma with spaces are read")
        << Steps({"type edR1 1e3", "type edR2  1,5 ", "enter edR2"})
        << Texts({"10.0 В", "1000.0 Ом", "1.5 Ом", "9.99 мА", "9.99 В", "14.98 мВ", "12.2", "8.17",
                  "10.99", "8.98", "20.13", "11.03"});
    QTest::newRow("the keypad's Enter in edR1")
        << Steps({"type edR1 20", "keypad edR1"})
        << Texts({"10.0 В", "20.0 Ом", "10.0 Ом", "333.33 мА", "6.67 В", "3.33 В", "407.41",
                  "272.73", "7.81", "5.59", "4.17", "2.61"});
    QTest::newRow("1.234 is shown rounded")
        << Steps({"type edR1 1.234", "enter edR1"})
        << Texts({"10.0 В", "1.23 Ом", "10.0 Ом", "0.89 А", "1.1 В", "8.9 В", "1.09", "0.73",
                  "1.44", "0.83", "9.99", "7.82"});
    // The second Enter reads the shown 1.23 Ω instead of 1.234, which moves U1's lower limit from
    // 0.83 to 0.82.
    QTest::newRow("the next Enter reads the rounded 1.23")
        << Steps({"type edR1 1.234", "enter edR1", "enter edR1"})
        << Texts({"10.0 В", "1.23 Ом", "10.0 Ом", "0.89 А", "1.1 В", "8.9 В", "1.09", "0.73",
                  "1.44", "0.82", "9.99", "7.82"});
}

// Run fails on a step it cannot perform. Every row must also leave no field marked red.
void UfrmMainCalcTest::entries() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);

    QVERIFY(Calc().Run(steps));
    SavePicture(Calc().Window(), QStringLiteral("frmMain"));
    QCOMPARE(Calc().Shown(), Localized(shown));
    QCOMPARE(Calc().RedFields(), QStringList());
}

// The steps type without Enter, then Enter is pressed in the "enter" field, and "red" names the
// only field expected red. When several fields are unreadable, only the first one read is marked.
void UfrmMainCalcTest::refusedEntries_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("enter");
    QTest::addColumn<QString>("red");

    const auto row = [](const char* name, std::initializer_list<const char*> steps,
                        const char* enter, const char* red) {
        QTest::newRow(name) << Steps(steps) << QString::fromLatin1(enter)
                            << QString::fromLatin1(red);
    };
    row("edUo unreadable, edR1 not read", {"type edUo abc", "type edR1 xyz"}, "edUo", "edUo");
    row("edR1 unreadable, edR2 not read", {"type edR1 abc", "type edR2 abc"}, "edR2", "edR1");
    row("edR1 empty", {"type edR1 "}, "edR2", "edR1");
    row("edR2 zero", {"type edR2 0"}, "edR2", "edR2");
    row("edUo negative", {"type edUo -3"}, "edR1", "edUo");
    row("two points", {"type edR1 1.2.3"}, "edR1", "edR1");
    row("thousands and decimal", {"type edR1 1,000.5"}, "edR1", "edR1");
    row("a space between digits", {"type edR1 1 000"}, "edR1", "edR1");
    row("Id mode reads edUo first", {"type edUo abc", "type edId abc"}, "edId", "edUo");
    row("Id mode reads edId before R1", {"type edId abc", "type edR1 abc"}, "edId", "edId");
    row("U1 mode needs a valid R2", {"type edR2 abc"}, "edU1", "edR2");
    row("U2 mode needs a valid R1", {"type edR1 abc"}, "edU2", "edR1");
    row("U1 equal to Uo", {"type edU1 10"}, "edU1", "edU1");
    row("U1 above Uo", {"type edU1 10.5"}, "edU1", "edU1");
    row("U2 equal to Uo", {"type edU2 10"}, "edU2", "edU2");
    row("U1 above a supply typed without Enter", {"type edUo 4"}, "edU1", "edU1");
    // Values that each fit in a double but give a current beyond one: the red mark falls on the
    // field where Enter was pressed, not on the typed fields.
    row("current beyond a double, Enter in edR2",
        {"type edUo 1e200", "type edR1 1e-200", "type edR2 1e-200"}, "edR2", "edR2");
    row("current beyond a double, Enter in edUo",
        {"type edUo 1e200", "type edR1 1e-200", "type edR2 1e-200"}, "edUo", "edUo");
    row("supply beyond a double in kV", {"unit lblUou кВ", "type edUo 1e307"}, "edR1", "edR1");
    row("resistors beyond a double from a tiny current", {"type edId 1e-310"}, "edId", "edId");
    row("R1 beyond a double from U1", {"type edR2 1e308", "type edU1 9.999999"}, "edU1", "edU1");
}

// A refused entry marks one field red and changes nothing else: no text, no colour, no unit, no
// up-down and no part of the state.
void UfrmMainCalcTest::refusedEntries() {
    // The snapshot is taken after typing and before Enter, so the refused Enter may change only
    // the red flag of one field's line.
    QFETCH(QStringList, steps);
    QFETCH(QString, enter);
    QFETCH(QString, red);

    QVERIFY(Calc().Run(steps));
    const QStringList before = Calc().Snapshot();
    QVERIFY(Calc().Run(QStringLiteral("enter ") + enter));
    SavePicture(Calc().Window(), QStringLiteral("frmMain"));
    QCOMPARE(Calc().RedFields(), QStringList{red});
    // WithRed flips " red=0" to " red=1" in the line that begins with the field's name and "=".
    QCOMPARE(Calc().Snapshot(), WithRed(before, red));
}

// "redBefore" holds the red fields after the steps and "redAfter" those after the change. A mark
// ends when its own field is edited or when a later solve rewrites that field.
void UfrmMainCalcTest::redColour_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("redBefore");
    QTest::addColumn<QStringList>("change");
    QTest::addColumn<QStringList>("redAfter");

    const QStringList badR1 = Steps({"type edR1 abc", "enter edR1"});
    QTest::newRow("one more typed character")
        << badR1 << Texts({"edR1"}) << Steps({"append edR1 x"}) << QStringList();
    QTest::newRow("typing into another field keeps it red")
        << badR1 << Texts({"edR1"}) << Steps({"type edR2 20"}) << Texts({"edR1"});
    QTest::newRow("a second refusal keeps the first red")
        << badR1 << Texts({"edR1"}) << Steps({"type edUo xyz", "enter edUo"})
        << Texts({"edUo", "edR1"});
    // The arrow click recomputes U1 from the sources, and the rewritten edU1 loses its mark.
    QTest::newRow("a tolerance change rewrites a red edU1")
        << Steps({"type edU1 10", "enter edU1"}) << Texts({"edU1"}) << Steps({"up updUoTol"})
        << QStringList();
    QTest::newRow("Enter in the sources rewrites a red edU2")
        << Steps({"type edU2 12", "enter edU2"}) << Texts({"edU2"}) << Steps({"enter edUo"})
        << QStringList();
}

void UfrmMainCalcTest::redColour() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, redBefore);
    QFETCH(QStringList, change);
    QFETCH(QStringList, redAfter);

    QVERIFY(Calc().Run(steps));
    QCOMPARE(Calc().RedFields(), redBefore);
    QVERIFY(Calc().Run(change));
    QCOMPARE(Calc().RedFields(), redAfter);
    // Every field not expected red must be in its normal colour, so a change may not leave a stray
    // colour on some other field.
    for (const FieldNames& field : kFields) {
        if (!redAfter.contains(QLatin1String(field.edit))) {
            QVERIFY2(CalcPageDriver::HasNormalColour(Calc().Find<QLineEdit>(field.edit)),
                     field.edit);
        }
    }
}

// Builds main, which creates the application object and runs every private slot of the suite.
QTEST_MAIN(UfrmMainCalcTest)
