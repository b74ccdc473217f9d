// SPDX-License-Identifier: MIT
#include "app/application.h"

#include "karvel_resources.h"

#include <QApplication>
#include <QLocale>

namespace karvel {

void ConfigureApplication() {
    QApplication::setApplicationName(QStringLiteral("Karvel"));
    QApplication::setWindowIcon(AppIcon());
}

NumberSeparators LocaleSeparators() {
    const QLocale locale = QLocale::system();
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

} // namespace karvel
