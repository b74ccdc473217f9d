// SPDX-License-Identifier: MIT
#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace karvel {

bool InstallQtTranslation(QCoreApplication& application, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ru"), folder) ||
        !QCoreApplication::installTranslator(translator.get())) {
        return false;
    }
    // The application owns the catalogue from here on; it stays installed as long as it lives.
    translator.release()->setParent(&application);
    return true;
}

bool InstallQtTranslation(QCoreApplication& application) {
    return InstallQtTranslation(application, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace karvel
