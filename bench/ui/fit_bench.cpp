// SPDX-License-Identifier: MIT
// The time from a move of a track bar of the selection page to all 24 result texts rewritten:
// the change handler reads the four track bars, computes the selection and writes every number
// and unit before the move returns. The thumb of trR1Fit alternates between two positions, so
// that every move really changes the page.
#include "ui/UfrmMain.h"
#include "ui/controls/popup_menu.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

// The page as the user sees it, with a selection in which every result is a real number:
// Uo 2.0 V, R1 in hundreds of ohms, R2 1.5 kΩ.
bool PrepareWindow(karvel::TfrmMain& window) {
    window.show();
    window.findChild<QTabWidget*>(QStringLiteral("pcMain"))->setCurrentIndex(1);
    window.findChild<karvel::TPopupMenu*>(QStringLiteral("popMnuUo"))->ChoiceItems()[3]->trigger();
    window.findChild<karvel::TPopupMenu*>(QStringLiteral("popMnuR1"))->ChoiceItems()[3]->trigger();
    window.findChild<karvel::TPopupMenu*>(QStringLiteral("popMnuR2"))->ChoiceItems()[4]->trigger();
    window.findChild<QSlider*>(QStringLiteral("trUoFit"))->setValue(7);
    window.findChild<QSlider*>(QStringLiteral("trR2Fit"))->setValue(4);
    return QTest::qWaitForWindowExposed(&window);
}

// Each iteration times one move alone; the check that the page changed and the repaint that Qt
// defers to the event loop lie outside the measured time. The median of the single moves is
// reported beside the mean. The two arguments are the positions: 10 and 11 change only numbers
// (R1 270 and 300 Ω), 0 and 23 also units (R1 100 and 910 Ω, U1 125.0 мВ and 0.76 В).
void BM_TrackBarMove(benchmark::State& state) {
    karvel::TfrmMain window(karvel::NumberSeparators{".", " "});
    if (!PrepareWindow(window)) {
        state.SkipWithError("the window did not show");
        return;
    }
    auto* trR1Fit = window.findChild<QSlider*>(QStringLiteral("trR1Fit"));
    auto* edU1Fit = window.findChild<QLineEdit*>(QStringLiteral("edU1Fit"));
    const std::array<int, 2> positions{static_cast<int>(state.range(0)),
                                       static_cast<int>(state.range(1))};
    trR1Fit->setValue(positions[1]);
    std::vector<double> moves;
    std::size_t turn = 0;
    for (auto _ : state) {
        const QString before = edU1Fit->text();
        const int position = positions[turn++ % positions.size()];
        const auto start = std::chrono::steady_clock::now();
        trR1Fit->setValue(position);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        moves.push_back(took.count());
        if (edU1Fit->text() == before) {
            state.SkipWithError("the move did not change the page");
            break;
        }
        QCoreApplication::processEvents();
    }
    if (!moves.empty()) {
        auto middle = moves.begin() + static_cast<std::ptrdiff_t>(moves.size() / 2);
        std::nth_element(moves.begin(), middle, moves.end());
        state.counters["median_ms"] = *middle * 1e3;
    }
}
BENCHMARK(BM_TrackBarMove)
    ->Args({10, 11})
    ->Args({0, 23})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
