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
#include <tuple>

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

QLabel* CreateCaption(QWidget* g, const QByteArray& name, int left, int row, const char* text) {
    return CreateLabel(g, name.constData(), {left, row + kCaptionDrop, 0, kCaptionHeight},
                       QString::fromUtf8(text), true);
}

QLabel* CreateUnit(QWidget* g, const QByteArray& name, int left, int row) {
    return CreateLabel(g, name.constData(), {left, row + kCaptionDrop, kUnitWidth, kCaptionHeight},
                       QString(), true, false);
}

QLineEdit* CreateField(QWidget* g, const QByteArray& name, int left, int row, int width) {
    return CreateEdit(g, name.constData(), {left, row, width, kFieldHeight}, true, false);
}

QComboBox* CreateChoice(QWidget* g, const char* name, int left, int row, int width,
                        const QStringList& items) {
    auto* box = CreateControl<QComboBox>(g, name, {left, row, width, kFieldHeight});
    box->addItems(items);
    return box;
}

// A range named after what it limits: "Part" gives edPartMinDesign, lblPartMinUnitDesign,
// lblPartDashDesign, edPartMaxDesign and lblPartMaxUnitDesign, the lower field at `left`, each
// field `width` wide with its unit after it, the dash between.
std::tuple<QLineEdit*, QLabel*, QLabel*, QLineEdit*, QLabel*>
CreateRange(QWidget* g, const char* name, int left, int row, int width) {
    const auto control = [name](const char* pattern) {
        return QString::fromLatin1(pattern).arg(QLatin1String(name)).toLatin1();
    };
    const int dash = left + width + 2 + kUnitWidth + 1;
    const int max = dash + kDashWidth + 1;
    return {CreateField(g, control("ed%1MinDesign"), left, row, width),
            CreateUnit(g, control("lbl%1MinUnitDesign"), left + width + 2, row),
            CreateCaption(g, control("lbl%1DashDesign"), dash, row, "…"),
            CreateField(g, control("ed%1MaxDesign"), max, row, width),
            CreateUnit(g, control("lbl%1MaxUnitDesign"), max + width + 2, row)};
}

template <typename Captions> QStringList Items(const Captions& captions) {
    QStringList items;
    for (const auto& caption : captions) {
        items.append(Text(caption));
    }
    return items;
}

// The captions the core writes for the items 0..count-1 of a list.
QStringList Items(std::size_t count, std::string (*caption)(int, const NumberSeparators&),
                  const NumberSeparators& seps) {
    QStringList items;
    for (std::size_t i = 0; i < count; ++i) {
        items.append(Text(caption(static_cast<int>(i), seps)));
    }
    return items;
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
    tsLimitsDesign = CreateTab(pcTaskDesign, "tsLimitsDesign", QStringLiteral("Ограничения"));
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

void TDesignPage::CreateTaskPage(QWidget* g) {
    lblUoDesign = CreateCaption(g, "lblUoDesign", 8, kRow1, "Uo:");
    edUoDesign = CreateField(g, "edUoDesign", 32, kRow1, 50);
    lblUoUnitDesign = CreateUnit(g, "lblUoUnitDesign", 84, kRow1);
    lblUoTolDesign = CreateCaption(g, "lblUoTolDesign", 116, kRow1, "±");
    edUoTolDesign = CreateField(g, "edUoTolDesign", 127, kRow1, 34);
    lblUoTolUnitDesign = CreateCaption(g, "lblUoTolUnitDesign", 163, kRow1, "%");
    cbSideDesign = CreateChoice(g, "cbSideDesign", 182, kRow1, 96, Items(kDesignSideNames));
    edWantedDesign = CreateField(g, "edWantedDesign", 282, kRow1, 50);
    lblWantedUnitDesign = CreateUnit(g, "lblWantedUnitDesign", 334, kRow1);

    CreateWindowRow(g);

    lblTolDesign = CreateCaption(g, "lblTolDesign", 8, kRow3, "Допуск:");
    cbTolDesign = CreateChoice(g, "cbTolDesign", 60, kRow3, 70,
                               Items(kToleranceClasses.size(), DesignTolText, FSeparators));
    lblPartDesign = CreateCaption(g, "lblPartDesign", 138, kRow3, "R:");
    std::tie(edPartMinDesign, lblPartMinUnitDesign, lblPartDashDesign, edPartMaxDesign,
             lblPartMaxUnitDesign) = CreateRange(g, "Part", 154, kRow3, 42);
    chkThreeDesign = CreateControl<QCheckBox>(g, "chkThreeDesign", {322, kRow3 + 2, 96, 17},
                                              QStringLiteral("3 резистора"));
}

// The window as a percentage, or as a minimum and a maximum in the same place; the series
// after both.
void TDesignPage::CreateWindowRow(QWidget* g) {
    lblWindowDesign = CreateCaption(g, "lblWindowDesign", 8, kRow2, "Окно:");
    cbWindowModeDesign =
        CreateChoice(g, "cbWindowModeDesign", 46, kRow2, 92, Items(kDesignWindowModeNames));
    edWindowDesign = CreateField(g, "edWindowDesign", 142, kRow2, 40);
    lblWindowUnitDesign = CreateCaption(g, "lblWindowUnitDesign", 184, kRow2, "%");
    std::tie(edWindowMinDesign, lblWindowMinUnitDesign, lblWindowDashDesign, edWindowMaxDesign,
             lblWindowMaxUnitDesign) = CreateRange(g, "Window", 142, kRow2, 46);
    lblSeriesDesign = CreateCaption(g, "lblSeriesDesign", 318, kRow2, "Ряд:");
    cbSeriesDesign = CreateChoice(g, "cbSeriesDesign", 348, kRow2, 62, Items(kSeriesNames));
}

// The ranges at the left, each row's fields under the row above's: R1 + R2 or the current,
// the output resistance, the load; the rating and the number of rows at the right.
void TDesignPage::CreateLimitsPage(QWidget* g) {
    cbLimitModeDesign =
        CreateChoice(g, "cbLimitModeDesign", 8, kRow1, 76, Items(kDesignLimitModeNames));
    std::tie(edLimitMinDesign, lblLimitMinUnitDesign, lblLimitDashDesign, edLimitMaxDesign,
             lblLimitMaxUnitDesign) = CreateRange(g, "Limit", kLimitFields, kRow1, 44);
    lblRoutDesign = CreateCaption(g, "lblRoutDesign", 8, kRow2, "Rвых:");
    std::tie(edRoutMinDesign, lblRoutMinUnitDesign, lblRoutDashDesign, edRoutMaxDesign,
             lblRoutMaxUnitDesign) = CreateRange(g, "Rout", kLimitFields, kRow2, 44);
    lblLoadDesign = CreateCaption(g, "lblLoadDesign", 8, kRow3, "Нагрузка:");
    edLoadDesign = CreateField(g, "edLoadDesign", kLimitFields, kRow3, 44);
    lblLoadUnitDesign = CreateUnit(g, "lblLoadUnitDesign", kLimitFields + 46, kRow3);

    lblRatingDesign = CreateCaption(g, "lblRatingDesign", kLimitRight, kRow1, "Мощность:");
    cbRatingDesign = CreateChoice(g, "cbRatingDesign", kLimitRightFields, kRow1, 87,
                                  Items(kPowerRatings.size() + 1, DesignRatingText, FSeparators));
    lblCountDesign = CreateCaption(g, "lblCountDesign", kLimitRight, kRow2, "Строк:");
    spnCountDesign =
        CreateControl<QSpinBox>(g, "spnCountDesign", {kLimitRightFields, kRow2, 64, kFieldHeight});
    spnCountDesign->setRange(1, kMaxDesignCount);
    SetBold(spnCountDesign, true);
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

// The task row by row, then the limits, then the table and the buttons; the tabs' bar comes
// before the task.
void TDesignPage::SetPageTabOrder() {
    SetTabOrder({pcTaskDesign,      edUoDesign,         edUoTolDesign,     cbSideDesign,
                 edWantedDesign,    cbWindowModeDesign, edWindowDesign,    edWindowMinDesign,
                 edWindowMaxDesign, cbSeriesDesign,     cbTolDesign,       edPartMinDesign,
                 edPartMaxDesign,   chkThreeDesign,     cbLimitModeDesign, edLimitMinDesign,
                 edLimitMaxDesign,  edRoutMinDesign,    edRoutMaxDesign,   edLoadDesign,
                 cbRatingDesign,    spnCountDesign,     tblDesign,         btnCarryDesign,
                 btnCopyDesign});
}

// Every field, list, box and counter to DesignChange, through the table for the fields.
void TDesignPage::ConnectPage() {
    for (std::size_t i = 0; i < kEditFields.size(); ++i) {
        QLineEdit* edit = this->*kEditFields[i].edit;
        connect(edit, &QLineEdit::textEdited, this, &TDesignPage::DesignChange);
        connect(edit, &QLineEdit::returnPressed, this, &TDesignPage::DesignChange);
        if (kEditFields[i].unit != nullptr) {
            AttachUnitMenu(static_cast<DesignEdit>(i));
        }
    }
    for (QComboBox* box : {cbSideDesign, cbSeriesDesign, cbTolDesign, cbRatingDesign}) {
        connect(box, &QComboBox::currentIndexChanged, this, &TDesignPage::DesignChange);
    }
    connect(cbWindowModeDesign, &QComboBox::currentIndexChanged, this,
            &TDesignPage::cbWindowModeDesignChange);
    connect(cbLimitModeDesign, &QComboBox::currentIndexChanged, this,
            &TDesignPage::cbLimitModeDesignChange);
    connect(chkThreeDesign, &QCheckBox::toggled, this, &TDesignPage::DesignChange);
    connect(spnCountDesign, &QSpinBox::valueChanged, this, &TDesignPage::DesignChange);

    connect(FWorker, &DesignWorker::Found, this, &TDesignPage::Found);
    connect(FBusyTimer, &QTimer::timeout, this, &TDesignPage::ShowBusy);
    connect(tblDesign->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TDesignPage::SelectionChange);
    connect(tblDesign, &QTableView::doubleClicked, this, &TDesignPage::tblDesignDblClick);
    connect(btnCarryDesign, &QPushButton::clicked, this, &TDesignPage::btnCarryDesignClick);
    connect(btnCopyDesign, &QPushButton::clicked, this, &TDesignPage::btnCopyDesignClick);
}

void TDesignPage::ShowWindowMode(int mode) {
    const bool limits = mode == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{edWindowDesign, lblWindowUnitDesign}) {
        w->setVisible(!limits);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{edWindowMinDesign, lblWindowMinUnitDesign,
                                                      lblWindowDashDesign, edWindowMaxDesign,
                                                      lblWindowMaxUnitDesign}) {
        w->setVisible(limits);
    }
}

} // namespace karvel
