// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QCoreApplication;

namespace karvel {

// Installs Qt's own Russian texts, the catalogue "qtbase_ru.qm", in the application, so that
// what Qt's widgets write themselves (a field's context menu: "&Отменить действие",
// "&Копировать", ...; the buttons of a message) matches the Russian interface. The catalogue is
// chosen by name, not by the user's locale: the program speaks Russian in every locale.
//
// Returns true when the catalogue was loaded from `folder` and installed. Returns false, and
// leaves the application as it was, when the folder has no such file or the file is not a
// catalogue: Qt's texts then stay in English and the program works on.
//   InstallQtTranslation(app, "/usr/share/qt6/translations") -> true (Debian's
//       qt6-translations-l10n installed)
//   InstallQtTranslation(app, "/nonexistent") -> false
bool InstallQtTranslation(QCoreApplication& application, const QString& folder);

// The same from Qt's own translations folder (QLibraryInfo::TranslationsPath).
bool InstallQtTranslation(QCoreApplication& application);

} // namespace karvel
