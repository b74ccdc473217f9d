// SPDX-License-Identifier: MIT
// The results of the designer page: the search on the worker with its busy sign, the table, the
// status line and the picture of the bands, and the two buttons with the double click.
#include "calc/design/design_axis.h"
#include "ui/controls/band_chart.h"
#include "ui/design/UfrmMainDesign.h"
#include "ui/design/design_table_model.h"
#include "ui/design/design_worker.h"
#include "util/utf8_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace karvel {
namespace {

const char* const kBusy = "Идет поиск…";
const char* const kThreeParts = "Делитель из трех резисторов не переносится на страницу «Расчет»";

// The table's column of the worst-case band, whose caption and cells the picture's tips repeat.
constexpr std::size_t kBandColumn = [] {
    std::size_t column = 0;
    while (kDesignColumns[column] != &DesignRowTexts::band) {
        ++column;
    }
    return column;
}();

} // namespace

// The running search, if any, is replaced; the busy sign waits for the timer.
void TDesignPage::StartSearch(const DesignRequest& request) {
    FWorker->Start(request);
    FBusyTimer->start();
}

void TDesignPage::StopSearch() {
    FWorker->Stop();
    FBusyTimer->stop();
    ShowStatus();
}

void TDesignPage::ShowBusy() {
    if (FWorker->Busy()) {
        lblStatusDesign->setText(QString::fromUtf8(kBusy));
    }
}

void TDesignPage::Found(const DesignRequest& request, const DesignResult& result) {
    FBusyTimer->stop();
    FShown = true;
    FShownRequest = request;
    FShownResult = result;
    const std::vector<DesignRowTexts> rows = DesignRows(request, result, FSeparators);
    FTable->SetTable(DesignHeader(request.side), rows);
    ShowBands(request, result, rows);
    const bool empty = result.candidates.empty();
    tblDesign->setVisible(!empty);
    lblEmptyDesign->setVisible(empty);
    btnCopyDesign->setEnabled(!empty);
    if (!empty) {
        tblDesign->resizeColumnsToContents();
        tblDesign->selectRow(0);
    }
    ShowStatus();
    SelectionChange();
}

// Each row's band with the table's text of it for its tool tip, and the window with its numbers.
void TDesignPage::ShowBands(const DesignRequest& request, const DesignResult& result,
                            const std::vector<DesignRowTexts>& rows) {
    const std::string caption = DesignHeader(request.side)[kBandColumn] + ": ";
    std::vector<ChartBand> bands;
    bands.reserve(result.candidates.size());
    for (std::size_t i = 0; i < result.candidates.size(); ++i) {
        const DesignCandidate& d = result.candidates[i];
        bands.push_back({d.uMin, d.uNom, d.uMax, d.fits, Text(caption + rows[i].band)});
    }
    const VoltageWindow window = WantedWindow(request);
    const DesignAxisTexts axis = DesignAxis(request, FSeparators);
    imgBandsDesign->SetBands(std::move(bands),
                             {window.min, request.wanted, window.max, Text(axis.min),
                              Text(axis.wanted), Text(axis.max), Text(axis.unit)});
}

// How many dividers the table holds, or in the table's place why it holds none.
void TDesignPage::ShowStatus() {
    const QString status = FShown ? Text(DesignStatusText(FShownRequest, FShownResult)) : QString();
    const bool empty = FShown && FShownResult.candidates.empty();
    lblStatusDesign->setText(empty ? QString() : status);
    lblEmptyDesign->setText(empty ? status : QString());
}

const DesignCandidate* TDesignPage::SelectedDivider() const {
    const QModelIndex current = tblDesign->selectionModel()->currentIndex();
    if (!current.isValid() || current.row() >= static_cast<int>(FShownResult.candidates.size())) {
        return nullptr;
    }
    return &FShownResult.candidates[static_cast<std::size_t>(current.row())];
}

// Only a divider of two parts can be carried; the button says why it cannot.
void TDesignPage::SelectionChange() {
    const DesignCandidate* divider = SelectedDivider();
    const bool three = divider != nullptr && divider->PartCount() > 2;
    btnCarryDesign->setEnabled(divider != nullptr && !three);
    btnCarryDesign->setToolTip(three ? QString::fromUtf8(kThreeParts) : QString());
}

void TDesignPage::btnCarryDesignClick() {
    const DesignCandidate* divider = SelectedDivider();
    if (divider == nullptr) {
        return;
    }
    if (const auto carry = karvel::CarryToCalc(FShownRequest, *divider, FSeparators)) {
        emit CarryRequested(*carry);
    } else {
        lblStatusDesign->setText(QString::fromUtf8(kThreeParts));
    }
}

void TDesignPage::btnCopyDesignClick() {
    QGuiApplication::clipboard()->setText(
        Text(DesignTableText(FShownRequest, FShownResult, FSeparators)));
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

} // namespace karvel
