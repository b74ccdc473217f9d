// SPDX-License-Identifier: MIT
// The tolerance report, opened by real clicks on the limit texts of the calculation page. The
// modal window is caught while it runs, looked at and closed the way a user closes it.
#include "report_catcher.h"
#include "window_suite.h"

#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using namespace karvel;
using namespace karvel::test;

namespace {

// The report of the start values, written with a point.
const QStringList kWorkedExample{
    QStringLiteral("Исходные данные:"),
    QStringLiteral("Uo = 10.0 В ±10% [9.0...11.0]"),
    QStringLiteral("R1 = 10.0 Ом ±10% [9.0...11.0]"),
    QStringLiteral("R2 = 10.0 Ом ±10% [9.0...11.0]"),
    QStringLiteral("------------------------------"),
    QStringLiteral("Расчет:"),
    QStringLiteral("Iд = 500.0 мА [611.11...409.09]"),
    QStringLiteral("U1 = 5.0 В [6.05...4.05]"),
    QStringLiteral("U2 = 5.0 В [6.05...4.05]"),
    QString(),
    QStringLiteral("Pд = 5.0 Вт [3.68...6.72]"),
    QStringLiteral("P1 = 2.5 Вт [1.82...3.36]"),
    QStringLiteral("P2 = 2.5 Вт [1.82...3.36]"),
};

// The report of an unequal divider, so that no two quantities can be swapped unnoticed: 12 V at
// 5 %, 4.7 kΩ and 1000 Ω at 2 %.
const QStringList kUnequalDivider{
    QStringLiteral("Исходные данные:"),
    QStringLiteral("Uo = 12.0 В ±5% [11.4...12.6]"),
    QStringLiteral("R1 = 4.7 кОм ±2% [4.61...4.79]"),
    QStringLiteral("R2 = 1000.0 Ом ±2% [980.0...1020.0]"),
    QStringLiteral("------------------------------"),
    QStringLiteral("Расчет:"),
    QStringLiteral("Iд = 2.11 мА [2.26...1.96]"),
    QStringLiteral("U1 = 9.89 В [10.46...9.33]"),
    QStringLiteral("U2 = 2.11 В [2.28...1.93]"),
    QString(),
    QStringLiteral("Pд = 25.26 мВт [22.35...28.42]"),
    QStringLiteral("P1 = 20.83 мВт [18.43...23.43]"),
    QStringLiteral("P2 = 4.43 мВт [3.82...5.12]"),
};

// Scans the top-level widgets for the report's object name. Finding none after a close shows the
// dialog was destroyed, not just hidden.
bool ReportExists() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("frmReport")) {
            return true;
        }
    }
    return false;
}

void CloseByButton(QDialog& report) {
    QTest::mouseClick(report.findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
}

QPlainTextEdit* Memo(QDialog& report) {
    return report.findChild<QPlainTextEdit*>(QStringLiteral("memReport"));
}

} // namespace

// Each test clicks a limit text on the calculation page reached through Calc(), then inspects the
// modal report through a ReportCatcher.
class UfrmReportTest : public WindowSuite {
    Q_OBJECT

private slots:
    // Qt Test runs each slot that has a _data partner once per row of that table.
    void workedExample_data();
    void workedExample();
    void unequalDivider();
    void reportLine_data();
    void reportLine();
    void window();
    void closes_data();
    void closes();
    void editedTextIsDropped();
    void resizeKeepsButtonAtRight();
    void placedAtMainWindowRightEdge();

private:
    // Clicks the limit text with the mouse and returns the report's lines, closed by its button.
    QStringList OpenReport(const char* limit);
};

// The look function copies the memo text while the modal window is open, and CloseByButton shuts
// it. By the time the click returns, the catcher has seen the window, so the text is already
// filled. The catcher is declared before the click so that it is ready when the report opens.
QStringList UfrmReportTest::OpenReport(const char* limit) {
    QString text;
    ReportCatcher catcher([&text](QDialog& report) { text = Memo(report)->toPlainText(); },
                          CloseByButton);
    QTest::mouseClick(Calc().Find<QWidget>(limit), Qt::LeftButton);
    if (!catcher.Found() || catcher.ClosedByWatchdog()) {
        // A one-line sentinel makes the caller's QCOMPARE fail with this reason shown, instead of
        // comparing an empty list.
        return {QStringLiteral("<no report, or not closed by its button>")};
    }
    // The report holds 13 lines. The empty QString in the expected lists stands for the blank line
    // between the voltages and the powers.
    return text.split(QLatin1Char('\n'));
}

void UfrmReportTest::workedExample_data() {
    QTest::addColumn<QString>("limit");
    // One row per limit name, because every limit text, upper or lower, must open the same whole
    // report.
    for (const char* limit : kLimitNames) {
        QTest::newRow(limit) << QString::fromLatin1(limit);
    }
}

void UfrmReportTest::workedExample() {
    QFETCH(QString, limit);
    QCOMPARE(OpenReport(limit.toLatin1().constData()), Localized(kWorkedExample));
    // Checked after the button close: the window must be gone from the top-level list, not kept
    // hidden.
    QVERIFY(!ReportExists());
}

void UfrmReportTest::unequalDivider() {
    // The tolerance up-downs step 10 % → 5 % → 2 % per "down", so one step for Uo and two for each
    // resistor. Enter in edR2 recalculates with all three typed values. Example: 12 V / (4700 +
    // 1000) Ω ≈ 2.105 mA, reported as 2.11 mA.
    QVERIFY(Calc().Run(
        Steps({"down updUoTol", "down updR1Tol", "down updR1Tol", "down updR2Tol", "down updR2Tol",
               "type edUo 12", "type edR1 4700", "type edR2 1000", "enter edR2"})));
    QCOMPARE(OpenReport("stU2Dn"), Localized(kUnequalDivider));
}

void UfrmReportTest::reportLine_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("line"); // 1-based
    QTest::addColumn<QString>("text");

    // The report shows the field's text as typed ("22", not "22.0"), while the limits stay those
    // of the last calculation, 9.0...11.0.
    QTest::newRow("R1 typed without Enter")
        << Steps({"type edR1 22"}) << 3 << QStringLiteral("R1 = 22 Ом ±10% [9.0...11.0]");
    // A refused value still appears verbatim in the report, with the old limits.
    QTest::newRow("refused supply, red") << Steps({"type edUo abc", "enter edUo"}) << 2
                                         << QStringLiteral("Uo = abc В ±10% [9.0...11.0]");
    QTest::newRow("unit chosen without Enter")
        << Steps({"unit lblR1u кОм"}) << 3 << QStringLiteral("R1 = 10.0 кОм ±10% [9.0...11.0]");
    QTest::newRow("2.2 MOhm at 5 %")
        << Steps({"down updR1Tol", "unit lblR1u МОм", "type edR1 2.2", "enter edR1"}) << 3
        << QStringLiteral("R1 = 2.2 МОм ±5% [2.09...2.31]");
    QTest::newRow("P2 below 0.005 of a microwatt")
        << Steps({"down updR1Tol", "unit lblR1u МОм", "type edR1 2.2", "enter edR1"}) << 13
        << QStringLiteral("P2 = 0.0 мкВт [0.0...0.0]");
    // Four steps down from 10 % pass through 5 %, 2 % and 1 % to 0.5 %, giving 10 V ± 0.05.
    QTest::newRow("0.5 %") << Steps({"down updUoTol", "down updUoTol", "down updUoTol",
                                     "down updUoTol"})
                           << 2 << QStringLiteral("Uo = 10.0 В ±0.5% [9.95...10.05]");
    QTest::newRow("20 %") << Steps({"up updR2Tol"}) << 4
                          << QStringLiteral("R2 = 10.0 Ом ±20% [8.0...12.0]");
    QTest::newRow("1000 V stays in volts") << Steps({"type edUo 1000", "enter edUo"}) << 2
                                           << QStringLiteral("Uo = 1000.0 В ±10% [900.0...1100.0]");
    // 1000 V across 200 Ω gives 5 A, so Pд = 5000 W, reported as 5.0 kW. The limits match the
    // worked example because the ratios are the same.
    QTest::newRow("5 kW") << Steps(
                                 {"type edUo 1000", "type edR1 100", "type edR2 100", "enter edR2"})
                          << 11 << QStringLiteral("Pд = 5.0 кВт [3.68...6.72]");
    QTest::newRow("U1 after Enter in edU1") << Steps({"type edU1 7.5", "enter edU1"}) << 8
                                            << QStringLiteral("U1 = 7.5 В [8.64...6.39]");
}

void UfrmReportTest::reportLine() {
    QFETCH(QStringList, steps);
    QFETCH(int, line);
    QFETCH(QString, text);

    QVERIFY(Calc().Run(steps));
    const QStringList lines = OpenReport("stIdUp");
    // The size is checked first so that line - 1 is a valid index and the report keeps its 13
    // lines whatever the values.
    QCOMPARE(lines.size(), kWorkedExample.size());
    QCOMPARE(lines[line - 1], Localized(text));
}

// What the report window is: its caption, modality, fonts, text box and button, looked at while
// it is open.
void UfrmReportTest::window() {
    QString title;
    bool modal = false;
    QFont memoFont;
    // QFontInfo has no default constructor, so it starts from the default font and is overwritten
    // inside the catcher.
    QFontInfo memoFace(memoFont);
    QString memoText;
    QFont formFont;
    bool focusOnButton = false;
    QString buttonText;
    bool wraps = false;
    // The starting values are the failing ones (readOnly true, the flags false), so a catcher that
    // never runs cannot pass these checks.
    bool readOnly = true;
    bool scrollBarsOff = false;
    QSize client;
    QRect memoRect;
    QRect buttonRect;
    ReportCatcher catcher(
        [&](QDialog& report) {
            title = report.windowTitle();
            // Both are required: the dialog is the active modal widget, and its modality covers
            // the whole application rather than only its parent.
            modal = QApplication::activeModalWidget() == &report &&
                    report.windowModality() == Qt::ApplicationModal;
            const QPlainTextEdit* memo = Memo(report);
            const auto* btnClose = report.findChild<QPushButton*>(QStringLiteral("btnClose"));
            memoFont = memo->font();
            memoText = memo->toPlainText();
            memoFace = QFontInfo(memo->font());
            formFont = report.font();
            focusOnButton = report.focusWidget() == btnClose;
            buttonText = btnClose->text();
            wraps = memo->lineWrapMode() == QPlainTextEdit::WidgetWidth;
            readOnly = memo->isReadOnly();
            scrollBarsOff = memo->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
                            memo->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
            client = report.size();
            // Mapping the origin into the report's coordinates gives the memo's position inside
            // the dialog, independent of where the dialog stands on screen.
            memoRect = QRect(memo->mapTo(&report, QPoint(0, 0)), memo->size());
            buttonRect = QRect(btnClose->mapTo(&report, QPoint(0, 0)), btnClose->size());
            SavePicture(report, QStringLiteral("frmReport"));
        },
        CloseByButton);
    QTest::mouseClick(Calc().Find<QWidget>("stU1Dn"), Qt::LeftButton);
    QVERIFY(catcher.Found());
    QVERIFY(!catcher.ClosedByWatchdog());

    QCOMPARE(title, QStringLiteral("Karvel"));
    QVERIFY(modal);
    QCOMPARE(formFont.family(), QStringLiteral("Tahoma"));
    QCOMPARE(formFont.pointSize(), 8);
    QCOMPARE(memoFont.pointSize(), 10);
    // Courier New is required only where it is installed. Elsewhere the width check below still
    // proves the columns align.
    if (QFontDatabase::hasFamily(QStringLiteral("Courier New"))) {
        QCOMPARE(memoFace.family(), QStringLiteral("Courier New"));
    }
    // The columns line up when every character of the report advances by the same width;
    // measured, as some monospaced faces do not call themselves fixed-pitch.
    const QFontMetricsF metrics(memoFont);
    // Newlines are removed because they are not drawn and have no advance to compare.
    const QString characters = QString(memoText).remove(QLatin1Char('\n'));
    QVERIFY(!characters.isEmpty());
    for (const QChar c : characters) {
        // Every character, Cyrillic letters and "±" included, must advance exactly as far as the
        // digit '0'.
        QVERIFY2(metrics.horizontalAdvance(c) == metrics.horizontalAdvance(QLatin1Char('0')),
                 qPrintable(memoFace.family() + QLatin1String(": ") + c));
    }
    QVERIFY(wraps);
    // The text box is editable on purpose; editedTextIsDropped relies on typing into it.
    QVERIFY(!readOnly);
    QVERIFY(scrollBarsOff);
    QVERIFY(focusOnButton);
    QCOMPARE(buttonText, QStringLiteral("Закрыть"));
    // Worked layout: 4 + 442 + 4 = 450 across. The memo ends at 286, the button spans 290–315
    // leaving 6 px below, and its right edge is at 447.
    QCOMPARE(client, QSize(450, 321));
    QCOMPARE(memoRect, QRect(4, 4, 442, 282));
    QCOMPARE(buttonRect, QRect(372, 290, 75, 25));
}

void UfrmReportTest::closes_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Закрыть") << "button";
    QTest::newRow("Escape on the button") << "escape";
    QTest::newRow("Return on the focused button") << "return";
    QTest::newRow("Space on the focused button") << "space";
    QTest::newRow("Escape in the text") << "escape in text";
    QTest::newRow("caption close") << "close";
}

// Each way closes the window and ends the modal loop; the window is destroyed with it.
void UfrmReportTest::closes() {
    QFETCH(QString, how);

    const ReportCatcher::Action close = [how](QDialog& report) {
        if (how == QLatin1String("button")) {
            CloseByButton(report);
        } else if (how == QLatin1String("escape")) {
            // The focus widget is the Close button, as window() checks, so Escape reaches the
            // dialog through the button.
            QTest::keyClick(report.focusWidget(), Qt::Key_Escape);
        } else if (how == QLatin1String("return")) {
            QTest::keyClick(report.focusWidget(), Qt::Key_Return);
        } else if (how == QLatin1String("space")) {
            QTest::keyClick(report.focusWidget(), Qt::Key_Space);
        } else if (how == QLatin1String("escape in text")) {
            // The focus is moved into the text box first, so that Escape travels from the editor
            // rather than the button.
            Memo(report)->setFocus();
            QTest::keyClick(Memo(report), Qt::Key_Escape);
        } else {
            // Calling close() stands for the caption's close button.
            report.close();
        }
    };
    // Nothing is inspected here; only the closing action varies per row.
    ReportCatcher catcher([](QDialog&) {}, close);
    QTest::mouseClick(Calc().Find<QWidget>("stIdDn"), Qt::LeftButton);
    QVERIFY(catcher.Found());
    QVERIFY(!catcher.ClosedByWatchdog());
    // No visible report, no report object left and no active modal widget together show the modal
    // loop ended and the window was deleted.
    QVERIFY(VisibleReport() == nullptr);
    QVERIFY(!ReportExists());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// The text box takes typing, Return included, without closing the window; what was typed goes
// with the window, and the next report is whole.
void UfrmReportTest::editedTextIsDropped() {
    QString edited;
    bool open = false;
    ReportCatcher catcher(
        [&edited, &open](QDialog& report) {
            QPlainTextEdit* memo = Memo(report);
            memo->setFocus();
            // Ctrl+End puts the cursor after the last line, so Return starts a new line. That
            // Return must not trigger the Close button's default action.
            QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(memo, Qt::Key_Return);
            QTest::keyClicks(memo, QStringLiteral("xyz"));
            edited = memo->toPlainText();
            open = report.isVisible();
        },
        CloseByButton);
    QTest::mouseClick(Calc().Find<QWidget>("stU2Up"), Qt::LeftButton);
    QVERIFY(catcher.Found());
    QVERIFY(open);
    // Index 12 is the 13th line, P2. It must be followed by the typed "xyz", which proves the
    // Return only inserted a line break.
    QCOMPARE(edited.split(QLatin1Char('\n')).mid(12),
             QStringList({Localized(kWorkedExample.last()), QStringLiteral("xyz")}));
    // A second report opened from the same limit is whole again, so edits do not outlive their
    // window.
    QCOMPARE(OpenReport("stU2Up"), Localized(kWorkedExample));
}

void UfrmReportTest::resizeKeepsButtonAtRight() {
    QRect before;
    QRect after;
    QSize grown;
    QRect memoAfter;
    ReportCatcher catcher(
        [&](QDialog& report) {
            auto* button = report.findChild<QPushButton*>(QStringLiteral("btnClose"));
            const auto where = [&report, button] {
                return QRect(button->mapTo(&report, QPoint(0, 0)), button->size());
            };
            before = where();
            // Grows the dialog by 120 × 60, to 570 × 381.
            report.resize(report.width() + 120, report.height() + 60);
            // The short wait lets the layout place the children at the new size before they are
            // measured.
            QTest::qWait(20);
            grown = report.size();
            after = where();
            memoAfter = QRect(Memo(report)->mapTo(&report, QPoint(0, 0)), Memo(report)->size());
            SavePicture(report, QStringLiteral("resized"));
        },
        CloseByButton);
    QTest::mouseClick(Calc().Find<QWidget>("stIdUp"), Qt::LeftButton);
    QVERIFY(catcher.Found());

    QCOMPARE(grown, QSize(570, 381));
    QCOMPARE(after.size(), before.size());
    // The distances from the right edge and from the bottom stay as at 450 × 321, so the button
    // moves with that corner.
    QCOMPARE(grown.width() - after.right(), 450 - before.right());
    QCOMPARE(grown.height() - after.top(), 321 - before.top());
    // The memo absorbs all the growth: 442 + 120 = 562 wide and 282 + 60 = 342 high.
    QCOMPARE(memoAfter, QRect(4, 4, 562, 342));
}

// Under the offscreen platform a window's frame and client area coincide.
void UfrmReportTest::placedAtMainWindowRightEdge() {
    QRect own;
    ReportCatcher catcher([&own](QDialog& report) { own = report.frameGeometry(); }, CloseByButton);
    QTest::mouseClick(Calc().Find<QWidget>("stU1Up"), Qt::LeftButton);
    QVERIFY(catcher.Found());

    const QRect main = Calc().Window().frameGeometry();
    // The report's right edge lines up with the main window's right edge.
    QCOMPARE(own.right(), main.right());
    // One pixel of slack allows for integer halving when the two heights differ by an odd number.
    QVERIFY2(
        qAbs(own.center().y() - main.center().y()) <= 1,
        qPrintable(
            QStringLiteral("report %1, main %2").arg(own.center().y()).arg(main.center().y())));
}

QTEST_MAIN(UfrmReportTest)
#include "UfrmReport_test.moc"
