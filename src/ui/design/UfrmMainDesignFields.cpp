// SPDX-License-Identifier: MIT
// The fields of the designer page: their unit menus, the copy of the page to and from the core's
// DesignPage, the red marks of refused fields, and the handlers that change the page's shape.
// Every loop walks the core's field table; every change ends in DesignChange.
#include "calc/design/design_budget_page.h"
#include "ui/controls/nested_tabs.h"
#include "ui/controls/popup_menu.h"
#include "ui/controls/tag.h"
#include "ui/design/UfrmMainDesign.h"
#include "ui/form/form_builder.h"
#include "util/utf8_text.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <vector>

namespace karvel {
namespace {

constexpr const char* kUnitHint = "Клавиша контекстного меню или Shift+F10 — выбор единицы";

// What a screen reader says about the page's controls other than its fields.
constexpr auto kOtherTexts = std::to_array<AccessibleControl>({
    {"pcTaskDesign", "Задание, ограничения, температура и разброс",
     "Стрелки влево и вправо на ярлыках — другая вкладка", nullptr, nullptr},
    {"tblDesign", "Найденные делители",
     "Enter или двойной щелчок переносит делитель на страницу «Расчет»", nullptr, nullptr},
    {"imgBandsDesign", "Полосы выходного напряжения",
     "Затенено допустимое окно; у каждой строки таблицы отрезок от наименьшего до наибольшего "
     "напряжения и точка номинала",
     nullptr, nullptr},
    {"btnCarryDesign", "В расчет", "Переносит выбранный делитель на страницу «Расчет»", nullptr,
     nullptr},
    {"btnCopyDesign", "Копировать таблицу", "Таблица в буфер обмена, столбцы через табуляцию",
     nullptr, nullptr},
});

// What a screen reader says about a field, from the core's table: a text field with a unit
// names its unit and how to change it.
AccessibleControl FieldTexts(const DesignFieldRow& row) {
    const auto label = [](std::string_view s) { return s.empty() ? nullptr : s.data(); };
    const auto text = [](std::string_view s) { return s.empty() ? "" : s.data(); };
    return {row.name.data(), text(row.spoken), row.unit != nullptr ? kUnitHint : text(row.hint),
            label(row.caption), label(row.unitLabel)};
}

// A list that is not editable draws its text in the colour of a button's.
void ShowListRed(QWidget* list, bool red) {
    QPalette palette = list->palette();
    palette.setColor(QPalette::ButtonText,
                     red ? QColor(Qt::red)
                         : QApplication::palette(list).color(QPalette::ButtonText));
    list->setPalette(palette);
}

} // namespace

// The text fields first: a caption shared by a field and a list (the window's) becomes the
// field's buddy.
std::span<const AccessibleControl> TDesignPage::PageTexts() {
    static const std::vector<AccessibleControl> texts = [] {
        std::vector<AccessibleControl> all;
        for (const bool edits : {true, false}) {
            for (const DesignFieldRow& row : DesignFields()) {
                if (row.control != FieldControl::None &&
                    (row.control == FieldControl::Edit) == edits) {
                    all.push_back(FieldTexts(row));
                }
            }
        }
        all.insert(all.end(), kOtherTexts.begin(), kOtherTexts.end());
        return all;
    }();
    return texts;
}

// One menu per kind of unit. The limit fields have one of their own, refilled when they change
// between a resistance and a current.
void TDesignPage::CreateUnitMenus() {
    const auto create = [this](const char* name, const char* accessibleName,
                               std::span<const std::string_view> units) {
        auto* menu = new TPopupMenu(QLatin1String(name), this);
        menu->setAccessibleName(QString::fromUtf8(accessibleName));
        FillPopupMenu(menu, units, [this, menu](QAction* item) { mnuUnitDesignClick(menu, item); });
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { popMnuUnitsDesignPopup(menu); });
        return menu;
    };
    popMnuUUnitsDesign = create("popMnuUUnitsDesign", "Единицы напряжения",
                                DesignUnitTexts(DesignUnitKind::Voltage));
    popMnuRUnitsDesign = create("popMnuRUnitsDesign", "Единицы сопротивления",
                                DesignUnitTexts(DesignUnitKind::Resistance));
    popMnuIUnitsDesign =
        create("popMnuIUnitsDesign", "Единицы тока", DesignUnitTexts(DesignUnitKind::Current));
    popMnuLimitUnitsDesign = create("popMnuLimitUnitsDesign", "Единицы сопротивления или тока",
                                    DesignUnitTexts(DesignUnitKind::Resistance));
}

// The menu of a field's units: the limit fields' own, else the one of its kind. A field of a
// kind without a menu yet (a current, a power) needs its menu made in CreateUnitMenus.
TPopupMenu* TDesignPage::UnitMenuOf(DesignField field) const {
    if (UnitFollowsChoice(FieldRow(field))) {
        return popMnuLimitUnitsDesign;
    }
    switch (EditUnitKind(DesignPage{}, field)) {
    case DesignUnitKind::Voltage:
        return popMnuUUnitsDesign;
    case DesignUnitKind::Resistance:
        return popMnuRUnitsDesign;
    case DesignUnitKind::Current:
        return popMnuIUnitsDesign;
    case DesignUnitKind::Power:
        break;
    }
    return nullptr;
}

// A right click on the unit opens its menu there; the keyboard opens it from the field.
void TDesignPage::AttachUnitMenu(DesignField field) {
    UnitMenuOf(field)->AttachTo(UnitLabel(field), Control(field));
}

DesignPage TDesignPage::ReadPage() const {
    DesignPage page;
    for (const DesignFieldRow& row : DesignFields()) {
        QWidget* control = Control(row.field);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            page.*row.text = Utf8(edit->text());
            if (row.unit != nullptr) {
                page.*row.unit = Tag(UnitLabel(row.field));
            }
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            SetDesignControlValue(page, row.field, list->currentIndex());
        } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
            SetDesignControlValue(page, row.field, box->isChecked() ? 1 : 0);
        } else if (auto* counter = qobject_cast<QSpinBox*>(control)) {
            SetDesignControlValue(page, row.field, counter->value());
        }
    }
    page.stockListDesign = FStock;
    return page;
}

// The whole page, as at start. A program write changes no field the user edits, so it starts
// no search by itself.
void TDesignPage::WritePage(const DesignPage& page) {
    for (const DesignFieldRow& row : DesignFields()) {
        QWidget* control = Control(row.field);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->setText(Text(page.*row.text));
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            list->setCurrentIndex(DesignControlValue(page, row.field));
        } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
            box->setChecked(DesignControlValue(page, row.field) != 0);
        } else if (auto* counter = qobject_cast<QSpinBox*>(control)) {
            counter->setValue(DesignControlValue(page, row.field));
        }
    }
    WriteUnits(page);
    ShowWindowMode(page.cbWindowModeDesign);
    ShowMode(page);
    ShowLimitsInUse(page);
}

// Each unit label names its unit and keeps its index in its tag, as the calculation page's do.
void TDesignPage::WriteUnits(const DesignPage& page) {
    for (const DesignFieldRow& row : DesignFields()) {
        if (row.unit == nullptr) {
            continue;
        }
        QLabel* label = UnitLabel(row.field);
        const int unit = page.*row.unit;
        label->setText(Text(DesignUnitText(EditUnitKind(page, row.field), unit)));
        SetTag(label, unit);
    }
    DescribeUnits(this, PageTexts());
}

// A refused text field, counter or series list (for its file) turns red and tells why in its
// tool tip; every other one is clear.
void TDesignPage::MarkRefusals(const std::vector<DesignPageRefusal>& refusals) {
    for (const DesignFieldRow& row : DesignFields()) {
        QWidget* field = Control(row.field);
        if (row.control != FieldControl::Edit && row.control != FieldControl::Counter &&
            row.field != DesignField::Series) {
            continue;
        }
        QString reason;
        for (const DesignPageRefusal& refusal : refusals) {
            if (refusal.field == row.field) {
                reason = Text(refusal.reason);
            }
        }
        if (IsRed(field) != !reason.isEmpty()) {
            SetRed(field, !reason.isEmpty());
            if (qobject_cast<QComboBox*>(field) != nullptr) {
                ShowListRed(field, !reason.isEmpty());
            }
        }
        field->setToolTip(reason);
    }
    DescribeUnits(this, PageTexts());
}

// The limits tab names how many limits are in force while its fields are out of sight.
void TDesignPage::ShowLimitsInUse(const DesignPage& page) {
    pcTaskDesign->setTabText(pcTaskDesign->indexOf(tsLimitsDesign),
                             LimitsTabText(DesignLimitsInUse(page)));
}

// What of the error budget the fields ask for, as far as they read.
void TDesignPage::ShowBudgetInForce(const DesignRequest& request) {
    const auto inForce = static_cast<int>(DesignBudgetInForce(request).size());
    pcTaskDesign->setTabText(pcTaskDesign->indexOf(tsBudgetDesign), BudgetTabText(inForce));
}

void TDesignPage::FieldTyped(DesignField field) {
    FTypedLast = field;
    DesignChange();
}

// Any change of the page: a search for what it asks now, or, when a field cannot be used, its
// red mark, its reason on the status line and no search at all; the table keeps what it shows,
// as stale.
void TDesignPage::DesignChange() {
    const DesignPage page = ReadPage();
    const DesignEntry entry = ReadDesignPage(page, FSeparators, FTypedLast);
    ShowLimitsInUse(page);
    ShowBudgetInForce(entry.request);
    MarkRefusals(entry.refusals);
    FRefusal = Text(DesignRefusalText(entry.refusals, FTypedLast));
    if (entry.refusals.empty()) {
        StartSearch(entry.request);
    } else {
        StopSearch();
    }
}

// A unit chosen changes its field's value as typing does.
void TDesignPage::mnuUnitDesignClick(TPopupMenu* menu, QAction* item) {
    item->setChecked(true);
    if (auto* label = qobject_cast<QLabel*>(menu->PopupComponent())) {
        label->setText(item->text());
        SetTag(label, Tag(item));
        for (const DesignFieldRow& row : DesignFields()) {
            if (UnitLabel(row.field) == label) {
                FTypedLast = row.field;
            }
        }
    }
    DescribeUnits(this, PageTexts());
    DesignChange();
}

// A menu shared by several fields checks the unit of the one it opens for.
void TDesignPage::popMnuUnitsDesignPopup(TPopupMenu* menu) {
    const QList<QAction*> items = menu->ChoiceItems();
    const int index = menu->PopupComponent() != nullptr ? Tag(menu->PopupComponent()) : -1;
    if (index >= 0 && index < items.size()) {
        items[index]->setChecked(true);
    }
}

// The limit fields change between R1 + R2 and the current: their units start over and their
// menu offers the new kind's units.
void TDesignPage::cbLimitModeDesignChange() {
    DesignPage page = ReadPage();
    ChooseLimitMode(page, page.cbLimitModeDesign);
    popMnuLimitUnitsDesign->clear();
    FillPopupMenu(popMnuLimitUnitsDesign,
                  DesignUnitTexts(EditUnitKind(page, DesignField::LimitMin)),
                  [this](QAction* item) { mnuUnitDesignClick(popMnuLimitUnitsDesign, item); });
    WriteUnits(page);
    DesignChange();
}

// The lists that change which fields and which schematic show: what is designed, the side of
// the reference, the form of the pin current.
void TDesignPage::ShapeDesignChange() {
    ShowMode(ReadPage());
    DesignChange();
}

void TDesignPage::cbWindowModeDesignChange() {
    ShowWindowMode(ReadPage().cbWindowModeDesign);
    DesignChange();
}

} // namespace karvel
