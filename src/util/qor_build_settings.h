// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace karvel {

// The maker's settings, fixed when the program is built.
QString CopyrightHolder();
QString CopyrightYear();
QString MakerEmail();
QString MakerUrl();

} // namespace karvel
