// SPDX-License-Identifier: MIT
// The windows as a screen reader meets them, through Qt's accessibility interfaces: every
// control that takes the focus or a click has a name, in the main window on both pages, in its
// six menus, in the report and in the About window; the names are the intended ones and no two
// controls of a window share one; the labels of a field are its buddies; a field's description
// names the unit its label shows and follows it; the up-downs, limit texts and links read as
// spin boxes, buttons with their numbers and links, and act when an assistive tool presses them.
#include "report_catcher.h"
#include "ui/UfrmAbout.h"
#include "ui/controls/static_text.h"
#include "ui/controls/up_down.h"
#include "url_recorder.h"
#include "util/qor_build_settings.h"
#include "window_suite.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHash>
#include <QTest>
#include <QUrl>

using namespace karvel;
using namespace karvel::test;

namespace {

QString Utf(const char* text) {
    return QString::fromUtf8(text);
}

QAccessibleInterface* Interface(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString Name(QObject* object) {
    return Interface(object)->text(QAccessible::Name);
}

QString Description(QObject* object) {
    return Interface(object)->text(QAccessible::Description);
}

// The part of a description that names the unit or the range, before the fixed hint.
QString Lead(QObject* object) {
    return Description(object).section(QStringLiteral(". "), 0, 0);
}

QString Where(const QWidget* widget) {
    QStringList path;
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        path.prepend(w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className())
                                               : w->objectName());
    }
    return path.join(QLatin1Char('/'));
}

// A widget the user can act on: it takes the focus, is clicked or opens a menu on a click.
bool TakesInput(const QWidget* w) {
    return w->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(w) != nullptr ||
           qobject_cast<const QAbstractSlider*>(w) != nullptr ||
           qobject_cast<const QMenu*>(w) != nullptr ||
           w->contextMenuPolicy() == Qt::CustomContextMenu || w->inherits("karvel::TStaticText") ||
           w->inherits("karvel::TUpDown") || w->inherits("karvel::TAboutLink");
}

// An interface the user can act on: it takes the focus or has an action beyond taking it.
bool ActsOnInput(QAccessibleInterface* iface) {
    if (iface->role() == QAccessible::Separator) {
        return false;
    }
    if (iface->state().focusable) {
        return true;
    }
    QAccessibleActionInterface* actions = iface->actionInterface();
    if (actions == nullptr) {
        return false;
    }
    QStringList names = actions->actionNames();
    names.removeAll(QAccessibleActionInterface::setFocusAction());
    return !names.isEmpty();
}

void WalkInterfaces(QAccessibleInterface* iface, const QString& path, int depth,
                    QStringList& unnamed) {
    if (depth > 20) {
        unnamed.append(path + QStringLiteral(": the tree goes deeper than 20"));
        return;
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child == nullptr || child->state().invisible) {
            continue;
        }
        const QObject* object = child->object();
        const QString here = QStringLiteral("%1/%2#%3")
                                 .arg(path, object != nullptr && !object->objectName().isEmpty()
                                                ? object->objectName()
                                                : QStringLiteral("role %1").arg(child->role()))
                                 .arg(i);
        if (ActsOnInput(child) && child->text(QAccessible::Name).trimmed().isEmpty()) {
            unnamed.append(here);
        }
        WalkInterfaces(child, here, depth + 1, unnamed);
    }
}

// Everything a user could reach in a window without a name: its widgets one by one, then the
// tree of interfaces from the window down (which holds menu items and tabs too), and then each
// of its menus with its items. Also names that two controls of the Tab order share.
QStringList UnnamedControls(QWidget* window) {
    QStringList faults;
    QHash<QString, QString> owners;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        const bool menu = qobject_cast<QMenu*>(w) != nullptr;
        if (!menu && !w->isVisibleTo(window) && w != window) {
            continue; // hidden: a scroll bar turned off, the other page
        }
        QAccessibleInterface* iface = Interface(w);
        if (iface == nullptr) {
            faults.append(Where(w) + QStringLiteral(": no accessible interface"));
            continue;
        }
        if (!TakesInput(w)) {
            continue;
        }
        const QString name = iface->text(QAccessible::Name).trimmed();
        // Qt calls a control without a name after the group box it stands in.
        const auto* group = qobject_cast<const QGroupBox*>(w->parentWidget());
        if (name.isEmpty() || (group != nullptr && name == group->title().trimmed())) {
            faults.append(Where(w));
        } else if (w->focusPolicy() == Qt::NoFocus) {
            // Reached by the mouse alone, beside a control that says what it is for.
        } else if (owners.contains(name)) {
            faults.append(QStringLiteral("%1 and %2 are both called %3")
                              .arg(owners.value(name), Where(w), name));
        } else {
            owners.insert(name, Where(w));
        }
        if (menu) {
            WalkInterfaces(iface, Where(w), 0, faults);
        }
    }
    WalkInterfaces(Interface(window), window->objectName(), 0, faults);
    return faults;
}

#define VERIFY_ALL_NAMED(window)                                                                   \
    do {                                                                                           \
        const QStringList faults = UnnamedControls(window);                                        \
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));                    \
    } while (false)

} // namespace

class AccessibilityTest : public WindowSuite {
    Q_OBJECT

private slots:
    void everyControlIsNamed();
    void names_data();
    void names();
    void labelsAreBuddies_data();
    void labelsAreBuddies();
    void unitDescriptionFollowsUnit_data();
    void unitDescriptionFollowsUnit();
    void selectionDescriptionsFollowRange();
    void upDownReadsAsSpinBox();
    void limitTextReadsAsButtonWithNumber();
    void aboutLinkReadsAsLink();
};

void AccessibilityTest::everyControlIsNamed() {
    auto* pages = Fit().Find<QTabWidget>("pcMain");
    VERIFY_ALL_NAMED(&Calc().Window());
    pages->setCurrentWidget(Fit().Find("tsFit"));
    VERIFY_ALL_NAMED(&Calc().Window());
    pages->setCurrentWidget(Fit().Find("tsCalc"));

    QStringList report{QStringLiteral("<not opened>")};
    ReportCatcher catcher([&report](QDialog& window) { report = UnnamedControls(&window); });
    QTest::mouseClick(Calc().Find("stIdUp"), Qt::LeftButton);
    QVERIFY(catcher.Found());
    QVERIFY2(report.isEmpty(), qPrintable(report.join(QLatin1Char('\n'))));

    TfrmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    VERIFY_ALL_NAMED(&about);
    // The painted texts are out of sight of a screen reader; the window's description says them.
    const QString said = Description(&about);
    for (const QString& part :
         {Utf("Версия 1.0"), Utf("Права защищены."), Utf("Email: ") + MakerEmail(),
          Utf("Доступная физическая память")}) {
        QVERIFY2(said.contains(part), qPrintable(said));
    }
}

void AccessibilityTest::names_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    const std::initializer_list<std::pair<const char*, const char*>> names{
        {"edUo", "Напряжение питания Uo"},
        {"edR1", "Сопротивление R1"},
        {"edR2", "Сопротивление R2"},
        {"edId", "Ток делителя Iд"},
        {"updUoTol", "Допуск напряжения питания"},
        {"updR2Tol", "Допуск сопротивления R2"},
        {"stIdUp", "Верхний предел тока Iд"},
        {"stU2Dn", "Нижний предел напряжения U2"},
        {"trUoFit", "Напряжение питания Uo, номинал ряда E24"},
        {"trTol", "Допуск резисторов"},
        {"edlP1Value", "Мощность резистора R1"},
        {"btnHelp", "Справка"},
        {"btnAbout", "О программе"},
        {"popMnuRUnits", "Единицы сопротивления"},
        {"popMnuUo", "Диапазоны напряжения питания Uo"},
    };
    for (const auto& [control, name] : names) {
        QTest::newRow(control) << QString::fromLatin1(control) << Utf(name);
    }
}

void AccessibilityTest::names() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QWidget* widget = Calc().Find(control.toLatin1().constData());
    QVERIFY(widget != nullptr);
    QCOMPARE(Name(widget), name);
}

void AccessibilityTest::labelsAreBuddies_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("unit");

    QTest::newRow("edUo") << "edUo"
                          << "lblUoc"
                          << "lblUou";
    QTest::newRow("edR2") << "edR2"
                          << "lblR2c"
                          << "lblR2u";
    QTest::newRow("edId") << "edId"
                          << "lblIdc"
                          << "lblIdcu";
    QTest::newRow("edU2") << "edU2"
                          << "lblU2c"
                          << "lblU2cu";
    QTest::newRow("edR1Fit") << "edR1Fit"
                             << "lblR1Fit"
                             << "lblR1FitUnits";
    QTest::newRow("edIMaxValue") << "edIMaxValue"
                                 << "lblIFitLim"
                                 << "lblIFitLimUnits";
    QTest::newRow("edlPdValue") << "edlPdValue"
                                << "lblPwr"
                                << "lblPUnits";
}

// Both labels of a field are its buddies, and a screen reader finds them as the labels of the
// field.
void AccessibilityTest::labelsAreBuddies() {
    QFETCH(QString, field);
    QFETCH(QString, caption);
    QFETCH(QString, unit);

    QWidget* edit = Calc().Find(field.toLatin1().constData());
    QStringList labelledBy;
    for (const auto& [label, relation] : Interface(edit)->relations(QAccessible::Label)) {
        labelledBy.append(label->object()->objectName());
    }
    for (const QString& name : {caption, unit}) {
        const auto* label = Calc().Find<QLabel>(name.toLatin1().constData());
        QCOMPARE(label->buddy(), edit);
        QVERIFY2(labelledBy.contains(name), qPrintable(labelledBy.join(QLatin1Char(' '))));
    }
}

void AccessibilityTest::unitDescriptionFollowsUnit_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("lead");

    QTest::newRow("edR1 at start") << QStringList() << "edR1" << Utf("Единица: Ом");
    QTest::newRow("edId at start") << QStringList() << "edId" << Utf("Единица: мА");
    QTest::newRow("stIdUp at start") << QStringList() << "stIdUp" << Utf("Единица: мА");
    QTest::newRow("edR1 after a unit choice")
        << QStringList{Utf("unit lblR1u кОм")} << "edR1" << Utf("Единица: кОм");
    QTest::newRow("edR2 after a choice for R1")
        << QStringList{Utf("unit lblR1u кОм")} << "edR2" << Utf("Единица: Ом");
    QTest::newRow("edUo after a choice, Enter re-ranges")
        << QStringList{Utf("unit lblUou мВ"), Utf("type edUo 5000"), Utf("enter edUo")} << "edUo"
        << Utf("Единица: В");
    QTest::newRow("edU1 after a calculation")
        << QStringList{Utf("type edUo 0.01"), Utf("enter edUo")} << "edU1" << Utf("Единица: мВ");
    QTest::newRow("stU2Dn after a calculation")
        << QStringList{Utf("type edUo 0.01"), Utf("enter edUo")} << "stU2Dn" << Utf("Единица: мВ");
    QTest::newRow("edR1 after a tolerance change drops the chosen unit")
        << QStringList{Utf("unit lblR1u МОм"), Utf("up updR1Tol")} << "edR1" << Utf("Единица: Ом");
}

void AccessibilityTest::unitDescriptionFollowsUnit() {
    QFETCH(QStringList, steps);
    QFETCH(QString, control);
    QFETCH(QString, lead);

    QVERIFY(Calc().Run(steps));
    QWidget* widget = Calc().Find(control.toLatin1().constData());
    QCOMPARE(Lead(widget), lead);
    // The hint follows the unit.
    QVERIFY(Description(widget).size() > lead.size() + 2);
}

// On the selection page the numbers name their units and the track bars their range, through
// every range choice.
void AccessibilityTest::selectionDescriptionsFollowRange() {
    QCOMPARE(Lead(Fit().Find("edUoFit")), Utf("Единица: мВ"));
    QCOMPARE(Lead(Fit().Find("trUoFit")), Utf("Диапазон: [1.0-9.1] мВ"));
    QCOMPARE(Lead(Fit().Find("edlP2Value")), Utf("Единица: мкВт"));
    Fit().ChooseRange(kUo, 4);
    Fit().ChooseRange(kR2, 7);
    QCOMPARE(Lead(Fit().Find("edUoFit")), Utf("Единица: В"));
    QCOMPARE(Lead(Fit().Find("trUoFit")), Utf("Диапазон: [10-91] В"));
    QCOMPARE(Lead(Fit().Find("edR2Fit")), Utf("Единица: МОм"));
    QCOMPARE(Lead(Fit().Find("trR2Fit")), Utf("Диапазон: [1.0-9.1] МОм"));
    QCOMPARE(Lead(Fit().Find("edIMinValue")),
             Utf("Единица: ") + Fit().Find<QLabel>("lblIFitLimUnits")->text());
    QCOMPARE(Lead(Fit().Find("edlP2Value")),
             Utf("Единица: ") + Fit().Find<QLabel>("lblP2Units")->text());
}

// An up-down is a spin box whose value is said as the tolerance; an assistive tool steps it
// and sets it, and the page follows as after a click on an arrow.
void AccessibilityTest::upDownReadsAsSpinBox() {
    QWidget* upDown = Calc().Find("updUoTol");
    QAccessibleInterface* iface = Interface(upDown);
    QCOMPARE(iface->role(), QAccessible::SpinBox);
    QVERIFY(iface->state().focusable);
    QAccessibleValueInterface* value = iface->valueInterface();
    QVERIFY(value != nullptr);
    QCOMPARE(value->currentValue().toInt(), 4);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 5);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("10%"));

    iface->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(value->currentValue().toInt(), 5);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("20%"));
    QCOMPARE(Calc().Find<QLineEdit>("edUoTol")->text(), QStringLiteral("20%"));
    QCOMPARE(Calc().Find<QLabel>("stIdUp")->text(), Localized(QStringLiteral("666.67")));

    value->setCurrentValue(0);
    QCOMPARE(iface->text(QAccessible::Value), Localized(QStringLiteral("0.5%")));
    iface->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(value->currentValue().toInt(), 0); // no wrap-around

    for (QAccessibleInterface* arrow : {iface->child(0), iface->child(1)}) {
        QVERIFY(arrow != nullptr);
        QVERIFY(!arrow->text(QAccessible::Name).isEmpty());
    }
}

// A limit text is a button that takes the focus, shows its number as its text and value, names
// its unit in its description and opens the report when pressed.
void AccessibilityTest::limitTextReadsAsButtonWithNumber() {
    QWidget* limit = Calc().Find("stU1Up");
    QAccessibleInterface* iface = Interface(limit);
    QCOMPARE(iface->role(), QAccessible::Button);
    QVERIFY(iface->state().focusable);
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->text(0, text->characterCount()), Localized(QStringLiteral("6.05")));
    QCOMPARE(iface->text(QAccessible::Value), Localized(QStringLiteral("6.05")));
    QCOMPARE(Lead(limit), Utf("Единица: В"));
    QVERIFY(text->characterRect(0).isValid());

    // The press comes back at once; the report opens from the event loop.
    ReportCatcher catcher;
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!catcher.Found());
    QTRY_VERIFY(catcher.Found());
    QCOMPARE(catcher.Text().split(QLatin1Char('\n')).value(7),
             Localized(QStringLiteral("U1 = 5.0 В [6.05...4.05]")));
}

void AccessibilityTest::aboutLinkReadsAsLink() {
    UrlRecorder opened;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &opened, "record");
    TfrmAbout about;
    about.show();
    QWidget* mail = about.findChild<QWidget*>(QStringLiteral("lblMail"));
    QAccessibleInterface* iface = Interface(mail);
    QCOMPARE(iface->role(), QAccessible::Link);
    QCOMPARE(iface->text(QAccessible::Name), MakerEmail());
    QVERIFY(iface->state().focusable);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(opened.urls, QList<QUrl>{QUrl(QStringLiteral("mailto:") + MakerEmail())});
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
