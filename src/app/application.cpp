// SPDX-License-Identifier: MIT
#include "app/application.h"

#include "app/qt_translation.h"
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
    // Without the catalogue Qt's own texts stay in English; the program goes on all the same.
    InstallQtTranslation(*QCoreApplication::instance());
}

NumberSeparators LocaleSeparators() {
    const QLocale locale = QLocale::system();
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

} // namespace karvel
