// SPDX-License-Identifier: MIT
// The note a carry leaves on the calculation page when the page's numbers differ from the row's:
// that it shows in the second hint's place, whole and over nothing else, what it says, and which
// entries end it.
#include "UfrmMainDesign_test.h"

using namespace karvel::test;

namespace {

QString Utf(const char* text) {
    return QString::fromUtf8(text);
}

// The start request (12 V -> 3.3 V +/- 2 %, E24, 1 %, exact supply) with a load of 10 kOhm,
// whose first row is 2.2 kOhm / 910 Ohm; the note the core writes for it, with a point.
const QStringList kWithLoad = Steps({"type edLoadDesign 10"});
const char* const kLoadNote =
    "Нагрузка 10 кОм не перенесена: на этой странице нагрузки нет.\n"
    "Допуск питания 0 % перенесен как 0.5 %: меньшего здесь нет.\n"
    "Поэтому U2 здесь 3.51 В в пределах 3.44…3.58 В, а в строке 3.299 В в пределах "
    "3.253…3.345 В. Пределы выходят за окно 3.234…3.366 В.";

// The note's no-break spaces, which keep each number on the line of its unit, as plain ones.
QString PlainSpaces(QString text) {
    return text.replace(QChar(0x00a0), QLatin1Char(' '));
}

} // namespace

// Carries the first row of the table the steps leave.
void UfrmMainDesignTest::CarryFirstRow(const QStringList& steps) {
    QVERIFY(Design().Run(steps));
    Design().SelectRow(0);
    QTest::mouseClick(Design().Find<QPushButton>("btnCarryDesign"), Qt::LeftButton);
    QCOMPARE(Calc().Find<QTabWidget>("pcMain")->currentWidget(), Calc().Find<QWidget>("tsCalc"));
}

void UfrmMainDesignTest::carryNoteLastsUntilAnEntry_data() {
    QTest::addColumn<QStringList>("entry");
    QTest::addColumn<bool>("ends");

    QTest::newRow("Enter in Uo") << Steps({"enter edUo"}) << true;
    QTest::newRow("Enter in U2") << Steps({"enter edU2"}) << true;
    QTest::newRow("a typed supply entered") << Steps({"type edUo 5", "enter edUo"}) << true;
    QTest::newRow("a tolerance arrow") << Steps({"up updR1Tol"}) << true;
    QTest::newRow("a unit chosen") << Steps({"unit lblR1u Ом"}) << true;
    // A refused entry marks its field and changes nothing else: the page still shows the
    // carried numbers, which the note is about.
    QTest::newRow("a refused Enter") << Steps({"type edR1 abc", "enter edR1"}) << false;
    QTest::newRow("U2 above Uo refused") << Steps({"type edU2 20", "enter edU2"}) << false;
    QTest::newRow("typing without Enter") << Steps({"type edR1 3.3"}) << false;
    // The supply is at 0.5 %, the lowest step: the arrow down does not move.
    QTest::newRow("an arrow at its end") << Steps({"down updUoTol"}) << false;
}

void UfrmMainDesignTest::carryNoteLastsUntilAnEntry() {
    QFETCH(QStringList, entry);
    QFETCH(bool, ends);

    auto* note = Calc().Find<QLabel>("lblCarryNote");
    auto* hint = Calc().Find<QLabel>("lblHint2");
    CarryFirstRow(kWithLoad);
    QCOMPARE(Calc().Shown().mid(1, 2), Localized(Steps({"2.2 кОм", "910.0 Ом"})));
    QVERIFY(note->isVisible());
    QVERIFY(!hint->isVisible());
    QCOMPARE(PlainSpaces(note->text()), Localized(Utf(kLoadNote)));

    // Another page and back is no entry.
    Calc().Find<QTabWidget>("pcMain")->setCurrentIndex(1);
    Calc().Find<QTabWidget>("pcMain")->setCurrentIndex(0);
    QVERIFY(note->isVisible());

    QVERIFY(Calc().Run(entry));
    QCOMPARE(note->isVisible(), !ends);
    QCOMPARE(hint->isVisible(), ends);
}

// A carry whose numbers the page shows as the row has them leaves no note, also none of an
// earlier carry; a carry that differs again brings its own.
void UfrmMainDesignTest::carryNoteFollowsEachCarry() {
    auto* note = Calc().Find<QLabel>("lblCarryNote");
    CarryFirstRow(kWithLoad);
    QVERIFY(note->isVisible());

    Calc().Find<QTabWidget>("pcMain")->setCurrentWidget(Calc().Find<QWidget>("tsDesign"));
    CarryFirstRow(Steps({"type edLoadDesign ", "type edUoTolDesign 0.5"}));
    QVERIFY(!note->isVisible());
    QVERIFY(Calc().Find<QLabel>("lblHint2")->isVisible());

    Calc().Find<QTabWidget>("pcMain")->setCurrentWidget(Calc().Find<QWidget>("tsDesign"));
    CarryFirstRow(Steps({"choose cbTolDesign 0"}));
    QVERIFY(note->isVisible());
    QVERIFY(PlainSpaces(note->text())
                .startsWith(Localized(Utf("Допуск резисторов 0.1 % перенесен как 0.5 %"))));
}

// Hidden at start, where the page is as designed. After the carry with the longest note (a load
// left out, both tolerances raised, the window left), the note stands whole in the second
// hint's box, inside the page, and over no control the page shows.
void UfrmMainDesignTest::carryNoteFitsThePage() {
    auto* note = Calc().Find<QLabel>("lblCarryNote");
    auto* hint = Calc().Find<QLabel>("lblHint2");
    auto* page = Calc().Find<QWidget>("tsCalc");
    QVERIFY(!note->isVisibleTo(page));
    QVERIFY(hint->isVisibleTo(page));

    CarryFirstRow(kWithLoad + Steps({"choose cbTolDesign 0"}));
    QVERIFY(note->isVisible());
    QVERIFY(hint->geometry().contains(note->geometry()));
    QVERIFY2(note->heightForWidth(note->width()) <= note->height(), qPrintable(note->text()));
    QVERIFY(note->font().pointSizeF() >= 6);
    QVERIFY(page->rect().contains(note->geometry()));
    for (const QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != note && other->isVisible()) {
            QVERIFY2(!other->geometry().intersects(note->geometry()),
                     qPrintable(other->objectName()));
        }
    }
}
