// SPDX-License-Identifier: MIT
#include "util/qorUtils.h"

#include <QDesktopServices>
#include <QUrl>

namespace karvel {

bool OpenWithDesktop(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

} // namespace karvel
