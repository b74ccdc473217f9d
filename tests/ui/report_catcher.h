// SPDX-License-Identifier: MIT
// Catches the tolerance report inside its modal loop: while a test opens it (by a key, a click or
// an assistive tool's action), a timer looks for the visible report window, hands it to the test
// and closes it with its button, so that the opening call returns.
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

class ReportCatcher {
public:
    // Looks for the report every 10 ms for up to five seconds.
    explicit ReportCatcher(std::function<void(QDialog&)> look = {}) : look_(std::move(look)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(10);
    }

    bool Found() const { return found_; }
    // The report's text as it opened.
    QString Text() const { return text_; }

private:
    void Poll() {
        QDialog* report = VisibleReport();
        if (report == nullptr) {
            if (++ticks_ > 500) {
                poll_.stop();
            }
            return;
        }
        poll_.stop();
        found_ = true;
        text_ = report->findChild<QPlainTextEdit*>(QStringLiteral("memReport"))->toPlainText();
        if (look_) {
            look_(*report);
        }
        report->findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    }

    std::function<void(QDialog&)> look_;
    QTimer poll_;
    int ticks_ = 0;
    bool found_ = false;
    QString text_;
};

} // namespace karvel::test
