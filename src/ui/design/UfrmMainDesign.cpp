// SPDX-License-Identifier: MIT
// The designer page: built when first shown, its controls at their design places on the task
// and limits tabs and below them, the two shapes of the window row, the Tab order and the
// connections.
#include "ui/design/UfrmMainDesign.h"

#include "ui/controls/band_chart.h"
#include "ui/controls/nested_tabs.h"
#include "ui/design/design_table_model.h"
#include "ui/design/design_worker.h"
#include "ui/form/form_builder.h"
#include "util/utf8_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <vector>

namespace karvel {
namespace {

// The page is 441 x 278 design pixels inside pcMain. From the top: the task and the limits on
// two tabs of three rows each, the table with the picture of its bands beside it, and the
// status line with the two buttons. The limits take a tab rather than rows of their own so
// that the table keeps five rows in sight; the tab's caption counts the limits in force, so
// that none acts unseen. Rows are 23 pixels apart, a field 21 high; a caption stands 3 pixels
// lower than its field.
constexpr DesignRect kTabs{8, 6, 429, 104};
constexpr int kRow1 = 5;
constexpr int kRow2 = 28;
constexpr int kRow3 = 51;
constexpr int kFieldHeight = 21;
constexpr int kCaptionDrop = 3;
constexpr int kCaptionHeight = 13;
constexpr int kUnitWidth = 30; // "МОм", the widest unit
constexpr int kDashWidth = 11;
// The limits tab in two columns: the ranges at the left, their fields under each other, and
// the rating and the number of rows at the right.
constexpr int kLimitFields = 88;
constexpr int kLimitRight = 262;
constexpr int kLimitRightFields = 334;
// The table and its picture, and the line below them.
constexpr int kResultsTop = 114;
constexpr int kResultsHeight = 131;
constexpr int kTableWidth = 311;
constexpr int kChartLeft = 323;
constexpr int kChartWidth = 114;
constexpr int kButtonTop = 250;
// A search that ends sooner than this shows no sign of running.
constexpr int kBusyDelayMs = 100;
// The rows whose texts size the table's columns: enough to meet the widest parts, few enough
// that a table of a thousand rows is laid out at once.
constexpr int kSizedRows = 200;

QLabel* CreateCaption(QWidget* g, const char* name, int left, int row, const char* text) {
    return CreateLabel(g, name, {left, row + kCaptionDrop, 0, kCaptionHeight},
                       QString::fromUtf8(text), true);
}

// The names of the core's field table are literals, each ended by a null.
const char* NameOf(std::string_view name) {
    return name.data();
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
    if (!FBuilt) {
        Build();
    }
    QWidget::showEvent(event);
}

// Everything is built under a body widget that is shown once complete: children created while
// their parent is being shown would otherwise stay hidden.
void TDesignPage::Build() {
    FBuilt = true;
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("pnlDesign"));
    body->setGeometry(rect());
    pcTaskDesign = CreateControl<TNestedTabs>(body, "pcTaskDesign", kTabs);
    tsTaskDesign = CreateTab(pcTaskDesign, "tsTaskDesign", QStringLiteral("Задание"));
    tsLimitsDesign = CreateTab(pcTaskDesign, "tsLimitsDesign", Text(DesignLimitsCaption(0)));
    CreateTaskPage(tsTaskDesign);
    CreateLimitsPage(tsLimitsDesign);
    CreateResults(body);
    CreateUnitMenus();
    FitAutoSizeLabels(body);
    ApplyAccessibleTexts(this, PageTexts());
    SetPageTabOrder();
    WritePage(DefaultDesignPage(FSeparators));
    ConnectPage();
    body->show();
    DesignChange();
}

// A text field of the core's table, and after it the label of its unit if it has one.
QLineEdit* TDesignPage::CreateFieldEdit(QWidget* g, DesignField field, int left, int row,
                                        int width) {
    const DesignFieldRow& f = FieldRow(field);
    QLineEdit* edit = CreateEdit(g, NameOf(f.name), {left, row, width, kFieldHeight}, true, false);
    FControls[static_cast<std::size_t>(field)] = edit;
    if (f.unit != nullptr) {
        FUnits[static_cast<std::size_t>(field)] =
            CreateLabel(g, NameOf(f.unitLabel),
                        {left + width + 2, row + kCaptionDrop, kUnitWidth, kCaptionHeight},
                        QString(), true, false);
    }
    return edit;
}

// A range: the minimum's field at `left`, each field `width` wide with its unit after it, the
// dash between; the maximum is the one the core's table pairs with the minimum.
QLabel* TDesignPage::CreateRange(QWidget* g, DesignField min, const char* dash, int left, int row,
                                 int width) {
    const int dashLeft = left + width + 2 + kUnitWidth + 1;
    CreateFieldEdit(g, min, left, row, width);
    QLabel* label = CreateCaption(g, dash, dashLeft, row, "…");
    CreateFieldEdit(g, *FieldRow(min).rangeMax, dashLeft + kDashWidth + 1, row, width);
    return label;
}

// A list with the captions the core writes for its items.
QComboBox* TDesignPage::CreateList(QWidget* g, DesignField field, int left, int row, int width) {
    auto* box =
        CreateControl<QComboBox>(g, NameOf(FieldRow(field).name), {left, row, width, kFieldHeight});
    for (const std::string& caption : DesignListCaptions(field, FSeparators)) {
        box->addItem(Text(caption));
    }
    FControls[static_cast<std::size_t>(field)] = box;
    return box;
}

void TDesignPage::CreateTaskPage(QWidget* g) {
    CreateCaption(g, "lblUoDesign", 8, kRow1, "Uo:");
    CreateFieldEdit(g, DesignField::Uo, 32, kRow1, 50);
    CreateCaption(g, "lblUoTolDesign", 116, kRow1, "±");
    CreateFieldEdit(g, DesignField::UoTol, 127, kRow1, 34);
    CreateCaption(g, "lblUoTolUnitDesign", 163, kRow1, "%");
    CreateList(g, DesignField::Side, 182, kRow1, 96);
    CreateFieldEdit(g, DesignField::Wanted, 282, kRow1, 50);

    CreateWindowRow(g);

    CreateCaption(g, "lblTolDesign", 8, kRow3, "Допуск:");
    CreateList(g, DesignField::Tol, 60, kRow3, 70);
    CreateCaption(g, "lblPartDesign", 138, kRow3, "R:");
    CreateRange(g, DesignField::PartMin, "lblPartDashDesign", 154, kRow3, 42);
    FControls[static_cast<std::size_t>(DesignField::Three)] =
        CreateControl<QCheckBox>(g, NameOf(FieldRow(DesignField::Three).name),
                                 {322, kRow3 + 2, 96, 17}, QStringLiteral("3 резистора"));
}

// The window as a percentage, or as a minimum and a maximum in the same place; the series
// after both.
void TDesignPage::CreateWindowRow(QWidget* g) {
    CreateCaption(g, "lblWindowDesign", 8, kRow2, "Окно:");
    CreateList(g, DesignField::WindowMode, 46, kRow2, 92);
    CreateFieldEdit(g, DesignField::Window, 142, kRow2, 40);
    lblWindowUnitDesign = CreateCaption(g, "lblWindowUnitDesign", 184, kRow2, "%");
    lblWindowDashDesign =
        CreateRange(g, DesignField::WindowMin, "lblWindowDashDesign", 142, kRow2, 46);
    CreateCaption(g, "lblSeriesDesign", 318, kRow2, "Ряд:");
    CreateList(g, DesignField::Series, 348, kRow2, 62);
}

// The ranges at the left, each row's fields under the row above's: R1 + R2 or the current,
// the output resistance, the load; the rating and the number of rows at the right.
void TDesignPage::CreateLimitsPage(QWidget* g) {
    CreateList(g, DesignField::LimitMode, 8, kRow1, 76);
    CreateRange(g, DesignField::LimitMin, "lblLimitDashDesign", kLimitFields, kRow1, 44);
    CreateCaption(g, "lblRoutDesign", 8, kRow2, "Rвых:");
    CreateRange(g, DesignField::RoutMin, "lblRoutDashDesign", kLimitFields, kRow2, 44);
    CreateCaption(g, "lblLoadDesign", 8, kRow3, "Нагрузка:");
    CreateFieldEdit(g, DesignField::Load, kLimitFields, kRow3, 44);

    CreateCaption(g, "lblRatingDesign", kLimitRight, kRow1, "Мощность:");
    CreateList(g, DesignField::Rating, kLimitRightFields, kRow1, 87);
    CreateCaption(g, "lblCountDesign", kLimitRight, kRow2, "Строк:");
    auto* count = CreateControl<QSpinBox>(g, NameOf(FieldRow(DesignField::Count).name),
                                          {kLimitRightFields, kRow2, 64, kFieldHeight});
    const FieldLimits& rows = FieldRow(DesignField::Count).limits;
    count->setRange(static_cast<int>(rows.min), static_cast<int>(rows.max));
    SetBold(count, true);
    FControls[static_cast<std::size_t>(DesignField::Count)] = count;
}

void TDesignPage::CreateResults(QWidget* body) {
    FTable = new DesignTableModel(this);
    tblDesign =
        CreateControl<QTableView>(body, "tblDesign", {8, kResultsTop, kTableWidth, kResultsHeight});
    tblDesign->setModel(FTable);
    tblDesign->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblDesign->setSelectionMode(QAbstractItemView::SingleSelection);
    tblDesign->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblDesign->setTabKeyNavigation(false); // Tab leaves the table for the buttons
    tblDesign->setWordWrap(false);
    tblDesign->verticalHeader()->hide();
    tblDesign->verticalHeader()->setDefaultSectionSize(tblDesign->fontMetrics().height() + 6);
    tblDesign->horizontalHeader()->setHighlightSections(false);
    tblDesign->horizontalHeader()->setResizeContentsPrecision(kSizedRows);
    lblEmptyDesign =
        CreateLabel(body, "lblEmptyDesign", {8, kResultsTop, kTableWidth, kResultsHeight},
                    QString(), false, false);
    lblEmptyDesign->setWordWrap(true);
    lblEmptyDesign->setAlignment(Qt::AlignCenter);
    lblEmptyDesign->hide();
    imgBandsDesign = CreateControl<TBandChart>(
        body, "imgBandsDesign", {kChartLeft, kResultsTop, kChartWidth, kResultsHeight});
    imgBandsDesign->Follow(tblDesign);

    lblStatusDesign = CreateLabel(body, "lblStatusDesign", {8, kButtonTop + 5, 252, kCaptionHeight},
                                  QString(), false, false);
    btnCarryDesign = CreateControl<QPushButton>(body, "btnCarryDesign", {264, kButtonTop, 80, 23},
                                                QStringLiteral("В расчет"));
    btnCopyDesign = CreateControl<QPushButton>(body, "btnCopyDesign", {348, kButtonTop, 89, 23},
                                               QStringLiteral("Копировать"));
    FWorker = new DesignWorker(this);
    FBusyTimer = new QTimer(this);
    FBusyTimer->setSingleShot(true);
    FBusyTimer->setInterval(kBusyDelayMs);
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
    default:
        return &TDesignPage::DesignChange;
    }
}

// Every field, list, box and counter to DesignChange.
void TDesignPage::ConnectPage() {
    for (const DesignFieldRow& row : DesignFields()) {
        QWidget* control = Control(row.field);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            connect(edit, &QLineEdit::textEdited, this, &TDesignPage::DesignChange);
            connect(edit, &QLineEdit::returnPressed, this, &TDesignPage::DesignChange);
            if (row.unit != nullptr) {
                AttachUnitMenu(row.field);
            }
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            connect(list, &QComboBox::currentIndexChanged, this, ListHandler(row.field));
        } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
            connect(box, &QCheckBox::toggled, this, &TDesignPage::DesignChange);
        } else if (auto* counter = qobject_cast<QSpinBox*>(control)) {
            connect(counter, &QSpinBox::valueChanged, this, &TDesignPage::DesignChange);
        }
    }

    connect(FWorker, &DesignWorker::Found, this, &TDesignPage::Found);
    connect(FBusyTimer, &QTimer::timeout, this, &TDesignPage::ShowBusy);
    connect(tblDesign->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TDesignPage::SelectionChange);
    connect(tblDesign, &QTableView::doubleClicked, this, &TDesignPage::tblDesignDblClick);
    connect(imgBandsDesign, &TBandChart::RowClicked, this, &TDesignPage::imgBandsDesignClick);
    connect(btnCarryDesign, &QPushButton::clicked, this, &TDesignPage::btnCarryDesignClick);
    connect(btnCopyDesign, &QPushButton::clicked, this, &TDesignPage::btnCopyDesignClick);
}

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
}

} // namespace karvel
