// SPDX-License-Identifier: MIT
// The results of the designer page: the search on the worker with its busy sign, the table, the
// status line and the picture of the bands, their stale state while they do not answer the
// fields, and the two buttons with the double click and Return on a row.
#include "calc/design/design_axis.h"
#include "calc/design/design_budget_page.h"
#include "calc/design/design_table_data.h"
#include "ui/controls/band_chart.h"
#include "ui/controls/framed_table.h"
#include "ui/design/UfrmMainDesign.h"
#include "ui/design/design_table_model.h"
#include "ui/design/design_worker.h"
#include "util/utf8_text.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <array>
#include <utility>

namespace karvel {
namespace {

const char* const kBusy = "Идет поиск…";
// After the count while the rows show their worst case and the worker estimates their yields.
const char* const kYieldsRunning = "идет расчет доли годных…";
const char* const kThreeParts = "Делитель из трех резисторов не переносится на страницу «Расчет»";
// On the status line beside the count while a regulator's feedback is shown, so that the grey
// button says why without a pointer over it.
const char* const kNoCarryFeedback = "«В расчет» недоступно: на странице «Расчет» нет опорного "
                                     "напряжения";
const char* const kNoReference = "Делитель обратной связи не переносится на страницу «Расчет»: "
                                 "у нее нет опорного напряжения и тока вывода";

// The table's column of the worst-case band, whose caption and cells the picture's tips repeat.
constexpr std::size_t kBandColumn = [] {
    std::size_t column = 0;
    while (kDesignColumns[column] != &DesignRowTexts::band) {
        ++column;
    }
    return column;
}();

// A row's histogram, each bin as a share of the fullest; none before its yield is estimated.
std::vector<double> SpreadOf(const DesignResult& result, std::size_t row) {
    if (row >= result.statistics.size() || !result.statistics[row].yield) {
        return {};
    }
    const auto& bins = result.statistics[row].yield->histogram;
    const std::int64_t fullest = *std::max_element(bins.begin(), bins.end());
    std::vector<double> spread;
    for (const std::int64_t count : bins) {
        spread.push_back(fullest > 0 ? static_cast<double>(count) / static_cast<double>(fullest)
                                     : 0.0);
    }
    return spread;
}

} // namespace

// The running search, if any, is replaced; the busy sign waits for the timer.
void TDesignPage::StartSearch(const DesignRequest& request) {
    FWorker->Start(request);
    FBusyTimer->start();
    ShowResultsState();
}

void TDesignPage::StopSearch() {
    FWorker->Stop();
    FBusyTimer->stop();
    FBusyShown = false;
    ShowResultsState();
}

void TDesignPage::ShowBusy() {
    FBusyShown = FWorker->Busy();
    ShowResultsState();
}

// A whole result, or with a yield asked the worst case first: its rows answer the fields as they
// are, so they are not stale, but their yields and their order by them are still to come.
void TDesignPage::Found(const DesignRequest& request, const DesignResult& result, bool whole) {
    FBusyTimer->stop();
    FBusyShown = false;
    FShown = true;
    FYieldsPending = !whole;
    FShownRequest = request;
    FShownResult = result;
    const std::vector<DesignRowTexts> rows = DesignRows(request, result, FSeparators);
    FTable->SetTable(DesignHeader(request), rows, DesignBudgetHeader(request),
                     DesignBudgetRows(request, result, FSeparators));
    ShowBands(request, result, rows);
    const bool empty = result.candidates.empty();
    tblDesign->setVisible(!empty);
    lblEmptyDesign->setVisible(empty);
    if (!empty) {
        tblDesign->resizeColumnsToContents();
        tblDesign->selectRow(0);
    }
    ShowResultsState();
    emit TableShown();
}

int TDesignPage::TableWidthShort() const {
    return tblDesign->isVisible() ? std::max(0, tblDesign->sizeHint().width() - tblDesign->width())
                                  : 0;
}

// Each row's band with the table's text of it for its tool tip, and the window with its numbers.
void TDesignPage::ShowBands(const DesignRequest& request, const DesignResult& result,
                            const std::vector<DesignRowTexts>& rows) {
    const std::string caption = DesignHeader(request)[kBandColumn] + ": ";
    std::vector<ChartBand> bands;
    bands.reserve(result.candidates.size());
    for (std::size_t i = 0; i < result.candidates.size(); ++i) {
        const DesignCandidate& d = result.candidates[i];
        bands.push_back(
            {d.uMin, d.uNom, d.uMax, d.fits, Text(caption + rows[i].band), SpreadOf(result, i)});
    }
    const VoltageWindow window = WantedWindow(request);
    const DesignAxisTexts axis = DesignAxis(request, FSeparators);
    imgBandsDesign->SetBands(std::move(bands),
                             {window.min, request.wanted, window.max, Text(axis.min),
                              Text(axis.wanted), Text(axis.max), Text(axis.unit)});
}

// The results belong to the fields unless one is refused or the search for them has run a
// while; then they stay in sight, greyed, so that nothing moves while the user mends a field,
// and cannot be chosen, carried or copied.
bool TDesignPage::Stale() const {
    return !FRefusal.isEmpty() || FBusyShown;
}

// The status line says why the fields cannot be used, that a search runs, or what the table
// holds; in the table's place, why it holds nothing.
void TDesignPage::ShowResultsState() {
    const bool stale = Stale();
    for (QWidget* result : {static_cast<QWidget*>(tblDesign), static_cast<QWidget*>(imgBandsDesign),
                            static_cast<QWidget*>(lblEmptyDesign)}) {
        result->setEnabled(!stale);
    }
    const QString found = FShown ? Text(DesignStatusText(FShownRequest, FShownResult)) : QString();
    const bool empty = FShown && FShownResult.candidates.empty();
    lblEmptyDesign->setText(empty ? found : QString());
    if (!FRefusal.isEmpty()) {
        lblStatusDesign->setText(FRefusal);
    } else if (FBusyShown) {
        lblStatusDesign->setText(QString::fromUtf8(kBusy));
    } else if (empty) {
        lblStatusDesign->setText(FYieldsPending ? QString::fromUtf8(kYieldsRunning) : QString());
    } else if (FYieldsPending) {
        lblStatusDesign->setText(found + QStringLiteral("; ") + QString::fromUtf8(kYieldsRunning));
    } else if (FShownRequest.mode == DesignMode::Feedback) {
        lblStatusDesign->setText(found + QStringLiteral("; ") +
                                 QString::fromUtf8(kNoCarryFeedback));
    } else {
        lblStatusDesign->setText(found);
    }
    SelectionChange();
}

const DesignCandidate* TDesignPage::SelectedDivider() const {
    const QModelIndex current = tblDesign->selectionModel()->currentIndex();
    if (!current.isValid() || current.row() >= static_cast<int>(FShownResult.candidates.size())) {
        return nullptr;
    }
    return &FShownResult.candidates[static_cast<std::size_t>(current.row())];
}

// Only a divider of two parts can be carried, only from results that are not stale, and never a
// regulator's feedback, which the calculation page has no reference for; the button says why
// it cannot carry a divider of three or a feedback divider.
void TDesignPage::SelectionChange() {
    const bool stale = Stale();
    const DesignCandidate* divider = SelectedDivider();
    const bool three = divider != nullptr && divider->PartCount() > 2;
    const bool feedback = FShown && FShownRequest.mode == DesignMode::Feedback;
    btnCarryDesign->setEnabled(!stale && divider != nullptr && !three && !feedback);
    const char* reason = feedback ? kNoReference : three ? kThreeParts : "";
    btnCarryDesign->setToolTip(QString::fromUtf8(reason));
    // The copy waits for the yields, so that its numbers are all there.
    btnCopyDesign->setEnabled(!stale && !FYieldsPending && !FShownResult.candidates.empty());
}

void TDesignPage::btnCarryDesignClick() {
    const DesignCandidate* divider = SelectedDivider();
    if (divider == nullptr || Stale()) {
        return;
    }
    if (const auto carry = karvel::CarryToCalc(FShownRequest, *divider, FSeparators)) {
        emit CarryRequested(*carry);
    } else {
        const bool feedback = FShownRequest.mode == DesignMode::Feedback;
        lblStatusDesign->setText(QString::fromUtf8(feedback ? kNoReference : kThreeParts));
    }
}

void TDesignPage::btnCopyDesignClick() {
    if (Stale() || FYieldsPending) {
        return;
    }
    QGuiApplication::clipboard()->setText(
        Text(DesignTableData(FShownRequest, FShownResult, FSeparators)));
}

// The row clicked is the current one by now.
void TDesignPage::tblDesignDblClick(const QModelIndex& /*index*/) {
    btnCarryDesignClick();
}

// A row of the picture is a row of the table: it becomes the current one, as a click there makes
// it, and the keys go on from it.
void TDesignPage::imgBandsDesignClick(int row) {
    tblDesign->setFocus(Qt::MouseFocusReason);
    tblDesign->selectRow(row);
}

// Some palettes, the dark one commonly given to Fusion among them, give disabled text the colour
// of enabled text, and Fusion draws a disabled button's bevel as an enabled one's: the greyed
// results of a refused field and a button that cannot be pressed would look live. Under such a
// palette this page takes disabled text halfway between the text and its ground; any other
// palette it follows as it is. Only the three roles are the page's own, so the rest still
// follows the window when the palette changes.
void TDesignPage::KeepDisabledApart() {
    const QPalette inherited =
        parentWidget() != nullptr ? parentWidget()->palette() : QGuiApplication::palette();
    QPalette own = inherited;
    own.setResolveMask(0);
    const std::array<std::pair<QPalette::ColorRole, QPalette::ColorRole>, 3> roles{{
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
    }};
    for (const auto& [text, ground] : roles) {
        const QColor live = inherited.color(QPalette::Active, text);
        if (inherited.color(QPalette::Disabled, text) == live) {
            const QColor under = inherited.color(QPalette::Active, ground);
            own.setColor(QPalette::Disabled, text,
                         QColor((live.red() + under.red()) / 2, (live.green() + under.green()) / 2,
                                (live.blue() + under.blue()) / 2));
        }
    }
    FSettingPalette = true;
    setPalette(own);
    FSettingPalette = false;
}

void TDesignPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !FSettingPalette) {
        KeepDisabledApart();
    }
}

} // namespace karvel
