// SPDX-License-Identifier: MIT
// Start-up probe of a plain Qt window of the main window's size with 80 controls that show
// text, 40 captions and 40 number boxes, linked against Qt Widgets alone: what any window of
// about as many controls as Karvel shows at start pays, the first use of fonts included.
//   widgets_startup_probe <launch time, CLOCK_MONOTONIC nanoseconds> [--libraries]
#include "probe.h"

#include <QLabel>
#include <QLineEdit>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(713, 321);
    // Ten rows of four caption and number pairs, 30 pixels apart.
    for (int row = 0; row < 10; ++row) {
        for (int pair = 0; pair < 4; ++pair) {
            const int left = 8 + pair * 176;
            const int top = 8 + row * 30;
            auto* caption = new QLabel(QStringLiteral("U%1:").arg(row * 4 + pair), &window);
            caption->setGeometry(left, top + 3, 40, 16);
            auto* number = new QLineEdit(QString::number(row * 4.25 + pair, 'f', 2), &window);
            number->setGeometry(left + 44, top, 120, 22);
        }
    }
    return startup_probe::Run(window, argc, argv);
}
