// SPDX-License-Identifier: MIT
// The designer page's tabs, the task, the limits and the error budget: their rows of captions,
// fields with their units, lists, the box and the counter, laid out so that a field added to the
// core's table takes its place in a row, and the two shapes of the window row.
#include "karvel_resources.h"
#include "ui/controls/nested_tabs.h"
#include "ui/controls/picture.h"
#include "ui/design/UfrmMainDesign.h"
#include "ui/form/form_builder.h"
#include "util/qor_scale.h"
#include "util/utf8_text.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QSpinBox>
#include <algorithm>
#include <utility>

namespace karvel {
namespace {

// The tabs in design pixels (96 DPI). Each tab holds rows 23 pixels apart, a field 21 high,
// each row packing its controls to the left: a further field is one more control in its row, a
// further row one more row of its tab, a further group of fields one more tab.
constexpr int kTabLeft = 8;
constexpr int kTabTop = 5;
constexpr int kTabBottom = 6;
constexpr int kFieldHeight = 21;
constexpr int kRowGap = 2;     // between rows of a tab
constexpr int kGap = 2;        // between the controls of a group: a caption, a field, its unit
constexpr int kGroupGap = 7;   // between groups of a row
constexpr int kUnitWidth = 30; // "МОм", the widest unit, at the design font
constexpr int kDashWidth = 11;
// The schematic beside the fields: its drawing's 100 x 120 grid at five sixths, the tab's height.
constexpr int kSchemeWidth = 84;
constexpr int kSchemeHeight = 100;
// The counter takes any number of up to five digits, so that a number beyond the limit shows
// and is refused, rather than cut short by the box as it is typed.
constexpr int kCounterMax = 99999;

int S(int designPixels) {
    return ScaleValue(designPixels);
}

QLabel* CreateCaption(QWidget* g, const char* name, const char* text) {
    return CreateLabel(g, name, {0, 0, 0, kFieldHeight}, QString::fromUtf8(text), true);
}

// The names of the core's field table are literals, each ended by a null.
const char* NameOf(std::string_view name) {
    return name.data();
}

// A row of a tab: its controls from the left, a caption beside its field.
QHBoxLayout* AddRow(QBoxLayout* rows) {
    auto* row = new QHBoxLayout;
    row->setSpacing(S(kGap));
    rows->addLayout(row);
    return row;
}

void AddToRow(QBoxLayout* row, std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) {
        row->addWidget(control);
    }
}

// A list or a counter at least its design width, wider where its items need it.
void SetLeastWidth(QWidget* control, int width) {
    control->setMinimumWidth(S(width));
    control->setFixedHeight(S(kFieldHeight));
    control->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Hidden, the control keeps its place: the window row's two shapes share their cells, so that
// what follows stays where it is.
void KeepPlaceWhenHidden(QWidget* control) {
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
}

// The unit labels are as wide as the widest unit in the page's font, so that no row moves when
// a unit changes.
int UnitWidth(const QWidget* label) {
    int widest = S(kUnitWidth);
    for (const DesignUnitKind kind : {DesignUnitKind::Voltage, DesignUnitKind::Current,
                                      DesignUnitKind::Power, DesignUnitKind::Resistance}) {
        for (const std::string_view unit : DesignUnitTexts(kind)) {
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(Text(unit)) + 2);
        }
    }
    return widest;
}

} // namespace

// A text field of the core's table at its design width, and the label of its unit if it has
// one, for the caller to place.
QLineEdit* TDesignPage::CreateFieldEdit(QWidget* g, DesignField field, int width) {
    const DesignFieldRow& f = FieldRow(field);
    QLineEdit* edit = CreateEdit(g, NameOf(f.name), {0, 0, width, kFieldHeight}, true, false);
    edit->setFixedSize(S(width), S(kFieldHeight));
    FControls[static_cast<std::size_t>(field)] = edit;
    if (f.unit != nullptr) {
        QLabel* unit = CreateLabel(g, NameOf(f.unitLabel), {0, 0, kUnitWidth, kFieldHeight},
                                   QString(), true, false);
        unit->setFixedWidth(UnitWidth(unit));
        FUnits[static_cast<std::size_t>(field)] = unit;
    }
    return edit;
}

// A range: the minimum's field and unit, the dash, and the field and unit of the maximum the
// core's table pairs with the minimum, each field `width` wide, in their order on the screen.
TDesignPage::RangeRow TDesignPage::CreateRange(QWidget* g, DesignField min, const char* dash,
                                               int width) {
    const DesignField max = *FieldRow(min).rangeMax;
    QLineEdit* low = CreateFieldEdit(g, min, width);
    QLabel* between =
        CreateLabel(g, dash, {0, 0, kDashWidth, kFieldHeight}, QStringLiteral("…"), true, false);
    between->setFixedWidth(S(kDashWidth));
    QLineEdit* high = CreateFieldEdit(g, max, width);
    return {low, UnitLabel(min), between, high, UnitLabel(max)};
}

// A list with the captions the core writes for its items.
QComboBox* TDesignPage::CreateList(QWidget* g, DesignField field, int width) {
    auto* box =
        CreateControl<QComboBox>(g, NameOf(FieldRow(field).name), {0, 0, width, kFieldHeight});
    for (const std::string& caption : DesignListCaptions(field, FSeparators)) {
        box->addItem(Text(caption));
    }
    SetLeastWidth(box, width);
    FControls[static_cast<std::size_t>(field)] = box;
    return box;
}

// The rows in the order of the core's table, which is the Tab order: what is designed; the
// supply or the reference with its tolerance and the wanted voltage; the regulator's pin
// current; the window and the series; the parts' tolerance and range; the resistors given and
// whether a leg may have two.
void TDesignPage::CreateTaskPage(QWidget* g) {
    auto* task = new QHBoxLayout(g);
    task->setContentsMargins(S(kTabLeft), S(kTabTop), S(kTabLeft), S(kTabBottom));
    task->setSpacing(S(kGroupGap));
    auto* rows = new QVBoxLayout;
    rows->setSpacing(S(kRowGap));
    task->addLayout(rows, 1);
    CreateSchemes(g, task);

    QHBoxLayout* mode = AddRow(rows);
    AddToRow(mode,
             {CreateCaption(g, "lblModeDesign", "Сх&ема:"), CreateList(g, DesignField::Mode, 190)});
    mode->addStretch();
    CreateSupplyRow(g, AddRow(rows));
    CreatePinRow(g, AddRow(rows));
    CreateWindowRow(g, AddRow(rows));

    QHBoxLayout* parts = AddRow(rows);
    AddToRow(parts,
             {CreateCaption(g, "lblTolDesign", "&Допуск:"), CreateList(g, DesignField::Tol, 70)});
    parts->addSpacing(S(kGroupGap));
    parts->addWidget(CreateCaption(g, "lblPartDesign", "&R:"));
    for (QWidget* w : CreateRange(g, DesignField::PartMin, "lblPartDashDesign", 42)) {
        parts->addWidget(w);
    }
    parts->addStretch();

    QHBoxLayout* given = AddRow(rows);
    for (const auto& [field, caption] :
         {std::pair{DesignField::R1, "R&1:"}, std::pair{DesignField::R2, "R&2:"}}) {
        AddToRow(given, {CreateCaption(g, NameOf(FieldRow(field).caption), caption),
                         CreateFieldEdit(g, field, 42), UnitLabel(field)});
        given->addSpacing(S(kGroupGap));
    }
    auto* three = CreateControl<QCheckBox>(g, NameOf(FieldRow(DesignField::Three).name),
                                           {0, 0, 96, 17}, QStringLiteral("&3 резистора"));
    FControls[static_cast<std::size_t>(DesignField::Three)] = three;
    given->addWidget(three);
    given->addStretch();
}

// The schematic of what is designed at the tab's right, one picture per mode and side of the
// reference, so that R1 and R2 are never taken for each other; ShowMode shows one.
void TDesignPage::CreateSchemes(QWidget* g, QHBoxLayout* task) {
    const std::array<const char*, kSchemeCount> pictures{
        kDesignDividerPicture, kDesignFeedbackR2Picture, kDesignFeedbackR1Picture};
    const std::array<const char*, kSchemeCount> names{
        "imgSchemeDividerDesign", "imgSchemeFeedbackR2Design", "imgSchemeFeedbackR1Design"};
    for (std::size_t i = 0; i < kSchemeCount; ++i) {
        auto* picture = new TPicture(QString::fromLatin1(pictures[i]), g);
        picture->setObjectName(QLatin1String(names[i]));
        picture->setFixedSize(S(kSchemeWidth), S(kSchemeHeight));
        task->addWidget(picture, 0, Qt::AlignTop);
        FSchemes[i] = picture;
    }
}

// A group of controls that shows or hides as one, its controls in a row.
QWidget* TDesignPage::CreateGroup(QWidget* g, const char* name,
                                  std::initializer_list<QWidget*> controls) {
    auto* group = new QWidget(g);
    group->setObjectName(QLatin1String(name));
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(S(kGap));
    for (QWidget* control : controls) {
        row->addWidget(control);
    }
    return group;
}

// A divider's supply and the side the wanted voltage is across, or a regulator's reference and
// the resistor it sits across, in the same row before the wanted voltage: the mode shows one
// group and hides the other (ShowMode).
void TDesignPage::CreateSupplyRow(QWidget* g, QHBoxLayout* row) {
    pnlSupplyDesign = CreateGroup(
        g, "pnlSupplyDesign",
        {CreateCaption(g, "lblUoDesign", "&Uo:"), CreateFieldEdit(g, DesignField::Uo, 50),
         UnitLabel(DesignField::Uo), CreateCaption(g, "lblUoTolDesign", "±"),
         CreateFieldEdit(g, DesignField::UoTol, 34), CreateCaption(g, "lblUoTolUnitDesign", "%")});
    pnlReferenceDesign = CreateGroup(
        g, "pnlReferenceDesign",
        {CreateCaption(g, "lblVrefDesign", "&Vref:"), CreateFieldEdit(g, DesignField::Vref, 50),
         UnitLabel(DesignField::Vref), CreateCaption(g, "lblVrefTolDesign", "±"),
         CreateFieldEdit(g, DesignField::VrefTol, 34),
         CreateCaption(g, "lblVrefTolUnitDesign", "%")});
    AddToRow(row, {pnlSupplyDesign, pnlReferenceDesign});
    row->addSpacing(S(kGroupGap));
    pnlReferenceSideDesign = CreateGroup(
        g, "pnlReferenceSideDesign",
        {CreateCaption(g, "lblRefAcrossDesign", "н&а"), CreateList(g, DesignField::RefAcross, 46)});
    lblVoutDesign = CreateCaption(g, "lblVoutDesign", "V&out:");
    lblVoutDesign->setBuddy(CreateFieldEdit(g, DesignField::Wanted, 50));
    AddToRow(row, {pnlReferenceSideDesign, CreateList(g, DesignField::Side, 96), lblVoutDesign,
                   Control(DesignField::Wanted), UnitLabel(DesignField::Wanted)});
    row->addStretch();
}

// Two shapes of one quantity in the same cells, one shown at a time: a single field with what
// follows it (a unit), or a range from `min` to its maximum. Hidden, each keeps its place, so
// that what follows stays where it is.
QGridLayout* TDesignPage::CreateShapes(QWidget* g, const std::array<QWidget*, 2>& single,
                                       DesignField min, const char* dash, int width) {
    auto* cells = new QGridLayout;
    cells->setHorizontalSpacing(S(kGap));
    cells->setContentsMargins(S(kGap), 0, 0, 0);
    const RangeRow range = CreateRange(g, min, dash, width);
    for (std::size_t i = 0; i < range.size(); ++i) {
        cells->addWidget(range[i], 0, static_cast<int>(i), Qt::AlignLeft);
        KeepPlaceWhenHidden(range[i]);
    }
    for (std::size_t i = 0; i < single.size(); ++i) {
        cells->addWidget(single[i], 0, static_cast<int>(i), Qt::AlignLeft);
        KeepPlaceWhenHidden(single[i]);
    }
    return cells;
}

// The pin current as a magnitude or as its two signed ends; a divider has no such row.
void TDesignPage::CreatePinRow(QWidget* g, QHBoxLayout* row) {
    QLineEdit* magnitude = CreateFieldEdit(g, DesignField::Pin, 46);
    QGridLayout* cells = CreateShapes(g, {magnitude, UnitLabel(DesignField::Pin)},
                                      DesignField::PinMin, "lblPinDashDesign", 46);
    lblPinDashDesign = findChild<QLabel*>(QStringLiteral("lblPinDashDesign"));
    pnlPinDesign = CreateGroup(
        g, "pnlPinDesign",
        {CreateCaption(g, "lblPinDesign", "&Iвыв:"), CreateList(g, DesignField::PinMode, 72)});
    qobject_cast<QHBoxLayout*>(pnlPinDesign->layout())->addLayout(cells);
    row->addWidget(pnlPinDesign);
    row->addStretch();
}

// The window as a percentage, or as a minimum and a maximum in the same cells; the series after
// both, where it stays whichever shape the window takes.
void TDesignPage::CreateWindowRow(QWidget* g, QHBoxLayout* row) {
    AddToRow(row, {CreateCaption(g, "lblWindowDesign", "Ок&но:"),
                   CreateList(g, DesignField::WindowMode, 92)});
    QLineEdit* percent = CreateFieldEdit(g, DesignField::Window, 40);
    lblWindowUnitDesign = CreateCaption(g, "lblWindowUnitDesign", "%");
    row->addLayout(CreateShapes(g, {percent, lblWindowUnitDesign}, DesignField::WindowMin,
                                "lblWindowDashDesign", 46));
    lblWindowDashDesign = findChild<QLabel*>(QStringLiteral("lblWindowDashDesign"));
    row->addSpacing(S(kGroupGap));
    AddToRow(row, {CreateCaption(g, "lblSeriesDesign", "&Ряд:"),
                   CreateList(g, DesignField::Series, 104)});
    row->addStretch();
}

// In columns: the ranges at the left, each row's fields under the row above's (R1 + R2 or the
// current, the output resistance, the load); the rating and the number of rows at the right.
void TDesignPage::CreateLimitsPage(QWidget* g) {
    auto* grid = new QGridLayout(g);
    grid->setContentsMargins(S(kTabLeft), S(kTabTop), S(kTabLeft), S(kTabBottom));
    grid->setHorizontalSpacing(S(kGap));
    grid->setVerticalSpacing(S(kRowGap));
    const auto place = [grid](int row, const RangeRow& range) {
        for (std::size_t i = 0; i < range.size(); ++i) {
            grid->addWidget(range[i], row, 1 + static_cast<int>(i));
        }
    };
    grid->addWidget(CreateList(g, DesignField::LimitMode, 76), 0, 0);
    place(0, CreateRange(g, DesignField::LimitMin, "lblLimitDashDesign", 44));
    grid->addWidget(CreateCaption(g, "lblRoutDesign", "Rвы&х:"), 1, 0);
    place(1, CreateRange(g, DesignField::RoutMin, "lblRoutDashDesign", 44));
    grid->addWidget(CreateCaption(g, "lblLoadDesign", "На&грузка:"), 2, 0);
    grid->addWidget(CreateFieldEdit(g, DesignField::Load, 44), 2, 1);
    grid->addWidget(UnitLabel(DesignField::Load), 2, 2);

    constexpr int kRight = 7; // after the ranges' five columns and a gap
    grid->setColumnMinimumWidth(kRight - 1, S(kGroupGap * 2));
    grid->addWidget(CreateCaption(g, "lblRatingDesign", "&Мощность:"), 0, kRight);
    grid->addWidget(CreateList(g, DesignField::Rating, 87), 0, kRight + 1);
    grid->addWidget(CreateCaption(g, "lblCountDesign", "С&трок:"), 1, kRight);
    auto* count = CreateControl<QSpinBox>(g, NameOf(FieldRow(DesignField::Count).name),
                                          {0, 0, 64, kFieldHeight});
    count->setRange(0, kCounterMax);
    SetBold(count, true);
    SetLeastWidth(count, 64);
    FControls[static_cast<std::size_t>(DesignField::Count)] = count;
    grid->addWidget(count, 1, kRight + 1);
    grid->setColumnStretch(kRight + 2, 1);
}

// The error budget in two columns of captions and fields: the temperature coefficient and the
// ambient range, the thermal resistance and the drift, what makes a divider fit (the worst case
// or a share of good boards) and how the errors spread, the boards and the seed of the share.
// A field's own unit stands after it; none of them has a menu of units.
void TDesignPage::CreateBudgetPage(QWidget* g) {
    auto* grid = new QGridLayout(g);
    grid->setContentsMargins(S(kTabLeft), S(kTabTop), S(kTabLeft), S(kTabBottom));
    grid->setHorizontalSpacing(S(kGap));
    grid->setVerticalSpacing(S(kRowGap));
    const auto unit = [g](const char* name, const char* text) {
        return CreateCaption(g, name, text);
    };
    const auto place = [grid](int row, int column, QLabel* caption, QWidget* group) {
        caption->setBuddy(group->findChildren<QWidget*>().value(0, group));
        grid->addWidget(caption, row, column);
        grid->addWidget(group, row, column + 1, Qt::AlignLeft);
    };
    place(
        0, 0, CreateCaption(g, "lblTcrDesign", "ТКС:"),
        CreateGroup(g, "pnlTcrDesign",
                    {CreateFieldEdit(g, DesignField::Tcr, 50), unit("lblTcrUnitDesign", "ppm/К")}));
    place(
        1, 0, CreateCaption(g, "lblRthDesign", "Rt&h:"),
        CreateGroup(g, "pnlRthDesign",
                    {CreateFieldEdit(g, DesignField::Rth, 50), unit("lblRthUnitDesign", "К/Вт")}));
    auto* criterion = CreateList(g, DesignField::Criterion, 112);
    place(2, 0, CreateCaption(g, "lblCriterionDesign", "Кр&итерий:"),
          CreateGroup(g, "pnlCriterionDesign",
                      {criterion, CreateFieldEdit(g, DesignField::Yield, 40),
                       unit("lblYieldUnitDesign", "%")}));
    place(3, 0, CreateCaption(g, "lblSamplesDesign", "&Число плат:"),
          CreateGroup(g, "pnlSamplesDesign", {CreateFieldEdit(g, DesignField::Samples, 70)}));

    constexpr int kRight = 3; // after the left column's caption, fields and a gap
    grid->setColumnMinimumWidth(kRight - 1, S(kGroupGap * 2));
    const RangeRow temp = CreateRange(g, DesignField::TempMin, "lblTempDashDesign", 40);
    place(0, kRight, CreateCaption(g, "lblTempDesign", "Тем&пература:"),
          CreateGroup(g, "pnlTempDesign",
                      {temp[0], temp[kRangeDash], temp[3], unit("lblTempUnitDesign", "°C")}));
    place(
        1, kRight, CreateCaption(g, "lblDriftDesign", "&Уход: ±"),
        CreateGroup(g, "pnlDriftDesign",
                    {CreateFieldEdit(g, DesignField::Drift, 40), unit("lblDriftUnitDesign", "%")}));
    place(2, kRight, CreateCaption(g, "lblDistDesign", "Распреде&ление:"),
          CreateGroup(g, "pnlDistDesign", {CreateList(g, DesignField::Distribution, 100)}));
    place(3, kRight, CreateCaption(g, "lblSeedDesign", "Начальное число:"),
          CreateGroup(g, "pnlSeedDesign", {CreateFieldEdit(g, DesignField::Seed, 70)}));
    grid->setColumnStretch(kRight + 2, 1);
}

} // namespace karvel
