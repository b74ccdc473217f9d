// SPDX-License-Identifier: MIT
// The settings a test's windows read and write, away from the user's: every QSettings of the
// user's scope in this test program goes to a folder of its own, empty when the program starts
// and removed when it ends, so that no test sees a size another run or the user left behind.
#pragma once

#include <QSettings>
#include <QTemporaryDir>

namespace karvel::test {

inline void UseScratchSettings() {
    static const QTemporaryDir folder;
    static const bool pointed = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
        return true;
    }();
    static_cast<void>(pointed);
}

} // namespace karvel::test
