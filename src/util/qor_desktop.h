// SPDX-License-Identifier: MIT
#pragma once

class QUrl;

namespace karvel {

// Hands a document or address to the desktop's associated program. The one place the program
// does so, which lets tests catch every request with QDesktopServices::setUrlHandler.
bool OpenWithDesktop(const QUrl& url);

} // namespace karvel
