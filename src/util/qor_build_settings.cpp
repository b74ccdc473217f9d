// SPDX-License-Identifier: MIT
#include "util/qor_build_settings.h"

#include "util/qor_build_literals.h"

namespace karvel {

// Each of these decodes a constant from the build namespace as UTF-8, so non-Latin characters
// survive whatever the locale.
QString CopyrightHolder() {
    return QString::fromUtf8(build::kCopyrightHolder);
}

QString CopyrightYear() {
    return QString::fromUtf8(build::kCopyrightYear);
}

QString MakerEmail() {
    return QString::fromUtf8(build::kMakerEmail);
}

QString MakerUrl() {
    return QString::fromUtf8(build::kMakerUrl);
}

} // namespace karvel
