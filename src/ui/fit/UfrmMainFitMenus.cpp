// SPDX-License-Identifier: MIT
// The range menus of the selection page, created, filled, attached and handled here, with the
// hints of the track bars they set: a chosen range keeps the track bar's position, so that the
// mantissa stays and the decade changes.
#include "calc/e24_fit.h"
#include "ui/controls/popup_menu.h"
#include "ui/controls/tag.h"
#include "ui/fit/UfrmMainFit.h"

#include <QAction>
#include <QSlider>
#include <string_view>

namespace karvel {
namespace {

// The hint of a selection track bar: the range it is set to, named by its menu item.
QString RangeHint(const QAction* item) {
    return QStringLiteral("Диапазон: %1").arg(item->text());
}

} // namespace

// A range menu: the control name, what a screen reader calls it, its decades with the
// separators between their units, the track bar whose range it sets and its click handler.
struct TFitPage::RangeMenu {
    TPopupMenu* TFitPage::*menu;
    const char* name;
    const char* accessibleName;
    std::span<const std::string_view> ranges;
    std::array<int, 2> separators;
    QSlider* TFitPage::*trackBar;
    void (TFitPage::*click)(QAction*);
};

// In the order the page creates and fills them.
constexpr std::array<TFitPage::RangeMenu, 3> TFitPage::kRangeMenus{{
    {&TFitPage::popMnuUo,
     "popMnuUo",
     "Диапазоны напряжения питания Uo",
     UoRangeNames,
     {3, 7},
     &TFitPage::trUoFit,
     &TFitPage::mnuUoRangeClick},
    {&TFitPage::popMnuR1,
     "popMnuR1",
     "Диапазоны сопротивления R1",
     ResRangeNames,
     {4, 8},
     &TFitPage::trR1Fit,
     &TFitPage::mnuR1RangeClick},
    {&TFitPage::popMnuR2,
     "popMnuR2",
     "Диапазоны сопротивления R2",
     ResRangeNames,
     {4, 8},
     &TFitPage::trR2Fit,
     &TFitPage::mnuR2RangeClick},
}};

void TFitPage::CreateRangeMenus() {
    for (const RangeMenu& row : kRangeMenus) {
        auto* menu = new TPopupMenu(QLatin1String(row.name), this);
        menu->setAccessibleName(QString::fromUtf8(row.accessibleName));
        this->*row.menu = menu;
    }
}

// A right click on a track bar opens its range menu there; from the keyboard it opens under
// the track bar.
void TFitPage::AttachRangeMenus() {
    for (const RangeMenu& row : kRangeMenus) {
        (this->*row.menu)->AttachTo(this->*row.trackBar, this->*row.trackBar);
    }
}

// The first steps of the page's start-up, each over the three menus in turn: the menus filled, the
// track bars' range indexes set to the first decade, and their hints naming it.
void TFitPage::InitRangeMenus() {
    for (const RangeMenu& row : kRangeMenus) {
        FillPopupMenu(
            this->*row.menu, row.ranges,
            [this, click = row.click](QAction* item) { (this->*click)(item); }, row.separators);
    }
    for (const RangeMenu& row : kRangeMenus) {
        SetTag(this->*row.trackBar, 0);
    }
    for (const RangeMenu& row : kRangeMenus) {
        (this->*row.trackBar)->setToolTip(RangeHint((this->*row.menu)->actions().front()));
    }
}

void TFitPage::SelectRange(QAction* item, QSlider* trackBar) {
    item->setChecked(true);
    SetTag(trackBar, Tag(item));
    trackBar->setToolTip(RangeHint(item));
}

void TFitPage::mnuUoRangeClick(QAction* item) {
    SelectRange(item, trUoFit);
    ShowUoFit();
}

void TFitPage::mnuR1RangeClick(QAction* item) {
    SelectRange(item, trR1Fit);
    ShowR1Fit();
}

void TFitPage::mnuR2RangeClick(QAction* item) {
    SelectRange(item, trR2Fit);
    ShowR2Fit();
}

} // namespace karvel
