// SPDX-License-Identifier: MIT
// The unit menus of the calculation page: a chosen unit relabels its field, and the next
// calculation that reads the field reads its number in that unit.
#include "ui/UfrmMain.h"
#include "ui/UfrmMainAccessible.h"
#include "ui/controls/popup_menu.h"
#include "ui/controls/tag.h"

#include <QAction>
#include <QLabel>
#include <array>

namespace karvel {

void TfrmMain::mnuUnitClick(QObject* sender) {
    auto* item = qobject_cast<QAction*>(sender);
    if (item == nullptr) {
        return;
    }
    item->setChecked(true);
    const auto* menu = qobject_cast<TPopupMenu*>(item->parent());
    if (auto* label = qobject_cast<QLabel*>(menu != nullptr ? menu->PopupComponent() : nullptr)) {
        label->setText(item->text());
        SetTag(label, Tag(item));
    }
    DescribeCalcUnits(tsCalc);
}

// The unit menus have no separators, so a label's unit index is also its item's position; a
// menu shared by two labels shows the unit of the one it opens for.
void TfrmMain::popMnuUnitsPopup(QObject* sender) {
    auto* menu = qobject_cast<TPopupMenu*>(sender);
    if (menu == nullptr || menu->PopupComponent() == nullptr) {
        return;
    }
    const QList<QAction*> items = menu->actions();
    const int index = Tag(menu->PopupComponent());
    if (index >= 0 && index < items.size()) {
        items[index]->setChecked(true);
    }
}

// Every unit label starts through its menu, as if the user had chosen the unit.
void TfrmMain::ChooseStartUnits() {
    const std::array<std::pair<QLabel*, TPopupMenu*>, kQuantityCount> labels{{
        {lblUou, popMnuUUnits},
        {lblR1u, popMnuRUnits},
        {lblR2u, popMnuRUnits},
        {lblIdcu, popMnuIUnits},
        {lblU1cu, popMnuUUnits},
        {lblU2cu, popMnuUUnits},
    }};
    for (int i = 0; i < kQuantityCount; ++i) {
        auto [label, menu] = labels[i];
        menu->SetPopupComponent(label);
        mnuUnitClick(menu->actions()[kQuantityFields[i].startUnit]);
    }
}

} // namespace karvel
