// SPDX-License-Identifier: MIT
// The look of the designer page: built only when first shown; every control whole inside its
// tab or the page, none over another, in every shape the page takes; the names a screen reader
// says and the Tab order.
#include "UfrmMainDesignLook_test.h"

#include "ui/design/UfrmMainDesign.h"

#include <QAccessible>
#include <QTabBar>

using namespace karvel;
using namespace karvel::test;

namespace {

QString Utf(const char* text) {
    return QString::fromUtf8(text);
}

QString Name(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QString Description(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

// What must hold of one control for it to show whole: its caption, items or text fit its box.
QString CutShort(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const bool whole = label->wordWrap()
                               ? label->heightForWidth(label->width()) <= label->height()
                               : label->width() >= label->sizeHint().width();
        return whole ? QString() : label->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return ShowsWhole(edit) ? QString() : edit->text();
    }
    if (qobject_cast<QComboBox*>(w) != nullptr || qobject_cast<QAbstractButton*>(w) != nullptr ||
        qobject_cast<QAbstractSpinBox*>(w) != nullptr) {
        return w->width() >= w->sizeHint().width() ? QString()
                                                   : QStringLiteral("narrower than its text");
    }
    return {};
}

// Every visible control of a parent inside it, whole, and clear of its visible siblings.
void CheckControls(QWidget* parent, QStringList& faults) {
    const QList<QWidget*> controls = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (!control->isVisible() || control->objectName().isEmpty()) {
            continue;
        }
        const QString where = parent->objectName() + QLatin1Char('/') + control->objectName();
        if (!parent->rect().contains(control->geometry())) {
            faults.append(where + QStringLiteral(" leaves its parent"));
        }
        if (const QString cut = CutShort(control); !cut.isEmpty()) {
            faults.append(where + QStringLiteral(" cut short: ") + cut);
        }
        for (QWidget* other : controls) {
            if (other != control && other->isVisible() && !other->objectName().isEmpty() &&
                control->geometry().intersects(other->geometry())) {
                faults.append(where + QStringLiteral(" over ") + other->objectName());
            }
        }
    }
}

} // namespace

// Start-up builds nothing of the page; its first showing builds it all and starts its search.
void UfrmMainDesignLookTest::notBuiltUntilShown() {
    CalcPageDriver window(DecimalSeparator());
    QVERIFY(window.Show());
    auto* page = window.Find<TDesignPage>("tsDesign");
    QVERIFY(page != nullptr);
    QVERIFY(!page->Built());
    QVERIFY(page->findChildren<QWidget*>().isEmpty());
    QVERIFY(window.Window().findChild<DesignWorker*>() == nullptr);
    window.Find<QTabWidget>("pcMain")->setCurrentWidget(page);
    QVERIFY(page->Built());
    QVERIFY(window.Find<QLineEdit>("edUoDesign")->isVisible());
    DesignDriver design(window);
    QVERIFY(design.Idle());
    QCOMPARE(design.Model()->rowCount(), 20);
}

void UfrmMainDesignLookTest::controlsWhole_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("tab");

    QTest::newRow("at start") << QStringList() << 0;
    QTest::newRow("the window as limits") << Steps({"choose cbWindowModeDesign 1"}) << 0;
    QTest::newRow("the widest units")
        << Steps({"unit lblUoUnitDesign мкВ", "unit lblPartMinUnitDesign мОм",
                  "unit lblPartMaxUnitDesign МОм", "choose cbSeriesDesign 6",
                  "choose cbTolDesign 1"})
        << 0;
    QTest::newRow("a thousand rows") << Steps({"type edWindowDesign 50", "count 1000"}) << 0;
    QTest::newRow("every limit") << Steps({"type edLimitMinDesign 1", "type edLimitMaxDesign 100",
                                           "type edRoutMaxDesign 50", "type edLoadDesign 470",
                                           "choose cbRatingDesign 3"})
                                 << 1;
    QTest::newRow("a current") << Steps({"choose cbLimitModeDesign 1", "type edLimitMaxDesign 10",
                                         "unit lblLimitMinUnitDesign мкА"})
                               << 1;
    QTest::newRow("nothing found") << Steps({"type edRoutMaxDesign 0.001"}) << 1;
}

void UfrmMainDesignLookTest::controlsWhole() {
    QFETCH(QStringList, steps);
    QFETCH(int, tab);

    QVERIFY(Design().Run(steps));
    auto* tabs = Design().Find<QTabWidget>("pcTaskDesign");
    tabs->setCurrentIndex(tab);
    QStringList faults;
    for (const char* parent : {"pnlDesign", "tsTaskDesign", "tsLimitsDesign"}) {
        CheckControls(Design().Find<QWidget>(parent), faults);
    }
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        if (bar->tabRect(i).width() < bar->fontMetrics().horizontalAdvance(bar->tabText(i))) {
            faults.append(QStringLiteral("tab cut short: ") + bar->tabText(i));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    SavePicture(Calc().Window(), QStringLiteral("page"));
}

void UfrmMainDesignLookTest::names_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    const std::initializer_list<std::pair<const char*, const char*>> names{
        {"edUoDesign", "Напряжение питания Uo"},
        {"edWantedDesign", "Нужное напряжение"},
        {"edWindowMinDesign", "Наименьшее допустимое напряжение"},
        {"edLoadDesign", "Сопротивление нагрузки на R2"},
        {"cbSeriesDesign", "Ряд номиналов"},
        {"chkThreeDesign", "Три резистора"},
        {"spnCountDesign", "Строк в таблице"},
        {"tblDesign", "Найденные делители"},
        {"imgBandsDesign", "Полосы выходного напряжения"},
        {"btnCarryDesign", "В расчет"},
        {"btnCopyDesign", "Копировать таблицу"},
        {"popMnuRUnitsDesign", "Единицы сопротивления"},
        {"popMnuLimitUnitsDesign", "Единицы сопротивления или тока"},
    };
    for (const auto& [control, name] : names) {
        QTest::newRow(control) << QString::fromLatin1(control) << Utf(name);
    }
}

// Qt on Linux names a list by its current item and leaves what it is for to its label, found
// through the label relation; the caption of a list is therefore its buddy.
void UfrmMainDesignLookTest::names() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QWidget* widget = Design().Find(control.toLatin1().constData());
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->accessibleName(), name);
    if (qobject_cast<QComboBox*>(widget) == nullptr) {
        QCOMPARE(Name(widget), name);
    }
}

// Every control that takes the focus on either tab has a name of its own, not the tab's.
void UfrmMainDesignLookTest::everyControlNamedOnce() {
    QHash<QString, QString> owners;
    QStringList faults;
    for (QWidget* w : Design().Find<QWidget>("tsDesign")->findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty() ||
            w->objectName().startsWith(QLatin1String("qt_"))) {
            continue;
        }
        const QString name = w->accessibleName().trimmed();
        if (name.isEmpty()) {
            faults.append(w->objectName() + QStringLiteral(" has no name"));
        } else if (owners.contains(name)) {
            faults.append(w->objectName() + QStringLiteral(" and ") + owners.value(name) +
                          QStringLiteral(" are both called ") + name);
        }
        owners.insert(name, w->objectName());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY(owners.size() >= 25);
    // The caption and the unit label of a field are its buddies.
    QCOMPARE(Design().Find<QLabel>("lblUoDesign")->buddy(), Design().Find("edUoDesign"));
    QCOMPARE(Design().Find<QLabel>("lblUoUnitDesign")->buddy(), Design().Find("edUoDesign"));
    QCOMPARE(Design().Find<QLabel>("lblRoutDesign")->buddy(), Design().Find("edRoutMinDesign"));
    QCOMPARE(Design().Find<QLabel>("lblSeriesDesign")->buddy(), Design().Find("cbSeriesDesign"));
    QCOMPARE(Design().Find<QLabel>("lblRatingDesign")->buddy(), Design().Find("cbRatingDesign"));
}

void UfrmMainDesignLookTest::unitDescriptionsFollowUnits() {
    QWidget* uo = Design().Find("edUoDesign");
    QWidget* limit = Design().Find("edLimitMaxDesign");
    QVERIFY(Description(uo).startsWith(Utf("Единица: В. ")));
    QVERIFY(Description(limit).startsWith(Utf("Единица: кОм. ")));
    QVERIFY(Design().Run(Steps({"unit lblUoUnitDesign мВ", "choose cbLimitModeDesign 1"})));
    QVERIFY(Description(uo).startsWith(Utf("Единица: мВ. ")));
    QVERIFY(Description(limit).startsWith(Utf("Единица: мА. ")));
    // A refused field without a unit says why.
    QVERIFY(Design().Run(Steps({"type edWindowDesign 0"})));
    QCOMPARE(Description(Design().Find("edWindowDesign")),
             Utf("Окно должно быть больше 0 и меньше 100 %"));
}

// Tab goes through the task row by row, then the table and the buttons; the limits, on the tab
// not shown, are passed by.
void UfrmMainDesignLookTest::tabOrder() {
    const QStringList expected{
        "edUoDesign",         "edUoTolDesign",   "cbSideDesign",   "edWantedDesign",
        "cbWindowModeDesign", "edWindowDesign",  "cbSeriesDesign", "cbTolDesign",
        "edPartMinDesign",    "edPartMaxDesign", "edR1Design",     "edR2Design",
        "chkThreeDesign",     "tblDesign",       "btnCarryDesign", "btnCopyDesign"};
    QWidget* first = Design().Find("edUoDesign");
    first->setFocus();
    QStringList visited{first->objectName()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, expected);
    // On the limits tab the ranges come row by row, then the right column.
    QVERIFY(Design().Run(Steps({"choose cbLimitModeDesign 0"})));
    QWidget* limits = Design().Find("cbLimitModeDesign");
    limits->setFocus();
    QStringList limitOrder{limits->objectName()};
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        limitOrder.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(limitOrder, (QStringList{"cbLimitModeDesign", "edLimitMinDesign", "edLimitMaxDesign",
                                      "edRoutMinDesign", "edRoutMaxDesign", "edLoadDesign",
                                      "cbRatingDesign", "spnCountDesign"}));
}

QTEST_MAIN(UfrmMainDesignLookTest)
