// SPDX-License-Identifier: MIT
// The calculation page and its unit menus, driven through the real widgets of the main window:
// typed keys, Return in the field, clicks on up-down arrows, right clicks on unit labels and
// clicks on menu items. Expected numbers are written with a point and localized per run.
#include "calc_page_driver.h"
#include "ui/controls/up_down.h"

#include <QApplication>
#include <QGroupBox>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <memory>

using namespace karvel;
using namespace karvel::test;

namespace {

// What the page shows at start: Uo 10 V, R1 = R2 = 10 Ω, every tolerance 10 %.
const QStringList kStartShown{
    QStringLiteral("10.0 В"),   QStringLiteral("10.0 Ом"), QStringLiteral("10.0 Ом"),
    QStringLiteral("500.0 мА"), QStringLiteral("5.0 В"),   QStringLiteral("5.0 В"),
    QStringLiteral("611.11"),   QStringLiteral("409.09"),  QStringLiteral("6.05"),
    QStringLiteral("4.05"),     QStringLiteral("6.05"),    QStringLiteral("4.05")};

QString ControlText(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return edit->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        return group->title();
    }
    return control->property("value").toString(); // an up-down: its position
}

// The snapshot line of a field with its red mark flipped on.
QStringList WithRed(QStringList snapshot, const QString& field) {
    for (QString& line : snapshot) {
        if (line.startsWith(field + QLatin1Char('='))) {
            line.replace(QLatin1String(" red=0"), QLatin1String(" red=1"));
        }
    }
    return snapshot;
}

QStringList Steps(std::initializer_list<const char*> steps) {
    QStringList list;
    for (const char* step : steps) {
        list.append(QString::fromUtf8(step));
    }
    return list;
}

QStringList Texts(std::initializer_list<const char*> texts) {
    return Steps(texts);
}

QString CheckedCaption(const QMenu* menu) {
    QStringList checked;
    for (const QAction* item : menu->actions()) {
        if (item->isChecked()) {
            checked.append(item->text());
        }
    }
    return checked.join(QLatin1Char('|'));
}

} // namespace

class UfrmMainCalcTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startTexts_data();
    void startTexts();
    void startPageAndFocus();
    void tabOrder();

    void entries_data();
    void entries();
    void refusedEntries_data();
    void refusedEntries();
    void redColour_data();
    void redColour();

    void upDownEnds_data();
    void upDownEnds();
    void upDownStep_data();
    void upDownStep();
    void refusedToleranceClick();
    void toleranceBoxesAreReadOnly_data();
    void toleranceBoxesAreReadOnly();

    void menuOpensOnlyOnSourceUnits_data();
    void menuOpensOnlyOnSourceUnits();
    void menuCaptions_data();
    void menuCaptions();
    void menuCheckFollowsLabel_data();
    void menuCheckFollowsLabel();
    void unitChoiceChangesOnlyItsLabel_data();
    void unitChoiceChangesOnlyItsLabel();
    void chosenUnit_data();
    void chosenUnit();

private:
    std::unique_ptr<CalcPageDriver> FPage;
};

void UfrmMainCalcTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Karvel"));
    qInfo("decimal separator: \"%s\"", qPrintable(DecimalSeparator()));
}

void UfrmMainCalcTest::init() {
    FPage = std::make_unique<CalcPageDriver>(DecimalSeparator());
    QVERIFY(FPage->Show());
}

void UfrmMainCalcTest::cleanup() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    FPage.reset();
}

void UfrmMainCalcTest::startTexts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tag"); // -1: the control carries no tag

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
    row("updUoTol", "4", 1);
    row("updR1Tol", "4", 2);
    row("updR2Tol", "4", 3);
    row("edId", "500.0");
    row("edU1", "5.0");
    row("edU2", "5.0");
    row("lblIdcu", "мА", 2);
    row("lblU1cu", "В", 1);
    row("lblU2cu", "В", 1);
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

void UfrmMainCalcTest::startTexts() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(int, tag);

    const QWidget* widget = FPage->Find<QWidget>(control);
    QVERIFY2(widget != nullptr, qPrintable(control));
    QCOMPARE(ControlText(widget), Localized(text));
    if (tag >= 0) {
        QCOMPARE(widget->property("Tag").toInt(), tag);
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        QVERIFY(CalcPageDriver::HasNormalColour(edit));
    }
}

void UfrmMainCalcTest::startPageAndFocus() {
    const auto* pcMain = FPage->Find<QTabWidget>("pcMain");
    QCOMPARE(pcMain->currentWidget(), FPage->Find<QWidget>("tsCalc"));
    QCOMPARE(pcMain->tabText(pcMain->currentIndex()), QStringLiteral("Расчет"));
    QCOMPARE(FPage->Window().windowTitle(), QStringLiteral("Karvel"));
    QCOMPARE(QApplication::focusWidget(), FPage->Find<QWidget>("edUo"));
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
    const QWidget* tsCalc = FPage->Find<QWidget>("tsCalc");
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

void UfrmMainCalcTest::entries_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown"); // value and unit of Uo, R1, R2, Iд, U1, U2; limits

    const QStringList volts12 =
        Steps({"down updUoTol", "down updR1Tol", "down updR1Tol", "down updR2Tol", "down updR2Tol",
               "type edUo 12", "unit lblR1u кОм", "type edR1 4.7", "type edR2 1000", "enter edR2"});
    QTest::newRow("sources 12 V, 4.7 kOhm, 1000 Ohm at 5/2/2 %, Enter in edR2")
        << volts12
        << Texts({"12.0 В", "4.7 кОм", "1000.0 Ом", "2.11 мА", "9.89 В", "2.11 В", "2.26", "1.96",
                  "10.46", "9.33", "2.28", "1.93"});
    QTest::newRow("then Enter in edId solves from the shown 2.11")
        << volts12 + Steps({"enter edId"})
        << Texts({"12.0 В", "4.69 кОм", "997.76 Ом", "2.11 мА", "9.89 В", "2.11 В", "2.26", "1.97",
                  "10.46", "9.33", "2.28", "1.93"});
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
    QTest::newRow("a number in edU2 is dropped by Enter in edU1")
        << Steps({"type edU2 9", "type edU1 7.5", "enter edU1"})
        << Texts({"10.0 В", "30.0 Ом", "10.0 Ом", "250.0 мА", "7.5 В", "2.5 В", "305.56", "204.55",
                  "8.64", "6.39", "3.18", "1.93"});
    QTest::newRow("a supply typed without Enter joins the U1 solve")
        << Steps({"type edUo 20", "type edU1 5", "enter edU1"})
        << Texts({"20.0 В", "3.33 Ом", "10.0 Ом", "1.5 А", "5.0 В", "15.0 В", "1.83", "1.23",
                  "6.37", "3.86", "17.29", "12.79"});
    QTest::newRow("Uo typed in mV")
        << Steps({"unit lblUou мВ", "type edUo 10", "enter edUo"})
        << Texts({"10.0 мВ", "10.0 Ом", "10.0 Ом", "0.5 мА", "5.0 мВ", "5.0 мВ", "0.61", "0.4",
                  "6.05", "4.05", "6.05", "4.05"});
    QTest::newRow("U1 5000 read in the mV its label shows")
        << Steps({"type edUo 0.9", "enter edUo", "type edUo 10", "type edU1 5000", "enter edU1"})
        << kStartShown;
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
    QTest::newRow("the next Enter reads the rounded 1.23")
        << Steps({"type edR1 1.234", "enter edR1", "enter edR1"})
        << Texts({"10.0 В", "1.23 Ом", "10.0 Ом", "0.89 А", "1.1 В", "8.9 В", "1.09", "0.73",
                  "1.44", "0.82", "9.99", "7.82"});
}

void UfrmMainCalcTest::entries() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);

    QVERIFY(FPage->Run(steps));
    SavePicture(FPage->Window(), QStringLiteral("frmMain"));
    QCOMPARE(FPage->Shown(), Localized(shown));
    QCOMPARE(FPage->RedFields(), QStringList());
}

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
    QFETCH(QStringList, steps);
    QFETCH(QString, enter);
    QFETCH(QString, red);

    QVERIFY(FPage->Run(steps));
    const QStringList before = FPage->Snapshot();
    QVERIFY(FPage->Run(QStringLiteral("enter ") + enter));
    SavePicture(FPage->Window(), QStringLiteral("frmMain"));
    QCOMPARE(FPage->RedFields(), QStringList{red});
    QCOMPARE(FPage->Snapshot(), WithRed(before, red));
}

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

    QVERIFY(FPage->Run(steps));
    QCOMPARE(FPage->RedFields(), redBefore);
    QVERIFY(FPage->Run(change));
    QCOMPARE(FPage->RedFields(), redAfter);
    for (const char* field : kValueFieldNames) {
        if (!redAfter.contains(QLatin1String(field))) {
            QVERIFY2(CalcPageDriver::HasNormalColour(FPage->Find<QLineEdit>(field)), field);
        }
    }
}

void UfrmMainCalcTest::upDownEnds_data() {
    QTest::addColumn<QString>("upDown");
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<int>("clicks"); // from the start position 4 to the end
    QTest::addColumn<bool>("byKey");

    for (const char* upDown : kUpDownNames) {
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

    auto* control = FPage->Find<QWidget>(upDown);
    const QByteArray name = upDown.toLatin1();
    const QByteArray direction = arrow.toLatin1();
    const auto step = [&] {
        if (byKey) {
            control->setFocus();
            QTest::keyClick(control, arrow == QLatin1String("up") ? Qt::Key_Up : Qt::Key_Down);
        } else {
            FPage->Arrow(name.constData(), direction.constData());
        }
    };
    for (int i = 0; i < clicks; ++i) {
        step();
    }
    const int end = arrow == QLatin1String("up") ? 5 : 0;
    QCOMPARE(control->property("value").toInt(), end);

    FPage->Type("edUo", QStringLiteral("77"));
    const QStringList before = FPage->Snapshot();
    QSignalSpy changes(qobject_cast<TUpDown*>(control), &TUpDown::valueChanged);
    step();
    QCOMPARE(changes.count(), 0);
    QCOMPARE(FPage->Snapshot(), before);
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
    for (const char* upDown : kUpDownNames) {
        for (int i = 0; i < 4; ++i) {
            allDown.append(QStringLiteral("down ") + QLatin1String(upDown));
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

    FPage->Type("edUo", QStringLiteral("77"));
    FPage->Type("edR2", QStringLiteral("3"));
    QVERIFY(FPage->Run(steps));
    QStringList tolTexts;
    for (const char* name : kTolEditNames) {
        tolTexts.append(FPage->Find<QLineEdit>(name)->text());
    }
    QCOMPARE(tolTexts, Localized(tolerances));
    QCOMPARE(FPage->Shown(), Localized(kStartShown.mid(0, 6) + limits));
}

// A supply of 1.6e308 V is within a double, and so is its upper extreme at 10 %, 1.76e308 V;
// at 20 % the extreme, 1.92e308 V, is not. That click is refused: the up-down stays where it
// was and nothing is computed. 20 % on R1 instead keeps every figure within a double.
void UfrmMainCalcTest::refusedToleranceClick() {
    QVERIFY(FPage->Run(
        Steps({"type edUo 1.6e308", "type edR1 8e307", "type edR2 8e307", "enter edR2"})));
    QCOMPARE(FPage->RedFields(), QStringList());
    SavePicture(FPage->Window(), QStringLiteral("frmMain"));
    FPage->Type("edR2", QStringLiteral("77"));
    const QStringList before = FPage->Snapshot();
    FPage->Arrow("updUoTol", "up");
    QCOMPARE(FPage->Find<QWidget>("updUoTol")->property("value").toInt(), 4);
    QCOMPARE(FPage->Snapshot(), before);

    FPage->Arrow("updR1Tol", "up");
    QCOMPARE(FPage->Find<QWidget>("updR1Tol")->property("value").toInt(), 5);
    QCOMPARE(FPage->Find<QLineEdit>("edR1Tol")->text(), QStringLiteral("20%"));
    QCOMPARE(FPage->Find<QLineEdit>("edR2")->text(), Localized(QStringLiteral("8.0E+301")));
    QCOMPARE(FPage->Find<QLabel>("lblR2u")->text(), QStringLiteral("МОм"));
}

void UfrmMainCalcTest::toleranceBoxesAreReadOnly_data() {
    QTest::addColumn<QString>("box");
    for (const char* box : kTolEditNames) {
        QTest::newRow(box) << QString::fromLatin1(box);
    }
}

// Only the up-downs write the tolerance boxes: typing and Return in a box change nothing.
void UfrmMainCalcTest::toleranceBoxesAreReadOnly() {
    QFETCH(QString, box);

    const QByteArray name = box.toLatin1();
    const QStringList before = FPage->Snapshot();
    FPage->Type(name.constData(), QStringLiteral("5"));
    QTest::keyClick(FPage->Find<QWidget>(box), Qt::Key_Return);
    QCOMPARE(FPage->Snapshot(), before);
}

void UfrmMainCalcTest::menuOpensOnlyOnSourceUnits_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("menu"); // empty: no menu opens

    QTest::newRow("lblUou") << "lblUou"
                            << "popMnuUUnits";
    QTest::newRow("lblR1u") << "lblR1u"
                            << "popMnuRUnits";
    QTest::newRow("lblR2u") << "lblR2u"
                            << "popMnuRUnits";
    QTest::newRow("lblIdcu") << "lblIdcu" << QString();
    QTest::newRow("lblU1cu") << "lblU1cu" << QString();
    QTest::newRow("lblU2cu") << "lblU2cu" << QString();
    QTest::newRow("lblUoc") << "lblUoc" << QString();
}

void UfrmMainCalcTest::menuOpensOnlyOnSourceUnits() {
    QFETCH(QString, label);
    QFETCH(QString, menu);

    const QByteArray name = label.toLatin1();
    const QWidget* popup = FPage->RightClick(name.constData());
    QCOMPARE(popup != nullptr ? popup->objectName() : QString(), menu);
    if (popup != nullptr) {
        auto* owner = FPage->Find<TPopupMenu>(menu);
        QCOMPARE(owner->PopupComponent(), FPage->Find<QWidget>(label));
    }
}

void UfrmMainCalcTest::menuCaptions_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("captions");

    QTest::newRow("popMnuUUnits") << "popMnuUUnits" << Texts({"кВ", "В", "мВ", "мкВ"});
    QTest::newRow("popMnuRUnits") << "popMnuRUnits" << Texts({"МОм", "кОм", "Ом", "мОм"});
    QTest::newRow("popMnuIUnits") << "popMnuIUnits" << Texts({"кА", "А", "мА", "мкА"});
}

// Every item reads exactly as its unit, with its position as its Tag, and no "&" sneaks into
// an item or, after a choice, into the label.
void UfrmMainCalcTest::menuCaptions() {
    QFETCH(QString, menu);
    QFETCH(QStringList, captions);

    const auto* popup = FPage->Find<TPopupMenu>(menu);
    QVERIFY(popup != nullptr);
    QStringList seen;
    for (int i = 0; i < popup->actions().size(); ++i) {
        const QAction* item = popup->actions()[i];
        seen.append(item->text());
        QVERIFY(item->isCheckable());
        QCOMPARE(item->property("Tag").toInt(), i);
        QVERIFY(!item->text().contains(QLatin1Char('&')));
    }
    QCOMPARE(seen, captions);

    const char* label = menu == QLatin1String("popMnuUUnits")   ? "lblUou"
                        : menu == QLatin1String("popMnuRUnits") ? "lblR1u"
                                                                : nullptr;
    if (label == nullptr) {
        return; // the current menu opens on no control
    }
    for (int i = 0; i < captions.size(); ++i) {
        QVERIFY(FPage->ChooseUnit(label, captions[i]));
        const auto* unit = FPage->Find<QLabel>(label);
        QCOMPARE(unit->text(), captions[i]);
        QCOMPARE(unit->property("Tag").toInt(), i);
    }
}

void UfrmMainCalcTest::menuCheckFollowsLabel_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("checked");

    QTest::newRow("Uo at start") << QStringList() << "lblUou"
                                 << "В";
    QTest::newRow("R2 at start") << QStringList() << "lblR2u"
                                 << "Ом";
    QTest::newRow("Uo after a choice") << Steps({"unit lblUou мкВ"}) << "lblUou"
                                       << "мкВ";
    QTest::newRow("R1 after a choice for R1") << Steps({"unit lblR1u кОм"}) << "lblR1u"
                                              << "кОм";
    QTest::newRow("R2 after a choice for R1") << Steps({"unit lblR1u кОм"}) << "lblR2u"
                                              << "Ом";
    QTest::newRow("R1 after a choice for R2") << Steps({"unit lblR2u МОм"}) << "lblR1u"
                                              << "Ом";
    QTest::newRow("R1 re-ranged by Enter") << Steps({"type edR1 5000", "enter edR1"}) << "lblR1u"
                                           << "кОм";
}

void UfrmMainCalcTest::menuCheckFollowsLabel() {
    QFETCH(QStringList, steps);
    QFETCH(QString, label);
    QFETCH(QString, checked);

    QVERIFY(FPage->Run(steps));
    const QByteArray name = label.toLatin1();
    auto* menu = qobject_cast<QMenu*>(FPage->RightClick(name.constData()));
    QVERIFY(menu != nullptr);
    SavePicture(*menu, menu->objectName());
    QCOMPARE(CheckedCaption(menu), checked);
}

void UfrmMainCalcTest::unitChoiceChangesOnlyItsLabel_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("tag");

    QTest::newRow("mV for Uo") << "lblUou"
                               << "мВ" << 2;
    QTest::newRow("kOhm for R1") << "lblR1u"
                                 << "кОм" << 1;
    QTest::newRow("mOhm for R2") << "lblR2u"
                                 << "мОм" << 3;
    QTest::newRow("the checked Ohm for R1") << "lblR1u"
                                            << "Ом" << 2;
    QTest::newRow("the checked V for Uo") << "lblUou"
                                          << "В" << 1;
}

// A choice relabels its own label and nothing else: the field keeps its number (typed or not),
// the other labels and the state stay; choosing the checked item changes nothing at all.
void UfrmMainCalcTest::unitChoiceChangesOnlyItsLabel() {
    QFETCH(QString, label);
    QFETCH(QString, unit);
    QFETCH(int, tag);

    FPage->Type("edR2", QStringLiteral("33"));
    QStringList expected = FPage->Snapshot();
    for (QString& line : expected) {
        if (line.startsWith(label + QLatin1Char('='))) {
            line = QStringLiteral("%1=%2 tag=%3").arg(label, unit).arg(tag);
        }
    }
    const QByteArray name = label.toLatin1();
    QVERIFY(FPage->ChooseUnit(name.constData(), unit));
    QCOMPARE(FPage->Snapshot(), expected);
}

void UfrmMainCalcTest::chosenUnit_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("mV read on the next Enter")
        << Steps({"type edUo 10", "unit lblUou мВ", "enter edR2"})
        << Texts({"10.0 мВ", "10.0 Ом", "10.0 Ом", "0.5 мА", "5.0 мВ", "5.0 мВ", "0.61", "0.4",
                  "6.05", "4.05", "6.05", "4.05"});
    QTest::newRow("kOhm read on the next Enter")
        << Steps({"type edR1 10", "unit lblR1u кОм", "enter edR1"})
        << Texts({"10.0 В", "10.0 кОм", "10.0 Ом", "1.0 мА", "9.99 В", "9.99 мВ", "1.22", "0.82",
                  "10.99", "8.99", "13.43", "7.36"});
    QTest::newRow("a tolerance change drops the unused unit")
        << Steps({"unit lblUou мВ", "unit lblR2u кОм", "up updUoTol"})
        << Texts({"10.0 В", "10.0 Ом", "10.0 Ом", "500.0 мА", "5.0 В", "5.0 В", "666.67", "363.64",
                  "6.6", "3.6", "6.6", "3.6"});
}

void UfrmMainCalcTest::chosenUnit() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);

    QVERIFY(FPage->Run(steps));
    QCOMPARE(FPage->Shown(), Localized(shown));
}

QTEST_MAIN(UfrmMainCalcTest)
#include "UfrmMainCalc_test.moc"
