// SPDX-License-Identifier: MIT
// The time from a key typed into the designer page to its new table: the key changes the wanted
// voltage, the page reads itself and starts a search on its worker thread, the worker finds the
// best dividers of E96 (two parts, 10 Ohm to 1 MOhm, the page's other settings as at start) and
// hands them back, and the table, its status and the picture are rewritten. The wanted voltage
// alternates between 3.3 and 3.31 V, so that every key asks for a new table. With a yield asked,
// the worst-case table comes first and the yields of its rows after it.
#include "ui/UfrmMain.h"
#include "ui/design/design_worker.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

constexpr int kE96 = 5;

void SendKey(QWidget* target, QEvent::Type type, Qt::Key key, const QString& text) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &event);
}

// The page shown in E96, with a yield asked or not, and its first table waited for; the worker,
// or nothing when the table did not come.
karvel::DesignWorker* ShowE96(karvel::TfrmMain& window, bool yield) {
    window.show();
    window.findChild<QTabWidget*>(QStringLiteral("pcMain"))->setCurrentIndex(2);
    auto* worker = window.findChild<karvel::DesignWorker*>();
    window.findChild<QComboBox*>(QStringLiteral("cbSeriesDesign"))->setCurrentIndex(kE96);
    if (yield) {
        window.findChild<QComboBox*>(QStringLiteral("cbCriterionDesign"))->setCurrentIndex(1);
    }
    const bool shown = QTest::qWaitForWindowExposed(&window) &&
                       QTest::qWaitFor([worker] { return !worker->Busy(); }, 60000);
    return shown ? worker : nullptr;
}

// The median of single keys' times, in milliseconds.
double MedianMs(std::vector<double> times) {
    auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle * 1e3;
}

// Each iteration times one key press, from the press to the new table in the model and its
// columns sized, the worker's search and the return of its result through the event loop
// included; the key release and the repaint that Qt defers lie outside. The median of the single
// keys is reported beside the mean.
void BM_KeyToTableE96(benchmark::State& state) {
    karvel::TfrmMain window(karvel::NumberSeparators{".", " "});
    karvel::DesignWorker* worker = ShowE96(window, false);
    if (worker == nullptr) {
        state.SkipWithError("the page did not show its table");
        return;
    }
    auto* wanted = window.findChild<QLineEdit*>(QStringLiteral("edWantedDesign"));
    const QAbstractItemModel* table =
        window.findChild<QTableView*>(QStringLiteral("tblDesign"))->model();
    wanted->setFocus();
    wanted->end(false);
    std::vector<double> keys;
    bool append = true;
    for (auto _ : state) {
        const QString before = table->index(0, 1).data().toString() + wanted->text();
        const Qt::Key key = append ? Qt::Key_1 : Qt::Key_Backspace;
        const QString text = append ? QStringLiteral("1") : QString();
        const auto start = std::chrono::steady_clock::now();
        SendKey(wanted, QEvent::KeyPress, key, text);
        while (worker->Busy()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        keys.push_back(took.count());
        SendKey(wanted, QEvent::KeyRelease, key, text);
        append = !append;
        if (table->rowCount() != 20 ||
            table->index(0, 1).data().toString() + wanted->text() == before) {
            state.SkipWithError("the key did not bring a new table");
            break;
        }
        QCoreApplication::processEvents();
    }
    if (!keys.empty()) {
        state.counters["median_ms"] = MedianMs(keys);
    }
}
BENCHMARK(BM_KeyToTableE96)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same key with a yield asked (99 %, 100 000 boards, the other budget fields at rest): the
// time to the worst-case table, which the page shows at once, as the iteration's time; the time
// until the yields of the rows shown have come as well beside it, as a counter. Each key cancels
// nothing: its whole table comes before the next key.
void BM_KeyToTableE96Yield(benchmark::State& state) {
    karvel::TfrmMain window(karvel::NumberSeparators{".", " "});
    karvel::DesignWorker* worker = ShowE96(window, true);
    if (worker == nullptr) {
        state.SkipWithError("the page did not show its table");
        return;
    }
    bool worstCase = false;
    QObject::connect(worker, &karvel::DesignWorker::Found,
                     [&worstCase](const auto&, const auto&, bool whole) { worstCase |= !whole; });
    auto* wanted = window.findChild<QLineEdit*>(QStringLiteral("edWantedDesign"));
    wanted->setFocus();
    wanted->end(false);
    std::vector<double> firsts;
    std::vector<double> wholes;
    bool append = true;
    for (auto _ : state) {
        const Qt::Key key = append ? Qt::Key_1 : Qt::Key_Backspace;
        const QString text = append ? QStringLiteral("1") : QString();
        worstCase = false;
        const auto start = std::chrono::steady_clock::now();
        SendKey(wanted, QEvent::KeyPress, key, text);
        while (!worstCase) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        const std::chrono::duration<double> first = std::chrono::steady_clock::now() - start;
        while (worker->Busy()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        const std::chrono::duration<double> whole = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(first.count());
        firsts.push_back(first.count());
        wholes.push_back(whole.count());
        SendKey(wanted, QEvent::KeyRelease, key, text);
        append = !append;
        QCoreApplication::processEvents();
    }
    if (!firsts.empty()) {
        state.counters["median_ms"] = MedianMs(firsts);
        state.counters["yields_median_ms"] = MedianMs(wholes);
    }
}
BENCHMARK(BM_KeyToTableE96Yield)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
