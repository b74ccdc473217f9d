// SPDX-License-Identifier: MIT
// The entry of the window benchmarks. Qt needs its application object before any window, on the
// offscreen platform unless another is asked for; the benchmark library gets the command line,
// and Qt only the program name.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int qtArgc = 1;
    std::array<char*, 2> qtArgv{argv[0], nullptr};
    QApplication application(qtArgc, qtArgv.data());
    QApplication::setApplicationName(QStringLiteral("Karvel"));
    // The windows' settings (the designer page's size) are neither the user's nor kept.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
