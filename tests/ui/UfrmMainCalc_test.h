// SPDX-License-Identifier: MIT
// The suite of the calculation page and its unit menus, one class over three files: the entries
// (UfrmMainCalc_test.cpp), the tolerance up-downs (UfrmMainCalcTol_test.cpp) and the unit menus
// (UfrmMainCalcUnits_test.cpp). Expected numbers are written with a point and localized per run.
#pragma once

#include "window_suite.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace karvel::test {

// What the page shows at start: Uo 10 V, R1 = R2 = 10 Ω, every tolerance 10 %.
inline const QStringList kStartShown{
    QStringLiteral("10.0 В"),   QStringLiteral("10.0 Ом"), QStringLiteral("10.0 Ом"),
    QStringLiteral("500.0 мА"), QStringLiteral("5.0 В"),   QStringLiteral("5.0 В"),
    QStringLiteral("611.11"),   QStringLiteral("409.09"),  QStringLiteral("6.05"),
    QStringLiteral("4.05"),     QStringLiteral("6.05"),    QStringLiteral("4.05")};

inline QString ControlText(const QWidget* control) {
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
inline QStringList WithRed(QStringList snapshot, const QString& field) {
    for (QString& line : snapshot) {
        if (line.startsWith(field + QLatin1Char('='))) {
            line.replace(QLatin1String(" red=0"), QLatin1String(" red=1"));
        }
    }
    return snapshot;
}

inline QStringList Texts(std::initializer_list<const char*> texts) {
    return Steps(texts);
}

} // namespace karvel::test

// The calculation page and its unit menus, driven through the real widgets of the main window:
// typed keys, Return in the field, clicks on up-down arrows, right clicks on unit labels and
// clicks on menu items.
class UfrmMainCalcTest : public karvel::test::WindowSuite {
    Q_OBJECT

private slots:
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
};
