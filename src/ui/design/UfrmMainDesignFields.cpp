// SPDX-License-Identifier: MIT
// The fields of the designer page: the table of its text fields, their unit menus, the copy
// of the page to and from the core's DesignPage, the red marks of refused fields, and the
// handlers that change the page's shape. Every change ends in DesignChange.
#include "calc/units.h"
#include "ui/controls/nested_tabs.h"
#include "ui/controls/popup_menu.h"
#include "ui/controls/tag.h"
#include "ui/design/UfrmMainDesign.h"
#include "ui/form/form_builder.h"
#include "util/utf8_text.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

namespace karvel {
namespace {

constexpr const char* kUnitHint = "Клавиша контекстного меню или Shift+F10 — выбор единицы";

// What a screen reader says about the page's controls other than its text fields.
constexpr auto kOtherTexts = std::to_array<AccessibleControl>({
    {"pcTaskDesign", "Задание и ограничения", "Стрелки влево и вправо на ярлыках — другая вкладка",
     nullptr, nullptr},
    {"cbSideDesign", "Нужное напряжение: на R2 или на R1",
     "Напряжение, которое нужно получить: на нижнем резисторе R2 или на верхнем R1", nullptr,
     nullptr},
    {"cbWindowModeDesign", "Окно: в процентах или от и до", "", "lblWindowDesign", nullptr},
    {"cbSeriesDesign", "Ряд номиналов", "", "lblSeriesDesign", nullptr},
    {"cbTolDesign", "Допуск резисторов", "", "lblTolDesign", nullptr},
    {"chkThreeDesign", "Три резистора", "Одно из плеч может состоять из двух резисторов", nullptr,
     nullptr},
    {"cbLimitModeDesign", "Ограничение: R1 + R2 или ток от источника",
     "Поля справа ограничивают сумму R1 + R2 или ток от источника", nullptr, nullptr},
    {"cbRatingDesign", "Номинальная мощность резисторов", "", "lblRatingDesign", nullptr},
    {"spnCountDesign", "Строк в таблице", "", "lblCountDesign", nullptr},
    {"tblDesign", "Найденные делители", "Двойной щелчок переносит делитель на страницу «Расчет»",
     nullptr, nullptr},
    {"imgBandsDesign", "Полосы выходного напряжения",
     "Затенено допустимое окно; у каждой строки таблицы отрезок от наименьшего до наибольшего "
     "напряжения и точка номинала",
     nullptr, nullptr},
    {"btnCarryDesign", "В расчет", "Переносит выбранный делитель на страницу «Расчет»", nullptr,
     nullptr},
    {"btnCopyDesign", "Копировать таблицу", "Таблица в буфер обмена, столбцы через табуляцию",
     nullptr, nullptr},
});

} // namespace

constexpr std::array<TDesignPage::EditField, kDesignEditCount> TDesignPage::kEditFields{{
    {&TDesignPage::edUoDesign,
     &TDesignPage::lblUoUnitDesign,
     {"edUoDesign", "Напряжение питания Uo", kUnitHint, "lblUoDesign", "lblUoUnitDesign"}},
    {&TDesignPage::edUoTolDesign,
     nullptr,
     {"edUoTolDesign", "Допуск напряжения питания, %", "", "lblUoTolDesign", nullptr}},
    {&TDesignPage::edWantedDesign,
     &TDesignPage::lblWantedUnitDesign,
     {"edWantedDesign", "Нужное напряжение", kUnitHint, nullptr, "lblWantedUnitDesign"}},
    {&TDesignPage::edWindowDesign,
     nullptr,
     {"edWindowDesign", "Допустимое отклонение, ± %", "", "lblWindowDesign", nullptr}},
    {&TDesignPage::edWindowMinDesign,
     &TDesignPage::lblWindowMinUnitDesign,
     {"edWindowMinDesign", "Наименьшее допустимое напряжение", kUnitHint, nullptr,
      "lblWindowMinUnitDesign"}},
    {&TDesignPage::edWindowMaxDesign,
     &TDesignPage::lblWindowMaxUnitDesign,
     {"edWindowMaxDesign", "Наибольшее допустимое напряжение", kUnitHint, nullptr,
      "lblWindowMaxUnitDesign"}},
    {&TDesignPage::edPartMinDesign,
     &TDesignPage::lblPartMinUnitDesign,
     {"edPartMinDesign", "Наименьший номинал резистора", kUnitHint, "lblPartDesign",
      "lblPartMinUnitDesign"}},
    {&TDesignPage::edPartMaxDesign,
     &TDesignPage::lblPartMaxUnitDesign,
     {"edPartMaxDesign", "Наибольший номинал резистора", kUnitHint, nullptr,
      "lblPartMaxUnitDesign"}},
    {&TDesignPage::edLimitMinDesign,
     &TDesignPage::lblLimitMinUnitDesign,
     {"edLimitMinDesign", "Нижняя граница ограничения", kUnitHint, nullptr,
      "lblLimitMinUnitDesign"}},
    {&TDesignPage::edLimitMaxDesign,
     &TDesignPage::lblLimitMaxUnitDesign,
     {"edLimitMaxDesign", "Верхняя граница ограничения", kUnitHint, nullptr,
      "lblLimitMaxUnitDesign"}},
    {&TDesignPage::edRoutMinDesign,
     &TDesignPage::lblRoutMinUnitDesign,
     {"edRoutMinDesign", "Наименьшее выходное сопротивление", kUnitHint, "lblRoutDesign",
      "lblRoutMinUnitDesign"}},
    {&TDesignPage::edRoutMaxDesign,
     &TDesignPage::lblRoutMaxUnitDesign,
     {"edRoutMaxDesign", "Наибольшее выходное сопротивление", kUnitHint, nullptr,
      "lblRoutMaxUnitDesign"}},
    {&TDesignPage::edLoadDesign,
     &TDesignPage::lblLoadUnitDesign,
     {"edLoadDesign", "Сопротивление нагрузки на R2", kUnitHint, "lblLoadDesign",
      "lblLoadUnitDesign"}},
}};

std::span<const AccessibleControl> TDesignPage::PageTexts() {
    // The table follows the core's: the same order and names, a unit label where the core
    // keeps a unit.
    static_assert([] {
        for (std::size_t i = 0; i < kDesignEdits.size(); ++i) {
            const EditField& ours = kEditFields[i];
            if (std::string_view(ours.texts.object) != kDesignEdits[i].name ||
                (ours.unit == nullptr) != (kDesignEdits[i].unit == nullptr)) {
                return false;
            }
        }
        return true;
    }());
    static constexpr auto kTexts = JoinAccessibleTexts(kEditFields, kOtherTexts);
    return kTexts;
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
    popMnuUUnitsDesign = create("popMnuUUnitsDesign", "Единицы напряжения", VoltUnits);
    popMnuRUnitsDesign = create("popMnuRUnitsDesign", "Единицы сопротивления", ResUnits);
    popMnuLimitUnitsDesign =
        create("popMnuLimitUnitsDesign", "Единицы сопротивления или тока", ResUnits);
}

TPopupMenu* TDesignPage::UnitMenuOf(DesignEdit edit) const {
    if (kDesignEdits[static_cast<std::size_t>(edit)].kind == DesignEditKind::Limit) {
        return popMnuLimitUnitsDesign;
    }
    return kDesignEdits[static_cast<std::size_t>(edit)].kind == DesignEditKind::Voltage
               ? popMnuUUnitsDesign
               : popMnuRUnitsDesign;
}

// A right click on the unit opens its menu there; the keyboard opens it from the field.
void TDesignPage::AttachUnitMenu(DesignEdit edit) {
    const EditField& field = kEditFields[static_cast<std::size_t>(edit)];
    UnitMenuOf(edit)->AttachTo(this->*field.unit, this->*field.edit);
}

DesignPage TDesignPage::ReadPage() const {
    DesignPage page;
    for (std::size_t i = 0; i < kEditFields.size(); ++i) {
        const DesignEditField& core = kDesignEdits[i];
        const EditField& field = kEditFields[i];
        page.*core.text = Utf8((this->*field.edit)->text());
        if (core.unit != nullptr) {
            page.*core.unit = Tag(this->*field.unit);
        }
    }
    page.cbSideDesign = cbSideDesign->currentIndex();
    page.cbWindowModeDesign = cbWindowModeDesign->currentIndex();
    page.cbSeriesDesign = cbSeriesDesign->currentIndex();
    page.cbTolDesign = cbTolDesign->currentIndex();
    page.cbLimitModeDesign = cbLimitModeDesign->currentIndex();
    page.cbRatingDesign = cbRatingDesign->currentIndex();
    page.chkThreeDesign = chkThreeDesign->isChecked();
    page.spnCountDesign = spnCountDesign->value();
    return page;
}

// The whole page, as at start. A program write changes no field the user edits, so it starts
// no search by itself.
void TDesignPage::WritePage(const DesignPage& page) {
    for (std::size_t i = 0; i < kEditFields.size(); ++i) {
        (this->*kEditFields[i].edit)->setText(Text(page.*kDesignEdits[i].text));
    }
    cbSideDesign->setCurrentIndex(page.cbSideDesign);
    cbWindowModeDesign->setCurrentIndex(page.cbWindowModeDesign);
    cbSeriesDesign->setCurrentIndex(page.cbSeriesDesign);
    cbTolDesign->setCurrentIndex(page.cbTolDesign);
    cbLimitModeDesign->setCurrentIndex(page.cbLimitModeDesign);
    cbRatingDesign->setCurrentIndex(page.cbRatingDesign);
    chkThreeDesign->setChecked(page.chkThreeDesign);
    spnCountDesign->setValue(page.spnCountDesign);
    WriteUnits(page);
    ShowWindowMode(page.cbWindowModeDesign);
    ShowLimitsInUse(page);
}

// Each unit label names its unit and keeps its index in its tag, as the calculation page's do.
void TDesignPage::WriteUnits(const DesignPage& page) {
    for (std::size_t i = 0; i < kEditFields.size(); ++i) {
        const DesignEditField& core = kDesignEdits[i];
        if (core.unit == nullptr) {
            continue;
        }
        QLabel* label = this->*kEditFields[i].unit;
        const int unit = page.*core.unit;
        label->setText(Text(DesignUnitText(EditUnitKind(page, static_cast<DesignEdit>(i)), unit)));
        SetTag(label, unit);
    }
    DescribeUnits(this, PageTexts());
}

// A refused field turns red and tells why in its tool tip; every other field is clear.
void TDesignPage::MarkRefusals(const std::vector<DesignPageRefusal>& refusals) {
    for (std::size_t i = 0; i < kEditFields.size(); ++i) {
        QString reason;
        for (const DesignPageRefusal& refusal : refusals) {
            if (refusal.edit == static_cast<DesignEdit>(i)) {
                reason = Text(refusal.reason);
            }
        }
        QLineEdit* edit = this->*kEditFields[i].edit;
        if (IsRed(edit) != !reason.isEmpty()) {
            SetRed(edit, !reason.isEmpty());
        }
        edit->setToolTip(reason);
    }
    DescribeUnits(this, PageTexts());
}

// The limits tab names how many limits are in force while its fields are out of sight.
void TDesignPage::ShowLimitsInUse(const DesignPage& page) {
    const int count = DesignLimitsInUse(page);
    const QString caption = QStringLiteral("Ограничения");
    pcTaskDesign->setTabText(pcTaskDesign->indexOf(tsLimitsDesign),
                             count == 0 ? caption
                                        : QStringLiteral("%1 (%2)").arg(caption).arg(count));
}

// Any change of the page: a search for what it asks now, or, when a field cannot be used, its
// red mark and no search at all; the table keeps what it shows.
void TDesignPage::DesignChange() {
    const DesignPage page = ReadPage();
    const DesignEntry entry = ReadDesignPage(page, FSeparators);
    ShowLimitsInUse(page);
    MarkRefusals(entry.refusals);
    if (entry.refusals.empty()) {
        StartSearch(entry.request);
    } else {
        StopSearch();
    }
}

void TDesignPage::mnuUnitDesignClick(TPopupMenu* menu, QAction* item) {
    item->setChecked(true);
    if (auto* label = qobject_cast<QLabel*>(menu->PopupComponent())) {
        label->setText(item->text());
        SetTag(label, Tag(item));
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

void TDesignPage::cbLimitModeDesignChange(int mode) {
    DesignPage page = ReadPage();
    ChooseLimitMode(page, mode);
    popMnuLimitUnitsDesign->clear();
    FillPopupMenu(popMnuLimitUnitsDesign, mode == 1 ? CurrUnits : ResUnits,
                  [this](QAction* item) { mnuUnitDesignClick(popMnuLimitUnitsDesign, item); });
    WriteUnits(page);
    DesignChange();
}

void TDesignPage::cbWindowModeDesignChange(int mode) {
    ShowWindowMode(mode);
    DesignChange();
}

} // namespace karvel
