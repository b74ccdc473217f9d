// SPDX-License-Identifier: MIT
// The designer page from the keyboard alone: Return on a row carries it, Return on a focused
// button presses it, the table's focus is a frame to be seen under a light and a dark palette,
// and every letter underlined on the page reaches its control, none twice.
#include "UfrmMainDesign_test.h"
#include "palettes.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>

using namespace karvel;
using namespace karvel::test;

namespace {

// A key as the platform delivers it to the active window.
void Key(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.windowHandle(), Qt::Key(key), modifiers);
}

// Alt with a letter, Cyrillic ones included, which QTest's table of keys does not know: the key
// code is the capital letter's, the text the small one.
void AltLetter(QWidget& window, char16_t capital) {
    const QChar letter(capital);
    QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key(letter.unicode()),
                        QString(letter.toLower()), Qt::AltModifier);
}

bool Holds(const QWidget* control, const QWidget* focus) {
    return focus != nullptr && (focus == control || control->isAncestorOf(focus));
}

// The colours of the ring `width` device pixels wide along the edges of an image.
QSet<QRgb> RingColours(const QImage& image, int width) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool ring =
                x < width || y < width || x >= image.width() - width || y >= image.height() - width;
            if (ring) {
                colours.insert(image.pixel(x, y));
            }
        }
    }
    return colours;
}

} // namespace

void UfrmMainDesignTest::returnOnRowCarries_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// Return on the current row does what a double click does; arrows first move the row.
void UfrmMainDesignTest::returnOnRowCarries() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Design().SelectRow(1);
    Key(Calc().Window(), Qt::Key_Down);
    QCOMPARE(Design().Table()->currentIndex().row(), 2);
    Key(Calc().Window(), key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Calc().Find<QTabWidget>("pcMain")->currentWidget(), Calc().Find<QWidget>("tsCalc"));
    QCOMPARE(Calc().Shown().mid(1, 2), Localized(Steps({"240.0 Ом", "91.0 Ом"})));
}

// Tab to a button and Return presses it, as Space does.
void UfrmMainDesignTest::returnOnFocusedButton() {
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Design().Find("btnCopyDesign")->setFocus();
    Key(Calc().Window(), Qt::Key_Return);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QString::fromUtf8("В окне\t")));
    QCOMPARE(QGuiApplication::clipboard()->text().count(QLatin1Char('\n')), 21);

    Design().Find("btnCarryDesign")->setFocus();
    Key(Calc().Window(), Qt::Key_Return);
    QCOMPARE(Calc().Find<QTabWidget>("pcMain")->currentWidget(), Calc().Find<QWidget>("tsCalc"));
}

void UfrmMainDesignTest::tableFocusIsFramed_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    QTest::newRow("dark") << FusionDark();
}

// With the focus the table's edge is a ring of one colour two pixels wide that stands out on
// the page and on the rows (3:1, what WCAG 2 asks of graphics); the ring goes with the focus.
void UfrmMainDesignTest::tableFocusIsFramed() {
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    QTableView* table = Design().Table();
    Design().Find("edUoDesign")->setFocus();
    QCoreApplication::processEvents(); // the palette reaches every widget
    const QImage before = table->grab().toImage();
    const int ring = qRound(2 * before.devicePixelRatio());

    Design().Find("chkThreeDesign")->setFocus();
    Key(Calc().Window(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), table);
    const QImage after = table->grab().toImage();
    SavePicture(Calc().Window(), QStringLiteral("table-focused"));
    const QSet<QRgb> colours = RingColours(after, ring);
    QCOMPARE(colours.size(), 1);
    const QRgb line = *colours.begin();
    QVERIFY(!RingColours(before, ring).contains(line));
    for (const QPalette::ColorRole ground : {QPalette::Window, QPalette::Base}) {
        const double contrast = Contrast(line, palette.color(ground).rgb());
        QVERIFY2(contrast >= 3, qPrintable(QString::number(contrast)));
    }

    Key(Calc().Window(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != table);
    QCOMPARE(table->grab().toImage(), before);
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void UfrmMainDesignTest::mnemonicsReachTheirControls_data() {
    QTest::addColumn<int>("letter");
    QTest::addColumn<QStringList>("steps"); // to bring the control in sight
    QTest::addColumn<QString>("control");   // that takes the focus

    const auto row = [](const char* name, char16_t letter, QStringList steps, const char* control) {
        QTest::newRow(name) << int(letter) << steps << QString::fromLatin1(control);
    };
    const QStringList task{};
    const QStringList limits = Steps({"choose cbLimitModeDesign 0"});
    row("Uo", u'U', task, "edUoDesign");
    row("Окно", u'Н', task, "edWindowDesign");
    row("Окно, мин…макс", u'Н', Steps({"choose cbWindowModeDesign 1"}), "edWindowMinDesign");
    row("Ряд", u'Р', task, "cbSeriesDesign");
    row("Допуск", u'Д', task, "cbTolDesign");
    row("R", u'R', task, "edPartMinDesign");
    row("3 резистора", u'3', task, "chkThreeDesign");
    row("Rвых", u'Х', limits, "edRoutMinDesign");
    row("Нагрузка", u'Г', limits, "edLoadDesign");
    row("Мощность", u'М', limits, "cbRatingDesign");
    row("Строк", u'Т', limits, "spnCountDesign");
    row("Схема", u'Е', task, "cbModeDesign");
    row("R1 задан", u'1', task, "edR1Design");
    row("R2 задан", u'2', task, "edR2Design");
    const QStringList feedback = Steps({"choose cbModeDesign 1"});
    row("Vref", u'V', feedback, "edVrefDesign");
    row("на R2 или R1", u'А', feedback, "cbRefAcrossDesign");
    row("Vout", u'O', feedback, "edWantedDesign");
    row("Iвыв, мин…макс", u'I', feedback, "edPinMinDesign");
    row("Iвыв, ±", u'I', Steps({"choose cbModeDesign 1", "choose cbPinModeDesign 1"}),
        "edPinDesign");
    const QStringList budget = Steps({"choose cbDistDesign 0"});
    row("Температура", u'П', budget, "edTempMinDesign");
    row("Rth", u'H', budget, "edRthDesign");
    row("Уход", u'У', budget, "edDriftDesign");
    row("Критерий", u'И', budget, "cbCriterionDesign");
    row("Распределение", u'Л', budget, "cbDistDesign");
    row("Число плат", u'Ч', Steps({"choose cbCriterionDesign 1"}), "edSamplesDesign");
}

// Alt with a caption's underlined letter puts the focus in its field, on the tab in front; a
// check box's letter also ticks it.
void UfrmMainDesignTest::mnemonicsReachTheirControls() {
    QFETCH(int, letter);
    QFETCH(QStringList, steps);
    QFETCH(QString, control);

    QVERIFY(Design().Run(steps));
    Design().Find("tblDesign")->setFocus();
    const QByteArray name = control.toLatin1();
    QWidget* target = Design().Find(name.constData());
    AltLetter(Calc().Window(), char16_t(letter));
    QVERIFY2(Holds(target, QApplication::focusWidget()),
             qPrintable(QApplication::focusWidget()->objectName()));
    if (auto* box = qobject_cast<QCheckBox*>(target)) {
        QTRY_VERIFY(box->isChecked()); // a letter clicks a button as the mouse would, briefly
    }
}

// The tabs' letters bring their tab to the front; the buttons' letters press them.
void UfrmMainDesignTest::mnemonicsOfTabsAndButtons() {
    auto* tabs = Design().Find<QTabWidget>("pcTaskDesign");
    AltLetter(Calc().Window(), u'О');
    QCOMPARE(tabs->currentIndex(), 1);
    AltLetter(Calc().Window(), u'Б');
    QCOMPARE(tabs->currentIndex(), 2);
    AltLetter(Calc().Window(), u'З');
    QCOMPARE(tabs->currentIndex(), 0);

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // A letter clicks a button as the mouse would, pressed for a moment.
    AltLetter(Calc().Window(), u'К');
    QTRY_VERIFY(QGuiApplication::clipboard()->text().startsWith(QString::fromUtf8("В окне\t")));
    AltLetter(Calc().Window(), u'В');
    QTRY_COMPARE(Calc().Find<QTabWidget>("pcMain")->currentWidget(),
                 Calc().Find<QWidget>("tsCalc"));
}

// Every underlined letter of the page, on either tab, and of the frame around it, is its own.
void UfrmMainDesignTest::mnemonicsDoNotClash() {
    QStringList texts;
    for (const QLabel* label : Calc().Window().findChildren<QLabel*>()) {
        if (label->buddy() != nullptr) {
            texts.append(label->text());
        }
    }
    for (const QAbstractButton* button : Calc().Window().findChildren<QAbstractButton*>()) {
        texts.append(button->text());
    }
    for (const QTabBar* bar : Calc().Window().findChildren<QTabBar*>()) {
        for (int i = 0; i < bar->count(); ++i) {
            texts.append(bar->tabText(i));
        }
    }
    QHash<QKeySequence, QString> owners;
    for (const QString& text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty()) {
            continue;
        }
        QVERIFY2(!owners.contains(key),
                 qPrintable(owners.value(key) + QStringLiteral(" and ") + text));
        owners.insert(key, text);
    }
    QCOMPARE(owners.size(), 29); // 28 on the page, "&Справка..." on the frame
}
