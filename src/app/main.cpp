// SPDX-License-Identifier: MIT
// Karvel: a calculator for the resistive voltage divider. It takes no command line, reads and
// writes no files and keeps no settings.
#include "app/application.h"
#include "ui/UfrmMain.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    karvel::ConfigureApplication();
    karvel::TfrmMain frmMain(karvel::LocaleSeparators());
    frmMain.show();
    return QApplication::exec();
}
