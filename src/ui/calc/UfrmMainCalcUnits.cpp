// SPDX-License-Identifier: MIT
// The unit menus of the calculation page, created, filled, attached and handled here: a chosen
// unit relabels its field, and the next calculation that reads the field reads its number in
// that unit. Which label a menu serves is a column of the page's table kCalcFields.
#include "calc/units.h"
#include "ui/calc/UfrmMainCalc.h"
#include "ui/controls/popup_menu.h"
#include "ui/controls/tag.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <string_view>

namespace karvel {

// A unit menu: the control name, what a screen reader calls it, and its units, one item each,
// so that an item's position is also its unit index.
struct TCalcPage::UnitMenu {
    TPopupMenu* TCalcPage::*menu;
    const char* name;
    const char* accessibleName;
    std::span<const std::string_view> units;
};

// In the order start-up creates and fills them.
constexpr std::array<TCalcPage::UnitMenu, 3> TCalcPage::kUnitMenus{{
    {&TCalcPage::popMnuRUnits, "popMnuRUnits", "Единицы сопротивления", ResUnits},
    {&TCalcPage::popMnuIUnits, "popMnuIUnits", "Единицы тока", CurrUnits},
    {&TCalcPage::popMnuUUnits, "popMnuUUnits", "Единицы напряжения", VoltUnits},
}};

void TCalcPage::CreateUnitMenus() {
    for (const UnitMenu& row : kUnitMenus) {
        auto* menu = new TPopupMenu(QLatin1String(row.name), this);
        menu->setAccessibleName(QString::fromUtf8(row.accessibleName));
        this->*row.menu = menu;
    }
}

// The mouse opens a unit menu on its label; the keyboard, which cannot reach a label, opens it
// from the field, under the label.
void TCalcPage::AttachUnitMenu(const CalcField& field) {
    (this->*field.unitMenu)->AttachTo(this->*field.unit, this->*field.edit);
}

// The first steps of the page's start-up. The three menus are filled; each label's start unit is
// checked in its menu, which remembers the label as if it had been opened there, in the order of
// the page's table (the solver's StartUp gives the labels the same units); then every menu keeps
// its check on the unit of the label it opens for.
void TCalcPage::InitUnitMenus() {
    for (const UnitMenu& row : kUnitMenus) {
        TPopupMenu* menu = this->*row.menu;
        FillPopupMenu(menu, row.units, [this, menu](QAction* item) { mnuUnitClick(menu, item); });
    }
    for (const CalcField& field : kCalcFields) {
        TPopupMenu* menu = this->*field.unitMenu;
        menu->SetPopupComponent(this->*field.unit);
        menu->ChoiceItems()[kQuantityFields[Index(field.quantity)].startUnit]->setChecked(true);
    }
    for (const UnitMenu& row : kUnitMenus) {
        TPopupMenu* menu = this->*row.menu;
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { popMnuUnitsPopup(menu); });
    }
}

void TCalcPage::mnuUnitClick(TPopupMenu* menu, QAction* item) {
    item->setChecked(true);
    if (auto* label = qobject_cast<QLabel*>(menu->PopupComponent())) {
        label->setText(item->text());
        SetTag(label, Tag(item));
    }
    DescribeCalcUnits();
    // The field is now read in another unit than the carried numbers were shown in.
    HideCarryNote();
}

// The unit menus have no separators, so a label's unit index is also its item's position; a
// menu shared by two labels shows the unit of the one it opens for.
void TCalcPage::popMnuUnitsPopup(TPopupMenu* menu) {
    if (menu->PopupComponent() == nullptr) {
        return;
    }
    const QList<QAction*> items = menu->actions();
    const int index = Tag(menu->PopupComponent());
    if (index >= 0 && index < items.size()) {
        items[index]->setChecked(true);
    }
}

} // namespace karvel
