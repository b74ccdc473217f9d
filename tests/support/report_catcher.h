// SPDX-License-Identifier: MIT
// Catches the tolerance report inside its modal loop: while a test opens it (by a key, a click or
// an assistive tool's action), a timer looks for the visible report window, hands it to the test
// and closes it, so that the opening call returns.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace karvel::test {

inline QDialog* VisibleReport() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->objectName() == QLatin1String("frmReport")) {
            return qobject_cast<QDialog*>(top);
        }
    }
    return nullptr;
}

// Closes the report with its button, as a program would click it.
inline void ClickClose(QDialog& report) {
    report.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
}

class ReportCatcher {
public:
    using Action = std::function<void(QDialog&)>;

    // Looks for the report every 10 ms for up to five seconds; once it is up, hands it to `look`
    // and then to `close`, which must close it the way the test wants. Should the window stay
    // open, a watchdog closes it two seconds later, so that the test ends and reports the fault.
    explicit ReportCatcher(Action look = {}, Action close = ClickClose)
        : look_(std::move(look)), close_(std::move(close)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(10);
    }

    bool Found() const { return found_; }
    bool ClosedByWatchdog() const { return watchdog_; }
    // The report's text as it opened.
    QString Text() const { return text_; }

private:
    void Poll() {
        QDialog* report = VisibleReport();
        if (report == nullptr) {
            if (++ticks_ > 500) {
                poll_.stop(); // never opened
            }
            return;
        }
        poll_.stop();
        found_ = true;
        text_ = report->findChild<QPlainTextEdit*>(QStringLiteral("memReport"))->toPlainText();
        if (look_) {
            look_(*report);
        }
        close_(*report);
        QTimer::singleShot(2000, report, [this, report] {
            watchdog_ = true;
            report->reject();
        });
    }

    Action look_;
    Action close_;
    QTimer poll_;
    int ticks_ = 0;
    bool found_ = false;
    bool watchdog_ = false;
    QString text_;
};

} // namespace karvel::test
