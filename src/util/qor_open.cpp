// SPDX-License-Identifier: MIT
#include "util/qor_open.h"

#include "util/qor_desktop.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace karvel {
namespace {

// A plain warning with an OK button whose text the mouse and the keyboard can select, so that
// a path or an address can be copied from it. Modal: it returns when the user closes it.
void ShowWarning(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("msgOpenFailed"));
    box.setTextFormat(Qt::PlainText); // a path is never markup, whatever characters it holds
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

} // namespace

QString OpenFailureText(const QUrl& url) {
    if (url.isLocalFile()) {
        const QString path = QDir::toNativeSeparators(url.toLocalFile());
        return QStringLiteral("Не удалось открыть файл %1: в системе не найдена программа, "
                              "которая открывает такие файлы.\n\nФайл находится здесь:\n%2")
            .arg(QFileInfo(path).fileName(), path);
    }
    if (url.scheme() == QLatin1String("mailto")) {
        return QStringLiteral("Не удалось открыть письмо: в системе не найдена почтовая "
                              "программа.\n\nАдрес электронной почты:\n%1")
            .arg(url.path());
    }
    return QStringLiteral("Не удалось открыть адрес в браузере: в системе не найден браузер.\n\n"
                          "Адрес:\n%1")
        .arg(url.toString());
}

QString MissingFileText(const QString& fileName, const QStringList& folders) {
    QStringList places;
    for (const QString& folder : folders) {
        places.append(QDir::toNativeSeparators(folder));
    }
    return QStringLiteral("Файл %1 не найден.\n\nПрограмма ищет его в папках:\n%2")
        .arg(fileName, places.join(QLatin1Char('\n')));
}

bool OpenOrTell(QWidget* owner, const QUrl& url) {
    if (OpenWithDesktop(url)) {
        return true;
    }
    ShowWarning(owner, OpenFailureText(url));
    return false;
}

void TellFileMissing(QWidget* owner, const QString& fileName, const QStringList& folders) {
    ShowWarning(owner, MissingFileText(fileName, folders));
}

} // namespace karvel
