// SPDX-License-Identifier: MIT
// The look of the selection page: built when first shown, every number whole in its box,
// controls inside their groups without overlap, the font styles, read-only boxes and the tab
// order.
#include "window_suite.h"

#include <QApplication>
#include <algorithm>
#include <memory>

using namespace karvel;
using namespace karvel::test;

class UfrmMainFitLookTest : public WindowSuite {
    Q_OBJECT

public:
    UfrmMainFitLookTest() : WindowSuite(Start::FitPage) {}

private slots:
    void notBuiltUntilShown();
    void numbersShowWhole_data();
    void numbersShowWhole();
    void controlsInsideTheirGroups_data();
    void controlsInsideTheirGroups();
    void fontsAndReadOnly();
    void tabOrder();
};

namespace {

// Every named control of a page as it looks and reads: place, font, text, value, hint and what
// a screen reader says; and whether it is shown with the page.
QStringList Look(const QWidget* page) {
    QStringList lines;
    for (const QWidget* control : page->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty()) {
            continue;
        }
        const QRect r = control->geometry();
        const QFont f = control->font();
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            text = label->text();
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
            text = edit->text();
        } else if (const auto* bar = qobject_cast<const QSlider*>(control)) {
            text = QString::number(bar->value());
        }
        lines.append(QStringLiteral("%1 %2,%3 %4x%5 %6 %7 %8 \"%9\" \"%10\" \"%11\" \"%12\" %13")
                         .arg(control->objectName())
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height())
                         .arg(f.family())
                         .arg(f.pointSizeF())
                         .arg(f.bold())
                         .arg(text, control->toolTip(), control->accessibleName(),
                              control->accessibleDescription())
                         .arg(control->isWindow() || control->isVisibleTo(page)));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace

// Start-up builds nothing of the page; its first showing builds all of it, in sight. A page
// built while hidden, as the tests that reach its controls from the calculation page have it,
// looks and reads the same.
void UfrmMainFitLookTest::notBuiltUntilShown() {
    FitPage shown;
    QVERIFY(shown.Calc().Show());
    auto* page = shown.Calc().Window().findChild<TFitPage*>(QStringLiteral("tsFit"));
    QVERIFY(page != nullptr);
    QVERIFY(!page->Built());
    QVERIFY(page->findChildren<QWidget*>().isEmpty());
    QVERIFY(shown.Calc().Window().findChild<QMenu*>(QStringLiteral("popMnuUo")) == nullptr);
    QVERIFY(shown.Show());
    QVERIFY(page->Built());
    const QList<QWidget*> controls = page->findChildren<QWidget*>();
    QCOMPARE(controls.size(), 55); // 5 groups, 47 controls in them, 3 range menus
    for (const QWidget* control : controls) {
        QVERIFY2(control->isWindow() || control->isVisible(), qPrintable(control->objectName()));
    }

    FitPage hidden;
    QVERIFY(hidden.Calc().Show());
    QVERIFY(hidden.Find("trUoFit") != nullptr);
    const auto* other = hidden.Find<TFitPage>("tsFit");
    QVERIFY(other->Built() && !other->isVisible());
    QCOMPARE(Look(other), Look(page));
    QCOMPARE(hidden.Snapshot(), shown.Snapshot());
}

void UfrmMainFitLookTest::numbersShowWhole_data() {
    QTest::addColumn<QList<int>>("selection");

    // The widest numbers any selection gives: powers of nine characters, limits of eight.
    QTest::newRow("414050.0 kW") << QList<int>{6, 23, 0, 0, 0, 0, 0};
    QTest::newRow("220190.48 kW") << QList<int>{6, 20, 0, 0, 0, 1, 0};
    QTest::newRow("U1max 1001.786 V") << QList<int>{6, 1, 0, 20, 0, 0, 0};
    QTest::newRow("U2max 1001.786 V") << QList<int>{6, 1, 0, 0, 0, 20, 0};
    QTest::newRow("Idmax 1071.429 A") << QList<int>{5, 6, 0, 0, 0, 1, 0};
    QTest::newRow("100.749 at 0.5 %") << QList<int>{2, 1, 1, 1, 0, 0, 5};
}

void UfrmMainFitLookTest::numbersShowWhole() {
    QFETCH(QList<int>, selection);

    // The check itself: a number too wide for its box is caught.
    auto* probe = Fit().Find<QLineEdit>("edTol");
    const QString tolerance = probe->text();
    probe->setText(QStringLiteral("414050.0"));
    QVERIFY(!ShowsWhole(probe));
    probe->setText(tolerance);

    const QList<int>& s = selection;
    Fit().Select({s[0], s[1], s[2], s[3], s[4], s[5], s[6]});
    qInfo("%s", qPrintable(Fit().Numbers()));
    for (const char* name : kNumberBoxes) {
        auto* box = Fit().Find<QLineEdit>(name);
        QVERIFY2(ShowsWhole(box), qPrintable(QLatin1String(name) + QLatin1Char(' ') + box->text()));
    }
    SavePicture(Fit().Calc().Window(), QStringLiteral("page"));
}

void UfrmMainFitLookTest::controlsInsideTheirGroups_data() {
    QTest::addColumn<QList<int>>("selection");

    QTest::newRow("start: the longest units") << QList<int>{0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("kilovolts and megaohms") << QList<int>{6, 23, 7, 23, 7, 0, 5};
    QTest::newRow("widest numbers") << QList<int>{6, 20, 0, 0, 0, 1, 0};
}

// Every control lies inside its group box, every caption is as wide as its text, unit captions
// at their longest included, and no two controls of a group overlap.
void UfrmMainFitLookTest::controlsInsideTheirGroups() {
    QFETCH(QList<int>, selection);

    const QList<int>& s = selection;
    Fit().Select({s[0], s[1], s[2], s[3], s[4], s[5], s[6]});
    const auto* page = Fit().Find<QWidget>("tsFit");
    const QList<QGroupBox*> groups = page->findChildren<QGroupBox*>();
    QCOMPARE(groups.size(), 5);
    for (const QGroupBox* group : groups) {
        if (group->parentWidget() == page) {
            QVERIFY2(page->rect().contains(group->geometry()), qPrintable(group->objectName()));
        }
        // Clear of the frame line on three sides, and of the title on top.
        const QRect inside = group->rect().adjusted(2, 0, -2, -2);
        const QRect title = TitleRect(group);
        QVERIFY(!title.isEmpty());
        const QList<QWidget*> controls = group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* control : controls) {
            const QString names = group->objectName() + QLatin1Char('/') + control->objectName();
            QVERIFY2(inside.contains(control->geometry()), qPrintable(names));
            QVERIFY2(!title.intersects(control->geometry()), qPrintable(names));
            if (const auto* label = qobject_cast<const QLabel*>(control)) {
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(names)); // whole
            }
            for (const QWidget* other : controls) {
                QVERIFY2(control == other || !control->geometry().intersects(other->geometry()),
                         qPrintable(names + QLatin1Char(' ') + other->objectName()));
            }
        }
    }
    const QRect left = Fit().Find<QWidget>("gbFitSrc")->geometry();
    const QRect right = Fit().Find<QWidget>("gbFitNom")->geometry();
    QVERIFY(!left.intersects(right));
    QVERIFY(!Fit().Find<QWidget>("gbLim")->geometry().intersects(
        Fit().Find<QWidget>("gbPwr")->geometry()));
}

// Labels and number boxes are bold, the group boxes plain; no number box takes typing.
void UfrmMainFitLookTest::fontsAndReadOnly() {
    const auto* page = Fit().Find<QWidget>("tsFit");
    const QList<QLabel*> labels = page->findChildren<QLabel*>();
    const QList<QLineEdit*> edits = page->findChildren<QLineEdit*>();
    QCOMPARE(labels.size(), 27);
    QCOMPARE(edits.size(), 16);
    for (const QLabel* label : labels) {
        QVERIFY2(label->font().bold(), qPrintable(label->objectName()));
    }
    for (QLineEdit* edit : edits) {
        QVERIFY2(edit->font().bold(), qPrintable(edit->objectName()));
        QVERIFY2(edit->isReadOnly(), qPrintable(edit->objectName()));
        const QString before = edit->text();
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("7"));
        QCOMPARE(edit->text(), before);
    }
    for (const QGroupBox* group : page->findChildren<QGroupBox*>()) {
        QVERIFY2(!group->font().bold(), qPrintable(group->objectName()));
    }
    QCOMPARE(Fit().Find<QGroupBox>("gbFitSrc")->title(), QStringLiteral(" Исходные данные "));
    QCOMPARE(Fit().Find<QGroupBox>("gbFitNom")->title(), QStringLiteral(" Номинал "));
    QCOMPARE(Fit().Find<QGroupBox>("gbLim")->title(), QStringLiteral(" Предельные значения "));
    QCOMPARE(Fit().Find<QGroupBox>("gbPwr")->title(), QStringLiteral(" Мощность "));
    QCOMPARE(Fit().Find<QGroupBox>("gbTol")->title(), QStringLiteral(" Доп.% "));
}

// Tab goes through the page group by group, each track bar after its number box.
void UfrmMainFitLookTest::tabOrder() {
    const QStringList expected{"edUoFit",      "trUoFit",      "edR1Fit",      "trR1Fit",
                               "edR2Fit",      "trR2Fit",      "edIFit",       "edU1Fit",
                               "edU2Fit",      "edIMaxValue",  "edIMinValue",  "edU1MaxValue",
                               "edU1MinValue", "edU2MinValue", "edU2MaxValue", "edTol",
                               "trTol",        "edlPdValue",   "edlP1Value",   "edlP2Value"};
    QWidget* first = Fit().Find<QWidget>("edUoFit");
    first->setFocus();
    QCOMPARE(QApplication::focusWidget(), first);
    QStringList visited{first->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, expected);
}

QTEST_MAIN(UfrmMainFitLookTest)
#include "UfrmMainFitLook_test.moc"
