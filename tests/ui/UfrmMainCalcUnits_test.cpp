// SPDX-License-Identifier: MIT
// The unit menus of the calculation page: where they open, their items, their check and what a
// choice changes.
#include "UfrmMainCalc_test.h"
#include "ui/controls/popup_menu.h"

#include <QTest>

using namespace karvel;
using namespace karvel::test;

// Only the three source-unit labels open a menu, and R1 and R2 share popMnuRUnits. An empty menu
// name means the right click must return no popup.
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
    const QWidget* popup = Calc().RightClick(name.constData());
    // A null popup becomes an empty name, so it matches the empty column.
    QCOMPARE(popup != nullptr ? popup->objectName() : QString(), menu);
    if (popup != nullptr) {
        auto* owner = Calc().Find<TPopupMenu>(menu);
        // After opening, the menu's PopupComponent must be the label that was clicked; for the
        // shared R menu this is what tells R1 from R2.
        QCOMPARE(owner->PopupComponent(), Calc().Find<QWidget>(label));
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

    const auto* popup = Calc().Find<TPopupMenu>(menu);
    QVERIFY(popup != nullptr);
    QStringList seen;
    for (int i = 0; i < popup->actions().size(); ++i) {
        const QAction* item = popup->actions()[i];
        seen.append(item->text());
        QVERIFY(item->isCheckable());
        // Tag equals the item's position, for example 2 for the third unit, and no "&" mnemonic
        // marker appears in the text.
        QCOMPARE(item->property("Tag").toInt(), i);
        QVERIFY(!item->text().contains(QLatin1Char('&')));
    }
    QCOMPARE(seen, captions);

    // popMnuIUnits is opened from no label, so it gets nullptr. The R menu is exercised through R1
    // only.
    const char* label = menu == QLatin1String("popMnuUUnits")   ? "lblUou"
                        : menu == QLatin1String("popMnuRUnits") ? "lblR1u"
                                                                : nullptr;
    if (label == nullptr) {
        return; // the current menu opens on no control
    }
    // Each caption is chosen in turn, and the label must take both the text and the Tag of that
    // item.
    for (int i = 0; i < captions.size(); ++i) {
        QVERIFY(Calc().ChooseUnit(label, captions[i]));
        const auto* unit = Calc().Find<QLabel>(label);
        QCOMPARE(unit->text(), captions[i]);
        QCOMPARE(unit->property("Tag").toInt(), i);
    }
}

void UfrmMainCalcTest::menuCheckFollowsLabel_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("checked");

    // A choice for one R label must not move the check in the other label's menu. Entering 5000 in
    // R1 re-ranges it to the kilo unit, and the check follows.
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

    QVERIFY(Calc().Run(steps));
    const QByteArray name = label.toLatin1();
    auto* menu = qobject_cast<QMenu*>(Calc().RightClick(name.constData()));
    QVERIFY(menu != nullptr);
    // An image of the opened menu is saved under the menu's name.
    SavePicture(*menu, menu->objectName());
    QCOMPARE(CheckedItems(menu), checked);
}

void UfrmMainCalcTest::unitChoiceChangesOnlyItsLabel_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("tag");

    // tag is the item's position in the menu. The last two rows choose the item that is already
    // checked, so the snapshot must not change at all.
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

    // 33 is typed without Enter, so the snapshot holds an unconfirmed number that the choice must
    // leave alone.
    Calc().Type("edR2", QStringLiteral("33"));
    QStringList expected = Calc().Snapshot();
    for (QString& line : expected) {
        // Only the chosen label's line is rewritten, in the form label=unit tag=n; every other
        // line must come back unchanged.
        if (line.startsWith(label + QLatin1Char('='))) {
            line = QStringLiteral("%1=%2 tag=%3").arg(label, unit).arg(tag);
        }
    }
    const QByteArray name = label.toLatin1();
    QVERIFY(Calc().ChooseUnit(name.constData(), unit));
    QCOMPARE(Calc().Snapshot(), expected);
}

void UfrmMainCalcTest::chosenUnit_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");

    // A unit choice counts only on the next Enter. For example, 10 mV over 10 Ω plus 10 Ω gives
    // 0.5 mA, and 10 V over 10 kΩ plus 10 Ω gives about 0.999 mA, shown as 1.0 mA. A tolerance
    // step recomputes from the stored values, so the untaken units fall back and 10 V over 20 Ω
    // shows 500 mA.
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

    // Run carries out the step strings in order and fails if any of them cannot be done. The shown
    // texts are compared after localising.
    QVERIFY(Calc().Run(steps));
    QCOMPARE(Calc().Shown(), Localized(shown));
}
