// SPDX-License-Identifier: MIT
// Start-up probe of Karvel's main window, started exactly as the program starts it.
//   karvel_startup_probe <launch time, CLOCK_MONOTONIC nanoseconds> [--libraries]
#include "app/application.h"
#include "probe.h"
#include "ui/UfrmMain.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    karvel::ConfigureApplication();
    karvel::TfrmMain window(karvel::LocaleSeparators());
    return startup_probe::Run(window, argc, argv);
}
