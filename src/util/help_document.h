// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace karvel {

// Where the user's guide is: "help.pdf" in the folder of the program's executable, or else in
// the installed data folder. The working folder plays no part. Empty when neither has it.
QString FindHelpDocument(const QString& programFolder, const QString& installedDataFolder);

// The installed data folder for a program in `programFolder`: <prefix>/share/karvel beside the
// <prefix>/bin the program runs from, which also holds for a package unpacked anywhere; for a
// program outside such a tree, the data folder of the prefix the build was configured with.
QString InstalledDataFolder(const QString& programFolder);

} // namespace karvel
