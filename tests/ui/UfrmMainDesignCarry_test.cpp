// SPDX-License-Identifier: MIT
// The designer page's buttons: "В расчет" and the double click enter a divider of two parts
// into the calculation page, which is then shown calculated; a divider of three parts stays;
// "Копировать" puts the table on the clipboard.
#include "UfrmMainDesign_test.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QToolButton>
#include <array>
#include <cmath>

using namespace karvel;
using namespace karvel::test;

namespace {

QString Utf(const char* text) {
    return QString::fromUtf8(text);
}

QStringList TenToOne(std::initializer_list<const char*> more = {}) {
    QStringList steps = Steps({"type edUoDesign 10", "type edWantedDesign 1",
                               "choose cbTolDesign 0", "type edWindowDesign 1"});
    for (const char* step : more) {
        steps.append(Utf(step));
    }
    return steps;
}

int Position(CalcPageDriver& calc, const char* upDown) {
    return calc.Find<QWidget>(upDown)->property("value").toInt();
}

// The first row of the table whose R1 and R2 hold `parts` parts in all, or -1.
int RowOfParts(const DesignDriver& design, int parts) {
    for (int row = 0; row < design.Model()->rowCount(); ++row) {
        const QString legs = design.Row(row).section(QStringLiteral(" | "), 1, 2);
        const bool pair =
            legs.contains(QString::fromUtf8("∥")) || legs.contains(QLatin1String(" + "));
        if (pair == (parts == 3)) {
            return row;
        }
    }
    return -1;
}

} // namespace

double karvel::test::DataValue(const QString& cell) {
    bool ok = false;
    const double value =
        QString(cell).replace(DecimalSeparator(), QStringLiteral(".")).toDouble(&ok);
    const bool plain = !cell.contains(QLatin1Char(DecimalSeparator() == "," ? '.' : ',')) &&
                       !cell.contains(QLatin1Char(' ')) && !cell.contains(QLatin1Char('e'));
    return ok && plain ? value : qQNaN();
}

void UfrmMainDesignTest::carryFillsCalcPage_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("shown");     // Uo, R1, R2, Iд, U1, U2 with their units
    QTest::addColumn<QStringList>("tolerance"); // the three boxes
    QTest::addColumn<QList<int>>("positions");  // and their up-downs

    // 12 V exact and 1 % parts: 0.5 % and 1 %.
    QTest::newRow("the start table's first divider")
        << QStringList() << 0
        << Steps({"12.0 В", "2.4 кОм", "910.0 Ом", "3.63 мА", "8.7 В", "3.3 В"})
        << QStringList{"0.5%", "1%", "1%"} << QList<int>{0, 1, 1};
    // 0.1 % parts are entered at 0.5 %, a supply of 3 % at 5 %.
    QTest::newRow("10 V to 1 V, second divider")
        << TenToOne({"type edUoTolDesign 3"}) << 1
        << Steps({"10.0 В", "27.0 кОм", "3.0 кОм", "0.3 мА", "9.0 В", "1.0 В"})
        << QStringList{"5%", "0.5%", "0.5%"} << QList<int>{3, 0, 0};
}

void UfrmMainDesignTest::carryFillsCalcPage() {
    QFETCH(QStringList, steps);
    QFETCH(int, row);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, tolerance);
    QFETCH(QList<int>, positions);

    QVERIFY(Design().Run(steps));
    Design().SelectRow(row);
    QTest::mouseClick(Design().Find<QPushButton>("btnCarryDesign"), Qt::LeftButton);

    QCOMPARE(Calc().Find<QTabWidget>("pcMain")->currentWidget(), Calc().Find<QWidget>("tsCalc"));
    QCOMPARE(QApplication::focusWidget(), Calc().Find<QWidget>("edUo"));
    QCOMPARE(Calc().Shown().mid(0, 6), Localized(shown));
    QCOMPARE(Calc().RedFields(), QStringList());
    for (std::size_t i = 0; i < kTolerances.size(); ++i) {
        QCOMPARE(Calc().Find<QLineEdit>(kTolerances[i].text)->text(),
                 Localized(tolerance[static_cast<qsizetype>(i)]));
        QCOMPARE(Position(Calc(), kTolerances[i].upDown), positions[static_cast<qsizetype>(i)]);
    }
    // The menus were opened for the units: each shows its label's unit when it opens next.
    QCOMPARE(Calc().Find<QLabel>("lblR1u")->property("Tag").toInt(),
             shown[1].endsWith(Utf("кОм")) ? 1 : 2);
}

// A double click on a row carries that row.
void UfrmMainDesignTest::doubleClickCarries() {
    Design().DoubleClickRow(2);
    QCOMPARE(Calc().Find<QTabWidget>("pcMain")->currentWidget(), Calc().Find<QWidget>("tsCalc"));
    QCOMPARE(Calc().Shown().mid(1, 2), Localized(Steps({"240.0 Ом", "91.0 Ом"})));
}

// A leg of two parts has no place on the calculation page: the button is off and says why, and
// a double click leaves the calculation page as it was, with a note in the status line. Within
// a window of 20 % E3 gives dividers of two parts first, then of three.
void UfrmMainDesignTest::threePartsAreNotCarried() {
    QVERIFY(Design().Run(
        TenToOne({"check chkThreeDesign", "choose cbSeriesDesign 0", "type edWindowDesign 20"})));
    const int three = RowOfParts(Design(), 3);
    const int two = RowOfParts(Design(), 2);
    QVERIFY(three > 0 && two >= 0);
    const QStringList calcBefore = Calc().Snapshot();
    auto* carry = Design().Find<QPushButton>("btnCarryDesign");
    Design().SelectRow(three);
    QVERIFY(!carry->isEnabled());
    const QString note = Utf("Делитель из трех резисторов не переносится на страницу «Расчет»");
    QCOMPARE(carry->toolTip(), note);

    Design().DoubleClickRow(three);
    QCOMPARE(Calc().Find<QTabWidget>("pcMain")->currentWidget(), Calc().Find<QWidget>("tsDesign"));
    QCOMPARE(Design().Status(), note);
    // The note shows whole beside the buttons, on two lines where one is too short.
    auto* status = Design().Find<QLabel>("lblStatusDesign");
    QTRY_VERIFY(status->heightForWidth(status->width()) <= status->height());
    QVERIFY(status->geometry().right() < Design().Find("btnCarryDesign")->geometry().left());
    QCOMPARE(Calc().Snapshot(), calcBefore);

    Design().SelectRow(two);
    QVERIFY(carry->isEnabled());
    QVERIFY(carry->toolTip().isEmpty());
}

namespace {

// A value the page shows with its unit in base units, "500 мкА" -> 5e-4; a percentage as it is.
double ShownValue(const QString& shown) {
    const QString number = shown.section(QLatin1Char(' '), 0, 0);
    QString unit = shown.section(QLatin1Char(' '), 1);
    for (const char* base : {"Ом", "Вт", "В", "А", "%"}) {
        if (unit.endsWith(Utf(base))) {
            unit.chop(Utf(base).size());
            break;
        }
    }
    const QStringList prefixes{Utf("н"), Utf("мк"), Utf("м"), QString(), Utf("к"), Utf("М")};
    const qsizetype prefix = prefixes.indexOf(unit);
    return DataValue(number) * std::pow(10.0, 3 * (prefix - 3));
}

} // namespace

// "Копировать" puts the table on the clipboard as data: the captions with the units, then per
// row plain numbers in the locale's separator that agree with the row shown on the page, to
// the digits it shows (half a unit of the last of three significant digits is at most 0.5 %).
void UfrmMainDesignTest::copyPutsTableOnClipboard() {
    QVERIFY(Design().Run(TenToOne()));
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(Design().Find<QPushButton>("btnCopyDesign"), Qt::LeftButton);
    QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.takeFirst(),
             Utf("В окне\tR1, Ом\tR2, Ом\tU2, В\tОшибка, %\tU2 мин, В\tU2 макс, В\tТок, мА\t"
                 "Rвых, Ом\tR1 соединение\tR1.1, Ом\tR1.2, Ом\tR2 соединение\tR2.1, Ом\t"
                 "R2.2, Ом\tP R1.1, мВт\tP R1.2, мВт\tP R2.1, мВт\tP R2.2, мВт"));
    // 18k over 2k at 0.1 %, by hand: U2 from 10 * 1998 / 20016 to 10 * 2002 / 19984; R1 takes
    // most at 17982 with R2 at 1998, 100 * 17982 / 19980^2 W, R2 at 2002 with R1 at 17982,
    // 100 * 2002 / 19984^2 W.
    const QStringList first = lines[0].split(QLatin1Char('\t'));
    QCOMPARE(first.mid(0, 5), Steps({"да", "18000", "2000", "1", "0"}));
    QCOMPARE(DataValue(first[5]), 19980.0 / 20016);
    QCOMPARE(DataValue(first[6]), 20020.0 / 19984);
    QCOMPARE(first.mid(7), Localized(Steps({"0.5", "1800", "", "18000", "", "", "2000", "",
                                            "4.5045045045045045", "", "0.5013017619860499", ""})));
    const QStringList rows = Design().Rows();
    QCOMPARE(lines.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringList data = lines[i].split(QLatin1Char('\t'));
        const QStringList shown = rows[i].split(QStringLiteral(" | "));
        QCOMPARE(data.size(), 19);
        QCOMPARE(data[0], shown[0]);
        // Data column, shown column, the power of ten of the data's unit.
        const std::array<std::array<int, 3>, 5> pairs{
            {{3, 3, 0}, {7, 6, -3}, {8, 7, 0}, {15, 8, -3}, {17, 9, -3}}};
        for (const auto& [column, shownColumn, exponent] : pairs) {
            const double value = DataValue(data[column]) * std::pow(10.0, exponent);
            const double expected = ShownValue(shown[shownColumn]);
            QVERIFY2(std::abs(value - expected) <= 0.005 * expected,
                     qPrintable(data[column] + QStringLiteral(" against ") + shown[shownColumn]));
        }
        // The error in per cent, shown with three decimals.
        QVERIFY2(std::abs(DataValue(data[4]) - ShownValue(shown[4])) <= 0.0005,
                 qPrintable(data[4] + QStringLiteral(" against ") + shown[4]));
    }
}
