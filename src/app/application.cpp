// SPDX-License-Identifier: MIT
#include "app/application.h"

#include "karvel_resources.h"

#include <QApplication>
#include <QLocale>

namespace karvel {

void ConfigureApplication() {
    QApplication::setApplicationName(QStringLiteral("Karvel"));
    // The id names the installed desktop entry, so a Wayland compositor or a task bar can match
    // the running program to its launcher, icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(KARVEL_APP_ID));
    QApplication::setWindowIcon(AppIcon());
}

NumberSeparators LocaleSeparators() {
    const QLocale locale = QLocale::system();
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

} // namespace karvel
