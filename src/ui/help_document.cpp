// SPDX-License-Identifier: MIT
#include "ui/help_document.h"

#include <QDir>
#include <QFileInfo>

namespace karvel {

QString FindHelpDocument(const QString& programFolder, const QString& installedDataFolder) {
    // Tried in this order, so a copy beside the executable wins; an empty folder is skipped,
    // because QDir would otherwise take it as the working folder.
    for (const QString& folder : {programFolder, installedDataFolder}) {
        if (folder.isEmpty()) {
            continue;
        }
        const QFileInfo file(QDir(folder).filePath(QStringLiteral("help.pdf")));
        if (file.isFile()) {
            return file.absoluteFilePath();
        }
    }
    return {};
}

QString InstalledDataFolder() {
    // Set when the build is configured.
    return QStringLiteral(KARVEL_DATA_DIR);
}

} // namespace karvel
