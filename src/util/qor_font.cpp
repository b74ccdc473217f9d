// SPDX-License-Identifier: MIT
#include "util/qor_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QWidget>

namespace karvel {
namespace {

// Windows maps this alias to its current dialog face; elsewhere it does not exist and the
// desktop's general font takes its place.
constexpr const char* kShellDialogFace = "MS Shell Dlg 2";

QString DialogFontFamily() {
    const QString shellDialog = QString::fromLatin1(kShellDialogFace);
    if (QFontDatabase::hasFamily(shellDialog)) {
        return shellDialog;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

} // namespace

void SetDefaultFont(QWidget* form) {
    QFont font = form->font();
    font.setFamily(DialogFontFamily());
    form->setFont(font);
}

} // namespace karvel
