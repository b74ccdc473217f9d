// SPDX-License-Identifier: MIT
// karvel_helpgen <in.md> <out.pdf>
//
// Turns the user's guide, kept as Markdown, into the PDF that the help button opens. Runs during
// the build, so it needs no display.
#include "help_pdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

namespace {

int Fail(const QString& message) {
    QTextStream(stderr) << "karvel_helpgen: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    // Fonts need a GUI application, but a converter never shows a window: do not ask for a
    // display unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        return Fail(QStringLiteral("usage: karvel_helpgen <in.md> <out.pdf>"));
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    QFile source(input);
    if (!source.open(QIODevice::ReadOnly)) {
        return Fail(QStringLiteral("cannot read %1: %2").arg(input, source.errorString()));
    }
    const QString markdown = QString::fromUtf8(source.readAll());
    QString error;
    if (!karvel::helpgen::WriteHelpPdf(markdown, QFileInfo(input).absoluteDir(), output, error)) {
        return Fail(error);
    }
    return 0;
}
