// SPDX-License-Identifier: MIT
// The fixture every suite of the main window's pages shares.
#pragma once

#include "design_page_driver.h"
#include "fit_page_driver.h"

#include <QApplication>
#include <QObject>
#include <QTest>
#include <memory>

namespace karvel::test {

// A suite of tests on the main window. Each test gets a fresh window, shown and active, on the
// page the suite starts on (the designer page with its first table in); a popup the test leaves
// open is closed before the window goes, so that the next test starts without it. The suites run
// once per decimal separator, and the log says which.
class WindowSuite : public QObject {
    Q_OBJECT

public:
    enum class Start { CalcPage, FitPage, DesignPage };
    explicit WindowSuite(Start start = Start::CalcPage) : start_(start) {}

protected:
    CalcPageDriver& Calc() { return window_->Calc(); }
    FitPage& Fit() { return *window_; }
    DesignDriver& Design() { return *design_; }

private slots:
    void initTestCase() {
        QApplication::setApplicationName(QStringLiteral("Karvel"));
        qInfo("decimal separator: \"%s\"", qPrintable(DecimalSeparator()));
    }

    void init() {
        window_ = std::make_unique<FitPage>();
        design_ = std::make_unique<DesignDriver>(window_->Calc());
        QVERIFY(start_ == Start::FitPage ? window_->Show() : window_->Calc().Show());
        if (start_ == Start::DesignPage) {
            QVERIFY(design_->Show());
        }
    }

    void cleanup() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        design_.reset();
        window_.reset();
    }

private:
    Start start_;
    std::unique_ptr<FitPage> window_;
    std::unique_ptr<DesignDriver> design_;
};

} // namespace karvel::test
