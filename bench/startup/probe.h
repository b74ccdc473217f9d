// SPDX-License-Identifier: MIT
// The measuring half of the start-up probes of bench/startup.py: notes when a window is mapped
// and when its first paint has completed, prints both in milliseconds from the moment the
// script launched the process (and, if asked, every shared object the process has mapped),
// and quits.
#pragma once

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace startup_probe {

double MillisecondsSince(long long launchNs) {
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
    return static_cast<double>(now - launchNs) / 1e6;
}

// Every shared object mapped into the process.
void PrintLibraries() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return;
    }
    std::set<std::string> libraries;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash >= 0 && line.contains(".so")) {
            libraries.insert(line.mid(slash).toStdString());
        }
    }
    for (const std::string& library : libraries) {
        std::printf("library %s\n", library.c_str());
    }
}

// Notes the first expose of the window and the end of the widget's first paint.
class Probe : public QObject {
public:
    Probe(QWidget* widget, long long launchNs, bool libraries)
        : widget_(widget), launchNs_(launchNs), libraries_(libraries) {
        widget_->installEventFilter(this);
    }

    void WatchWindow() { widget_->windowHandle()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched == widget_->windowHandle() &&
            mappedMs_ < 0 && widget_->windowHandle()->isExposed()) {
            mappedMs_ = MillisecondsSince(launchNs_);
        }
        if (event->type() == QEvent::Paint && watched == widget_ && !painted_) {
            painted_ = true;
            // Runs once the paint and the flush to the screen that follows it are done.
            QTimer::singleShot(0, this, [this] { Finish(); });
        }
        return false;
    }

private:
    void Finish() {
        std::printf("mapped_ms %.3f\npainted_ms %.3f\n", mappedMs_, MillisecondsSince(launchNs_));
        if (libraries_) {
            PrintLibraries();
        }
        std::fflush(stdout);
        QApplication::quit();
    }

    QWidget* widget_;
    long long launchNs_;
    bool libraries_;
    double mappedMs_ = -1;
    bool painted_ = false;
};

// Runs the application's event loop for a window: mapped, painted, quit. Arguments as the probes
// take them: <launch time, CLOCK_MONOTONIC nanoseconds> [--libraries].
inline int Run(QWidget& window, int argc, char* argv[]) {
    const long long launchNs = argc > 1 ? std::atoll(argv[1]) : 0;
    const bool libraries = argc > 2 && std::string(argv[2]) == "--libraries";
    Probe probe(&window, launchNs, libraries);
    window.winId(); // creates the platform window, so that its first expose can be watched
    probe.WatchWindow();
    window.show();
    return QApplication::exec();
}

} // namespace startup_probe
