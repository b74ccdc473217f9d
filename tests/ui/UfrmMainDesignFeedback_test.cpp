// SPDX-License-Identifier: MIT
// The designer page's two modes and its given resistor: the fields each mode shows, a feedback
// divider that stays on the page, and the table the page gives for a task against the one
// karvel-find gives for the same task, read by its own option parser.
#include "UfrmMainDesign_test.h"
#include "calc/design/design_budget_page.h"
#include "calc/design/design_page.h"
#include "calc/design/design_search.h"
#include "find/find_options.h"
#include "util/utf8_text.h"

#include <QComboBox>
#include <string>
#include <vector>

using namespace karvel;
using namespace karvel::test;

QStringList karvel::test::FindTable(const QStringList& args) {
    std::vector<std::string> texts;
    for (const QString& arg : args) {
        texts.push_back(arg.toStdString());
    }
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    const FindParse parse = ParseFindOptions(views);
    if (!parse.options) {
        return {QStringLiteral("karvel-find refuses: ") + Text(parse.error)};
    }
    const DesignRequest& request = parse.options->request;
    const NumberSeparators seps{DecimalSeparator().toStdString(), " "};
    QStringList table;
    QStringList header;
    for (const std::string& caption : DesignHeader(request)) {
        header.append(Text(caption));
    }
    for (const std::string& caption : DesignBudgetHeader(request)) {
        header.append(Text(caption));
    }
    table.append(header.join(QStringLiteral(" | ")));
    const DesignResult result = FindDividers(request);
    const std::vector<DesignBudgetRow> budget = DesignBudgetRows(request, result, seps);
    const std::vector<DesignRowTexts> rows = DesignRows(request, result, seps);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QStringList cells;
        for (const auto column : kDesignColumns) {
            cells.append(Text(rows[i].*column));
        }
        for (const std::string& cell : budget[i].cells) {
            cells.append(Text(cell));
        }
        table.append(cells.join(QStringLiteral(" | ")));
    }
    return table;
}

namespace {

QStringList Args(const char* args) {
    return QString::fromLatin1(args).split(QLatin1Char(' '));
}

} // namespace

// Feedback mode shows the reference, the side it is across, the output's caption and the pin
// current in place of the supply and the wanted side; the load stays in sight, greyed with the
// reason. Back to a divider, everything is as it was, the table included.
void UfrmMainDesignTest::modesShowTheirFields() {
    const QStringList start = Design().Rows();
    const auto shown = [this](const char* name) { return Design().Find(name)->isVisible(); };
    const std::vector<const char*> divider{"edUoDesign", "edUoTolDesign", "cbSideDesign"};
    const std::vector<const char*> feedback{"edVrefDesign",  "edVrefTolDesign", "cbRefAcrossDesign",
                                            "lblVoutDesign", "cbPinModeDesign", "edPinMinDesign"};
    for (const bool feedbackMode : {true, false}) {
        QVERIFY(Design().Run(QStringLiteral("choose cbModeDesign %1").arg(int(feedbackMode))));
        for (const char* name : divider) {
            QVERIFY2(shown(name) != feedbackMode, name);
        }
        for (const char* name : feedback) {
            QVERIFY2(shown(name) == feedbackMode, name);
        }
        QVERIFY(shown("edWantedDesign"));
        QCOMPARE(shown("imgSchemeDividerDesign"), !feedbackMode);
        QCOMPARE(shown("imgSchemeFeedbackR2Design"), feedbackMode);
        QVERIFY(!shown("imgSchemeFeedbackR1Design"));
        QVERIFY(!shown("edPinDesign")); // the pin current starts as a range
        QCOMPARE(Design().Header().section(QStringLiteral(" | "), 3, 3),
                 QLatin1String(feedbackMode ? "Vout" : "U2"));
        auto* load = Design().Find<QLineEdit>("edLoadDesign");
        QCOMPARE(load->isEnabled(), !feedbackMode);
        QCOMPARE(Design().Find("lblLoadDesign")->toolTip().isEmpty(), !feedbackMode);
        QVERIFY(!Design().Rows().isEmpty());
    }
    QCOMPARE(Design().Rows(), start);

    QVERIFY(Design().Run(Steps(
        {"choose cbModeDesign 1", "choose cbPinModeDesign 1", "choose cbRefAcrossDesign 1"})));
    QVERIFY(shown("edPinDesign"));
    QVERIFY(!shown("edPinMinDesign") && !shown("edPinMaxDesign"));
    QVERIFY(shown("imgSchemeFeedbackR1Design"));
    QVERIFY(!shown("imgSchemeFeedbackR2Design") && !shown("imgSchemeDividerDesign"));
}

// A feedback divider is never entered into the calculation page, which has no reference: the
// button is off and says why, and Return or a double click on a row leave that page as it is
// and say why on the status line.
void UfrmMainDesignTest::feedbackIsNotCarried() {
    const QString before = Calc().Find<QLineEdit>("edR1")->text();
    QVERIFY(Design().Run(Steps({"choose cbModeDesign 1"})));
    QVERIFY(Design().Model()->rowCount() > 0);
    Design().SelectRow(0);
    auto* carry = Design().Find<QPushButton>("btnCarryDesign");
    QVERIFY(!carry->isEnabled());
    QVERIFY(carry->toolTip().contains(QString::fromUtf8("нет опорного напряжения")));
    QVERIFY(Design().Status().contains(QString::fromUtf8("нет опорного напряжения")));
    QTest::keyClick(Design().Table(), Qt::Key_Return);
    Design().DoubleClickRow(0);
    QCOMPARE(Calc().Find<QTabWidget>("pcMain")->currentWidget(), Design().Find("tsDesign"));
    QCOMPARE(Calc().Find<QLineEdit>("edR1")->text(), before);
    QVERIFY(Design().Status().contains(QString::fromUtf8("нет опорного напряжения")));

    QVERIFY(Design().Run(Steps({"choose cbModeDesign 0"})));
    Design().SelectRow(0);
    QVERIFY(carry->isEnabled());
    QVERIFY(carry->toolTip().isEmpty());
    QVERIFY(!Design().Status().contains(QString::fromUtf8("нет опорного напряжения")));
}

// The page typed as a user would gives the rows karvel-find gives for the same task: the two
// worked examples of a regulator's feedback, a divider with one resistor given, and the error
// budget's fields with and without a yield.
void UfrmMainDesignTest::pageGivesTheRowsOfKarvelFind_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("givenColumn"); // 1 for R1, 2 for R2, 0 for none
    QTest::addColumn<QString>("given");   // what every row shows there

    // 0.8 V within 1 % across R2, 3.3 V within 3 %, E96 at 1 %, a pin current within 100 nA.
    QTest::newRow("feedback, reference across R2")
        << Steps({"choose cbModeDesign 1", "type edVrefDesign 0.8", "type edVrefTolDesign 1",
                  "type edWantedDesign 3.3", "type edWindowDesign 3", "choose cbSeriesDesign 5",
                  "choose cbPinModeDesign 1", "type edPinDesign 0.1"})
        << Args("--vref 0.8 --vref-tol 1 --vout 3.3 --window 3 --series E96 --tol 1 "
                "--ipin 1e-7")
        << 0 << QString();
    // 1.25 V across R1 = 240 Ohm, the adjust pin giving out 50 to 100 uA, 5 V within 5 %, E24.
    QTest::newRow("feedback, reference across R1 given")
        << Steps({"choose cbModeDesign 1", "type edVrefDesign 1.25", "choose cbRefAcrossDesign 1",
                  "unit lblR1UnitDesign Ом", "type edR1Design 240", "type edPinMinDesign -100",
                  "type edPinMaxDesign -50", "type edWantedDesign 5", "type edWindowDesign 5"})
        << Args("--vref 1.25 --ref-across R1 --r1 240 --ipin-min=-1e-4 --ipin-max=-5e-5 "
                "--vout 5 --window 5 --series E24")
        << 1 << QString::fromUtf8("240 Ом");
    QTest::newRow("divider, R2 given")
        << Steps({"type edR2Design 10"}) << Args("--uo 12 --u2 3.3 --r2 10000") << 2
        << QString::fromUtf8("10 кОм");
    // The tab of temperature and spread: every field reaches the request as its option does.
    QTest::newRow("divider, temperature, heating and drift")
        << Steps({"type edTcrDesign 100", "type edTempMinDesign -40", "type edTempMaxDesign 85",
                  "type edRthDesign 250", "type edDriftDesign 0.5"})
        << Args("--uo 12 --u2 3.3 --tcr 100 --temp-min=-40 --temp-max 85 --rth 250 --drift 0.5")
        << 0 << QString();
    QTest::newRow("divider, a yield of normal errors")
        << Steps({"choose cbCriterionDesign 1", "type edSamplesDesign 1000",
                  "type edYieldDesign 95", "choose cbDistDesign 1", "type edSeedDesign 7",
                  "type edTcrDesign 50", "type edTempMaxDesign 70"})
        << Args("--uo 12 --u2 3.3 --yield 95 --dist normal --samples 1000 --seed 7 --tcr 50 "
                "--temp-max 70")
        << 0 << QString();
    QTest::newRow("feedback, a yield")
        << Steps({"choose cbModeDesign 1", "type edVrefDesign 0.8", "type edWantedDesign 3.3",
                  "choose cbCriterionDesign 1", "type edSamplesDesign 1000",
                  "type edDriftDesign 0.2"})
        << Args("--vref 0.8 --vout 3.3 --yield 99 --samples 1000 --drift 0.2") << 0 << QString();
    QTest::newRow("divider of three, R1 given")
        << Steps({"check chkThreeDesign", "type edR1Design 4.7", "type edWantedDesign 1.8"})
        << Args("--uo 12 --u2 1.8 --three --r1 4700") << 1 << QString::fromUtf8("4.7 кОм");
}

void UfrmMainDesignTest::pageGivesTheRowsOfKarvelFind() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, args);
    QFETCH(int, givenColumn);
    QFETCH(QString, given);

    QVERIFY(Design().Run(steps));
    QVERIFY2(Design().Table()->isEnabled(), qPrintable(Design().Status())); // nothing refused
    const QStringList expected = FindTable(args);
    QVERIFY2(expected.size() > 1, qPrintable(expected.join(QLatin1Char('\n'))));
    QCOMPARE(QStringList{Design().Header()} + Design().Rows(), expected);
    for (const QString& row : Design().Rows()) {
        if (givenColumn > 0) {
            QCOMPARE(row.section(QStringLiteral(" | "), givenColumn, givenColumn),
                     Localized(given));
        }
    }
}

// A given resistor the search cannot take turns its field red with the reason, and the results
// go stale.
void UfrmMainDesignTest::givenResistorRefusals_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("reason");

    QTest::newRow("both given") << Steps({"type edR1Design 10", "type edR2Design 4.7"})
                                << QStringLiteral("edR1Design")
                                << QString::fromUtf8("Задайте только один из резисторов");
    QTest::newRow("beyond the part range")
        << Steps({"type edR1Design 2000"}) << QStringLiteral("edR1Design") << QString();
    QTest::newRow("not a number") << Steps({"type edR2Design 4k7x"}) << QStringLiteral("edR2Design")
                                  << QString::fromUtf8("Не число");
}

void UfrmMainDesignTest::givenResistorRefusals() {
    QFETCH(QStringList, steps);
    QFETCH(QString, red);
    QFETCH(QString, reason);

    QVERIFY(Design().Run(steps));
    const QByteArray name = red.toLatin1();
    auto* field = Design().Find<QLineEdit>(name.constData());
    QVERIFY(CalcPageDriver::IsRed(field));
    QVERIFY(!field->toolTip().isEmpty());
    QVERIFY(field->toolTip().contains(reason));
    QVERIFY(Design().Status().contains(field->toolTip()));
    QVERIFY(!Design().Table()->isEnabled());
    QVERIFY(!Design().Find<QPushButton>("btnCarryDesign")->isEnabled());

    // Emptied, the field frees its resistor again, and the page searches.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QVERIFY(Design().Idle());
    QVERIFY(!CalcPageDriver::IsRed(field));
    QVERIFY2(Design().Table()->isEnabled(), qPrintable(Design().Status()));
}
