// SPDX-License-Identifier: MIT
// The designer page: built when first shown, laid out with its tabs above the table and its
// picture and the status line with the buttons below them; the Tab order and the connections.
#include "ui/design/UfrmMainDesign.h"

#include "calc/design/design_budget_page.h"
#include "ui/controls/band_chart.h"
#include "ui/controls/framed_table.h"
#include "ui/controls/nested_tabs.h"
#include "ui/design/design_table_model.h"
#include "ui/design/design_worker.h"
#include "ui/form/form_builder.h"
#include "util/qor_scale.h"
#include "util/utf8_text.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTimer>
#include <vector>

namespace karvel {
namespace {

// The page in design pixels (96 DPI), laid out so that the table and its picture take the room
// the window gives beyond the page's least size. From the top: the task and the limits on two
// tabs (UfrmMainDesignTabs.cpp), the table with the picture of its bands beside it, and the
// status line with the two buttons. The limits take a tab rather than rows of their own so that
// the table keeps its rows in sight at the window's least size; the tab's caption counts the
// limits in force, so that none acts unseen. Temperature and spread take a third tab for the
// same reasons, its caption counting what of the error budget is in force.
constexpr int kPageLeft = 8;
constexpr int kPageTop = 6;
constexpr int kPageRight = 4;
constexpr int kPageBottom = 5;
constexpr int kPageGap = 4; // between the tabs, the results and the line below them
// The table opens with every column and this many rows in sight; its picture at least this wide.
constexpr int kChartWidth = 114;
constexpr int kRowsInSight = 12;
constexpr int kCarryWidth = 80;
constexpr int kCopyWidth = 89;
constexpr int kButtonHeight = 23;
// A search that ends sooner than this shows no sign of running.
constexpr int kBusyDelayMs = 100;
// The rows whose texts size the table's columns: enough to meet the widest parts, few enough
// that a table of a thousand rows is laid out at once.
constexpr int kSizedRows = 200;

// Why the load field is grey in feedback mode.
constexpr const char* kNoLoad = "В обратной связи стабилизатора нагрузки на делителе нет: ее "
                                "роль играет ток вывода на вкладке «Задание»";

int S(int designPixels) {
    return ScaleValue(designPixels);
}

void AddToRow(QBoxLayout* row, std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) {
        row->addWidget(control);
    }
}

QWidget* CreateTab(TNestedTabs* tabs, const char* name, const QString& caption) {
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(name));
    tabs->addTab(page, caption);
    return page;
}

} // namespace

TDesignPage::TDesignPage(NumberSeparators separators, QWidget* parent)
    : QWidget(parent), FSeparators(std::move(separators)) {
    setObjectName(QStringLiteral("tsDesign"));
}

// The worker goes first: it stops the running search and waits for its thread before the
// controls its result would reach are destroyed.
TDesignPage::~TDesignPage() {
    delete FWorker;
}

void TDesignPage::showEvent(QShowEvent* event) {
    Build();
    QWidget::showEvent(event);
}

// Everything is built under a body widget that is shown once complete: children created while
// their parent is being shown would otherwise stay hidden. The start request is fixed and small
// (E24, two parts: some 20 microseconds), so it is searched here, and the table is full before
// the page is first painted or measured; every later search runs on the worker.
void TDesignPage::Build() {
    if (FBuilt) {
        return;
    }
    FBuilt = true;
    KeepDisabledApart();
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("pnlDesign"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(body);
    auto* page = new QVBoxLayout(body);
    page->setContentsMargins(S(kPageLeft), S(kPageTop), S(kPageRight), S(kPageBottom));
    page->setSpacing(S(kPageGap));
    pcTaskDesign = CreateControl<TNestedTabs>(body, "pcTaskDesign", {0, 0, 0, 0});
    pcTaskDesign->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    page->addWidget(pcTaskDesign);
    tsTaskDesign = CreateTab(pcTaskDesign, "tsTaskDesign", QStringLiteral("&Задание"));
    tsLimitsDesign = CreateTab(pcTaskDesign, "tsLimitsDesign", LimitsTabText(0));
    tsBudgetDesign = CreateTab(pcTaskDesign, "tsBudgetDesign", BudgetTabText(0));
    CreateTaskPage(tsTaskDesign);
    CreateLimitsPage(tsLimitsDesign);
    CreateBudgetPage(tsBudgetDesign);
    CreateResults(body, page);
    CreateUnitMenus();
    FitAutoSizeLabels(body);
    ApplyAccessibleTexts(this, PageTexts());
    SetPageTabOrder();
    WritePage(DefaultDesignPage(FSeparators));
    ConnectPage();
    body->show();
    const DesignEntry start = ReadDesignPage(ReadPage(), FSeparators);
    Found(start.request, FindDividers(start.request));
}

// The table and its picture take what room there is; the status line wraps beside the buttons.
void TDesignPage::CreateResults(QWidget* body, QBoxLayout* page) {
    FTable = new DesignTableModel(this);
    tblDesign = CreateControl<TFramedTable>(body, "tblDesign", {0, 0, 0, 0});
    tblDesign->setModel(FTable);
    tblDesign->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblDesign->setSelectionMode(QAbstractItemView::SingleSelection);
    tblDesign->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblDesign->setWordWrap(false);
    tblDesign->verticalHeader()->hide();
    tblDesign->verticalHeader()->setDefaultSectionSize(tblDesign->fontMetrics().height() + 6);
    tblDesign->horizontalHeader()->setHighlightSections(false);
    tblDesign->horizontalHeader()->setResizeContentsPrecision(kSizedRows);
    tblDesign->SetRowsInSight(kRowsInSight);
    lblEmptyDesign = CreateLabel(body, "lblEmptyDesign", {0, 0, 0, 0}, QString(), false, false);
    lblEmptyDesign->setWordWrap(true);
    lblEmptyDesign->setAlignment(Qt::AlignCenter);
    lblEmptyDesign->hide();
    imgBandsDesign = CreateControl<TBandChart>(body, "imgBandsDesign", {0, 0, 0, 0});
    imgBandsDesign->setMinimumWidth(S(kChartWidth));
    imgBandsDesign->Follow(tblDesign);
    // The table takes the width its columns need, and keeps it as they widen (three parts to a
    // leg); the picture takes the rest, where more width shows the bands finer. Both take all
    // the height there is.
    tblDesign->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    lblEmptyDesign->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    imgBandsDesign->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* results = new QHBoxLayout;
    results->setSpacing(S(kPageGap));
    AddToRow(results, {tblDesign, lblEmptyDesign, imgBandsDesign});
    page->addLayout(results, 1);

    lblStatusDesign = CreateLabel(body, "lblStatusDesign", {0, 0, 0, 0}, QString(), false, false);
    lblStatusDesign->setWordWrap(true);
    btnCarryDesign = CreateButton(body, "btnCarryDesign", kCarryWidth, "&В расчет");
    btnCopyDesign = CreateButton(body, "btnCopyDesign", kCopyWidth, "&Копировать");
    auto* line = new QHBoxLayout;
    line->setSpacing(S(kPageGap));
    AddToRow(line, {lblStatusDesign, btnCarryDesign, btnCopyDesign});
    line->setStretch(0, 1);
    page->addLayout(line);
    FWorker = new DesignWorker(this);
    FBusyTimer = new QTimer(this);
    FBusyTimer->setSingleShot(true);
    FBusyTimer->setInterval(kBusyDelayMs);
}

// A button at least its design size. Return or Enter presses it while it has the focus, as
// Space does: an "auto default" button, which outside a dialog is never drawn as the default.
QPushButton* TDesignPage::CreateButton(QWidget* body, const char* name, int width,
                                       const char* caption) {
    auto* button = CreateControl<QPushButton>(body, name, {0, 0, width, kButtonHeight},
                                              QString::fromUtf8(caption));
    button->setMinimumWidth(S(width));
    button->setFixedHeight(S(kButtonHeight));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setAutoDefault(true);
    return button;
}

// The tabs' bar, then every field in the order of the core's table (the task row by row, then
// the limits), then the table and the buttons.
void TDesignPage::SetPageTabOrder() {
    std::vector<QWidget*> order{pcTaskDesign};
    for (const DesignFieldRow& row : DesignFields()) {
        if (Control(row.field) != nullptr) {
            order.push_back(Control(row.field));
        }
    }
    order.insert(order.end(), {tblDesign, btnCarryDesign, btnCopyDesign});
    SetTabOrder(order);
}

// What a list's change runs: the two lists that change the page's shape or units first go to
// their own handlers, which end in DesignChange too.
TDesignPage::Handler TDesignPage::ListHandler(DesignField field) {
    switch (field) {
    case DesignField::WindowMode:
        return &TDesignPage::cbWindowModeDesignChange;
    case DesignField::LimitMode:
        return &TDesignPage::cbLimitModeDesignChange;
    case DesignField::Mode:
    case DesignField::RefAcross:
    case DesignField::PinMode:
    case DesignField::Criterion:
        return &TDesignPage::ShapeDesignChange;
    case DesignField::Series:
        return &TDesignPage::cbSeriesDesignChange;
    default:
        return &TDesignPage::DesignChange;
    }
}

// Every field, list, box and counter to DesignChange; a field typed in, or the counter, is
// remembered as the one the user changed last.
void TDesignPage::ConnectPage() {
    for (const DesignFieldRow& row : DesignFields()) {
        QWidget* control = Control(row.field);
        const DesignField field = row.field;
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            connect(edit, &QLineEdit::textEdited, this, [this, field] { FieldTyped(field); });
            connect(edit, &QLineEdit::returnPressed, this, &TDesignPage::DesignChange);
            if (row.unit != nullptr) {
                AttachUnitMenu(row.field);
            }
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            connect(list, &QComboBox::currentIndexChanged, this, ListHandler(row.field));
            if (row.field == DesignField::Series) {
                connect(list, &QComboBox::activated, this, &TDesignPage::cbSeriesDesignActivated);
            }
        } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
            connect(box, &QCheckBox::toggled, this, &TDesignPage::DesignChange);
        } else if (auto* counter = qobject_cast<QSpinBox*>(control)) {
            connect(counter, &QSpinBox::valueChanged, this, [this, field] { FieldTyped(field); });
        }
    }

    connect(FWorker, &DesignWorker::Found, this, &TDesignPage::Found);
    connect(FBusyTimer, &QTimer::timeout, this, &TDesignPage::ShowBusy);
    connect(tblDesign->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TDesignPage::SelectionChange);
    connect(tblDesign, &QTableView::doubleClicked, this, &TDesignPage::tblDesignDblClick);
    connect(tblDesign, &TFramedTable::RowEntered, this, &TDesignPage::btnCarryDesignClick);
    connect(imgBandsDesign, &TBandChart::RowClicked, this, &TDesignPage::imgBandsDesignClick);
    connect(btnCarryDesign, &QPushButton::clicked, this, &TDesignPage::btnCarryDesignClick);
    connect(btnCopyDesign, &QPushButton::clicked, this, &TDesignPage::btnCopyDesignClick);
}

// The window's caption leads to the field shown, for its letter and for a screen reader.
void TDesignPage::ShowWindowMode(WindowMode mode) {
    const bool limits = mode == WindowMode::Limits;
    for (QWidget* w : {Control(DesignField::Window), static_cast<QWidget*>(lblWindowUnitDesign)}) {
        w->setVisible(!limits);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             Control(DesignField::WindowMin), UnitLabel(DesignField::WindowMin),
             lblWindowDashDesign, Control(DesignField::WindowMax),
             UnitLabel(DesignField::WindowMax)}) {
        w->setVisible(limits);
    }
    auto* caption = findChild<QLabel*>(QStringLiteral("lblWindowDesign"));
    caption->setBuddy(Control(limits ? DesignField::WindowMin : DesignField::Window));
}

// A divider shows its supply and the side its wanted voltage is across; a regulator's feedback
// its reference, the resistor that holds it and the pin current, in one of its two shapes. The
// load stays in sight on the limits tab, greyed, so that the tab keeps its shape and a load
// typed for a divider is there again when the mode changes back.
void TDesignPage::ShowMode(const DesignPage& page) {
    const bool feedback = page.cbModeDesign == DesignMode::Feedback;
    pnlSupplyDesign->setVisible(!feedback);
    Control(DesignField::Side)->setVisible(!feedback);
    for (QWidget* w : {pnlReferenceDesign, pnlReferenceSideDesign, pnlPinDesign,
                       static_cast<QWidget*>(lblVoutDesign)}) {
        w->setVisible(feedback);
    }
    const bool acrossR1 = page.cbRefAcrossDesign == ReferenceSide::R1;
    const std::size_t scheme = !feedback ? 0 : acrossR1 ? 2 : 1;
    for (std::size_t i = 0; i < FSchemes.size(); ++i) {
        FSchemes[i]->setVisible(i == scheme);
    }
    const bool range = page.cbPinModeDesign == PinMode::Range;
    Control(DesignField::Pin)->setVisible(!range);
    UnitLabel(DesignField::Pin)->setVisible(!range);
    for (QWidget* w : std::initializer_list<QWidget*>{
             Control(DesignField::PinMin), UnitLabel(DesignField::PinMin), lblPinDashDesign,
             Control(DesignField::PinMax), UnitLabel(DesignField::PinMax)}) {
        w->setVisible(range);
    }
    findChild<QLabel*>(QStringLiteral("lblPinDesign"))
        ->setBuddy(Control(range ? DesignField::PinMin : DesignField::Pin));
    const QString noLoad = feedback ? QString::fromUtf8(kNoLoad) : QString();
    for (QWidget* w :
         {Control(DesignField::Load), static_cast<QWidget*>(UnitLabel(DesignField::Load)),
          static_cast<QWidget*>(findChild<QLabel*>(QStringLiteral("lblLoadDesign")))}) {
        w->setEnabled(!feedback);
        w->setToolTip(noLoad);
    }
    // The share and the boards and seed it is estimated from count only with a yield asked;
    // greyed otherwise, they keep what was typed for when it is asked again.
    const bool yield = page.cbCriterionDesign == Criterion::Yield;
    for (const DesignField field : {DesignField::Yield, DesignField::Samples, DesignField::Seed}) {
        Control(field)->setEnabled(yield);
    }
}

// The budget tab's caption, with its letter: "Температура и раз&брос (1)".
QString TDesignPage::BudgetTabText(int inForce) {
    QString caption = Text(DesignBudgetCaption(inForce));
    return caption.insert(caption.indexOf(QStringLiteral("брос")), QLatin1Char('&'));
}

// The limits tab's caption, with its letter: "&Ограничения (2)".
QString TDesignPage::LimitsTabText(int limitsInUse) {
    return QStringLiteral("&") + Text(DesignLimitsCaption(limitsInUse));
}

} // namespace karvel
