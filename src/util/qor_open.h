// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

class QUrl;
class QWidget;

namespace karvel {

// Hands `url` to the desktop (OpenWithDesktop). When the desktop cannot open it (no program for
// the document's type, no mail program, no browser), tells the user so in a warning over
// `owner` and returns once it is closed: in Russian, what could not be opened and where the
// file or the address is (OpenFailureText), in a text that can be selected and copied, so that
// the user can open it by other means. Returns whether the desktop took the request; a request
// the desktop takes and its program later fails is out of the program's sight.
bool OpenOrTell(QWidget* owner, const QUrl& url);

// Tells the user, as OpenOrTell does, that `fileName` was looked for in `folders` and is in none
// of them (MissingFileText).
void TellFileMissing(QWidget* owner, const QString& fileName, const QStringList& folders);

// The warning's text for a request the desktop refused, by the address's kind:
//   file:///opt/karvel/bin/help.pdf -> "Не удалось открыть файл help.pdf: ..." with the path
//       /opt/karvel/bin/help.pdf on a line of its own
//   mailto:info@karvel.example -> "Не удалось открыть письмо ..." with the address
//       info@karvel.example, without "mailto:", on a line of its own
//   https://karvel.example -> "Не удалось открыть адрес в браузере ..." with the address
QString OpenFailureText(const QUrl& url);

// MissingFileText("help.pdf", {"/a", "/b"}) -> "Файл help.pdf не найден. ..." with the folders
// /a and /b each on a line of its own, in the native form of the system.
QString MissingFileText(const QString& fileName, const QStringList& folders);

} // namespace karvel
