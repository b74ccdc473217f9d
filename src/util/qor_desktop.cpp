// SPDX-License-Identifier: MIT
#include "util/qor_desktop.h"

#include <QDesktopServices>
#include <QUrl>

namespace karvel {

bool OpenWithDesktop(const QUrl& url) {
    // Returns false when the desktop refuses the request or has no handler.
    return QDesktopServices::openUrl(url);
}

} // namespace karvel
