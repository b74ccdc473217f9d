// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace karvel {

// Where the user's guide is: "help.pdf" in the folder of the program's executable, or else in
// the installed data folder. The working folder plays no part. Empty when neither has it.
QString FindHelpDocument(const QString& programFolder, const QString& installedDataFolder);

// The installed data folder of this build (<prefix>/share/karvel).
QString InstalledDataFolder();

} // namespace karvel
