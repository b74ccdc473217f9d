// SPDX-License-Identifier: MIT
// The time from Return in edR2 to every text of the calculation page rewritten: the handler
// reads the page, solves, and writes all values, units, tolerances and limits before the key
// event returns. Two supplies alternate, so that every Enter really changes the page.
#include "ui/UfrmMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

void SendKey(QWidget* target, QEvent::Type type) {
    QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(target, &key);
}

// Each iteration times one Return key press alone; typing the next supply, the key release,
// the check that the page changed and the repaint that Qt defers to the event loop lie
// outside the measured time. The median of the single presses is reported beside the mean.
void BM_EnterInEdR2(benchmark::State& state) {
    karvel::TfrmMain window(karvel::NumberSeparators{".", " "});
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window did not show");
        return;
    }
    auto* edUo = window.findChild<QLineEdit*>(QStringLiteral("edUo"));
    auto* edR2 = window.findChild<QLineEdit*>(QStringLiteral("edR2"));
    auto* stU2Dn = window.findChild<QLabel*>(QStringLiteral("stU2Dn"));
    edR2->setFocus();
    const std::array<QString, 2> supplies{QStringLiteral("12"), QStringLiteral("230")};
    std::vector<double> presses;
    std::size_t turn = 0;
    for (auto _ : state) {
        edUo->setText(supplies[turn++ % supplies.size()]);
        const QString before = stU2Dn->text();
        const auto start = std::chrono::steady_clock::now();
        SendKey(edR2, QEvent::KeyPress);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        presses.push_back(took.count());
        SendKey(edR2, QEvent::KeyRelease);
        if (stU2Dn->text() == before) {
            state.SkipWithError("Enter did not change the page");
            break;
        }
        QCoreApplication::processEvents();
    }
    if (!presses.empty()) {
        auto middle = presses.begin() + static_cast<std::ptrdiff_t>(presses.size() / 2);
        std::nth_element(presses.begin(), middle, presses.end());
        state.counters["median_ms"] = *middle * 1e3;
    }
}
BENCHMARK(BM_EnterInEdR2)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
