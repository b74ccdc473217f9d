// SPDX-License-Identifier: MIT
// Start-up probe for bench/startup.py: starts Karvel's main window exactly as the program does
// (or, for comparison, an empty Qt window of the same size started the same way), notes when
// the window is mapped and when its first paint has completed, prints both in milliseconds
// from the moment the script launched the process, and quits.
//   karvel_startup_probe karvel|empty <launch time, CLOCK_MONOTONIC nanoseconds> [--libraries]
#include "app/application.h"
#include "ui/UfrmMain.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

namespace {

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

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: karvel_startup_probe karvel|empty <launch-ns> [--libraries]\n");
        return 2;
    }
    const std::string kind = argv[1];
    const long long launchNs = std::atoll(argv[2]);
    const bool libraries = argc > 3 && std::string(argv[3]) == "--libraries";

    QApplication application(argc, argv);
    std::unique_ptr<QWidget> window;
    if (kind == "karvel") {
        karvel::ConfigureApplication();
        window = std::make_unique<karvel::TfrmMain>(karvel::LocaleSeparators());
    } else {
        window = std::make_unique<QWidget>();
        window->resize(713, 321);
    }
    Probe probe(window.get(), launchNs, libraries);
    window->winId(); // creates the platform window, so that its first expose can be watched
    probe.WatchWindow();
    window->show();
    return QApplication::exec();
}
