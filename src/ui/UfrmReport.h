// SPDX-License-Identifier: MIT
#pragma once

#include "calc/karvel_report.h"
#include "calc/number_separators.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace karvel {

// The tolerance report: a plain text the user may read and even edit; nothing is kept when it
// closes.
class TfrmReport : public QDialog {
    Q_OBJECT

public:
    explicit TfrmReport(QWidget* mainWindow);
    void SetText(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void FormActivate();

    QWidget* mainWindow_;
    QWidget* pnlReport;
    QPlainTextEdit* memReport;
    QWidget* pnlControl;
    QPushButton* btnClose;
};

// Shows the report of the record and the six quantities (volts, ohms, amperes) modally beside
// the main window, and destroys it when it closes. The record is the caller's copy.
void ShowReport(TKarvelReport report, double Uo, double R1, double R2, double Id, double U1,
                double U2, const NumberSeparators& separators, QWidget* mainWindow);

} // namespace karvel
