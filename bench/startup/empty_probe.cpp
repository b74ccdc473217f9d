// SPDX-License-Identifier: MIT
// Start-up probe of an empty Qt window of the main window's size, started the same way and
// linked against Qt Widgets alone: the floor Karvel's start-up is measured against.
//   empty_startup_probe <launch time, CLOCK_MONOTONIC nanoseconds> [--libraries]
#include "probe.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(713, 321);
    return startup_probe::Run(window, argc, argv);
}
