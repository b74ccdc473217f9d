// SPDX-License-Identifier: MIT
#include "util/help_document.h"

#include <QDir>
#include <QFileInfo>

namespace karvel {

QString FindHelpDocument(const QString& programFolder, const QString& installedDataFolder) {
    // The program folder comes first. An empty entry is skipped, so the working folder is never
    // searched.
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

QString InstalledDataFolder(const QString& programFolder) {
    const QDir bin(programFolder);
    // The program counts as part of an installed tree only when its folder is named
    // KARVEL_BIN_DIR_NAME. The data folder is then looked for as that folder's sibling.
    if (bin.dirName() == QLatin1String(KARVEL_BIN_DIR_NAME)) {
        const QDir data(bin.filePath(QStringLiteral("../" KARVEL_DATA_SUBDIR)));
        if (data.exists()) {
            // canonicalPath resolves the ".." and any links in the returned path.
            return data.canonicalPath();
        }
    }
    // A missing sibling, or a differently named program folder, falls back to the configured
    // prefix.
    return QStringLiteral(KARVEL_DATA_DIR);
}

} // namespace karvel
